// Geheimen beschermen in de eigen bouw: heen en terug, nooit het geheim zelf in het blok of op de
// schijf, een sleutelbestand dat alleen de gebruiker leest, en een blok dat niet bij deze sleutel
// hoort of veranderd is, gaat niet open.
#include "systeem/geheim.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "hulp/testmap.h"
#include "systeem/systeem.h"

namespace {

using namespace systeem;
using testhulp::TestMap;

bool bevat(std::string_view tekst, std::string_view stuk) {
    return tekst.find(stuk) != std::string_view::npos;
}

TEST(Geheim, HeenEnTerugZonderHetGeheimInHetBlok) {
    TestMap map;
    const std::string geheim = "sk-geheim-0123456789";
    auto blok = beschermGeheim(geheim, map.pad());
    ASSERT_TRUE(blok) << blok.error();
    EXPECT_FALSE(bevat(*blok, geheim));
    EXPECT_EQ(ontsleutelGeheim(*blok, map.pad()), geheim);
    // Elke keer een nieuwe nonce: twee blokken van hetzelfde geheim verschillen.
    EXPECT_NE(*beschermGeheim(geheim, map.pad()), *blok);
    EXPECT_EQ(ontsleutelGeheim(*beschermGeheim("", map.pad()), map.pad()), "");

    const std::string sleutel = map / std::string(GEHEIMSLEUTEL_BESTAND);
    struct stat st {};
    ASSERT_EQ(::stat(sleutel.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    EXPECT_FALSE(bevat(testhulp::leesBestand(sleutel), geheim));
}

TEST(Geheim, VreemdOfVeranderdBlokGaatNietOpen) {
    TestMap hier, elders;
    auto blok = beschermGeheim("sk-geheim", hier.pad());
    ASSERT_TRUE(blok);
    // Een andere gebruiker: een andere sleutel, of nog helemaal geen.
    EXPECT_FALSE(ontsleutelGeheim(*blok, elders.pad()));
    ASSERT_TRUE(beschermGeheim("iets anders", elders.pad()));
    EXPECT_FALSE(ontsleutelGeheim(*blok, elders.pad()));
    for (std::size_t i : {std::size_t{0}, std::size_t{5}, blok->size() / 2, blok->size() - 1}) {
        SCOPED_TRACE(i);
        std::string veranderd = *blok;
        veranderd[i] = static_cast<char>(veranderd[i] ^ 1);
        EXPECT_FALSE(ontsleutelGeheim(veranderd, hier.pad()));
    }
    EXPECT_FALSE(ontsleutelGeheim(blok->substr(0, 20), hier.pad()));
    EXPECT_FALSE(ontsleutelGeheim("", hier.pad()));
}

// Een sleutelbestand dat anderen mogen lezen, of dat geen 32 bytes heeft, gebruikt het niet.
TEST(Geheim, SleutelbestandDatAnderenLezenTeltNiet) {
    TestMap map;
    auto blok = beschermGeheim("sk-geheim", map.pad());
    ASSERT_TRUE(blok);
    const std::string sleutel = map / std::string(GEHEIMSLEUTEL_BESTAND);
    ASSERT_EQ(::chmod(sleutel.c_str(), 0644), 0);
    EXPECT_FALSE(ontsleutelGeheim(*blok, map.pad()));
    EXPECT_FALSE(beschermGeheim("nieuw", map.pad()));
    ASSERT_EQ(::chmod(sleutel.c_str(), 0600), 0);
    EXPECT_EQ(ontsleutelGeheim(*blok, map.pad()), "sk-geheim");
    ASSERT_TRUE(voegBytesToe(sleutel, "x"));
    EXPECT_FALSE(ontsleutelGeheim(*blok, map.pad()));
}

}  // namespace
