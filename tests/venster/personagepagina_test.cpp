#include "venster/personagepagina.h"
#include "venster/opdrachtnummers.h"

#include "gegevens/bibliotheek.h"
#include "venster/gebeurtenissen.h"
#include "venster/kopie.h"
#include "venster/opdrachten.h"
#include "venster/opstart.h"
#include "venster/paginas.h"
#include "venster/verversen.h"
#include "vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using venster::Antwoord;
using venster::Bediening;
using venster::voerOpdrachtUit;

constexpr int NIEUW = opdracht::NieuwPersonage, UIT_BIBLIOTHEEK = opdracht::PersonageUitBibliotheek,
              VOORBEELD = opdracht::Voorbeeldpersonage,
              IN_BIBLIOTHEEK = opdracht::PersonageInBibliotheek,
              VERWIJDEREN = opdracht::PersonageVerwijderen;

Personage personage(std::string naam, std::string rol = "") {
    Personage p;
    p.velden[0] = std::move(naam);
    p.velden[1] = std::move(rol);
    return p;
}

class Personagepagina : public testhulp::VensterOpzet {
  protected:
    void kies(int i) {
        scherm.keuzes[Bediening::PersonageLijst] = i;
        venster::bijGebeurtenis(v, Bediening::PersonageLijst, venster::Gebeurtenis::Keuze);
    }
    // Een verhaal met deze personages, getoond zoals na het openen.
    void metPersonages(const std::vector<std::string>& namen) {
        std::vector<Personage> lijst;
        for (const std::string& n : namen) lijst.push_back(personage(n, "rol van " + n));
        zetPersonages(v.verhaal, lijst);
        venster::zetBeginstand(v);
        scherm.meldingen.clear();
        scherm.focussen.clear();
        scherm.tabbladen.clear();
    }
    std::vector<std::string> verhaalnamen() const {
        std::vector<std::string> uit;
        for (const Personage& p : leesPersonages(v.verhaal)) uit.push_back(p.naam());
        return uit;
    }
    std::vector<std::string> lijst() { return scherm.lijsten[Bediening::PersonageLijst]; }
    std::optional<int> gekozen() { return scherm.keuzes[Bediening::PersonageLijst]; }
    void zetVoltooid() {
        v.verhaal["Voltooid"] = true;
        venster::werkSchermBij(v);
    }
};

TEST_F(Personagepagina, ZonderPersonagesLegeUitgeschakeldeVelden) {
    scherm.teksten[Bediening::PersonageNaam] = "oud";
    venster::zetBeginstand(v);
    EXPECT_TRUE(scherm.lijsten[Bediening::PersonageLijst].empty());
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scherm.teksten[venster::personageVeld(i)], "");
        EXPECT_FALSE(scherm.ingeschakeld(venster::personageVeld(i)));
    }
    EXPECT_FALSE(v.huidigPersonage);
}

TEST_F(Personagepagina, GetypteNaamKomtInDeLijstEnInHetVerhaal) {
    v.verhaal["Personages"] = Json::array({{{"Naam", " Anna "}, {"Rol", "held"}}, {{"Naam", ""}}});
    venster::zetBeginstand(v);
    EXPECT_EQ(scherm.lijsten[Bediening::PersonageLijst],
              (std::vector<std::string>{"Anna", "(naamloos personage)"}));
    EXPECT_EQ(scherm.keuzes[Bediening::PersonageLijst], 0);
    EXPECT_EQ(scherm.teksten[Bediening::PersonageRol], "held");
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::PersonageNaam));

    kies(1);
    scherm.teksten[Bediening::PersonageNaam] = "Bo";
    scherm.teksten[Bediening::PersonageUiterlijk] = "lang\r\nen mager";
    kies(0);
    EXPECT_EQ(scherm.lijsten[Bediening::PersonageLijst], (std::vector<std::string>{"Anna", "Bo"}));
    EXPECT_EQ(scherm.teksten[Bediening::PersonageNaam], " Anna ");
    auto personages = leesPersonages(v.verhaal);
    EXPECT_EQ(personages[1].naam(), "Bo");
    EXPECT_EQ(personages[1].velden[3], "lang\r\nen mager");

    // Bij bewaren gaan de velden van het getoonde personage mee.
    scherm.teksten[Bediening::PersonageLeeftijd] = "40";
    venster::kopieerScherm(v);
    EXPECT_EQ(leesPersonages(v.verhaal)[0].velden[2], "40");
}

