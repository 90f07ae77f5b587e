// De aangeraden modellen: welke bij het geheugen van deze computer past, en hoe ze en de
// geïnstalleerde modellen in de lijst staan.
#include "ollama/aanbevolen.h"

#include <gtest/gtest.h>

#include "ollama/tekstvorm.h"
#include "ollama/verwijderen.h"

namespace {

using namespace ollama;

// The fractions probe the ten percent margin: 8 GB becomes 7.2, so 7.3 still gets gemma3:4b and 7
// falls back to gemma3:1b. Unknown memory gives gemma3:4b, not the smallest model. The casts are
// needed because a double may not narrow to an integer inside braces.
TEST(Aanbevolen, HetGrootsteModelDatInHetGeheugenPast) {
    struct Geval {
        std::optional<std::uint64_t> geheugen;
        const char* model;
    } gevallen[] = {
        {std::nullopt, "gemma3:4b"},
        {2 * GIB, "gemma3:1b"},  // te weinig voor alles: het kleinste
        {4 * GIB, "gemma3:1b"},
        {8 * GIB - 1, "gemma3:4b"},
        // Een computer met 8 GB meldt iets minder; tien procent minder telt nog als 8.
        {static_cast<std::uint64_t>(7.3 * GIB), "gemma3:4b"},
        {7 * GIB, "gemma3:1b"},
        {16 * GIB, "gemma3:12b"},
        {static_cast<std::uint64_t>(15.6 * GIB), "gemma3:12b"},
        {31 * GIB, "gemma3:27b"},
        {128 * GIB, "gemma3:27b"},
    };
    for (const auto& g : gevallen) {
        // Unknown memory shows up as 0 in a failure message.
        SCOPED_TRACE(g.geheugen ? *g.geheugen : 0);
        EXPECT_EQ(kiesAanbevolen(g.geheugen).naam, g.model);
    }
}

// These texts also fix the order of AANBEVOLEN_MODELLEN: index 0 is gemma3:1b and index 1 is
// gemma3:4b. The flag only adds the closing words about this computer.
TEST(Aanbevolen, RegelsVoorDeLijsten) {
    EXPECT_EQ(aanbevolenRegel(AANBEVOLEN_MODELLEN[1], true),
              "gemma3:4b, klein: download 3,3 GB, nodig 8 GB werkgeheugen, past bij deze computer");
    EXPECT_EQ(aanbevolenRegel(AANBEVOLEN_MODELLEN[0], false),
              "gemma3:1b, heel klein, om te proberen: download 815 MB, nodig 4 GB werkgeheugen");
    EXPECT_EQ(modelRegel({"gemma3:4b", 3'338'801'804, "4.3B"}),
              "gemma3:4b, 3,3 GB, 4,3 miljard parameters");
    EXPECT_EQ(modelRegel({"tiny", 291'000'000, "270M"}), "tiny, 291 MB, 270 miljoen parameters");
    // A size of 0 and an empty parameter count mean unknown, and are left out together with their
    // commas.
    EXPECT_EQ(modelRegel({"kaal", 0, ""}), "kaal");
    EXPECT_EQ(geenModellenVraag(AANBEVOLEN_MODELLEN[1]),
              "Er is nog geen taalmodel gedownload. Voor deze computer raad ik gemma3:4b (3,3 GB) "
              "aan. Wil je het nu downloaden? Dat kan even duren; je hoort hoe ver het is.");
}

// The unit is chosen before rounding, hence 999'999'999 becomes "1000 MB" and not "1 GB".
// Gigabytes get one decimal, dropped when it is zero: 1'049'999'999 rounds to "1 GB" and one byte
// more to "1,1 GB". UINT64_MAX catches rounding that adds before it divides, since that sum would
// wrap around.
TEST(Tekstvorm, GroottesEnWaarden) {
    struct Geval {
        std::uint64_t bytes;
        const char* tekst;
    } gevallen[] = {
        {0, "0 MB"},
        {499'999, "0 MB"},
        {815'000'000, "815 MB"},
        {999'999'999, "1000 MB"},
        {1'000'000'000, "1 GB"},
        {1'049'999'999, "1 GB"},
        {1'050'000'000, "1,1 GB"},
        {17'000'000'000, "17 GB"},
        {UINT64_MAX, "18446744073,7 GB"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.bytes);
        EXPECT_EQ(grootteTekst(g.bytes), g.tekst);
    }
    // Een waarde die zelf "{}" bevat, wordt niet nog eens gevuld.
    EXPECT_EQ(metWaarden("Wil je {} ({}) verwijderen?", {"x{}", "3 GB"}),
              "Wil je x{} (3 GB) verwijderen?");
    EXPECT_EQ(verwijderVraag("gemma3:4b", 3'338'801'804),
              "Wil je het model gemma3:4b (3,3 GB) verwijderen? Het verdwijnt dan van de schijf; "
              "je kunt het later opnieuw downloaden.");
    // With an unknown size the brackets disappear too, rather than showing "(0 MB)".
    EXPECT_EQ(verwijderVraag("gemma3:4b", 0),
              "Wil je het model gemma3:4b verwijderen? Het verdwijnt dan van de schijf; je kunt "
              "het later opnieuw downloaden.");
}

}  // namespace
