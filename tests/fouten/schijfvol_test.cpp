// Een volle schijf en een reservekopie die niet lukt, vanuit het venster. Opslaan, automatisch
// opslaan en een reservekopie maken mislukken met een Nederlandse melding; het oude verhaal op
// schijf blijft heel en de tekst in het venster blijft staan. Een mislukte reservekopie houdt het
// opslaan zelf nooit tegen.
#include "fouten/tmpfs.h"
#include "gegevens/verhaalbestand.h"
#include "venster/kopie.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/opslaan.h"
#include "venster/vensteropzet.h"

namespace {

using namespace gegevens;
using venster::Bediening;

class SchijfVol : public testhulp::VensterOpzet {
  protected:
    void zetVerhaal(std::string_view beschrijving) {
        scherm.teksten[Bediening::Titel] = "Zee";
        scherm.teksten[Bediening::Beschrijving] = std::string(beschrijving);
    }
    std::string laatsteMelding() {
        return scherm.meldingen.empty() ? std::string() : scherm.meldingen.back().tekst;
    }
};

TEST_F(SchijfVol, MislukteReservekopieHoudtHetOpslaanNietTegen) {
    // Waar de map met reservekopieën hoort, staat een bestand.
    testhulp::schrijfBestand(reservekopieMap(), "geen map");
    zetVerhaal("Een reis naar zee.");
    venster::voerOpdrachtUit(v, venster::opdracht::VerhaalOpslaan);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Opgeslagen"});
    auto bewaard = leesVerhaal(verhaalPad(v));
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(tekstVan(*bewaard, sleutel::Beschrijving), "Een reis naar zee.");
    EXPECT_NE(logboek().find("Reservekopie maken is niet gelukt: "), std::string::npos);
}

TEST_F(SchijfVol, OpslaanAutomatischEnReservekopieMeldenHetEnLatenHetOudeStaan) {
    if (!std::getenv("INKTVONK_FOUTLAAG"))
        GTEST_SKIP() << "alleen in de foutlaag van ./test (INKTVONK_FOUTLAAG=1)";
    testhulp::Tmpfs schijf(map / "vol", "2m");
    if (!schijf.gekoppeld())
        GTEST_SKIP() << "schijf vol overgeslagen: een tmpfs koppelen mag hier niet ("
                     << schijf.fout() << "); draai als root met CAP_SYS_ADMIN";
    testhulp::zetOmgeving("USERPROFILE", schijf.punt());
    v.verhaal = nieuwVerhaal(verhalen("Zee.verhaal"));
    zetAutoOpslaan(true);
    zetVerhaal("Een reis naar zee.");
    venster::voerOpdrachtUit(v, venster::opdracht::VerhaalOpslaan);
    ASSERT_EQ(nieuweMeldingen(), std::vector<std::string>{"Opgeslagen"});
    const std::string pad = verhaalPad(v), oud = testhulp::leesBestand(pad);

    schijf.vul();
    const std::string lang(512 << 10, 'z');
    zetVerhaal(lang);
    struct Geval {
        const char* naam;
        void (*opdracht)(venster::Venster&);
        std::string begin;
    } gevallen[] = {
        {"opslaan",
         [](venster::Venster& v) {
             venster::voerOpdrachtUit(v, venster::opdracht::VerhaalOpslaan);
         },
         "Het verhaal kon niet worden opgeslagen. "},
        // Zoals een tik die een hoofdstuk afrondt: eerst het scherm naar het model.
        {"automatisch",
         [](venster::Venster& v) {
             venster::kopieerScherm(v);
             venster::autoOpslaan(v);
         },
         "Het verhaal kon niet automatisch worden opgeslagen. "},
        {"reservekopie",
         [](venster::Venster& v) {
             venster::voerOpdrachtUit(v, venster::opdracht::ReservekopieMaken);
         },
         "De reservekopie kon niet worden gemaakt. "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        scherm.meldingen.clear();
        g.opdracht(v);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(laatsteMelding().rfind(g.begin, 0), 0u) << laatsteMelding();
        EXPECT_NE(laatsteMelding().find("(os error 28)"), std::string::npos) << laatsteMelding();
        EXPECT_EQ(testhulp::leesBestand(pad), oud);
        EXPECT_EQ(scherm.teksten[Bediening::Beschrijving], lang);
    }

    schijf.maakRuimte();
    scherm.meldingen.clear();
    venster::voerOpdrachtUit(v, venster::opdracht::VerhaalOpslaan);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Opgeslagen"});
    auto bewaard = leesVerhaal(pad);
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(tekstVan(*bewaard, sleutel::Beschrijving), lang);
}

}  // namespace