// Een veld bewerken verandert precies dat personage; wisselen neemt nooit tekst mee naar een
// ander personage, ook niet na toevoegen of verwijderen.
TEST_F(Personagepagina, VeldenBlijvenBijHunEigenPersonage) {
    metPersonages({"Anna", "Bo", "Cas", "Dirk"});
    const auto voor = leesPersonages(v.verhaal);
    kies(1);
    EXPECT_EQ(scherm.teksten[Bediening::PersonageRol], "rol van Bo");
    scherm.teksten[Bediening::PersonageRol] = "schurk";
    kies(2);
    EXPECT_EQ(scherm.teksten[Bediening::PersonageRol], "rol van Cas");
    auto na = leesPersonages(v.verhaal);
    EXPECT_EQ(na[1].velden[1], "schurk");
    na[1].velden[1] = voor[1].velden[1];
    for (std::size_t i = 0; i < voor.size(); ++i) EXPECT_EQ(na[i].velden, voor[i].velden) << i;

    // Getypt in Cas en dan Cas verwijderd: wat getypt was, komt nergens terecht.
    scherm.teksten[Bediening::PersonageNaam] = "Getypt";
    scherm.teksten[Bediening::PersonageStem] = "hees";
    scherm.antwoorden = {Antwoord::Ja};
    voerOpdrachtUit(v, VERWIJDEREN);
    EXPECT_EQ(verhaalnamen(), (std::vector<std::string>{"Anna", "Bo", "Dirk"}));
    EXPECT_EQ(scherm.teksten[Bediening::PersonageNaam], "Bo");
    EXPECT_EQ(scherm.teksten[Bediening::PersonageStem], "");
    kies(2);
    kies(0);
    na = leesPersonages(v.verhaal);
    EXPECT_EQ(na[1].velden[1], "schurk");
    EXPECT_EQ(na[2].velden, voor[3].velden);
}

TEST_F(Personagepagina, NieuwPersonageInEenLeegVerhaal) {
    metPersonages({});
    voerOpdrachtUit(v, NIEUW);
    EXPECT_EQ(lijst(), (std::vector<std::string>{"(naamloos personage)"}));
    EXPECT_EQ(gekozen(), 0);
    EXPECT_EQ(v.huidigPersonage, 0u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(scherm.ingeschakeld(venster::personageVeld(i)));
        EXPECT_EQ(scherm.teksten[venster::personageVeld(i)], "");
    }
    // Het tabblad zonder de focus te verplaatsen, daarna de focus in de naam.
    EXPECT_EQ(scherm.tabbladen,
              (std::vector<std::pair<int, bool>>{{venster::pagina::Personages, false}}));
    EXPECT_EQ(scherm.focussen.back().first, Bediening::PersonageNaam);

    // Een getypte naam gaat mee als er nog een personage bijkomt.
    scherm.teksten[Bediening::PersonageNaam] = "Anna";
    voerOpdrachtUit(v, NIEUW);
    EXPECT_EQ(lijst(), (std::vector<std::string>{"Anna", "(naamloos personage)"}));
    EXPECT_EQ(gekozen(), 1);
    EXPECT_TRUE(scherm.meldingen.empty());
}

