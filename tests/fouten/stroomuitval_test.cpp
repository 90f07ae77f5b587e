// Stroomuitval na het opslaan: een bestand is pas veilig als het naar de schijf gespoeld is
// voordat het het oude vervangt, en als daarna de map is vastgezet. Een opnemende naad ziet elke
// stap van elk bestand dat het programma schrijft, en laat een stap mislukken om te zien dat
// het oude bestand dan heel blijft.
#include <functional>
#include <set>

#include "fouten/opnamenaad.h"
#include "gegevens/bibliotheek.h"
#include "gegevens/instellingen.h"
#include "systeem/systeem.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/opslaan.h"
#include "venster/vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using venster::Bediening;

class Stroomuitval : public testhulp::VensterOpzet {
  protected:
    testhulp::OpnameNaad naad;

    void vulVerhaal(std::string_view titel) {
        scherm.teksten[Bediening::Titel] = std::string(titel);
        scherm.teksten[Bediening::Beschrijving] = "Een reis naar zee.";
        v.verhaal["Hoofdstukken"] =
            Json::array({{{"Nr", 1}, {"Titel", "Begin"}, {"Tekst", "Er was eens."}}});
    }
};

// Alle gewone bestanden onder een map, met hun volledige pad.
void verzamel(const std::string& map, std::set<std::string>& uit) {
    for (const std::string& naam : systeem::mapInhoud(map)) {
        const std::string pad = systeem::padSamen(map, naam);
        if (systeem::isMap(pad))
            verzamel(pad, uit);
        else
            uit.insert(pad);
    }
}

TEST_F(Stroomuitval, ElkBestandWordtGespoeldVoordatHetVervangt) {
    vulVerhaal("Zee");
    zetAutoOpslaan(true);
    const std::string txt = map / "export/Zee.txt", docx = map / "export/Zee.docx";
    scherm.bestanden = {txt, docx};

    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);  // verhaal, instellingen, reservekopie
    verstrijk(std::chrono::minutes(11));
    scherm.teksten[Bediening::Beschrijving] = "Een reis naar de bergen.";
    venster::autoOpslaan(v);
    venster::voerOpdrachtUit(v, opdracht::ReservekopieMaken);
    Personage anna;
    anna.velden[0] = "Anna";
    ASSERT_TRUE(bewaarBibliotheek({anna}));
    venster::voerOpdrachtUit(v, opdracht::ExporterenTekst);
    venster::voerOpdrachtUit(v, opdracht::ExporterenWord);
    rondBestandenAf();
    for (const auto& m : scherm.meldingen) EXPECT_NE(m.soort, venster::Melding::Fout) << m.tekst;

    EXPECT_EQ(naad.volgordeFout(), "");
    const std::vector<std::string> doelen = naad.vervangen();
    const std::set<std::string> vervangen(doelen.begin(), doelen.end());
    for (const std::string& pad :
         {verhalen("Mijn verhaal.verhaal"), instellingenPad(), bibliotheekPad(), txt, docx}) {
        EXPECT_TRUE(vervangen.count(pad)) << pad;
    }
    EXPECT_GE(kopieen().size(), 2u);
    for (const std::string& kopie : kopieen()) EXPECT_TRUE(vervangen.count(kopie)) << kopie;

    // Niets schrijft buiten de naad om, behalve het logboek, dat regel voor regel aangevuld wordt
    // (een onderbroken regel kost hooguit die regel).
    std::set<std::string> opSchijf;
    verzamel(map.pad(), opSchijf);
    opSchijf.erase(logboekPad());
    for (const std::string& pad : opSchijf) EXPECT_TRUE(vervangen.count(pad)) << pad;
}

// Mislukt een stap, dan staat op schijf het oude verhaal, ziet de schrijver waarom en staat zijn
// nieuwe tekst nog in het venster. Een tijdelijk bestand mag blijven; het volgende opslaan
// overschrijft het.
TEST_F(Stroomuitval, EenMislukteStapLaatHetOudeVerhaalHeel) {
    vulVerhaal("Zee");
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);
    const std::string pad = verhalen("Mijn verhaal.verhaal");
    const std::string oud = testhulp::leesBestand(pad);
    ASSERT_FALSE(oud.empty());

    for (const char* stap : {"maak", "schrijf", "spoel", "sluit", "hernoem"}) {
        SCOPED_TRACE(stap);
        // De reservekopie van het vorige opslaan schrijft de bestandsrij op haar eigen draad: die
        // is eerst klaar, zodat alleen dit opslaan door de naad gaat.
        v.bestanden.wacht();
        scherm.meldingen.clear();
        naad.stappen.clear();
        naad.faalBij = stap;
        scherm.teksten[Bediening::Titel] = std::string("Bergen ") + stap;
        venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);

        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].tekst,
                  "Het verhaal kon niet worden opgeslagen. Input/output error (os error 5)");
        EXPECT_EQ(testhulp::leesBestand(pad), oud);
        EXPECT_EQ(scherm.teksten[Bediening::Titel], std::string("Bergen ") + stap);
        // Na de mislukte stap raakt niets het doel meer, ook de instellingen niet.
        for (const testhulp::NaadStap& s : naad.stappen)
            EXPECT_FALSE(s.soort == "hernoem" && s.soort != stap) << s.doel;
    }
    v.bestanden.wacht();
    naad.faalBij.reset();
    naad.stappen.clear();
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);
    EXPECT_NE(testhulp::leesBestand(pad).find("Bergen hernoem"), std::string::npos);
    EXPECT_EQ(naad.volgordeFout(), "");
}

}  // namespace
