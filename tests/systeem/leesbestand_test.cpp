/*
 * Opens files through systeem::openOmTeLezen and reads from chosen positions, and checks that a
 * folder or a missing file gives an error text with the system's code in it.
 */
#include <gtest/gtest.h>

#include "hulp/testmap.h"
#include "systeem/systeem.h"

namespace {

using testhulp::TestMap;

TEST(LeesBestand, LeestOpElkePlekTotHetEind) {
    TestMap map;
    testhulp::schrijfBestand(map / "a.bin", "0123456789");
    auto bestand = systeem::openOmTeLezen(map / "a.bin");
    ASSERT_TRUE(bestand) << bestand.error();
    EXPECT_EQ((*bestand)->grootte(), 10u);
    struct Geval {
        std::uint64_t pos;
        // The positions jump back and forth, so a read must not depend on the one before it.
        // Reading 6 bytes from position 7 of 10 gives 3.
        std::size_t lengte;
        const char* verwacht;  // een korter stuk: het bestand hield op
    } gevallen[] = {{3, 4, "3456"}, {0, 10, "0123456789"}, {7, 6, "789"}, {10, 2, ""}, {50, 1, ""}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.pos);
        // Filled beforehand, so a byte counted but not written shows up as a question mark.
        std::string buf(g.lengte, '?');
        auto n = (*bestand)->leesOp(g.pos, buf);
        ASSERT_TRUE(n) << n.error();
        EXPECT_EQ(buf.substr(0, *n), g.verwacht);
    }
}

TEST(LeesBestand, EenMapOfEenOntbrekendBestandIsEenFout) {
    TestMap map;
    auto weg = systeem::openOmTeLezen(map / "weg.bin");
    ASSERT_FALSE(weg);
    EXPECT_TRUE(weg.error().ends_with("(os error 2)")) << weg.error();
    auto alsMap = systeem::openOmTeLezen(map.pad());
    ASSERT_FALSE(alsMap);
    EXPECT_NE(alsMap.error().find("(os error "), std::string::npos) << alsMap.error();
}

}  // namespace
