/*
 * Takes suggestions over into the text and takes them back again. Accepting looks up the quote
 * near its stored place, replaces it, moves the places of the later suggestions and drops those
 * whose quote is gone. The caller passes in the text as it is at that moment, typing included, and
 * must continue with the text it gets back. Each accepted change goes on a limited undo stack that
 * restores text, suggestions and counter together.
 */
#include "nakijken/toepassen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace nakijken;

// The place is a byte offset in the checked text, held as a double; the explanation and the
// feedback fields stay empty.
Voorstel tv(std::string orig, std::string voorstel, double plek) {
    return {"Spelling", std::move(orig), std::move(voorstel), "", "", "", plek};
}

struct Stap {
    std::string origineel, voorstel;
    const char* uitkomst;  // "aangepast", "niet gevonden", "weg" (niet meer in de lijst)
};

// Searches by quote and replacement instead of by index, because an earlier acceptance can shift
// or remove entries. When two entries are equal the first is taken. The text is updated only after
// a real change.
std::string neemAan(NakijkStaat& staat, std::string& tekst, const Stap& s) {
    for (std::size_t i = 0; i < staat.voorstellen.size(); ++i) {
        // This reference points into the list that accepteer may shorten, so v is not used after
        // that call; the check below reads s instead.
        const Voorstel& v = staat.voorstellen[i];
        if (v.origineel != s.origineel || v.voorstel != s.voorstel) continue;
        Aanpassing a = accepteer(staat, i, tekst);
        if (a.uitkomst == Aanname::Aangepast) {
            // The returned range lies in the new text and must cover exactly the inserted
            // replacement, in the form the text box uses.
            EXPECT_EQ(a.tekst.substr(a.vervangen.begin, a.vervangen.eind - a.vervangen.begin),
                      vervangingVoorVak(s.voorstel));
            tekst = a.tekst;
            return "aangepast";
        }
        return a.uitkomst == Aanname::Tip ? "tip" : "niet gevonden";
    }
    return "weg";
}

