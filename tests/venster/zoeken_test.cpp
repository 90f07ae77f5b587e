/*
 * Runs the search through saved stories against an imitated screen, from the search window to the
 * list of results, the explanation and the opening of a story. Each test queues the writer's
 * replies first, then starts the search, and afterwards reads back which windows, lists and
 * messages were shown. The search window and the explanation window draw from the same queue of
 * text replies, so replies must be queued in the order in which the windows appear. List choices
 * have a queue of their own.
 */
#include "venster/zoeken.h"

#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "vensteropzet.h"

namespace {

using testhulp::VensterOpzet;
using venster::KNOP_SLUITEN;
using venster::TekstvensterAntwoord;

// Two saved stories with three places for "anna" between them: a concept and a chapter in the
// first, a description in the second. The second has an empty title, so the results must name it
// after its file.
class ZoekenInVerhalen : public VensterOpzet {
  protected:
    void SetUp() override {
        reis = schrijfVerhaal("Reis.verhaal", R"({"Titel": "De reis", "Concept": "Anna zwemt.",
            "Hoofdstukken": [{"Nr": 1, "Titel": "Zee", "Tekst": "Toen kwam anna."}]})");
        schrijfVerhaal("Zonder.verhaal", R"({"Titel": "", "Beschrijving": "Over Anna"})");
    }
    // Typt de zoektekst en kiest de knop van het zoekvenster.
    void typ(std::string tekst, int knop = venster::KNOP_ZOEKEN) {
        // Appends to the queue, so several searches can be prepared before the first one starts.
        scherm.tekstantwoorden.push_back({knop, std::move(tekst)});
    }
    // For windows where only the button counts; the text stays empty.
    void kiesKnop(int knop) { scherm.tekstantwoorden.push_back({knop, ""}); }
    std::string reis;
};

TEST_F(ZoekenInVerhalen, ZoekvensterEnAnnuleren) {
    // No reply is queued here, so the window closes without a search: no message and no list may
    // follow.
    venster::zoekInVerhalen(v);
    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    const venster::Tekstvenster& z = scherm.tekstvensters[0];
    EXPECT_EQ(z.titel, "Zoeken in mijn verhalen");
    EXPECT_EQ(z.label,
              "Zoek naar een woord of zin in al je opgeslagen verhalen. Typ het en kies Zoeken. "
              "Er wordt niets in je verhalen veranderd.");
    EXPECT_TRUE(z.bewerkbaar);
    EXPECT_EQ(z.tekst, "");
    ASSERT_EQ(z.knoppen.size(), 3u);
    EXPECT_EQ(z.knoppen[0].tekst, "Zoeken");
    EXPECT_EQ(z.knoppen[1].tekst, "Zoeken, alleen hele woorden");
    EXPECT_EQ(z.knoppen[2].tekst, "Annuleren");
    EXPECT_EQ(z.knoppen[2].id, KNOP_SLUITEN);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_TRUE(scherm.lijstvragen.empty());
}

TEST_F(ZoekenInVerhalen, TeKortEnNietsGevonden) {
    // Three ways to be too short: one letter once the white space is gone, nothing at all, and one
    // letter that takes two bytes in UTF-8. The last shows that letters are counted, not bytes.
    for (const char* kort : {" a\r\n", "", "é"}) {
        typ(kort);
        venster::zoekInVerhalen(v);
    }
    ASSERT_EQ(scherm.meldingen.size(), 3u);
    for (const auto& m : scherm.meldingen) {
        EXPECT_EQ(m.titel, "Te kort");
        EXPECT_EQ(m.tekst,
                  "Typ eerst een woord of zin om naar te zoeken. Het zijn minstens twee letters.");
    }
    scherm.meldingen.clear();
    // Both replies are queued before both searches. "Anna" occurs as a whole word; "Ann" is only
    // the start of one, so with whole words it finds nothing.
    typ("Anna", venster::KNOP_HELE_WOORDEN);
    typ("Ann", venster::KNOP_HELE_WOORDEN);
    venster::zoekInVerhalen(v);
    venster::zoekInVerhalen(v);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Niets gevonden");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Niets gevonden in 2 opgeslagen verhalen.");
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);  // de eerste zoektocht vond wel iets
}

