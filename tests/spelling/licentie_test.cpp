#include "spelling/licentie.h"

#include <gtest/gtest.h>

#include "hulp/testmap.h"

namespace {

// De licentie staat in de README woord voor woord zoals het programma haar toont.
TEST(Licentie, StaatGelijkInDeReadme) {
    std::string tekst(spelling::OPENTAAL_LICENTIE);
    for (std::size_t i; (i = tekst.find("\r\n")) != std::string::npos;) tekst.replace(i, 2, "\n");
    const std::string readme = testhulp::leesBestand(INKTVONK_BRON "/README.md");
    EXPECT_NE(readme.find(tekst), std::string::npos);
}

}  // namespace
