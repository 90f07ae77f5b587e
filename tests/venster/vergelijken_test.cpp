/*
 * Checks how a user picks two texts to compare and what happens to the resulting report, without a
 * real window. A test first queues the answers on the fake screen: list choices, text window
 * answers and file paths. Then it calls kiesVergelijktekst or vergelijkTeksten, and afterwards
 * reads back the questions, windows and messages that the screen recorded. Answers are used up in
 * the order they were queued, so that order has to match the order in which the code asks. A
 * question without a queued answer counts as cancelled. The recorded lists keep growing within a
 * test, which is why later checks use higher indexes.
 */
#include "venster/vergelijken.h"

#include "tekst/vergelijken.h"
#include "vensteropzet.h"

namespace {

using namespace gegevens;
using testhulp::VensterOpzet;
using venster::Bediening;
using venster::KNOP_SLUITEN;

// These are the literal list entries. CONCEPT and NAKIJKEN also come back as the name of the
// chosen text, so changing the wording affects both the list and the result.
const std::string PLAKKEN = "Plakken of typen", BESTAND = "Uit een Word- of tekstbestand...",
                  CONCEPT = "Het concept op het tabblad Schrijven",
                  NAKIJKEN = "De tekst bij Nakijken",
                  RESERVEKOPIE = "Een tekst uit een reservekopie van dit verhaal...";

class VergelijkVenster : public VensterOpzet {
  protected:
    // Kiest bron nummer index en, bij plakken, de getypte tekst met OK.
    void plak(std::string tekst) {
        // The source is entry 0, pasting, whatever else the list offers. The typed text travels
        // with button 1, which is accepted as OK; KNOP_SLUITEN in its place discards the text.
        scherm.lijstkeuzes.push_back(0);
        scherm.tekstantwoorden.push_back({1, std::move(tekst)});
    }
    // Shares one queue with plak, so the button for the result window has to be queued after the
    // pasted texts that come before it.
    void kiesKnop(int knop) { scherm.tekstantwoorden.push_back({knop, ""}); }
    std::vector<std::string> bronlabels(std::size_t vraag = 0) const {
        // A question that was never asked makes at() throw, so the test fails there instead of
        // reading past the end.
        return scherm.lijstvragen.at(vraag).regels;
    }
    // Twee hoofdstukken in het open verhaal.
    void zetTweeHoofdstukken() {
        // The second chapter has no title on purpose: its label must then be "Hoofdstuk 2: ", with
        // nothing after the colon.
        zetHoofdstukken(v.verhaal, {{1, "Begin", "De kat sliep.", ""}, {2, "", "Tekst 2", ""}});
    }
    // Een reservekopie van het open verhaal met de gegeven inhoud, op een eigen minuut.
    std::string maakKopie(const Verhaal& inhoud, int minuut) {
        // Works on a copy, so the story passed in keeps its own path.
        Verhaal kopie = inhoud;
        // Carrying the path of the open story makes this content count as one of its backups, even
        // when it comes from an otherwise empty new story.
        kopie["Pad"] = verhaalPad(v);
        // Copies made here differ in time only by the minute, and that decides their place in the
        // list: with minutes 1 and 2, the copy of minute 2 is at index 0 and that of minute 1 at
        // index 1.
        auto pad = schrijfReservekopie(kopie, "opgeslagen", {2026, 12, 12, 14, minuut, 0},
                                       reservekopieMap());
        EXPECT_TRUE(pad);
        return *pad;
    }
};

// The list offers only sources that have something behind them. Pasting and a file are there in
// every case; the others appear once there is text, a chapter or a backup, and so the indexes of
// later entries shift.
TEST_F(VergelijkVenster, BronnenNaarWatErIs) {
    // No choice is queued, so the list is cancelled and no text comes back, but the question
    // itself is still recorded for the checks below.
    EXPECT_FALSE(venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE));
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    EXPECT_EQ(scherm.lijstvragen[0].titel, "Kies een tekst");
    EXPECT_EQ(scherm.lijstvragen[0].label, "Kies de oorspronkelijke tekst die je wilt vergelijken");
    EXPECT_EQ(scherm.lijstvragen[0].voorkeuze, 0);
    EXPECT_EQ(bronlabels(), (std::vector<std::string>{PLAKKEN, BESTAND}));

