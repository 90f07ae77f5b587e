#include "venster/opdrachten.h"

#include <map>
#include <set>

#include "gegevens/verhaalbestand.h"
#include "venster/gebeurtenissen.h"
#include "venster/opdrachtnummers.h"
#include "venster/tabbladen.h"
#include "vensteropzet.h"

namespace {

using namespace venster;

// Two commands with the same number or the same key combination would compete for one action. Both
// sets rely on insert, which reports false in its second member when the value was already there.
TEST(Opdrachten, NummersEnSneltoetsenZijnUniek) {
    std::set<int> ids;
    // A combination is the key plus Ctrl and Shift, so F5 and Ctrl+F5 count as two different
    // shortcuts.
    std::set<std::tuple<int, bool, bool>> toetsen;
    for (const Opdracht& o : opdrachten()) {
        SCOPED_TRACE(o.tekst);
        // The row for recent stories opens a submenu and is not a command by itself, so it is left
        // out of the checks on number and action. It must sit in the menu Bestand.
        if (o.recentMenu) {
            EXPECT_EQ(o.menu, Menu::Bestand);
            continue;
        }
        EXPECT_TRUE(ids.insert(o.id).second) << o.id;
        // A row without a function would be a menu item or key that does nothing when chosen.
        EXPECT_NE(o.voerUit, nullptr) << o.id;
        for (const Sneltoets& s : o.sneltoetsen)
            EXPECT_TRUE(toetsen.insert({s.toets, s.ctrl, s.shift}).second) << sneltoetsTekst(s);
    }
}

// De tekst achter de tab in het menu noemt de eerste sneltoets van de opdracht; de tabel typt
// hem niet zelf.
TEST(Opdrachten, MenutekstNoemtDeSneltoets) {
    for (const Opdracht& o : opdrachten()) {
        // Commands without a menu have no menu text to check, and the row for recent stories is a
        // submenu.
        if (!o.menu || o.recentMenu) continue;
        SCOPED_TRACE(o.tekst);
        // The tab is added by menutekst. A tab in the table itself would put a second column text
        // in the menu that no longer follows the shortcut.
        EXPECT_EQ(o.tekst.find('\t'), std::string::npos);
        const std::string tekst = menutekst(o);
        auto tab = tekst.find('\t');
        if (o.sneltoetsen.empty()) {
            EXPECT_EQ(tab, std::string::npos);
        } else {
            // Has to stop the test here: npos + 1 wraps round to 0, and substr would then compare
            // the whole text instead of the part after the tab.
            ASSERT_NE(tab, std::string::npos);
            // Only the first shortcut is shown. Volgend tabblad, for example, has Ctrl+Tab and
            // Ctrl+Page Down, and its menu text names Ctrl+Tab.
            EXPECT_EQ(tekst.substr(tab + 1), sneltoetsTekst(o.sneltoetsen[0]));
        }
    }
}

TEST(Opdrachten, DeSneltoetsenVanDeTabel) {
    // The shortcuts are written out as text, so a key that changes by accident in the table shows
    // up here. The order within a command matters too, since the first one ends up in the menu.
    std::map<int, std::vector<std::string>> verwacht{
        {opdracht::NieuwVerhaal, {"Ctrl+N"}},
        {opdracht::VerhaalOpenen, {"Ctrl+O"}},
        {opdracht::VerhaalOpslaan, {"Ctrl+S"}},
        {opdracht::VerhaalOpslaanAls, {"Ctrl+Shift+S"}},
        {opdracht::ExporterenWord, {"Ctrl+Shift+W"}},
        {opdracht::ExporterenTekst, {"Ctrl+Shift+T"}},
        {opdracht::Afsluiten, {"Ctrl+Q"}},
        {opdracht::SchrijfVolgende, {"F5"}},
        {opdracht::SchrijfAlles, {"Ctrl+F5"}},
        {opdracht::HerschrijfMetOpmerking, {"F6"}},
        {opdracht::HerschrijfInStijl, {"F9"}},
        {opdracht::Goedkeuren, {"F7"}},
        {opdracht::StopSchrijven, {"F8"}},
        {opdracht::VoortgangMelden, {"F4"}},
        {opdracht::ConceptKopieren, {"Ctrl+Shift+C"}},
        {opdracht::HoofdstukWijzigingBewaren, {"Ctrl+Shift+U"}},
        {opdracht::EersteTabblad, {"Ctrl+1"}},
        {opdracht::LaatsteTabblad, {"Ctrl+8"}},
        {opdracht::VolgendTabblad, {"Ctrl+Tab", "Ctrl+Page Down"}},
        {opdracht::VorigTabblad, {"Ctrl+Shift+Tab", "Ctrl+Page Up"}},
        {opdracht::SpellingControleren, {"Ctrl+Shift+O"}},
        {opdracht::ToevoegenAanWoordenlijst, {"Ctrl+Shift+I"}},
        {opdracht::WoordSpellen, {"Ctrl+Shift+Y"}},
    };
    // These commands must exist but have no shortcut. They get an empty list in the same map, so
    // the loop below also fails when one of them gains a key.
    for (int zonder :
         {opdracht::OpVoltooidZetten, opdracht::WeerOpenZetten, opdracht::ReservekopieMaken,
          opdracht::ReservekopieTerugzetten, opdracht::ReservekopieMapBekijken,
          opdracht::TerugNaarConcept, opdracht::PlanBekijken, opdracht::EigenSfeer,
          opdracht::AutoOpslaan, opdracht::MeldingKlaar, opdracht::ModelKiezen,
          opdracht::StijlGebruiken, opdracht::StijlVermijdAI, opdracht::Woordenlijst,
          opdracht::Logboek, opdracht::OverInktvonk, opdracht::MijnTekstKopieren})
        verwacht[zonder] = {};
    for (auto& [id, toetsen] : verwacht) {
        SCOPED_TRACE(id);
        const Opdracht* o = zoekOpdracht(id);
        // The pointer is used right after this, so a missing command ends the test; the trace
        // gives its number.
        ASSERT_NE(o, nullptr);
        std::vector<std::string> echt;
        for (const Sneltoets& s : o->sneltoetsen) echt.push_back(sneltoetsTekst(s));
        // Compares the complete list, so a missing shortcut, an extra one and a changed order all
        // fail.
        EXPECT_EQ(echt, toetsen);
    }
    // The first and last tab take their menu text from the page name, with the key that belongs to
    // their place: 1 for the first tab and 8 for the eighth.
    EXPECT_EQ(menutekst(*zoekOpdracht(opdracht::EersteTabblad)), "Verhaal\tCtrl+1");
    EXPECT_EQ(menutekst(*zoekOpdracht(opdracht::LaatsteTabblad)), "Controleren\tCtrl+8");
    EXPECT_EQ(zoekOpdracht(opdracht::HoofdstukKopieren)->menu,
              std::nullopt);  // alleen een knop op het tabblad Lezen
}

// Het menu Verhaal in de volgorde van de menubalk, met een scheidingslijn voor Concept kopiëren.
TEST(Opdrachten, HetMenuVerhaal) {
    // Each pair holds the number of a command and its group. The group is included because a
    // change of group is what produces a separator.
    std::vector<std::pair<int, int>> menu;
    for (const Opdracht& o : opdrachten())
        if (o.menu == Menu::Verhaal) menu.emplace_back(o.id, o.groep);
    // Comparing vectors also checks the order, so moving a row in the table is enough to change
    // this menu.
    EXPECT_EQ(menu, (std::vector<std::pair<int, int>>{{opdracht::SchrijfVolgende, 0},
                                                      {opdracht::SchrijfAlles, 0},
                                                      {opdracht::HerschrijfMetOpmerking, 0},
                                                      {opdracht::HerschrijfInStijl, 0},
                                                      {opdracht::Goedkeuren, 0},
                                                      {opdracht::StopSchrijven, 0},
                                                      {opdracht::VoortgangMelden, 0},
                                                      {opdracht::ConceptKopieren, 1},
                                                      {opdracht::HoofdstukWijzigingBewaren, 1},
                                                      {opdracht::TerugNaarConcept, 1},
                                                      {opdracht::PlanBekijken, 1}}));
    // The ampersand marks the access key of the menu item and stays in the text. Only the shortcut
    // is added, after a tab.
    EXPECT_EQ(menutekst(*zoekOpdracht(opdracht::SchrijfAlles)),
              "Schrijf &alles: plan en alle hoofdstukken achter elkaar\tCtrl+F5");
    // Without a shortcut the text ends after the dots, with no tab behind it.
    EXPECT_EQ(menutekst(*zoekOpdracht(opdracht::PlanBekijken)),
              "&Plan: hoofdstukplan bekijken of aanpassen...");
}

// De hele menubalk zoals de schil hem bouwt, byte voor byte: een scheidingslijn tussen groepen,
// de sneltoets achter een tab. Alleen opdrachten met gedrag staan erin.
TEST(Opdrachten, DeMenubalk) {
    std::vector<std::string> balk;
    for (std::size_t m = 0; m < MENU_NAMEN.size(); ++m) {
        balk.push_back("[" + std::string(MENU_NAMEN[m]) + "]");
        std::optional<int> groep;
        for (const Opdracht& o : opdrachten()) {
            if (o.menu != static_cast<Menu>(m)) continue;
            if (groep && *groep != o.groep) balk.push_back("-");
            groep = o.groep;
            balk.push_back(o.recentMenu ? menutekst(o) + " >" : menutekst(o));
        }
    }
    EXPECT_EQ(balk, (std::vector<std::string>{
                        "[&Bestand]",
                        "&Nieuw verhaal\tCtrl+N",
                        "Verhaal &openen...\tCtrl+O",
                        "Verhaal op&slaan\tCtrl+S",
                        "Verhaal opslaan &als...\tCtrl+Shift+S",
                        "&Recente verhalen >",
                        "-",
                        "Verhaal exporteren als &Word of Google Docs (.docx)...\tCtrl+Shift+W",
                        "Verhaal exporteren als &tekstbestand (.txt)...\tCtrl+Shift+T",
                        "-",
                        "Verhaal op &voltooid zetten",
                        "Verhaal weer open zetten om verder te schrijven",
                        "-",
                        "Reservekopie &maken nu",
                        "Reservekopie &terugzetten...",
                        "Map met reservekopieën bekijken",
                        "-",
                        "&Afsluiten\tCtrl+Q",
                        "[&Verhaal]",
                        "&Schrijf het volgende hoofdstuk\tF5",
                        "Schrijf &alles: plan en alle hoofdstukken achter elkaar\tCtrl+F5",
                        "Hoofdstuk &opnieuw schrijven met mijn opmerking\tF6",
                        "Hoofdstuk herschrijven in mijn &stijl\tF9",
                        "Hoofdstuk &goedkeuren\tF7",
                        "S&toppen met schrijven\tF8",
                        "&Voortgang melden\tF4",
                        "-",
                        "Concept &kopiëren\tCtrl+Shift+C",
                        "&Wijzigingen in hoofdstuk bewaren\tCtrl+Shift+U",
                        "Laatste hoofdstuk terugzetten naar concept",
                        "&Plan: hoofdstukplan bekijken of aanpassen...",
                        "[&Personages]",
                        "&Nieuw personage\tCtrl+Shift+N",
                        "Personage uit de &bibliotheek kiezen...\tCtrl+Shift+L",
                        "&Voorbeeldpersonage kiezen...\tCtrl+Shift+V",
                        "Personage in bibliotheek b&ewaren\tCtrl+Shift+B",
                        "Personage &verwijderen",
                        "-",
                        "&Hoe beschrijf ik een personage goed?",
                        "[&Nakijken]",
                        "Mijn eigen verhaal uit een &bestand halen...",
                        "&Personages uit mijn verhaal halen\tCtrl+Shift+P",
                        "Nakijken &starten\tCtrl+Shift+K",
                        "Spe&lling controleren\tCtrl+Shift+O",
                        "S&toppen met nakijken",
                        "&Doorgaan met nakijken\tCtrl+Shift+D",
                        "A&nalyse van mijn verhaal bekijken\tCtrl+Shift+E",
                        "-",
                        "Voorstel &accepteren\tCtrl+Shift+A",
                        "Voorstel af&wijzen\tCtrl+Shift+R",
                        "Laatste wijziging &ongedaan maken\tCtrl+Shift+Z",
                        "To&evoegen aan woordenlijst\tCtrl+Shift+I",
                        "Spel het woo&rd\tCtrl+Shift+Y",
                        "-",
                        "&Verbeterd verhaal opslaan als Word of tekst...",
                        "Mijn tekst &kopiëren",
                        "&Hoe werkt nakijken?",
                        "[&Controleren]",
                        "Controle op &tegenstrijdigheden\tCtrl+Shift+G",
                        "T&ijdlijn van het verhaal maken\tCtrl+Shift+J",
                        "&Stoppen met controleren",
                        "-",
                        "&Zoeken in mijn verhalen...\tCtrl+Shift+F",
                        "Twee teksten &vergelijken...\tCtrl+Shift+M",
                        "Samenvatting van een &hoofdstuk maken\tCtrl+Shift+H",
                        "-",
                        "Resultaten &kopiëren",
                        "Resultaten &opslaan als tekst...",
                        "Hoe &werkt controleren?",
                        "[&Ga naar]",
                        "Verhaal\tCtrl+1",
                        "Personages\tCtrl+2",
                        "Aantekeningen\tCtrl+3",
                        "Schrijfstijl\tCtrl+4",
                        "Schrijven\tCtrl+5",
                        "Lezen\tCtrl+6",
                        "Nakijken\tCtrl+7",
                        "Controleren\tCtrl+8",
                        "-",
                        "Volgend tabblad\tCtrl+Tab",
                        "Vorig tabblad\tCtrl+Shift+Tab",
                        "[&Opties]",
                        "Eigen &sfeer kiezen",
                        "&Automatisch opslaan na elk hoofdstuk",
                        "&Melding geven als een hoofdstuk klaar is",
                        "&Instellingen (schrijfmodel)...",
                        "Mo&dellen beheren...",
                        "Modelse&rver...",
                        "-",
                        "Mijn &eigen stijl gebruiken",
                        "&Taalmodel-trucs vermijden",
                        "&Woordenlijst met eigen namen bewerken...",
                        "Mijn stijl &uit teksten halen...",
                        "Eigen tekst voor schrijfstijl uit een &bestand halen...",
                        "Schrijfstijl &controleren",
                        "[&Help]",
                        "&Handleiding\tF1",
                        "Hoe beschrijf ik mijn &schrijfstijl?",
                        "S&neltoetsen",
                        "&Logboek bekijken of mailen aan Dorvan...",
                        "Controleren op &updates",
                        "&Over Inktvonk",
                    }));
}

using Verdeler = testhulp::VensterOpzet;

// A number that is not in the table must be ignored without any trace: no message, no change of
// tab and no question about closing.
TEST_F(Verdeler, OnbekendeNummersDoenNiets) {
    for (int id : {0, 999, 1199, 1908, 2000}) voerOpdrachtUit(v, id);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_TRUE(scherm.tabbladen.empty());
    EXPECT_EQ(scherm.sluitVragen, 0);
}

// Tabs count from 0 and going round wraps at both ends. The fake screen records each switch as a
// pair of the tab and a flag, which is true when a command caused the switch and false when
// bijTabWissel handled it.
TEST_F(Verdeler, TabbladenKiezenEnRondgaan) {
    // The tab commands have consecutive numbers, so the first one plus 5 selects tab 5, the sixth
    // tab.
    voerOpdrachtUit(v, opdracht::EersteTabblad + 5);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(5, true));
    voerOpdrachtUit(v, opdracht::LaatsteTabblad);
    // From the last tab, 7, the next one is 0 again.
    voerOpdrachtUit(v, opdracht::VolgendTabblad);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(0, true));
    // And back from 0 to 7, the same wrap in the other direction.
    voerOpdrachtUit(v, opdracht::VorigTabblad);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(7, true));
    bijTabWissel(v, 2);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(2, false));
}

// Een opdracht is een beurt: wat de schrijver typte, gaat eerst het model in (de afhandeling
// bewaart het), en daarna laat het scherm zien wat uit de nieuwe staat volgt.
TEST_F(Verdeler, EenOpdrachtLeestWatGetyptIsEnWerktHetSchermBij) {
    // The title is put only in the text field, not in the story. It can therefore reach the backup
    // only if the dispatcher reads the fields before it runs the command.
    scherm.teksten[Bediening::Titel] = "Reis";
    voerOpdrachtUit(v, opdracht::ReservekopieMaken);
    EXPECT_EQ(scherm.meldingtitels(), std::vector<std::string>{"Reservekopie gemaakt"});
    // The next check opens the first backup, so there must be one before it is read.
    ASSERT_EQ(kopieen().size(), 1u);
    EXPECT_EQ(gegevens::tekstVan(*gegevens::leesVerhaal(kopieen()[0]), gegevens::sleutel::Titel),
              "Reis");
    // The window title follows from the story, so it shows that the screen was updated after the
    // command.
    EXPECT_EQ(scherm.venstertitel, "Inktvonk - Reis");
}

}  // namespace
