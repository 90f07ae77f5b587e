// De twee vaste systeemberichten, byte voor byte: regels eindigen op een enkele regelopvoer.
#include "schrijver/systeemprompts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace schrijver;

TEST(Systeemprompts, ByteVoorByte) {
    // The size counts bytes, so a letter outside ASCII weighs more than one here.
    EXPECT_EQ(SCHRIJVER_SYSTEEM.size(), 1069u);
    EXPECT_TRUE(SCHRIJVER_SYSTEEM.starts_with("Je bent een ervaren Nederlandse schrijver die"));
    EXPECT_TRUE(SCHRIJVER_SYSTEEM.ends_with("de uitvoer-indeling die in de opdracht staat."));
    // Fourteen line feeds make fifteen lines, because the text ends on a full stop and has no
    // closing line feed.
    EXPECT_EQ(std::count(SCHRIJVER_SYSTEEM.begin(), SCHRIJVER_SYSTEEM.end(), '\n'), 14);
    EXPECT_EQ(SCHRIJVER_SYSTEEM.find('\r'), std::string_view::npos);
    EXPECT_EQ(REDACTEUR_SYSTEEM,
              "Je bent een zorgvuldige Nederlandse redacteur. Je vat verhalen kort en precies "
              "samen.");
}

}  // namespace
