/*
 * Tests how the model's replies become proposals in a NakijkStaat. The helpers build replies as
 * JSON inside chatty text, and Lezer holds the state, options and settings that leesFouten works
 * with. leesFouten looks up each quote in the text, filters out unusable items and stores the rest
 * with their position. verwerkDeelAntwoord does the same for the current part, then counts a
 * failure if needed and moves on to the next part. The plot reply has its own path, where feedback
 * has no place in the text and gets a sequence number.
 */
#include "nakijken/lezen.h"

#include <gtest/gtest.h>

namespace {

using namespace nakijken;
using gegevens::Json;

// Building the item through Json lets dump() do the escaping, so quotes and line ends in a test
// text cannot break the reply.
std::string fout(std::string_view orig, std::string_view voorstel,
                 std::string_view soort = "spelling") {
    return Json{{"soort", soort}, {"origineel", orig}, {"voorstel", voorstel}, {"uitleg", "reden"}}
        .dump();
}

// The sentences before and after the JSON are there on purpose: the reader has to cut the object
// out of the surrounding text. The summary has spaces around it, so that Kort. also proves the
// trimming. The items must already be valid JSON, because they are pasted in as they are.
std::string antwoord(const std::vector<std::string>& fouten,
                     const std::vector<std::string>& show = {}) {
    std::string a = R"(Hier is mijn antwoord: {"samenvatting":" Kort. ","fouten":[)";
    for (std::size_t i = 0; i < fouten.size(); ++i) a += (i ? "," : "") + fouten[i];
    a += R"(],"show":[)";
    for (std::size_t i = 0; i < show.size(); ++i) a += (i ? "," : "") + show[i];
    return a + "]} Klaar!";
}

// nieuweRonde divides the text into parts and the state starts at the first one. Successive calls
// to lees work on that same state. The options keep their defaults, under which show items are
// accepted, unless a test changes them.
struct Lezer {
    NakijkStaat staat;
    NakijkOpties opties;
    gegevens::Instellingen instellingen = gegevens::standaardInstellingen();
    explicit Lezer(std::string tekst) : staat(nieuweRonde(std::move(tekst), "")) {}
    bool lees(const std::string& a) { return leesFouten(a, staat, opties, instellingen); }
    std::vector<std::string> origineel() const {
        std::vector<std::string> uit;
        for (const Voorstel& v : staat.voorstellen) uit.push_back(v.origineel + "|" + v.voorstel);
        return uit;
    }
};

TEST(LeesFouten, WelkePuntenVoorstellenWorden) {
    const std::string tien = "een twee drie vier vijf zes zeven acht negen tien";
    struct Geval {
        const char* naam;
        std::string tekst, fout;
        bool toegevoegd;
    };
    // The number of words that may change grows with the length of the quote: 3 for a quote of one
    // word, 4 for ten words. So liep may gain three words but not four, and with ten words the
    // fifth one in capitals is too many. A replacement that only adds the full stop already
    // standing behind the quote is refused, as accepting it would give two full stops.
    const Geval gevallen[] = {
        {"gewone fout", "Hij word boos.", fout("Hij word", "Hij wordt"), true},
        {"citaat staat er niet", "Hij word boos.", fout("Zij word", "Zij wordt"), false},
        {"leeg voorstel", "Hij word boos.", fout("Hij word", ""), false},
        {"voorstel gelijk aan de tekst", "Hij liep.", fout("Hij liep", "Hij liep"), false},
        {"voegt alleen toe wat er al staat", "Hij liep naar huis.",
         fout("Hij liep naar huis", "Hij liep naar huis."), false},
        {"voegt iets nieuws toe", "Hij liep naar huis",
         fout("Hij liep naar huis", "Hij liep naar huis."), true},
        {"één woord mag drie woorden veranderen", "Hij liep.", fout("liep", "liep heel erg snel"),
         true},
        {"één woord, vier veranderingen te veel", "Hij liep.",
         fout("liep", "liep heel erg snel weg"), false},
        {"tien woorden mogen vier veranderen", tien,
         fout(tien, "EEN TWEE DRIE VIER vijf zes zeven acht negen tien"), true},
        {"tien woorden, vijf is te veel", tien,
         fout(tien, "EEN TWEE DRIE VIER VIJF zes zeven acht negen tien"), false},
        {"tussenwerpsel weggehaald", "Ehm, ik weet het niet.",
         fout("Ehm, ik weet het niet", "Ik weet het niet"), false},
        {"tussenwerpsel blijft", "Ehm, ik weet het niet.",
         fout("Ehm, ik weet het niet", "Ehm, ik wist het niet"), true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Lezer l(g.tekst);
        // A refused item does not make the reply unreadable: lees still returns true and the
        // summary is kept.
        EXPECT_TRUE(l.lees(antwoord({g.fout})));
        EXPECT_EQ(l.staat.voorstellen.size(), g.toegevoegd ? 1u : 0u);
        EXPECT_EQ(l.staat.samenvattingen, (std::vector<std::string>{"Kort."}));
    }
}

TEST(LeesFouten, SoortPlekEnDubbele) {
    Lezer l("Het kind , liep. Hij word boos\r\nen  zij ook.");
    // The kinds are translated loosely: Werkwoord becomes Grammatica, and capitals do not matter.
    // Four items leave three proposals; the second and third have the same quote and the same
    // replacement.
    ASSERT_TRUE(l.lees(antwoord({fout("word boos en zij", "wordt boos en zij", "Werkwoord"),
                                 fout("kind , liep", "kind liep", "interpunctie"),
                                 fout("kind , liep", "kind liep", "SPELLING"),
                                 fout("Het kind", "Het Kind", "spelfout")})));
    ASSERT_EQ(l.staat.voorstellen.size(), 3u);
    const Voorstel& a = l.staat.voorstellen[0];
    EXPECT_EQ(a.soort, "Grammatica");
    EXPECT_EQ(a.origineel, "word boos\r\nen  zij");  // zoals het in de tekst staat
    // Het kind , liep. takes up 0 to 15, Hij starts at 17 and word at 21. This proposal is first
    // in the list although the next one stands earlier in the text, so the list follows the reply
    // and volgorde holds the place.
    EXPECT_EQ(a.volgorde, 21);
    EXPECT_EQ(l.staat.voorstellen[1].soort, "Interpunctie");
    EXPECT_EQ(l.staat.voorstellen[2].soort, "Spelling");
}

// Both lists offer 14 usable items, so only the limits can explain the 12 and the 3. woord1 is
// also the start of woord10, which works because a quote must match whole words.
TEST(LeesFouten, HoogstensTwaalfFoutenEnDrieShowPerDeel) {
    std::string tekst;
    std::vector<std::string> fouten, show;
    for (int i = 0; i < 14; ++i) {
        std::string w = "woord" + std::to_string(i);
        tekst += w + " ";
        fouten.push_back(fout(w, w + "x"));
        show.push_back(
            Json{{"origineel", w}, {"voorstel", w + " liet het zien"}, {"uitleg", "u"}}.dump());
    }
    Lezer l(tekst);
    ASSERT_TRUE(l.lees(antwoord(fouten, show)));
    std::size_t spelling = 0, toon = 0;
    // The conditional picks one of the two counters and raises it, so everything that is not
    // Spelling lands in toon.
    for (const Voorstel& v : l.staat.voorstellen) (v.soort == "Spelling" ? spelling : toon)++;
    EXPECT_EQ(spelling, 12u);
    EXPECT_EQ(toon, 3u);

    // The same show items give nothing for a column, not even a tip.
    Lezer column(tekst);
    column.opties.soort = "Column";
    ASSERT_TRUE(column.lees(antwoord({}, show)));
    EXPECT_TRUE(column.staat.voorstellen.empty());
}

// Three outcomes: an empty replacement with an explanation stays as a tip, a replacement equal to
// the text without an explanation disappears, and one of 41 words is too long, so it is emptied
// while its explanation survives.
TEST(LeesFouten, ShowZonderBruikbareVervangingWordtEenTip) {
    auto show = [](std::string_view orig, std::string_view voorstel, std::string_view uitleg) {
        return Json{{"origineel", orig}, {"voorstel", voorstel}, {"uitleg", uitleg}}.dump();
    };
    std::string lang;
    for (int i = 0; i < 41; ++i) lang += "en ";
    Lezer l("Ze was boos. Hij was blij. Zij was moe.");
    ASSERT_TRUE(l.lees(antwoord(
        {}, {show("Ze was boos.", "", "Laat het zien"), show("Hij was blij.", "Hij was blij.", ""),
             show("Zij was moe.", lang, "Te lang")})));
    EXPECT_EQ(l.origineel(), (std::vector<std::string>{"Ze was boos.|", "Zij was moe.|"}));
    EXPECT_EQ(l.staat.voorstellen[0].uitleg, "Laat het zien");
}

TEST(LeesFouten, WoordenlijstMetCrLfBlokkeertNiets) {
    Lezer l("Hij word boos in Velmora.");
    l.instellingen[std::string(gegevens::instelling::Woordenlijst)] = "Velmora\r\n\r\n";
    // The first item must pass, since an empty word taken from the blank line would block it. The
    // second must be refused because it changes the listed Velmora.
    ASSERT_TRUE(
        l.lees(antwoord({fout("Hij word", "Hij wordt"), fout("in Velmora", "in Velmoora")})));
    EXPECT_EQ(l.origineel(), (std::vector<std::string>{"Hij word|Hij wordt"}));
}

TEST(LeesFouten, HetCitaatUitHetEigenDeel) {
    // Dezelfde zin staat in deel 1 en deel 2: het antwoord op deel 2 hoort bij deel 2.
    std::string zin = "Hij word altijd boos als het regent.";
    std::string tekst = zin + "\r\n";
    for (int i = 0; i < 500; ++i) tekst += "woord ";
    tekst += "\r\n" + zin;
    Lezer l(tekst);
    // The index set next counts from zero, so 2 is valid only with three parts. It has to be set
    // before reading, because the search starts in the part that deelIndex points to.
    ASSERT_EQ(l.staat.delen.size(), 3u);
    l.staat.deelIndex = 2;
    ASSERT_TRUE(l.lees(antwoord({fout("Hij word altijd", "Hij wordt altijd")})));
    ASSERT_EQ(l.staat.voorstellen.size(), 1u);
    // The expected position is the start of the last sentence, not 0, where the same words also
    // occur.
    EXPECT_EQ(l.staat.voorstellen[0].volgorde, static_cast<double>(tekst.size() - zin.size()));
}

TEST(LeesFouten, OnleesbaarAntwoordTeltEnVoegtNietsToe) {
    // The odd ones are } {, where the closing brace comes before the opening one, and [1,2], which
    // is valid JSON but not an object.
    for (std::string a : {"", "geen json", "{kapot", "} {", "[1,2]", "{\"fouten\": [}"}) {
        SCOPED_TRACE(a);
        Lezer l("Hij word boos.");
        verwerkDeelAntwoord(a, l.staat, l.opties, l.instellingen);
        EXPECT_EQ(l.staat.mislukt, 1);
        // The index moves on after a failure too, so one bad reply does not keep the round on the
        // same part.
        EXPECT_EQ(l.staat.deelIndex, 1u);
        EXPECT_TRUE(l.staat.samenvattingen.empty());
        EXPECT_TRUE(l.staat.voorstellen.empty());
    }
}

TEST(LeesPlot, FeedbackMetVolgnummerNaAlleTekst) {
    NakijkStaat staat = nieuweRonde("Hij word boos.", "");
    staat.voorstellen.push_back({"Spelling", "word", "wordt", "", "", "", 4});
    // Items without any usable content, and the bare 5 among the characters, are skipped without
    // using a number. That is why the numbers run 1, 2, 3, 4 across the three kinds. Each kind
    // adds its own base, from 1000000000 for Plot to 3000000000 for Tip, so sorting puts them
    // after the proposals with a text position.
    const std::string a = R"({"plot":[{"punt":"traag","tip":""},{"punt":"","tip":""}],)"
                          R"("personages":[{"naam":"Mila","punt":"is te vlak","tip":"wens"},)"
                          R"({"naam":"","punt":"vlak"}, 5],)"
                          R"("tips":[{"tip":""},{"tip":"Lees hardop","punt":"weg"}]})";
    verwerkPlotAntwoord(a, staat);
    std::vector<std::string> regels;
    for (const Voorstel& v : staat.voorstellen)
        regels.push_back(v.soort + "|" + v.punt + "|" + v.tip + "|" +
                         std::to_string(static_cast<long long>(v.volgorde)));
    // volgorde is a double; the cast above keeps decimals out of these strings. A name is put
    // before the point as Mila: and left out when empty, and the punt of a tip is ignored.
    EXPECT_EQ(regels, (std::vector<std::string>{"Spelling|||4", "Plot|traag||1000000001",
                                                "Personage|Mila: is te vlak|wens|2000000002",
                                                "Personage|vlak||2000000003",
                                                "Tip||Lees hardop|3000000004"}));
    EXPECT_EQ(staat.mislukt, 0);
    verwerkPlotAntwoord("niets", staat);
    EXPECT_EQ(staat.mislukt, 1);
}

TEST(LeesPlot, HoogstensVijfPlotpunten) {
    NakijkStaat staat;
    Json plot = Json::array();
    for (int i = 0; i < 8; ++i) plot.push_back({{"punt", "p" + std::to_string(i)}});
    // personages is a string instead of a list. That part is skipped, while the reply as a whole
    // still counts as read.
    ASSERT_TRUE(leesPlot(Json{{"plot", plot}, {"personages", "geen lijst"}}.dump(), staat));
    EXPECT_EQ(staat.voorstellen.size(), 5u);
}

}  // namespace
