/*
 * Checks that a word is spelled aloud as Dutch letter names, with capitals, accents, digits and
 * punctuation marks named too.
 */
#include "spelling/spellen.h"

#include <gtest/gtest.h>

namespace {

TEST(Spellen, NederlandseLetternamen) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"hij", "haa, ie, jee"},
        {"Zo'n café", "hoofdletter zet, oo, apostrof, en, spatie, cee, aa, ef, ee met accent aigu"},
        {"ideeën", "ie, dee, ee, ee, ee met trema, en"},
        {"É-A4", "hoofdletter ee met accent aigu, streepje, hoofdletter aa, vier"},
        {"ĳs xy", "lange ij, es, spatie, iks, griekse ij"},
        {"qu?", "kuu, uu, vraagteken"},
        {"→", "→"},
        {"", ""},
    };
    for (const auto& [woord, gespeld] : gevallen) {
        SCOPED_TRACE(woord);
        // The character "ĳ" is one letter with its own name, whereas a separate i and j give two.
        EXPECT_EQ(spelling::spelWoord(woord), gespeld);
    }
}

}  // namespace
