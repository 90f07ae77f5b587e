/*
 * Checks which controls are available on the checking tab and how far a check of a story has come.
 * The availability rules are tested on a plain Stand, without a window. The test with the fixture
 * goes through the fake screen instead, and the progress test lays saved keys over a new story and
 * compares the percentage and sentence that follow.
 */
#include "venster/beschikbaar.h"

#include "venster/kopie.h"
#include "venster/nakijkpagina.h"
#include "vensteropzet.h"

namespace {

using namespace venster;
using namespace gegevens;

// The order of the switches is tested too, because aan is compared by index with the result. A
// column (1) keeps kind and analysis, a poem (3) only kind, and a running check turns all four
// off.
TEST(Beschikbaar, RegelsVanHetTabbladNakijken) {
    struct Geval {
        const char* naam;
        bool nakijken;
        int soort;
        std::vector<bool> aan;  // soort, plot, personages, analyse
    } gevallen[] = {
        {"verhaal", false, 0, {true, true, true, true}},
        {"column", false, 1, {true, false, false, true}},
        {"gedicht", false, 3, {true, false, false, false}},
        {"loopt", true, 0, {false, false, false, false}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Stand s;
        s.nakijken = g.nakijken;
        s.nakijkSoort = g.soort;
        auto regels = nakijkSchakelingen(s);
        ASSERT_EQ(regels.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(regels[i].aan, g.aan[i]) << i;
    }
    Stand s;
    EXPECT_TRUE(nakijkTekstBewerkbaar(s));
    s.voltooid = true;
    EXPECT_FALSE(nakijkTekstBewerkbaar(s));
    // Back to the defaults, so that the false below comes from nakijken and not from voltooid.
    s = {};
    s.nakijken = true;
    EXPECT_FALSE(nakijkTekstBewerkbaar(s));
    s = {};
    s.controleren = true;
    EXPECT_EQ(controleSchakelingen(s)[0], (Schakeling{Bediening::ControleBron, false}));
}

using NakijkPagina = testhulp::VensterOpzet;

TEST_F(NakijkPagina, GeenSoortGekozenTeltAlsVerhaal) {
    scherm.keuzes[Bediening::NakijkSoort] = std::nullopt;
    // No choice at all is read as index 0, and kopieerScherm then writes the matching word into
    // the story.
    EXPECT_EQ(standVan(v).nakijkSoort, 0);
    kopieerScherm(v);
    EXPECT_EQ(v.verhaal["NakijkSoort"], "Verhaal");
}

TEST(Nakijkvoortgang, UitHetOpgeslagenVerhaal) {
    Instellingen aan = standaardInstellingen();  // NkPlot, NkPersonages, NkAnalyseMaken aan
    // Keys that a case leaves out keep the value that nieuwVerhaal gives them.
    auto verhaal = [](Json extra) {
        Verhaal v = nieuwVerhaal("x.verhaal");
        for (auto& [k, w] : extra.items()) v[k] = w;
        return v;
    };
    const Json twee = Json::array({Json::object(), Json::object()});
    const Json vier = Json::array({"a", "b", "c", "d"});
    // A saved phase counts only together with parts: NakijkHervat alone gives 0 and the text of an
    // unchecked story. Index 2 of 4 parts gives 28, and an unknown phase stays at 0 but still
    // offers to continue.
    struct Geval {
        const char* naam;
        Json extra;
        NakijkVoortgang verwacht;
    } gevallen[] = {
        {"niets", Json::object(), {0, "Je verhaal is nog niet nagekeken."}},
        {"klaar", {{"NakijkVoorstellen", twee}}, {100, "Er staan 2 voorstellen klaar."}},
        {"fase zonder delen vervalt",
         {{"NakijkHervat", "delen"}},
         {0, "Je verhaal is nog niet nagekeken."}},
        {"delen",
         {{"NakijkHervat", "delen"},
          {"NakijkDelen", vier},
          {"NakijkIndex", 2},
          {"NakijkVoorstellen", twee}},
         {28,
          "Het nakijken is nog niet af. Er staan 2 voorstellen klaar. Kies Doorgaan met nakijken "
          "om verder te gaan."}},
        {"verder",
         {{"NakijkHervat", "verder"}, {"NakijkDelen", vier}},
         {85,
          "Het nakijken is nog niet af. Er staan 0 voorstellen klaar. Kies Doorgaan met nakijken "
          "om verder te gaan."}},
        {"column bijbel",
         {{"NakijkHervat", "bijbel"}, {"NakijkDelen", vier}, {"NakijkSoort", "Column"}},
         {80,
          "Het nakijken is nog niet af. Er staan 0 voorstellen klaar. Kies Doorgaan met nakijken "
          "om verder te gaan."}},
        {"onbekende fase",
         {{"NakijkHervat", "raar"}, {"NakijkDelen", vier}},
         {0,
          "Het nakijken is nog niet af. Er staan 0 voorstellen klaar. Kies Doorgaan met nakijken "
          "om verder te gaan."}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(nakijkVoortgang(verhaal(g.extra), aan), g.verwacht);
    }
}

}  // namespace
