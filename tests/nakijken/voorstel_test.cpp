/*
 * Follows a suggestion from its stored JSON form to what the writer sees: reading it back,
 * sorting, the line in the list, the filter and the explanation. Reading is lenient about types
 * and missing keys, because one odd value should not cost the whole suggestion. Corrections are
 * sorted by their place in the text, and feedback gets high base values so that it comes after
 * them.
 */
#include "nakijken/voorstel.h"

#include <gtest/gtest.h>

namespace {

using namespace nakijken;
using gegevens::Json;

TEST(Voorstel, BewaardEnToegeeflijkTeruggelezen) {
    const Voorstel v{"Spelling", "Hij word", "Hij wordt", "d/t", "", "", 12};
    EXPECT_EQ(voorstelUitJson(voorstelAlsJson(v)), v);
    // The keys have a fixed order and the place is written as a decimal number, 12.0 and not 12.
    EXPECT_EQ(voorstelAlsJson(v).dump(),
              R"({"Soort":"Spelling","Origineel":"Hij word","Voorstel":"Hij wordt","Uitleg":"d/t",)"
              R"("Punt":"","Tip":"","Volgorde":12.0})");

    struct Geval {
        const char* naam;
        const char* json;
        Voorstel uit;
    };
    // Missing keys, lists and null become empty text, while true and 12 become the words "true"
    // and "12". A place given as text is parsed, so " 3.5e2 " gives 350. Unreadable text, an
    // object and "nan" give 0; a real NaN would compare unequal to itself and upset the sorting.
    const Geval gevallen[] = {
        {"ontbrekend en bijgesneden",
         R"({"Soort":"  Tip ","Tip":" doe iets "})",
         {"Tip", "", "", "", "", "doe iets", 0}},
        {"waarheid en getal als tekst",
         R"({"Punt":true,"Tip":12})",
         {"", "", "", "", "true", "12", 0}},
        {"lijst en null zijn leeg", R"({"Uitleg":[1],"Punt":null})", {}},
        {"volgorde als tekst", R"({"Volgorde":" 3.5e2 "})", {"", "", "", "", "", "", 350}},
        {"volgorde onleesbaar", R"({"Volgorde":"veel"})", {}},
        {"volgorde nan als tekst", R"({"Volgorde":"nan"})", {}},
        {"volgorde object", R"({"Volgorde":{}})", {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(voorstelUitJson(Json::parse(g.json)), g.uit);
    }
}

TEST(Voorstel, SorterenIsStabielEnFeedbackAchteraan) {
    std::vector<Voorstel> lijst{{"Tip", "", "", "", "", "t1", BASIS_TIP + 1},
                                {"Plot", "", "", "", "p", "", BASIS_PLOT + 2},
                                {"Spelling", "b", "B", "", "", "", 40},
                                {"Grammatica", "a", "A", "", "", "", 40},
                                {"Personage", "", "", "", "m", "", BASIS_PERSONAGE + 3},
                                {"Spelling", "c", "C", "", "", "", 2}};
    // b and a share place 40 and must keep the order they came in, so b stays first. Behind the
    // corrections come Plot, Personage and Tip, in the order of their base values.
    sorteer(lijst);
    std::vector<std::string> volgorde;
    // Each entry fills just one of these three fields, so joined together they give a short name
    // for it.
    for (const Voorstel& v : lijst) volgorde.push_back(v.origineel + v.punt + v.tip);
    EXPECT_EQ(volgorde, (std::vector<std::string>{"c", "b", "a", "p", "m", "t1"}));
}

TEST(Voorstel, LijstregelsEnFilter) {
    const std::string lang(80, 'x');
    struct Geval {
        const char* naam;
        Voorstel v;
        std::string regel;
    };
    // Runs of spaces and line ends shrink to one space, so a suggestion stays on one line. A quote
    // of 80 characters is cut to 60 plus dots. Feedback shows its tip, and the observation only
    // when there is no tip; a quote without a replacement shows the explanation first and the
    // quote after it.
    const Geval gevallen[] = {
        {"met vervanging",
         {"Spelling", "Hij  word\r\nboos", "Hij wordt boos", "", "", "", 0},
         "2 van 5. Spelling. Nu: Hij word boos Voorstel: Hij wordt boos"},
        {"vervanging ingekort",
         {"Grammatica", lang, "y", "", "", "", 0},
         "2 van 5. Grammatica. Nu: " + std::string(60, 'x') + "... Voorstel: y"},
        {"feedback met tip",
         {"Plot", "", "", "", "wat valt op", "doe dit", 0},
         "2 van 5. Plot. doe dit"},
        {"feedback zonder tip",
         {"Plot", "", "", "", "wat valt op", "", 0},
         "2 van 5. Plot. wat valt op"},
        {"show zonder vervanging",
         {"Show, don't tell", "Ze was boos.", "", "Laat het zien", "", "", 0},
         "2 van 5. Show, don't tell. Laat het zien Bij: Ze was boos."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(lijstregel(g.v, 2, 5), g.regel);
    }

    const std::vector<Voorstel> lijst{
        {"Spelling"}, {"Show, don't tell"}, {"Plot"},       {"Personage"},
        {"Tip"},      {"Interpunctie"},     {"Woordenboek"}};
    // The result holds indexes into the full list, not copies, so a choice in the filtered list
    // can be traced back to the real entry.
    EXPECT_EQ(gefilterd(lijst, 0).size(), 7u);
    EXPECT_EQ(gefilterd(lijst, -1).size(), 7u);  // niets gekozen
    // Het woordenboek hoort niet bij de fouten van het model, en heeft een eigen keuze.
    EXPECT_EQ(gefilterd(lijst, 1), (std::vector<std::size_t>{0, 5}));
    EXPECT_EQ(gefilterd(lijst, 4), (std::vector<std::size_t>{3}));
    EXPECT_EQ(gefilterd(lijst, 5), (std::vector<std::size_t>{4}));
    EXPECT_EQ(FILTERS[6], "Woordenboek");
    EXPECT_EQ(gefilterd(lijst, 6), (std::vector<std::size_t>{6}));
}

TEST(Voorstel, Uitleg) {
    EXPECT_EQ(uitlegTekst({"Spelling", "Hij word", "Hij wordt", "d/t", "", "", 0}),
              "Soort: Spelling\r\n\r\nDit staat er nu:\r\nHij word\r\n\r\nVoorstel:\r\nHij "
              "wordt\r\n\r\nWaarom:\r\nd/t");
    // Empty sections disappear together with their headings. Without a replacement a closing text
    // is added.
    EXPECT_EQ(uitlegTekst({"Personage", "", "", "", "Mila: is vlak", "geef haar een wens", 0}),
              "Soort: Personage\r\n\r\nWat valt op:\r\nMila: is vlak\r\n\r\nTip:\r\ngeef haar een "
              "wens\r\n\r\n" +
                  std::string(TIP_ZONDER_VERBETERING));
}

}  // namespace
