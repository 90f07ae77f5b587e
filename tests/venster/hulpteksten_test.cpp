#include "venster/hulpteksten.h"

#include <algorithm>
#include <regex>
#include <set>

#include "ollama/aanbevolen.h"
#include "ollama/openai.h"
#include "tekst/tekstgereedschap.h"
#include "venster/modelkeuze.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"
#include "vensteropzet.h"

namespace {

using namespace venster;

// Cuts at '\n' and keeps empty lines: "a\n\nb" gives "a", "" and "b". What follows the last '\n'
// is added even when it is empty, so the result has at least one line and regels[0] and back() can
// be read for any text.
std::vector<std::string> regelsVan(std::string_view tekst) {
    std::vector<std::string> uit;
    std::size_t begin = 0;
    for (std::size_t eind; (eind = tekst.find('\n', begin)) != std::string_view::npos;
         begin = eind + 1)
        uit.emplace_back(tekst.substr(begin, eind - begin));
    uit.emplace_back(tekst.substr(begin));
    return uit;
}

// De vaste teksten met hun lengte in bytes, hun aantal regels en hun eerste en laatste regel.
TEST(Hulpteksten, DeVasteTekstenOpDeByte) {
    struct Geval {
        std::string_view tekst;
        // regels is the number of '\n' plus one: a text of 14 lines holds 13 line breaks.
        std::size_t bytes, regels;
        std::string laatste;
    } gevallen[] = {
        {PERSONAGE_UITLEG, 899, 14,
         "Tip: bewaar een goed personage in je bibliotheek (Ctrl+Shift+B). Dan kun je het in een "
         "ander verhaal weer gebruiken."},
        {SCHRIJFSTIJL_UITLEG, 784, 10,
         "Zet het vinkje Schrijf in mijn eigen stijl aan. Met de knop Schrijfstijl controleren "
         "hoor "
         "je of alles goed is bewaard."},
        {SNELTOETSEN, 1518, 44, "- Ctrl+Shift+B: in de bibliotheek bewaren."},
        {NAKIJKEN_UITLEG, 3571, 26,
         "Goed om te weten: een model op je eigen computer kan fouten missen, of iets aanwijzen "
         "wat niet fout is. Daarom kies jij altijd zelf. Alles wordt bewaard in je verhaal."},
        {CONTROLEREN_UITLEG, 1878, 17,
         "Samenvatting van een hoofdstuk (Ctrl+Shift+H): kies eerst een hoofdstuk op het tabblad "
         "Lezen. Je kunt de samenvatting lezen en aanpassen voordat je hem bewaart. Het programma "
         "waarschuwt als er namen in staan die niet in het hoofdstuk voorkomen, of als belangrijke "
         "namen ontbreken."},
    };
    for (const Geval& g : gevallen) {
        auto regels = regelsVan(g.tekst);
        // The heading in the trace tells which text a failure belongs to.
        SCOPED_TRACE(regels[0]);
        EXPECT_EQ(g.tekst.size(), g.bytes);
        EXPECT_EQ(regels.size(), g.regels);
        EXPECT_EQ(regels[1], "");
        EXPECT_EQ(regels.back(), g.laatste);
        // The constants hold bare '\n'. The step to "\r\n" comes with copying, as the clipboard
        // test below expects.
        EXPECT_EQ(g.tekst.find('\r'), std::string_view::npos);
    }
    EXPECT_EQ(regelsVan(NAKIJKEN_UITLEG)[7].substr(0, 20), "   Wil je stoppen? K");
    EXPECT_EQ(regelsVan(SNELTOETSEN)[17],
              "- Ctrl+F5: schrijf alles (eerst een plan, dan alle hoofdstukken achter elkaar).");
    EXPECT_EQ(regelsVan(PERSONAGE_UITLEG)[0], "HOE BESCHRIJF IK EEN PERSONAGE GOED?");
}

TEST(Hulpteksten, DeHandleidingHeeftZijnHoofdstukkenInVolgorde) {
    auto regels = regelsVan(HANDLEIDING);
    EXPECT_EQ(regels[0], "HANDLEIDING INKTVONK");
    EXPECT_EQ(regels[1], "");
    EXPECT_EQ(regels.back(), "Kies in het menu Help, Logboek bekijken of mailen aan Dorvan.");
    std::size_t vanaf = 0;
    for (std::string_view kop : {"VOORDAT JE BEGINT", "EEN MODELSERVER IN HUIS", "DE TABBLADEN",
                                 "SCHRIJFSTIJL UIT JE EIGEN TEKSTEN", "UPDATES", "SCHRIJVEN",
                                 "EEN BOEK SCHRIJVEN", "SCHRIJF ALLES", "OPSLAAN", "HULP NODIG?"}) {
        SCOPED_TRACE(kop);
        auto plek =
            std::find(regels.begin() + static_cast<std::ptrdiff_t>(vanaf), regels.end(), kop);
        ASSERT_NE(plek, regels.end());
        EXPECT_EQ(*(plek - 1), "");  // een lege regel voor elke kop
        vanaf = static_cast<std::size_t>(plek - regels.begin());
    }
    // Elk tabblad met zijn nummer.
    for (int i = 0; i < AANTAL_PAGINAS; ++i) {
        std::string begin = std::to_string(i + 1) + ". " +
                            std::string(PAGINA_NAMEN[static_cast<std::size_t>(i)]) + ":";
        EXPECT_TRUE(std::any_of(regels.begin(), regels.end(), [&](const std::string& r) {
            return r.starts_with(begin);
        })) << begin;
    }
    EXPECT_EQ(HANDLEIDING.find('\r'), std::string_view::npos);
    EXPECT_FALSE(HANDLEIDING.ends_with("\n"));
}

// Een melding die naar een onderdeel van de handleiding verwijst, vindt het daar als kop; het
// downloadadres van Ollama, de uitleg voor een modelserver in huis en wat een OpenAI-compatibele
// server aan context nodig heeft, staan erin zoals de modelclient ze kent.
TEST(Hulpteksten, WatDeMeldingenVanDeHandleidingZeggenStaatErIn) {
    const auto regels = regelsVan(HANDLEIDING);
    for (std::string_view melding :
         {FOUT_OLLAMA_DRAAIT_NIET_SCHRIJVEN, FOUT_OLLAMA_DRAAIT_NIET_NAKIJKEN,
          FOUT_MODELSERVER_ANTWOORDT_NIET, FOUT_OPENAI_ANTWOORDT_NIET}) {
        SCOPED_TRACE(melding);
        const std::string_view woord = "onderdeel ";
        const auto plek = melding.find(woord);
        ASSERT_NE(plek, std::string_view::npos);
        std::string onderdeel(melding.substr(plek + woord.size()));
        onderdeel = onderdeel.substr(0, onderdeel.find('.'));
        std::string kop;
        for (char c : onderdeel)
            kop += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_NE(std::find(regels.begin(), regels.end(), kop), regels.end()) << kop;
    }
    EXPECT_NE(HANDLEIDING.find(ollama::OLLAMA_DOWNLOADADRES), std::string_view::npos);
    EXPECT_NE(HANDLEIDING.find(ollama::UITLEG_OLLAMA_IN_NETWERK), std::string_view::npos);
    EXPECT_NE(HANDLEIDING.find(ollama::EIS_CONTEXT), std::string_view::npos);
}

// De sneltoets zoals een hulptekst hem schrijft, als toetsen: "Ctrl+Shift+Tab", "F5", "Ctrl+8".
std::optional<Sneltoets> alsSneltoets(std::string_view genoemd) {
    Sneltoets s{0};
    // Strips one modifier per round until neither fits: "Ctrl+Shift+Tab" loses "Ctrl+", then
    // "Shift+", and leaves "Tab" with both flags set.
    for (;;) {
        if (genoemd.starts_with("Ctrl+")) {
            s.ctrl = true;
            genoemd.remove_prefix(5);
        } else if (genoemd.starts_with("Shift+")) {
            s.shift = true;
            genoemd.remove_prefix(6);
        } else {
            break;
        }
    }
    if (genoemd == "Tab") {
        s.toets = toets::Tab;
    } else if (genoemd.size() > 1 && genoemd[0] == 'F') {
        // Counts on from F1: "F5" gives toets::F1 + 5 - 1. The size check above leaves a lone "F",
        // as in "Ctrl+F", to the branch for single characters. std::stoi throws without digits,
        // but the regex that supplies the names lets F be followed by digits or stand alone.
        s.toets =
            static_cast<std::uint16_t>(toets::F1 + std::stoi(std::string(genoemd.substr(1))) - 1);
    } else if (genoemd.size() == 1) {
        // A letter or digit is its own key code: "Ctrl+8" becomes '8' with ctrl set. The command
        // table has to store it the same way for the comparison to succeed.
        s.toets = static_cast<std::uint16_t>(genoemd[0]);
    } else {
        // Also reached when nothing is left after the modifiers, as with "Ctrl+".
        return std::nullopt;
    }
    return s;
}

// Elke sneltoets die de handleiding of een uitleg noemt, bestaat in de opdrachtentabel met precies
// die toetsen. Escape staat niet in de tabel: de berichtenlus stopt er het schrijven mee
// (gebeurtenissen_test).
TEST(Hulpteksten, ElkeGenoemdeSneltoetsBestaat) {
    // Takes Ctrl, with or without Shift, before a function key, Tab or a single capital or digit,
    // and also a function key by itself. The lookahead refuses a character that starts a longer
    // word: without it "Ctrl+Shift" would be read as "Ctrl+S".
    const std::regex genoemd(
        R"(\b(?:Ctrl\+(?:Shift\+)?(?:F[0-9]+|Tab|[A-Z0-9](?![A-Za-z0-9]))|F[0-9]+\b))");
    // A set, because the same shortcut may be named in several texts and needs looking up once.
    std::set<std::string> gevonden;
    std::vector<std::string_view> teksten{HANDLEIDING};
    for (const Hulptekst& h : hulpteksten()) teksten.push_back(*h.tekst);
    for (std::string_view t : teksten) {
        // The iterator and its matches point into this string, so it must be a named copy that
        // lives as long as the loop.
        const std::string tekst(t);
        for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), genoemd);
             it != std::sregex_iterator(); ++it)
            gevonden.insert(it->str());
    }
    EXPECT_GT(gevonden.size(), 30u);  // de lijst met sneltoetsen is er echt doorheen gegaan
    for (const std::string& g : gevonden) {
        SCOPED_TRACE(g);
        auto s = alsSneltoets(g);
        // Stops here on a name that could not be read, because *s is used below.
        ASSERT_TRUE(s);
        // It is enough that some command has the keys; whether it is the command the text
        // describes is not compared.
        const bool bestaat =
            std::any_of(opdrachten().begin(), opdrachten().end(), [&](const Opdracht& o) {
                return std::find(o.sneltoetsen.begin(), o.sneltoetsen.end(), *s) !=
                       o.sneltoetsen.end();
            });
        EXPECT_TRUE(bestaat);
    }
}