TEST_F(Personagepagina, VerwijderenVraagtEerst) {
    metPersonages({"A", "B", "C", "D", "E"});
    kies(2);
    scherm.antwoorden = {Antwoord::Nee};
    voerOpdrachtUit(v, VERWIJDEREN);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Personage verwijderen?");
    EXPECT_EQ(
        scherm.meldingen[0].tekst,
        "Wil je C uit dit verhaal halen? In je bibliotheek blijft het personage gewoon staan.");
    EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Vraag);
    EXPECT_EQ(verhaalnamen().size(), 5u);

    scherm.antwoorden = {Antwoord::Ja};
    voerOpdrachtUit(v, VERWIJDEREN);
    EXPECT_EQ(verhaalnamen(), (std::vector<std::string>{"A", "B", "D", "E"}));
    EXPECT_EQ(lijst(), verhaalnamen());
    EXPECT_EQ(gekozen(), 1);  // het tweede
    EXPECT_EQ(scherm.teksten[Bediening::PersonageNaam], "B");

    // Het eerste verwijderen kiest het nieuwe eerste; het laatste laat lege, uitgeschakelde velden.
    kies(0);
    scherm.antwoorden = {Antwoord::Ja, Antwoord::Ja, Antwoord::Ja, Antwoord::Ja};
    voerOpdrachtUit(v, VERWIJDEREN);
    EXPECT_EQ(gekozen(), 0);
    EXPECT_EQ(scherm.teksten[Bediening::PersonageNaam], "B");
    for (int i = 0; i < 3; ++i) voerOpdrachtUit(v, VERWIJDEREN);
    EXPECT_TRUE(verhaalnamen().empty());
    EXPECT_TRUE(lijst().empty());
    EXPECT_FALSE(v.huidigPersonage);
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::PersonageNaam));
    EXPECT_EQ(scherm.teksten[Bediening::PersonageRol], "");

    scherm.meldingen.clear();
    voerOpdrachtUit(v, VERWIJDEREN);
    EXPECT_EQ(nieuweMeldingen(), (std::vector<std::string>{"Geen personage"}));
}

TEST_F(Personagepagina, VoltooidVerhaalWeigertToevoegenEnVerwijderen) {
    metPersonages({"Anna"});
    v.bibliotheek = {personage("Bo")};
    zetVoltooid();
    EXPECT_TRUE(scherm.alleenLezen[Bediening::PersonageNaam]);
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::PersonageNaam));
    const Json voor = v.verhaal;

    scherm.antwoorden = {Antwoord::Ja};
    voerOpdrachtUit(v, NIEUW);
    voerOpdrachtUit(v, VERWIJDEREN);
    EXPECT_EQ(nieuweMeldingen(),
              (std::vector<std::string>{"Verhaal voltooid", "Verhaal voltooid"}));
    // Kiezen mag; pas het toevoegen van de keuze wordt geweigerd.
    scherm.lijstkeuzes = {0, 0};
    voerOpdrachtUit(v, UIT_BIBLIOTHEEK);
    voerOpdrachtUit(v, VOORBEELD);
    EXPECT_EQ(scherm.lijstvragen.size(), 2u);
    EXPECT_EQ(nieuweMeldingen(),
              (std::vector<std::string>{"Verhaal voltooid", "Verhaal voltooid"}));
    EXPECT_EQ(v.verhaal, voor);
    EXPECT_EQ(lijst(), (std::vector<std::string>{"Anna"}));

    // Weer open: de velden zijn te bewerken.
    v.verhaal["Voltooid"] = false;
    venster::werkSchermBij(v);
    EXPECT_FALSE(scherm.alleenLezen[Bediening::PersonageNaam]);
}

