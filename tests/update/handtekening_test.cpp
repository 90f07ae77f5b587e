#include "systeem/handtekening.h"

#include <gtest/gtest.h>

#include "update/sleutel.h"
#include "updatehulp.h"

namespace {

TEST(UpdateHandtekening, AlleenDeEigenSleutelOverDezelfdeBytes) {
    testhulp::TestMap map;
    testhulp::Sleutelpaar eigen(map, "eigen"), ander(map, "ander");
    const std::string bytes = "MZ een klein installatieprogramma" + std::string(1000, 'x');
    const std::string sleutel = *update::leesSleutel(eigen.publiek());
    const std::string goed = eigen.onderteken(bytes);
    ASSERT_EQ(goed.size(), 64u);
    struct Geval {
        const char* naam;
        std::string bytes, handtekening;
        bool geldig;
    } gevallen[] = {
        {"geldig", bytes, goed, true},
        {"ontbrekend", bytes, "", false},
        {"andere sleutel", bytes, ander.onderteken(bytes), false},
        {"andere bytes", bytes + "!", goed, false},
        {"afgekapte bytes", bytes.substr(0, bytes.size() - 1), goed, false},
        {"afgekapte handtekening", bytes, goed.substr(0, 63), false},
        {"te lange handtekening", bytes, goed + "x", false},
        {"nullen", bytes, std::string(64, '\0'), false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(systeem::handtekeningKlopt(g.bytes, g.handtekening, sleutel), g.geldig);
    }
    // Een sleutel die geen punt op de kromme is, of een verkeerde lengte heeft.
    EXPECT_FALSE(systeem::handtekeningKlopt(bytes, goed, std::string(64, '\x01')));
    EXPECT_FALSE(systeem::handtekeningKlopt(bytes, goed, sleutel.substr(0, 63)));
}

}  // namespace

namespace {

// Het hulpscript uit de README maakt dezelfde vorm als het programma verwacht.
TEST(UpdateHandtekening, HetOndertekenscriptMaaktEenGeldigeHandtekening) {
    testhulp::TestMap map;
    testhulp::Sleutelpaar paar(map, "maker");
    const std::string sleutel = *update::leesSleutel(paar.publiek());
    for (int i = 0; i < 4; ++i) {  // r en s zijn soms korter dan 32 bytes in DER
        std::string bytes = "programma " + std::to_string(i);
        testhulp::schrijfBestand(map / "p.exe", bytes);
        testhulp::draai(std::string(INKTVONK_BRON) + "/tools/onderteken-update.sh '" +
                        paar.prive() + "' '" + (map / "p.exe") + "'");
        EXPECT_TRUE(
            systeem::handtekeningKlopt(bytes, testhulp::leesBestand(map / "p.exe.sig"), sleutel));
    }
}

}  // namespace