    scherm.teksten[Bediening::Concept] = " \r\n ";  // alleen witruimte telt niet
    scherm.teksten[Bediening::NakijkTekst] = "Mijn tekst";
    zetTweeHoofdstukken();
    // The backup is empty, yet it is enough to get the backup entry into the list: the entry
    // depends on a copy being there, not on its content.
    maakKopie(nieuwVerhaal(""), 1);
    venster::kiesVergelijktekst(v, venster::NIEUWE);
    EXPECT_EQ(scherm.lijstvragen[1].label, "Kies de nieuwe tekst die je wilt vergelijken");
    EXPECT_EQ(bronlabels(1),
              (std::vector<std::string>{PLAKKEN, BESTAND, NAKIJKEN, "Hoofdstuk 1: Begin",
                                        "Hoofdstuk 2: ", RESERVEKOPIE}));
    // With a real concept, this entry takes index 2 and pushes the text of Nakijken from 2 to 3.
    scherm.teksten[Bediening::Concept] = "Concept";
    venster::kiesVergelijktekst(v, venster::NIEUWE);
    EXPECT_EQ(bronlabels(2)[2], CONCEPT);
}

TEST_F(VergelijkVenster, TekstenDieAlBekendZijn) {
    scherm.teksten[Bediening::Concept] = "Het concept.";
    scherm.teksten[Bediening::NakijkTekst] = "Eigen tekst.";
    zetTweeHoofdstukken();
    // Entries 0 and 1 are pasting and a file, so 2 is the concept, 3 the text of Nakijken and 4
    // the first chapter. The three calls below use these choices one by one.
    scherm.lijstkeuzes = {2, 3, 4};
    auto ontwerp = venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE);
    auto eigen = venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE);
    auto hoofdstuk = venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE);
    // All three must hold a text before the checks below dereference them.
    ASSERT_TRUE(ontwerp && eigen && hoofdstuk);
    EXPECT_EQ(ontwerp->naam, CONCEPT);
    EXPECT_EQ(ontwerp->tekst, "Het concept.");
    EXPECT_EQ(eigen->naam, NAKIJKEN);
    EXPECT_EQ(eigen->tekst, "Eigen tekst.");
    EXPECT_EQ(hoofdstuk->naam, "Hoofdstuk 1: Begin");
    EXPECT_EQ(hoofdstuk->tekst, "De kat sliep.");
}

TEST_F(VergelijkVenster, PlakkenEnAnnuleren) {
    plak("  Mijn tekst\r\n");
    auto t = venster::kiesVergelijktekst(v, venster::NIEUWE);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->naam, "tekst die je zelf hebt gezet");
    EXPECT_EQ(t->tekst, "  Mijn tekst\r\n");  // zoals getypt
    // The reference is used before the next call, which may add another window to the recorded
    // list.
    const venster::Tekstvenster& w = scherm.tekstvensters.at(0);
    EXPECT_EQ(w.titel, "Tekst plakken");
    EXPECT_EQ(w.label, "Plak of typ hier de nieuwe tekst en kies OK");
    EXPECT_TRUE(w.bewerkbaar);
    ASSERT_EQ(w.knoppen.size(), 2u);
    EXPECT_EQ(w.knoppen[0].tekst, "OK");
    EXPECT_EQ(w.knoppen[1].tekst, "Annuleren");
    EXPECT_EQ(w.knoppen[1].id, KNOP_SLUITEN);

    // Whitespace confirmed with OK gives no text, the same result as cancelling.
    plak(" \r\n\t");
    EXPECT_FALSE(venster::kiesVergelijktekst(v, venster::NIEUWE));
    scherm.lijstkeuzes.push_back(0);
    // The window hands back the typed text together with the close button; the button decides, so
    // the text must not be used.
    scherm.tekstantwoorden.push_back({KNOP_SLUITEN, "getypt maar geannuleerd"});
    EXPECT_FALSE(venster::kiesVergelijktekst(v, venster::NIEUWE));
}

TEST_F(VergelijkVenster, UitEenBestand) {
    // The accented letter checks that a file name outside ASCII can be opened and comes back
    // unchanged as the name of the text.
    const std::string txt = map / "hoofdstuk één.txt";
    // The file starts with a UTF-8 byte order mark, which must not end up in the text that is
    // compared.
    testhulp::schrijfBestand(txt, "\xEF\xBB\xBFUit het bestand.");
    // Three calls follow, and each chooses the file entry. The paths below belong to them in the
    // same order: a readable file, one that cannot be read, and a cancelled file dialog.
    scherm.lijstkeuzes = {1, 1, 1};
    scherm.bestanden = {txt, map / "plaatje.png", std::nullopt};
    auto t = venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->naam, "hoofdstuk één.txt");
    EXPECT_EQ(t->tekst, "Uit het bestand.");
    const venster::BestandsKeuze& k = scherm.bestandsvragen.at(0);
    EXPECT_FALSE(k.opslaan);
    EXPECT_EQ(k.titel, "Kies een Word-bestand of tekstbestand");
    EXPECT_EQ(k.filter,
              "Word, OpenDocument en tekstbestanden (*.docx;*.odt;*.txt)|*.docx;*.odt;*.txt|Alle "
              "bestanden (*.*)|*.*");
    EXPECT_EQ(k.startMap, documentenMap());

    // Een bestand dat niet te lezen is meldt zich zelf; een geannuleerde keuze zegt niets.
    EXPECT_FALSE(venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE));
    EXPECT_EQ(scherm.meldingtitels(), (std::vector<std::string>{"Dit bestand kan ik niet lezen"}));
    EXPECT_FALSE(venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE));
    // Still the one message of the unreadable file, so the cancelled dialog added none.
    EXPECT_EQ(scherm.meldingen.size(), 1u);
}