TEST_F(Personagepagina, KiezenUitBibliotheekEnVoorbeelden) {
    metPersonages({"Anna"});
    voerOpdrachtUit(v, UIT_BIBLIOTHEEK);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Personage uit de bibliotheek");
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Je bibliotheek is nog leeg. Bewaar eerst een personage met Ctrl+Shift+B.");
    EXPECT_TRUE(scherm.lijstvragen.empty());

    v.bibliotheek = {personage(" Bo ", " held "), personage("Cas"), personage("", "hulpje")};
    v.bibliotheek[0].velden[9] = "fluit";
    voerOpdrachtUit(v, UIT_BIBLIOTHEEK);  // geannuleerd
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    const auto& vraag = scherm.lijstvragen[0];
    EXPECT_EQ(vraag.titel, "Personage uit de bibliotheek");
    EXPECT_EQ(vraag.label, "Kies een personage met de pijltjes en druk op Enter");
    EXPECT_EQ(vraag.regels,
              (std::vector<std::string>{"Bo: held", "Cas", "(naamloos personage): hulpje"}));
    EXPECT_EQ(vraag.voorkeuze, 0);
    EXPECT_EQ(verhaalnamen(), (std::vector<std::string>{"Anna"}));

    scherm.lijstkeuzes = {0};
    voerOpdrachtUit(v, UIT_BIBLIOTHEEK);
    auto personages = leesPersonages(v.verhaal);
    ASSERT_EQ(personages.size(), 2u);
    EXPECT_EQ(personages[1].velden, v.bibliotheek[0].velden);
    EXPECT_EQ(lijst(), (std::vector<std::string>{"Anna", "Bo"}));
    EXPECT_EQ(scherm.teksten[Bediening::PersonageBijzonderheden], "fluit");
    EXPECT_EQ(scherm.focussen.back().first, Bediening::PersonageNaam);

    // Een kopie: bewerken in het verhaal laat de bibliotheek ongemoeid.
    scherm.teksten[Bediening::PersonageBijzonderheden] = "zingt";
    kies(0);
    EXPECT_EQ(v.bibliotheek[0].velden[9], "fluit");

    scherm.lijstkeuzes = {7};
    voerOpdrachtUit(v, VOORBEELD);
    const auto& voorbeelden = scherm.lijstvragen.back();
    EXPECT_EQ(voorbeelden.titel, "Voorbeeldpersonage kiezen");
    ASSERT_EQ(voorbeelden.regels.size(), 8u);
    EXPECT_EQ(voorbeelden.regels[0],
              "Ridder Joost de Dappere: Held van het verhaal, een ridder die een dorp beschermt");
    personages = leesPersonages(v.verhaal);
    ASSERT_EQ(personages.size(), 3u);
    EXPECT_EQ(personages[2].velden, voorbeeldPersonages()[7].velden);
    EXPECT_EQ(personages[1].velden[9], "zingt");
}

TEST_F(Personagepagina, BewarenInDeBibliotheek) {
    voerOpdrachtUit(v, IN_BIBLIOTHEEK);
    EXPECT_EQ(nieuweMeldingen(), (std::vector<std::string>{"Geen personage"}));

    metPersonages({"Anna", "Bo"});
    v.bibliotheek = {personage("Cas"), personage("ANNA", "oud")};
    scherm.teksten[Bediening::PersonageNaam] = "  ";
    voerOpdrachtUit(v, IN_BIBLIOTHEEK);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Eerst een naam");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Geef het personage eerst een naam.");
    EXPECT_FALSE(systeem::bestaat(bibliotheekPad()));

    // Wat in de velden staat telt, ook zonder eerst te wisselen; de naam "zoals ingevuld".
    scherm.meldingen.clear();
    scherm.teksten[Bediening::PersonageNaam] = " anna ";
    scherm.teksten[Bediening::PersonageRol] = "nieuw";
    voerOpdrachtUit(v, IN_BIBLIOTHEEK);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Bewaard");
    EXPECT_EQ(scherm.meldingen[0].tekst,
              " anna  staat nu in je personagebibliotheek. Je kunt het personage ook in andere "
              "verhalen gebruiken.");
    ASSERT_EQ(v.bibliotheek.size(), 2u);
    EXPECT_EQ(v.bibliotheek[1].velden[1], "nieuw");
    EXPECT_EQ(leesPersonages(v.verhaal)[0].naam(), " anna ");
    auto opSchijf = laadBibliotheek();
    ASSERT_EQ(opSchijf.size(), 2u);
    EXPECT_EQ(opSchijf[1].velden, v.bibliotheek[1].velden);

    kies(1);
    voerOpdrachtUit(v, IN_BIBLIOTHEEK);
    EXPECT_EQ(laadBibliotheek().size(), 3u);
}