using HulpOpdrachten = testhulp::VensterOpzet;

// Elke hulpopdracht toont zijn tekst alleen te lezen, met titel, label en knoppen.
TEST_F(HulpOpdrachten, ElkeOpdrachtToontZijnTekst) {
    struct Geval {
        int opdracht;
        std::string titel, label;
        std::string_view tekst;
        // Each button is written as its number and text together, so one comparison of the lists
        // covers numbers, texts and order.
        std::vector<std::string> knoppen;
    } gevallen[] = {
        {opdracht::Handleiding,
         "Handleiding",
         "De handleiding van Inktvonk",
         HANDLEIDING,
         {"2 Sluiten"}},
        {opdracht::Sneltoetsen, "Sneltoetsen", "Alle sneltoetsen", SNELTOETSEN, {"2 Sluiten"}},
        {opdracht::StijlUitleg,
         "Hoe beschrijf ik mijn schrijfstijl?",
         "Uitleg",
         SCHRIJFSTIJL_UITLEG,
         {"2 Sluiten"}},
        {opdracht::PersonageUitleg,
         "Hoe beschrijf ik een personage?",
         "Uitleg",
         PERSONAGE_UITLEG,
         {"2 Sluiten"}},
        {opdracht::NakijkenUitleg,
         "Hoe werkt nakijken?",
         "Hoe werkt nakijken?",
         NAKIJKEN_UITLEG,
         {"1 Kopiëren", "2 Sluiten"}},
        {opdracht::ControlerenUitleg,
         "Hoe werkt controleren?",
         "Hoe werkt controleren?",
         CONTROLEREN_UITLEG,
         {"1 Kopiëren", "2 Sluiten"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        // All cases share one scherm. Without clearing, the second case would find two windows and
        // read the first one's.
        scherm.tekstvensters.clear();
        voerOpdrachtUit(v, g.opdracht);
        ASSERT_EQ(scherm.tekstvensters.size(), 1u);
        const Tekstvenster& t = scherm.tekstvensters[0];
        EXPECT_EQ(t.titel, g.titel);
        EXPECT_EQ(t.label, g.label);
        EXPECT_EQ(t.tekst, g.tekst);
        EXPECT_FALSE(t.bewerkbaar);
        std::vector<std::string> knoppen;
        for (const Knop& k : t.knoppen) knoppen.push_back(std::to_string(k.id) + " " + k.tekst);
        EXPECT_EQ(knoppen, g.knoppen);
    }
    // Checked once after all cases: showing a text gives no message, and without a copy answer the
    // clipboard stays untouched, even for the two windows that have a copy button.
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_TRUE(scherm.klembord.empty());
}

TEST_F(HulpOpdrachten, KopierenZetDeHeleTekstOpHetKlembord) {
    // The answer must be ready before the command runs, because the window is opened and answered
    // inside voerOpdrachtUit.
    scherm.tekstantwoorden = {{KNOP_KOPIEREN, ""}};
    voerOpdrachtUit(v, opdracht::NakijkenUitleg);
    ASSERT_EQ(scherm.klembord.size(), 1u);
    // The window received the text with bare '\n', the clipboard gets it with "\r\n".
    EXPECT_EQ(scherm.klembord[0], tekst::metCrLf(NAKIJKEN_UITLEG));
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Gekopieerd");
    EXPECT_EQ(scherm.meldingen[0].tekst, "De tekst staat op het klembord. Plak hem met Ctrl+V.");

    // Lukt het klembord niet, dan zegt het programma niets.
    scherm.meldingen.clear();
    scherm.klembordWerkt = false;
    scherm.tekstantwoorden = {{KNOP_KOPIEREN, ""}};
    voerOpdrachtUit(v, opdracht::ControlerenUitleg);
    EXPECT_TRUE(scherm.meldingen.empty());
}

// De plaatsen van de hulpopdrachten: menu's, F1 en de knoppen op de tabbladen.
TEST(HulpOpdrachtenTabel, MenuSneltoetsEnKnoppen) {
    // Keeps the order of the command table, which is what the comparison of the first three Help
    // items rests on. Items after those three may change freely.
    std::vector<int> help;
    for (const Opdracht& o : opdrachten())
        if (o.menu == Menu::Help) help.push_back(o.id);
    EXPECT_EQ(
        std::vector<int>(help.begin(), help.begin() + 3),
        (std::vector<int>{opdracht::Handleiding, opdracht::StijlUitleg, opdracht::Sneltoetsen}));
    const Opdracht* handleiding = zoekOpdracht(opdracht::Handleiding);
    ASSERT_NE(handleiding, nullptr);
    // In a Windows menu text '&' marks the access key, and what follows the tab is shown as the
    // shortcut.
    EXPECT_EQ(menutekst(*handleiding), "&Handleiding\tF1");
    EXPECT_EQ(handleiding->sneltoetsen, (std::vector<Sneltoets>{{toets::F1}}));
    struct Plek {
        int opdracht;
        Menu menu;
        std::string menutekst;
        // -1 means that no tab has a button for the command; knop is then not looked at.
        int pagina;
        std::string knop;
    } plekken[] = {
        {opdracht::StijlUitleg, Menu::Help, "Hoe beschrijf ik mijn &schrijfstijl?",
         pagina::Schrijfstijl, "Hoe beschrijf ik mijn schrijfstijl?"},
        {opdracht::Sneltoetsen, Menu::Help, "S&neltoetsen", -1, ""},
        {opdracht::NakijkenUitleg, Menu::Nakijken, "&Hoe werkt nakijken?", pagina::Nakijken,
         "Hoe werkt nakijken?"},
        {opdracht::ControlerenUitleg, Menu::Controleren, "Hoe &werkt controleren?",
         pagina::Controleren, "Hoe werkt controleren?"},
    };
    for (const Plek& p : plekken) {
        SCOPED_TRACE(p.opdracht);
        const Opdracht* o = zoekOpdracht(p.opdracht);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->menu, p.menu);
        EXPECT_EQ(menutekst(*o), p.menutekst);
        EXPECT_TRUE(o->sneltoetsen.empty());
        // A button and its command share one number, so the control row is found by the command's
        // id.
        auto knop = std::find_if(besturingen().begin(), besturingen().end(),
                                 [&](const Besturingsrij& r) { return r.id == p.opdracht; });
        if (p.pagina < 0) {
            EXPECT_EQ(knop, besturingen().end());
            // There is no row to read for a command without a button.
            continue;
        }
        ASSERT_NE(knop, besturingen().end());
        EXPECT_EQ(knop->pagina, p.pagina);
        EXPECT_EQ(knop->element, Element::Knop);
        EXPECT_EQ(knop->tekst, p.knop);
    }
    // Op Nakijken staat de uitleg vlak voor "Kopieer mijn tekst", op Controleren als laatste.
    const auto& rijen = besturingen();
    // Written as i + 1 < size() so that rijen[i + 1] exists and an empty table gives no rounds;
    // size() - 1 would wrap around there.
    for (std::size_t i = 0; i + 1 < rijen.size(); ++i) {
        if (rijen[i].id == opdracht::NakijkenUitleg) {
            EXPECT_EQ(rijen[i + 1].id, opdracht::MijnTekstKopieren);
        }
    }
    // Each row of the page overwrites the one before, so the pointer ends at the last. It points
    // into the table itself, hence the loop by reference.
    const Besturingsrij* laatste = nullptr;
    for (const Besturingsrij& r : rijen)
        if (r.pagina == pagina::Controleren) laatste = &r;
    ASSERT_NE(laatste, nullptr);
    EXPECT_EQ(laatste->id, opdracht::ControlerenUitleg);
}

}  // namespace