TEST_F(VergelijkVenster, UitEenReservekopie) {
    Verhaal oud = nieuwVerhaal("");
    oud["Concept"] = "Oud concept.";
    // Concept and chapter text are both filled, so the last list has two entries and index 1 has
    // to lead to the chapter.
    zetHoofdstukken(oud, {{1, "Begin", "De hond sliep.", ""}});
    maakKopie(oud, 1);
    maakKopie(nieuwVerhaal(""), 2);  // nieuwer, maar leeg

    // Reservekopie (index 2 zonder concept en hoofdstukken), de oudste kopie, het hoofdstuk.
    scherm.lijstkeuzes = {2, 1, 1};
    auto t = venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE);
    ASSERT_TRUE(t);
    // One call asks three lists in turn: the source, the backup, and the text within that backup.
    ASSERT_EQ(scherm.lijstvragen.size(), 3u);
    EXPECT_EQ(scherm.lijstvragen[1].titel, "Kies een reservekopie");
    EXPECT_EQ(scherm.lijstvragen[1].label, "Kies de reservekopie. De nieuwste staat bovenaan");
    const std::vector<std::string> labels = scherm.lijstvragen[1].regels;
    ASSERT_EQ(labels.size(), 2u);
    // Both the list and kopieen() put the newest copy first, so index 0 means the same file in
    // each.
    EXPECT_EQ(labels[0], reservekopieLabel(systeem::bestandsnaam(kopieen()[0]), "Mijn verhaal"));
    EXPECT_EQ(scherm.lijstvragen[2].titel, "Kies een hoofdstuk");
    EXPECT_EQ(scherm.lijstvragen[2].label, "Kies de tekst uit de reservekopie");
    // The label of the backup is part of every entry, and with that of the name of the chosen
    // text, so a report can tell an old chapter from the current one with the same title.
    EXPECT_EQ(
        scherm.lijstvragen[2].regels,
        (std::vector<std::string>{"Het concept in de reservekopie van " + labels[1],
                                  "Hoofdstuk 1: Begin (reservekopie van " + labels[1] + ")"}));
    EXPECT_EQ(t->naam, "Hoofdstuk 1: Begin (reservekopie van " + labels[1] + ")");
    EXPECT_EQ(t->tekst, "De hond sliep.");

    // De nieuwste kopie heeft niets om te vergelijken.
    scherm.lijstkeuzes = {2, 0};
    EXPECT_FALSE(venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE));
    EXPECT_EQ(scherm.meldingtitels(), (std::vector<std::string>{"Leeg"}));
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "In deze reservekopie staan geen hoofdstukken of concept.");

    // Een kapotte kopie geeft de foutmelding.
    scherm.meldingen.clear();
    // Overwrites the newest copy with text that is not valid JSON. It keeps its place at index 0,
    // so the same choices as before now run into the read error.
    testhulp::schrijfBestand(kopieen()[0], "{kapot");
    scherm.lijstkeuzes = {2, 0};
    EXPECT_FALSE(venster::kiesVergelijktekst(v, venster::OORSPRONKELIJKE));
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Fout);
    // Only the fixed opening is compared; what follows it is shown when the check fails.
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with("De reservekopie kon niet worden gelezen. "))
        << scherm.meldingen[0].tekst;
}