TEST_F(ZoekenInVerhalen, LijstUitlegTerugEnKopieren) {
    // The spaces and the small letter are deliberate: the search trims the text and ignores case,
    // and the clipboard text further on shows the trimmed form.
    typ("  anna ");
    // Three rounds of list and explanation. Choice 1 is followed by going back, choice 2 by
    // copying, which also returns to the list, and choice 0 by closing, which ends the search
    // without showing the list again.
    scherm.lijstkeuzes = {1, 2, 0, std::nullopt};
    kiesKnop(venster::KNOP_TERUG);
    kiesKnop(venster::KNOP_RESULTATEN_KOPIEREN);
    kiesKnop(KNOP_SLUITEN);
    venster::zoekInVerhalen(v);

    const std::vector<std::string> regels{
        "1. De reis, het concept: Anna zwemt.",
        "2. De reis, tekst van hoofdstuk 1 (Zee): Toen kwam anna.",
        "3. Zonder, de beschrijving: Over Anna"};
    ASSERT_EQ(scherm.lijstvragen.size(), 3u);
    for (const auto& l : scherm.lijstvragen) {
        EXPECT_EQ(l.titel, "Zoekresultaten");
        EXPECT_EQ(l.label,
                  "Gevonden: 3 plekken in 2 opgeslagen verhalen. Kies een resultaat en druk op "
                  "Enter voor meer.");
        EXPECT_EQ(l.regels, regels);
    }
    // De eerste keer de eerste regel, daarna de laatst gekozen regel.
    EXPECT_EQ(scherm.lijstvragen[0].voorkeuze, 0);
    // The preselected line follows the choice from the round before, so the writer returns to the
    // place in the list that was left.
    EXPECT_EQ(scherm.lijstvragen[1].voorkeuze, 1);
    EXPECT_EQ(scherm.lijstvragen[2].voorkeuze, 2);

    // One search window plus one explanation for each of the three choices. Index 0 is the search
    // window, so index 1 explains the first choice, the chapter in the second line of the list.
    ASSERT_EQ(scherm.tekstvensters.size(), 4u);
    const venster::Tekstvenster& uitleg = scherm.tekstvensters[1];
    EXPECT_EQ(uitleg.titel, "Zoekresultaat");
    EXPECT_EQ(uitleg.label, "Uitleg bij het gekozen resultaat");
    EXPECT_FALSE(uitleg.bewerkbaar);
    EXPECT_EQ(uitleg.tekst,
              "Verhaal: De reis\r\nVindplaats: tekst van hoofdstuk 1 (Zee)\r\n"
              "Bestand: " +
                  reis + "\r\n\r\nTekst rond de treffer:\r\nToen kwam anna.");
    std::vector<std::string> knoppen;
    for (const auto& k : uitleg.knoppen) knoppen.push_back(k.tekst);
    EXPECT_EQ(knoppen, (std::vector<std::string>{"Terug naar de lijst", "Dit verhaal openen",
                                                 "Resultaten kopiëren", "Sluiten"}));
    EXPECT_EQ(uitleg.knoppen.back().id, KNOP_SLUITEN);

    ASSERT_EQ(scherm.klembord.size(), 1u);
    // The copy holds all results under the search text, not just the one being explained.
    EXPECT_EQ(scherm.klembord[0], "Zoekresultaten voor: anna\r\n\r\n" + regels[0] + "\r\n" +
                                      regels[1] + "\r\n" + regels[2]);
    EXPECT_EQ(scherm.meldingtitels(), (std::vector<std::string>{"Gekopieerd"}));
    EXPECT_EQ(scherm.meldingen[0].tekst, "De zoekresultaten staan op het klembord.");
}

TEST_F(ZoekenInVerhalen, UitlegZetElkRegeleindeOpCrLf) {
    // The text mixes both kinds of line ending. A bare line feed gains a carriage return, while an
    // existing pair must not get a second one.
    tekst::Zoektreffer t{"T", "het concept", "", "een\ntwee\r\ndrie", "/p.verhaal"};
    EXPECT_EQ(venster::zoekresultaatUitleg(t),
              "Verhaal: T\r\nVindplaats: het concept\r\nBestand: /p.verhaal\r\n\r\n"
              "Tekst rond de treffer:\r\neen\r\ntwee\r\ndrie");
}