TEST_F(Personagepagina, MislukkendBewarenHoudtDeBibliotheekInHetGeheugen) {
    metPersonages({"Anna"});
    // Een gewoon bestand waar de datamap moet komen: de bibliotheek kan niet geschreven worden.
    testhulp::schrijfBestand(map / "data", "geen map");
    voerOpdrachtUit(v, IN_BIBLIOTHEEK);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Fout);
    EXPECT_TRUE(
        scherm.meldingen[0].tekst.starts_with("De bibliotheek kon niet worden opgeslagen. "))
        << scherm.meldingen[0].tekst;
    EXPECT_GT(scherm.meldingen[0].tekst.size(), 43u);
    ASSERT_EQ(v.bibliotheek.size(), 1u);
    EXPECT_EQ(v.bibliotheek[0].naam(), "Anna");
    // Uit de bibliotheek van deze sessie kan het personage toch gekozen worden.
    scherm.lijstkeuzes = {0};
    voerOpdrachtUit(v, UIT_BIBLIOTHEEK);
    EXPECT_EQ(verhaalnamen(), (std::vector<std::string>{"Anna", "Anna"}));
}

TEST_F(Personagepagina, BibliotheekBijHetStarten) {
    testhulp::schrijfBestand(bibliotheekPad(), R"([{"Naam": "Anna"}, 3, {"Naam": "Bo"}])");
    venster::laadStartgegevens(v);
    EXPECT_EQ(v.bibliotheek.size(), 2u);
    testhulp::schrijfBestand(bibliotheekPad(), "kapot");
    venster::laadStartgegevens(v);
    EXPECT_TRUE(v.bibliotheek.empty());
}

// Menu, sneltoetsen en knoppen van het tabblad komen uit de twee tabellen.
TEST(Personageopdrachten, MenuSneltoetsenEnKnoppen) {
    std::vector<std::string> menu;
    for (const venster::Opdracht& o : venster::opdrachten())
        if (o.menu == venster::Menu::Personages)
            menu.push_back(std::to_string(o.id) + " " + std::to_string(o.groep) + " " +
                           venster::menutekst(o));
    EXPECT_EQ(menu, (std::vector<std::string>{
                        "1201 0 &Nieuw personage\tCtrl+Shift+N",
                        "1202 0 Personage uit de &bibliotheek kiezen...\tCtrl+Shift+L",
                        "1203 0 &Voorbeeldpersonage kiezen...\tCtrl+Shift+V",
                        "1204 0 Personage in bibliotheek b&ewaren\tCtrl+Shift+B",
                        "1205 0 Personage &verwijderen",
                        "1206 1 &Hoe beschrijf ik een personage goed?"}));
    std::vector<std::string> knoppen;
    for (const venster::Besturingsrij& r : venster::besturingen())
        if (r.pagina == venster::pagina::Personages && r.element == venster::Element::Knop)
            knoppen.push_back(std::to_string(r.id) + " " + r.tekst);
    EXPECT_EQ(knoppen, (std::vector<std::string>{
                           "1201 Nieuw personage", "1202 Uit de bibliotheek kiezen",
                           "1203 Voorbeeldpersonage kiezen", "1204 In de bibliotheek bewaren",
                           "1205 Personage verwijderen", "1206 Hoe beschrijf ik een personage?"}));
    // De knoppen staan tussen de lijst en de velden.
    const auto& rijen = venster::besturingen();
    auto lijst = venster::zoekBesturing(Bediening::PersonageLijst) - rijen.data();
    EXPECT_EQ(rijen[static_cast<std::size_t>(lijst) + 1].id, opdracht::NieuwPersonage);
    EXPECT_EQ(rijen[static_cast<std::size_t>(lijst) + 7].tekst, "Naam van het personage");
}

}  // namespace
