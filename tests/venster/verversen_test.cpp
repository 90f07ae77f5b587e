// Het scherm bijwerken uit de staat: de eerste keer alles, daarna alleen wat veranderd is; de
// venstertitel; en geen element dat door twee regels tegelijk aan of uit gezet wordt.
#include "venster/verversen.h"

#include <set>

#include "venster/opdrachtnummers.h"
#include "vensteropzet.h"

namespace {

using namespace gegevens;
using venster::Bediening;

TEST(Venstertitel, TitelSchrijvenEnVoltooid) {
    testhulp::NepScherm scherm;
    venster::Venster v{scherm, nieuwVerhaal("x.verhaal"), standaardInstellingen()};
    EXPECT_EQ(venster::venstertitel(v), "Inktvonk");
    v.verhaal["Titel"] = "  Reis  ";
    v.verhaal["Voltooid"] = true;
    EXPECT_EQ(venster::venstertitel(v), "Inktvonk - Reis (voltooid)");
    int stops = 0;
    struct Taak : venster::LopendeTaak {
        int& n;
        explicit Taak(int& x) : n(x) {}
        void seinStop() override { ++n; }
    };
    v.schrijfTaak.taak = std::make_unique<Taak>(stops);
    EXPECT_EQ(venster::venstertitel(v), "Inktvonk - Reis (bezig met schrijven) (voltooid)");
}

using Verversen = testhulp::VensterOpzet;

TEST_F(Verversen, EersteKeerAllesDaarnaAlleenWatVerandert) {
    scherm.teksten[Bediening::AantalHoofdstukken] = "3";
    venster::werkSchermBij(v);
    EXPECT_EQ(scherm.venstertitel, "Inktvonk");
    EXPECT_EQ(scherm.teksten[Bediening::SchrijfKnop], "Schrijf hoofdstuk 1 van 3 (F5)");
    EXPECT_EQ(scherm.teksten[Bediening::VoltooidKnop], "Verhaal op voltooid zetten");
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::SchrijfKnop));
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::GoedkeurKnop));
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::Sfeer));
    EXPECT_FALSE(scherm.alleenLezen[Bediening::Titel]);
    EXPECT_TRUE(scherm.menuVinkjes.at(venster::opdracht::AutoOpslaan));
    EXPECT_FALSE(scherm.menuAan.at(venster::opdracht::ControleStoppen));
    ASSERT_EQ(scherm.recentMenu.size(), 1u);
    EXPECT_EQ(scherm.recentMenu[0].tekst, "(nog geen recente verhalen)");

    // Niets veranderd: er gaat niets naar het scherm, een schermlezer hoort niets opnieuw.
    int teksten = 0;
    scherm.naZetTekst = [&](Bediening) { ++teksten; };
    const int geschikt = scherm.geschikt;
    scherm.venstertitel = "door iets anders gezet";
    venster::werkSchermBij(v);
    EXPECT_EQ(teksten, 0);
    EXPECT_EQ(scherm.geschikt, geschikt);
    EXPECT_EQ(scherm.venstertitel, "door iets anders gezet");

    // Een andere staat: wat ervan afhangt, volgt.
    v.verhaal["Titel"] = "Reis";
    v.verhaal["Voltooid"] = true;
    v.verhaal["EigenSfeer"] = true;
    venster::werkSchermBij(v);
    EXPECT_EQ(teksten, 2);  // de twee knoppen met een nieuwe tekst
    EXPECT_EQ(scherm.venstertitel, "Inktvonk - Reis (voltooid)");
    EXPECT_EQ(scherm.teksten[Bediening::SchrijfKnop], "Het verhaal is voltooid");
    EXPECT_EQ(scherm.teksten[Bediening::VoltooidKnop],
              "Verhaal weer openen om verder te schrijven");
    EXPECT_GT(scherm.geschikt, geschikt);  // de knop is zo breed als zijn tekst
    EXPECT_TRUE(scherm.alleenLezen[Bediening::Titel]);
    EXPECT_TRUE(scherm.alleenLezen[Bediening::PersonageBijzonderheden]);
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::Soort));
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::Sfeer));
    EXPECT_TRUE(scherm.menuVinkjes.at(venster::opdracht::EigenSfeer));
}

// Elk element heeft één regel: stond het in twee rijen, dan zette de ene rij terug wat de andere
// zette, en de vergelijking met de vorige stand klopte niet meer.
TEST_F(Verversen, ElkElementStaatMaarEenKeerInHetAanzicht) {
    const venster::Aanzicht a = venster::aanzichtVan(v);
    for (const auto* rijen : {&a.ingeschakeld, &a.alleenLezen}) {
        std::set<Bediening> gezien;
        for (const venster::Schakeling& s : *rijen)
            EXPECT_TRUE(gezien.insert(s.naam).second) << static_cast<int>(s.naam);
    }
    for (const auto* rijen : {&a.menuAan, &a.vinkjes}) {
        std::set<int> gezien;
        for (const venster::Menustand& m : *rijen)
            EXPECT_TRUE(gezien.insert(m.opdracht).second) << m.opdracht;
    }
}

}  // namespace