TEST_F(ZoekenInVerhalen, HetMaximumStaatInHetLabel) {
    // A hundred stories with five places each reach the limit of 500. The label speaks of 102
    // stories because the two from SetUp count as well: it tells how many were searched, not how
    // many had a match.
    for (int i = 0; i < 100; ++i)
        schrijfVerhaal("v" + std::to_string(i) + ".verhaal",
                       R"({"Concept": "zee zee zee zee zee"})");
    typ("zee");
    venster::zoekInVerhalen(v);
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    EXPECT_EQ(scherm.lijstvragen[0].regels.size(), 500u);
    EXPECT_EQ(scherm.lijstvragen[0].label,
              "Gevonden: 500 plekken in 102 opgeslagen verhalen. Dat is het maximum. Zoek "
              "preciezer om minder te krijgen. Kies een resultaat en druk op Enter voor meer.");
}

class VerhaalOpenen : public ZoekenInVerhalen {
  protected:
    // Zoekt "anna", kiest de eerste treffer (uit Reis) en daarbij "Dit verhaal openen"; zoals de
    // schrijver het doet, via de opdracht.
    void openEersteTreffer() {
        // The order matters: the search text is taken by the first window, the button by the
        // explanation after it. The list choice is replaced on each call, while the other two are
        // added to the queue.
        typ("anna");
        scherm.lijstkeuzes = {0};
        kiesKnop(venster::KNOP_VERHAAL_OPENEN);
        venster::voerOpdrachtUit(v, venster::opdracht::ZoekenInVerhalen);
    }
};

TEST_F(VerhaalOpenen, OpentHetGevondenVerhaal) {
    openEersteTreffer();
    // The path and the title both have to change: together they show that the file was really
    // loaded and not merely noted.
    EXPECT_EQ(verhaalPad(v), reis);
    EXPECT_EQ(gegevens::tekstVan(v.verhaal, gegevens::sleutel::Titel), "De reis");
    EXPECT_TRUE(scherm.meldingen.empty());
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);  // het openen beëindigt de opdracht
}

TEST_F(VerhaalOpenen, AlOpen) {
    // Only the path is set, which is enough to count as open: the comparison goes by path and not
    // by content.
    v.verhaal["Pad"] = reis;
    openEersteTreffer();
    EXPECT_EQ(scherm.meldingtitels(), (std::vector<std::string>{"Al open"}));
    EXPECT_EQ(scherm.meldingen[0].tekst, "Dit verhaal staat al open.");
}

TEST_F(VerhaalOpenen, WachtersVoorEenVerhaalwissel) {
    const std::string eigen = verhaalPad(v);
    startNepTaak(v.schrijfTaak);
    openEersteTreffer();
    EXPECT_TRUE(scherm.meldingen.empty());  // tijdens het schrijven gebeurt er niets
    // The slot is emptied before the next kind of task starts, so that each message below can be
    // traced to one running task.
    v.schrijfTaak.leeg();

    startNepTaak(v.nakijkTaak);
    openEersteTreffer();
    v.nakijkTaak.leeg();
    startNepTaak(v.controleTaak);
    openEersteTreffer();
    v.controleTaak.leeg();
    // Two messages for three attempts: the one during writing stayed silent.
    EXPECT_EQ(scherm.meldingtitels(), (std::vector<std::string>{"Even geduld", "Even geduld"}));
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Het nakijken is nog bezig. Wacht even, of stop het op het tabblad Nakijken.");
    EXPECT_EQ(scherm.meldingen[1].tekst,
              "Er loopt een controle. Wacht even, of stop die op het tabblad Controleren.");
    EXPECT_EQ(verhaalPad(v), eigen);
    EXPECT_EQ(stops, 0);

    // Een verhaal met inhoud: de vraag om eerst op te slaan, en Annuleren houdt het verhaal.
    scherm.meldingen.clear();
    // With automatic saving off, the choice is left to the writer, and the question has to appear.
    zetAutoOpslaan(false);
    // The title is changed on the screen only, not in the story. The question still has to come,
    // so unsaved typing counts as content that could be lost.
    scherm.teksten[venster::Bediening::Titel] = "Mijn eigen titel";
    scherm.antwoorden = {venster::Antwoord::Annuleren};
    openEersteTreffer();
    EXPECT_EQ(scherm.meldingtitels(), (std::vector<std::string>{"Verhaal opslaan?"}));
    EXPECT_EQ(verhaalPad(v), eigen);
}

}  // namespace