TEST_F(VergelijkVenster, VerschillenKopierenEnOpslaan) {
    // The expected report comes from the same function the window relies on, so this test covers
    // the handling and not the comparison itself. Both texts are pasted and therefore carry the
    // same name.
    const std::string verslag = tekst::maakVergelijking(
        "De kat.", "De hond.", "tekst die je zelf hebt gezet", "tekst die je zelf hebt gezet");
    // The order of these three lines is the order of the windows: original text, new text, and
    // then the button in the result window.
    plak("De kat.");
    plak("De hond.");
    kiesKnop(venster::KNOP_VERSLAG_KOPIEREN);
    venster::vergelijkTeksten(v);
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Twee teksten vergelijken", "Gekopieerd"}));
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Je kiest twee teksten: eerst de oorspronkelijke tekst (versie 1), daarna de nieuwe "
              "tekst (versie 2). Je krijgt een overzicht van wat er is veranderd, toegevoegd en "
              "weggehaald. Er wordt niets aangepast.");
    EXPECT_EQ(scherm.meldingen[1].tekst, "De vergelijking staat op het klembord.");
    EXPECT_EQ(scherm.lijstvragen.at(1).label, "Kies de nieuwe tekst die je wilt vergelijken");
    // Windows 0 and 1 were for pasting; the result is the third one.
    const venster::Tekstvenster& w = scherm.tekstvensters.at(2);
    EXPECT_EQ(w.titel, "Verschillen");
    EXPECT_EQ(w.label, "Verschillen tussen de twee teksten");
    EXPECT_EQ(w.tekst, verslag);
    EXPECT_FALSE(w.bewerkbaar);
    std::vector<std::string> knoppen;
    for (const auto& k : w.knoppen) knoppen.push_back(k.tekst);
    EXPECT_EQ(knoppen, (std::vector<std::string>{"Resultaat kopiëren",
                                                 "Resultaat opslaan als tekst...", "Sluiten"}));
    EXPECT_EQ(scherm.klembord, (std::vector<std::string>{verslag}));

    // Only the messages are cleared. The text windows and list questions of the first round stay
    // recorded, while no file question has been asked yet, so that one is still found at index 0.
    scherm.meldingen.clear();
    const std::string doel = verhalen("verslag.txt");
    plak("De kat.");
    plak("De hond.");
    kiesKnop(venster::KNOP_VERSLAG_OPSLAAN);
    scherm.bestanden = {doel};
    venster::vergelijkTeksten(v);
    const venster::BestandsKeuze& k = scherm.bestandsvragen.at(0);
    EXPECT_TRUE(k.opslaan);
    EXPECT_EQ(k.titel, "Vergelijking opslaan");
    EXPECT_EQ(k.filter, "Tekstbestand (*.txt)|*.txt");
    EXPECT_EQ(k.standaardExtensie, "txt");
    EXPECT_EQ(k.startMap, verhalenMap());
    EXPECT_EQ(k.voorgesteldeNaam, "Mijn verhaal vergelijking.txt");
    // The saved file gets a UTF-8 byte order mark in front of the report; the clipboard above
    // received the report without it.
    EXPECT_EQ(testhulp::leesBestand(doel), "\xEF\xBB\xBF" + verslag);
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Twee teksten vergelijken", "Opgeslagen"}));
    EXPECT_EQ(scherm.meldingen[1].tekst, "De vergelijking is opgeslagen in: " + doel);
}

TEST_F(VergelijkVenster, OpslaanMisluktOfGeannuleerd) {
    // The first round cancels the save dialog. The second chooses the path of an existing folder,
    // which cannot be written as a file, so saving has to fail.
    for (std::optional<std::string> doel :
         {std::optional<std::string>(), std::optional(map.pad())}) {
        plak("a");
        plak("b");
        kiesKnop(venster::KNOP_VERSLAG_OPSLAAN);
        scherm.bestanden = {doel};
        venster::vergelijkTeksten(v);
    }
    // Messages of both rounds are counted together: the cancelled round leaves just the
    // introduction, the failed one the introduction and an error, which is therefore at index 2.
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Twee teksten vergelijken", "Twee teksten vergelijken",
                                        "Er ging iets mis"}));
    EXPECT_TRUE(scherm.meldingen[2].tekst.starts_with("Het opslaan is niet gelukt. "))
        << scherm.meldingen[2].tekst;
    // The failure must also reach the log, not just the screen.
    EXPECT_NE(logboek().find("Melding: Het opslaan is niet gelukt. "), std::string::npos);
}

TEST_F(VergelijkVenster, EenGeannuleerdeKeuzeStoptStil) {
    plak("a");
    venster::vergelijkTeksten(v);  // de tweede keuze wordt geannuleerd
    EXPECT_EQ(scherm.meldingtitels(), (std::vector<std::string>{"Twee teksten vergelijken"}));
    // Both lists were shown, but only the first led to a paste window, and no result window
    // followed.
    EXPECT_EQ(scherm.lijstvragen.size(), 2u);
    EXPECT_EQ(scherm.tekstvensters.size(), 1u);  // alleen het plakvenster
}

}  // namespace
