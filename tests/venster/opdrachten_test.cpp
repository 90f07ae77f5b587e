#include "venster/opdrachten.h"

#include <map>
#include <set>

#include "venster/tabbladen.h"
#include "vensteropzet.h"

namespace {

using namespace venster;

TEST(Opdrachten, NummersEnSneltoetsenZijnUniek) {
    std::set<int> ids;
    std::set<std::tuple<int, bool, bool>> toetsen;
    for (const Opdracht& o : opdrachten()) {
        SCOPED_TRACE(o.menutekst);
        if (o.recentMenu) {
            EXPECT_EQ(o.menu, Menu::Bestand);
            continue;
        }
        EXPECT_TRUE(ids.insert(o.id).second) << o.id;
        EXPECT_NE(o.voerUit, nullptr) << o.id;
        for (const Sneltoets& s : o.sneltoetsen)
            EXPECT_TRUE(toetsen.insert({s.toets, s.ctrl, s.shift}).second) << sneltoetsTekst(s);
    }
}

// De tekst achter de tab in het menu noemt de eerste sneltoets van de opdracht.
TEST(Opdrachten, MenutekstNoemtDeSneltoets) {
    for (const Opdracht& o : opdrachten()) {
        if (!o.menu || o.recentMenu) continue;
        SCOPED_TRACE(o.menutekst);
        auto tab = o.menutekst.find('\t');
        if (o.sneltoetsen.empty()) {
            EXPECT_EQ(tab, std::string::npos);
        } else {
            ASSERT_NE(tab, std::string::npos);
            EXPECT_EQ(o.menutekst.substr(tab + 1), sneltoetsTekst(o.sneltoetsen[0]));
        }
    }
}

TEST(Opdrachten, DeSneltoetsenVanDeTabel) {
    std::map<int, std::vector<std::string>> verwacht{
        {1001, {"Ctrl+N"}},
        {1002, {"Ctrl+O"}},
        {1003, {"Ctrl+S"}},
        {1004, {"Ctrl+Shift+S"}},
        {1005, {"Ctrl+Shift+W"}},
        {1006, {"Ctrl+Shift+T"}},
        {1012, {"Ctrl+Q"}},
        {1101, {"F5"}},
        {1112, {"Ctrl+F5"}},
        {1102, {"F6"}},
        {1103, {"F9"}},
        {1104, {"F7"}},
        {1105, {"F8"}},
        {1106, {"F4"}},
        {1107, {"Ctrl+Shift+C"}},
        {1108, {"Ctrl+Shift+U"}},
        {1300, {"Ctrl+1"}},
        {1307, {"Ctrl+8"}},
        {1601, {"Ctrl+Tab", "Ctrl+Page Down"}},
        {1602, {"Ctrl+Shift+Tab", "Ctrl+Page Up"}},
    };
    for (int zonder : {1007, 1008, 1009, 1010, 1011, 1109, 1110, 1401, 1402, 1403, 1404, 1405, 1406,
                       1407, 1503, 1504, 1709})
        verwacht[zonder] = {};
    for (auto& [id, toetsen] : verwacht) {
        SCOPED_TRACE(id);
        const Opdracht* o = zoekOpdracht(id);
        ASSERT_NE(o, nullptr);
        std::vector<std::string> echt;
        for (const Sneltoets& s : o->sneltoetsen) echt.push_back(sneltoetsTekst(s));
        EXPECT_EQ(echt, toetsen);
    }
    EXPECT_EQ(zoekOpdracht(1300)->menutekst, "Verhaal\tCtrl+1");
    EXPECT_EQ(zoekOpdracht(1307)->menutekst, "Controleren\tCtrl+8");
    EXPECT_EQ(zoekOpdracht(1111)->menu, std::nullopt);  // alleen een knop op het tabblad Lezen
}

// Het menu Verhaal in de volgorde van de menubalk, met een scheidingslijn voor Concept kopiëren.
TEST(Opdrachten, HetMenuVerhaal) {
    std::vector<std::pair<int, int>> menu;
    for (const Opdracht& o : opdrachten())
        if (o.menu == Menu::Verhaal) menu.emplace_back(o.id, o.groep);
    EXPECT_EQ(menu, (std::vector<std::pair<int, int>>{{1101, 0},
                                                      {1112, 0},
                                                      {1102, 0},
                                                      {1103, 0},
                                                      {1104, 0},
                                                      {1105, 0},
                                                      {1106, 0},
                                                      {1107, 1},
                                                      {1108, 1},
                                                      {1109, 1},
                                                      {1110, 1}}));
    EXPECT_EQ(zoekOpdracht(1112)->menutekst,
              "Schrijf &alles: plan en alle hoofdstukken achter elkaar\tCtrl+F5");
    EXPECT_EQ(zoekOpdracht(1110)->menutekst, "&Plan: hoofdstukplan bekijken of aanpassen...");
}

using Verdeler = testhulp::VensterOpzet;

TEST_F(Verdeler, OnbekendeNummersDoenNiets) {
    for (int id : {0, 999, 1199, 1908, 2000}) voerOpdrachtUit(v, id);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_TRUE(scherm.tabbladen.empty());
    EXPECT_EQ(scherm.sluitVragen, 0);
}

TEST_F(Verdeler, TabbladenKiezenEnRondgaan) {
    voerOpdrachtUit(v, 1305);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(5, true));
    voerOpdrachtUit(v, 1307);
    voerOpdrachtUit(v, 1601);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(0, true));
    voerOpdrachtUit(v, 1602);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(7, true));
    bijTabWissel(v, 2);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(2, false));
}

}  // namespace