TEST(Toepassen, OverlappendeEnHerhaaldeCitaten) {
    struct Geval {
        const char* naam;
        std::string tekst;
        std::vector<Voorstel> voorstellen;
        std::vector<Stap> stappen;
        std::string uit;
    };
    const std::string zinnen = "Hij word altijd boos. Hij word nooit blij.";
    // In the first case the short quote at 0 has to go after the long one is accepted: it would
    // still match inside "Hij wordt" and produce "wordtt". Its twin at 22 moves to 23, because the
    // text grew by one byte. Overlap alone is no reason to drop a suggestion: "altijd boos" moves
    // from 9 to 10, is still there word for word and can be accepted. Places that are negative,
    // NaN or far past the end lead to a search through the text.
    const Geval gevallen[] = {
        {"lang en dan kort over hetzelfde stuk: nooit wordtt",
         zinnen,
         {tv("Hij word altijd", "Hij wordt altijd", 0), tv("Hij word", "Hij wordt", 0),
          tv("Hij word", "Hij wordt", 22)},
         {{"Hij word altijd", "Hij wordt altijd", "aangepast"},
          {"Hij word", "Hij wordt", "aangepast"},  // het tweede, bij de tweede zin
          {"Hij word", "Hij wordt", "weg"}},
         "Hij wordt altijd boos. Hij wordt nooit blij."},
        {"kort en dan lang",
         zinnen,
         {tv("Hij word", "Hij wordt", 0), tv("Hij word altijd", "Hij wordt altijd", 0)},
         {{"Hij word", "Hij wordt", "aangepast"}, {"Hij word altijd", "Hij wordt altijd", "weg"}},
         "Hij wordt altijd boos. Hij word nooit blij."},
        {"herhaald citaat: de plek die werd nagekeken",
         "De kat zat. De kat zat.",
         {tv("kat zat", "kat lag", 15)},
         {{"kat zat", "kat lag", "aangepast"}},
         "De kat zat. De kat lag."},
        {"wat erna staat schuift mee",
         "Hij heeft gisteren gelopen, en hij ziet de hond.",
         {tv("heeft gisteren gelopen", "is gisteren gelopen", 4),
          tv("ziet de hond", "zag de hond", 35)},
         {{"heeft gisteren gelopen", "is gisteren gelopen", "aangepast"},
          {"ziet de hond", "zag de hond", "aangepast"}},
         "Hij is gisteren gelopen, en hij zag de hond."},
        {"overlap die blijft staan",
         "Hij word altijd boos.",
         {tv("Hij word altijd", "Hij wordt altijd", 0), tv("altijd boos", "altijd kwaad", 9)},
         {{"Hij word altijd", "Hij wordt altijd", "aangepast"},
          {"altijd boos", "altijd kwaad", "aangepast"}},
         "Hij wordt altijd kwaad."},
        {"twee voorstellen voor hetzelfde stuk",
         "Ze zag een huis.",
         {tv("huis", "woning", 11), tv("huis", "huizen", 11)},
         {{"huis", "woning", "aangepast"}, {"huis", "huizen", "weg"}},
         "Ze zag een woning."},
        {"plek uit een vreemd bestand: zoeken in de tekst",
         "Ze zag een huis.",
         {tv("zag een", "zag één", -5), tv("huis", "huisje", NAN), tv("Ze", "Zij", 1e12)},
         {{"zag een", "zag één", "aangepast"},
          {"huis", "huisje", "aangepast"},
          {"Ze", "Zij", "aangepast"}},
         "Zij zag één huisje."},
        {"meerdere regels worden CR LF",
         "Eerst dit. Dan dat.",
         {tv("Eerst dit. Dan", "Eerst dit.\nDan", 0)},
         {{"Eerst dit. Dan", "Eerst dit.\nDan", "aangepast"}},
         "Eerst dit.\r\nDan dat."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NakijkStaat staat = nieuweRonde(g.tekst, "");
        staat.voorstellen = g.voorstellen;
        std::string tekst = g.tekst;
        for (const Stap& s : g.stappen) {
            SCOPED_TRACE(s.origineel + " -> " + s.voorstel);
            EXPECT_EQ(neemAan(staat, tekst, s), s.uitkomst);
        }
        EXPECT_EQ(tekst, g.uit);
        // The state keeps its own copy of the text, and it must match the text box after the last
        // step.
        EXPECT_EQ(staat.tekst, g.uit);
    }
}

TEST(Toepassen, WeggetyptStukIsNietGevonden) {
    NakijkStaat staat = nieuweRonde("Hij word boos.", "");
    staat.voorstellen = {tv("Hij word", "Hij wordt", 0), tv("boos", "kwaad", 9)};
    // The text box no longer holds "Hij word". The suggestion leaves the list, but nothing was
    // changed, so there is no undo entry and the counter stays at 0.
    Aanpassing a = accepteer(staat, 0, "Zij is boos.");
    EXPECT_EQ(a.uitkomst, Aanname::NietGevonden);
    EXPECT_EQ(staat.voorstellen.size(), 1u);
    EXPECT_TRUE(staat.ongedaanStapel.empty());
    EXPECT_EQ(staat.geaccepteerd, 0);

    // Getypt vóór het voorstel: de plek klopt niet meer, het eigen deel vindt het wel.
    a = accepteer(staat, 0, "Want zij en hij word boos.");
    EXPECT_EQ(a.uitkomst, Aanname::Aangepast);
    EXPECT_EQ(a.tekst, "Want zij en hij word kwaad.");
}

TEST(Toepassen, TipVerandertNiets) {
    NakijkStaat staat = nieuweRonde("Ze was boos.", "");
    staat.voorstellen = {{"Show, don't tell", "Ze was boos.", "", "Laat het zien", "", "", 0}};
    // A suggestion without a replacement has nothing to insert. It is reported as a tip and stays
    // in the list for the writer to read.
    EXPECT_EQ(accepteer(staat, 0, "Ze was boos.").uitkomst, Aanname::Tip);
    EXPECT_EQ(staat.voorstellen.size(), 1u);
    EXPECT_EQ(staat.geaccepteerd, 0);
}

TEST(Toepassen, AfwijzenEnOngedaanMaken) {
    const std::string begin = "Hij word altijd boos. Zij loopt hard.";
    NakijkStaat staat = nieuweRonde(begin, "");
    // This list is deliberately not in order of place: "Zij" at 22 comes after "loopt hard" at 26.
    // The sorted result at the end therefore shows that undoing sorts the list.
    staat.voorstellen = {tv("Hij word altijd", "Hij wordt altijd", 0),
                         tv("Hij word", "Hij wordt", 0), tv("loopt hard", "liep hard", 26),
                         tv("Zij", "Ze", 22)};
    staat.geaccepteerd = 0;
    Aanpassing eerste = accepteer(staat, 0, begin);
    ASSERT_EQ(eerste.uitkomst, Aanname::Aangepast);
    EXPECT_EQ(eerste.vervallen, 1u);  // "Hij word" staat er niet meer
    // Two entries went with the first acceptance, the accepted one and the one that lapsed, so
    // "Zij" is now at index 1.
    wijsAf(staat, 1);                 // "Zij" -> "Ze"
    EXPECT_EQ(staat.afgewezen, 1);
    // " Ja." is typed after the first acceptance, so it belongs to the text that the second undo
    // entry has to remember.
    Aanpassing tweede = accepteer(staat, 0, eerste.tekst + " Ja.");  // met iets getypt
    ASSERT_EQ(tweede.uitkomst, Aanname::Aangepast);
    EXPECT_EQ(tweede.tekst, "Hij wordt altijd boos. Zij liep hard. Ja.");
    EXPECT_EQ(staat.geaccepteerd, 2);
    EXPECT_TRUE(staat.voorstellen.empty());

    // Ongedaan: precies de tekst van voor de tweede aanname, met wat er toen getypt was.
    EXPECT_EQ(maakOngedaan(staat), eerste.tekst + " Ja.");
    ASSERT_EQ(staat.voorstellen.size(), 1u);
    EXPECT_EQ(staat.voorstellen[0].origineel, "loopt hard");
    EXPECT_EQ(staat.geaccepteerd, 1);
    EXPECT_TRUE(staat.heeftVoorstellen);

    // Nog eens: ook het vervallen voorstel komt terug, op zijn plek gesorteerd.
    EXPECT_EQ(maakOngedaan(staat), begin);
    std::vector<std::string> lijst;
    for (const Voorstel& v : staat.voorstellen)
        lijst.push_back(v.origineel + "@" + std::to_string(static_cast<int>(v.volgorde)));
    EXPECT_EQ(lijst,
              (std::vector<std::string>{"Hij word altijd@0", "Hij word@0", "loopt hard@26"}));
    // With an empty stack the result is empty and the counter does not drop below 0.
    EXPECT_EQ(maakOngedaan(staat), std::nullopt);
    EXPECT_EQ(staat.geaccepteerd, 0);

    // En het vervallen voorstel werkt weer op de oorspronkelijke tekst.
    std::string tekst = begin;
    EXPECT_EQ(neemAan(staat, tekst, {"Hij word", "Hij wordt", ""}), "aangepast");
    EXPECT_EQ(tekst, "Hij wordt altijd boos. Zij loopt hard.");
}

TEST(Toepassen, DertigKeerOngedaan) {
    std::string tekst;
    NakijkStaat staat;
    for (int i = 0; i < 31; ++i) tekst += "a" + std::to_string(i) + " ";
    staat = nieuweRonde(tekst, "");
    for (int i = 0; i < 31; ++i) {
        const std::string w = "a" + std::to_string(i);
        // The space after the word makes the search land on the whole word, so a1 is not confused
        // with a10.
        staat.voorstellen.push_back(tv(w, w + "b", static_cast<double>(tekst.find(w + " "))));
    }
    for (int i = 0; i < 31; ++i) {
        // The accepted suggestion leaves the list, so the next one is at index 0 every time.
        Aanpassing a = accepteer(staat, 0, tekst);
        ASSERT_EQ(a.uitkomst, Aanname::Aangepast);
        tekst = a.tekst;
    }
    int ongedaan = 0;
    while (auto t = maakOngedaan(staat)) {
        tekst = *t;
        ++ongedaan;
    }
    // The stack holds 30 entries, so the 31st acceptance pushed out the oldest. The change to a0
    // can no longer be undone, which leaves "a0b" in the text and 1 on the counter.
    EXPECT_EQ(ongedaan, 30);
    EXPECT_EQ(tekst.substr(0, 7), "a0b a1 ");
    EXPECT_EQ(staat.geaccepteerd, 1);
}

}  // namespace
