#include "venster/schaduw.h"

#include <gtest/gtest.h>

namespace {

using namespace venster;

Schaduw lijstMet(Element e, std::vector<std::string> regels, std::optional<int> keuze) {
    Schaduw s = Schaduw::van({0, e, ""});
    s.zetRegels(std::move(regels));
    s.kies(keuze);
    return s;
}

// Een nieuw element begint zoals CreateWindow het maakt: de tekst en de vaste regels uit de
// tabel, ingeschakeld, alleen-lezen alleen voor de leesvakken en de statusregel.
TEST(Schaduw, BeginstandUitDeTabel) {
    Schaduw knop = Schaduw::van({0, Element::Knop, "Schrijven"});
    EXPECT_EQ(knop.gelezenTekst(), "Schrijven");
    EXPECT_TRUE(knop.aan);
    EXPECT_FALSE(knop.alleenLezen);
    Schaduw keuzelijst =
        Schaduw::van({0, Element::Keuzelijst, "", -1, 0, Bediening::Soort, {"a", "b"}});
    EXPECT_EQ(keuzelijst.regels, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(keuzelijst.keuze);
    EXPECT_EQ(keuzelijst.gelezenTekst(), "");
    EXPECT_TRUE(Schaduw::van({0, Element::LeesTekstvak, ""}).alleenLezen);
    EXPECT_TRUE(Schaduw::van({0, Element::Status, ""}).alleenLezen);
    EXPECT_FALSE(Schaduw::van({0, Element::Tekstvak, ""}).alleenLezen);
}

// Kiezen volgt CB_SETCURSEL en LB_SETCURSEL: buiten de lijst vergeet een keuzelijst zijn keuze,
// een lijst houdt hem; -1 of geen keuze haalt hem bij allebei weg.
TEST(Schaduw, KiezenZoalsDeWindowsElementen) {
    struct Geval {
        Element element;
        std::optional<int> index;
        std::optional<int> verwacht;
    };
    const Geval gevallen[] = {
        {Element::Keuzelijst, 2, 2},
        {Element::Keuzelijst, 3, std::nullopt},
        {Element::Keuzelijst, -1, std::nullopt},
        {Element::Keuzelijst, std::nullopt, std::nullopt},
        {Element::Lijst, 0, 0},
        {Element::Lijst, 3, 1},
        {Element::Lijst, -1, std::nullopt},
        {Element::BredeLijst, 7, 1},
        {Element::BredeLijst, std::nullopt, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(static_cast<int>(g.element)) + " " +
                     std::to_string(g.index.value_or(-99)));
        Schaduw s = lijstMet(g.element, {"een", "twee", "drie"}, 1);
        s.kies(g.index);
        EXPECT_EQ(s.keuze, g.verwacht);
    }
    Schaduw k = lijstMet(Element::Keuzelijst, {"Verhaal", "Column"}, 1);
    EXPECT_EQ(k.gelezenTekst(), "Column");
}

// Nieuwe regels wissen de keuze; één regel vervangen houdt haar; het aantal als index voegt
// achteraan toe en daarbuiten gebeurt niets.
TEST(Schaduw, RegelsVervangen) {
    Schaduw s = lijstMet(Element::Lijst, {"a", "b"}, 1);
    s.zetRegel(0, "A");
    EXPECT_EQ(s.regels, (std::vector<std::string>{"A", "b"}));
    EXPECT_EQ(s.keuze, 1);
    s.zetRegel(2, "c");
    s.zetRegel(5, "x");
    s.zetRegel(-1, "y");
    EXPECT_EQ(s.regels, (std::vector<std::string>{"A", "b", "c"}));
    s.zetRegels({"nieuw"});
    EXPECT_EQ(s.regels, (std::vector<std::string>{"nieuw"}));
    EXPECT_FALSE(s.keuze);
}

TEST(Schaduw, VoortgangBinnenDeBalk) {
    Schaduw s = Schaduw::van({0, Element::Voortgang, ""});
    for (auto [in, uit] : {std::pair{-5, 0}, {0, 0}, {37, 37}, {100, 100}, {140, 100}}) {
        s.zetVoortgang(in);
        EXPECT_EQ(s.voortgang, uit) << in;
    }
}

// Alleen een lange tekst voor een tekstvak wacht; een regel of statusregel nooit.
TEST(Schaduw, LangeTekstVoorEenTekstvakWacht) {
    struct Geval {
        const char* naam;
        Element element;
        std::size_t lengte;
        bool wacht;
    } gevallen[] = {
        {"tekstvak", Element::Tekstvak, WACHTEN_VANAF, true},
        {"leesvak", Element::LeesTekstvak, 100 * WACHTEN_VANAF, true},
        {"korte tekst", Element::Tekstvak, WACHTEN_VANAF - 1, false},
        {"regel", Element::Regel, WACHTEN_VANAF, false},
        {"statusregel", Element::Status, WACHTEN_VANAF, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekstMagWachten({0, g.element, ""}, g.lengte), g.wacht);
    }
}

}  // namespace
