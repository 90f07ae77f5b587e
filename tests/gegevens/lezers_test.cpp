#include "gegevens/lezers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using gegevens::Json;

// Takes JSON source and not a plain string, so a text value needs its own quotes in the tables.
Json met(const char* jsonWaarde) {
    return Json::parse(std::string("{\"k\":") + jsonWaarde + "}");
}

TEST(Lezers, TekstVan) {
    struct Geval {
        const char *waarde, *tekst;
    };
    // Numbers keep their JSON notation, so 2.0 does not become "2". Null, lists, objects and an
    // absent key all give empty text.
    const Geval gevallen[] = {
        {"\"hallo\"", "hallo"}, {"true", "true"}, {"false", "false"}, {"12", "12"}, {"-3", "-3"},
        {"2.5", "2.5"},         {"2.0", "2.0"},   {"null", ""},       {"[1]", ""},  {"{}", ""},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(gegevens::tekstVan(met(g.waarde), "k"), g.tekst) << g.waarde;
    EXPECT_EQ(gegevens::tekstVan(Json::object(), "k"), "");
}

TEST(Lezers, GetalVan) {
    constexpr auto MAX = std::numeric_limits<std::int64_t>::max();
    constexpr auto MIN = std::numeric_limits<std::int64_t>::min();
    struct Geval {
        const char* waarde;
        std::optional<std::int64_t> getal;
    };
    // Numbers outside the 64-bit range are clamped, but a text outside it gives no value.
    // Fractions are cut towards zero, so -7.9 becomes -7. Around a text white space is dropped,
    // including U+00A0 and U+3000, but not within it.
    const Geval gevallen[] = {
        {"12", 12},
        {"-7", -7},
        {"18446744073709551615", MAX},
        {"7.9", 7},
        {"-7.9", -7},
        {"1e30", MAX},
        {"-1e30", MIN},
        {"\" 12 \"", 12},
        {"\"+5\"", 5},
        {"\"-9223372036854775808\"", MIN},
        {"\"9223372036854775808\"", std::nullopt},
        {"\"12a\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"\"-\"", std::nullopt},
        {"\"1 2\"", std::nullopt},
        {"\"\u00a012\u3000\"", 12},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[3]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(gegevens::getalVan(met(g.waarde), "k"), g.getal) << g.waarde;
    EXPECT_EQ(gegevens::getalVan(Json::object(), "k"), std::nullopt);
    Json nan = Json::object();
    // JSON text cannot express NaN, so it is set directly. It counts as a number that is present
    // and gives 0, not an empty result.
    nan["k"] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(gegevens::getalVan(nan, "k"), 0);
}

TEST(Lezers, WaarheidVan) {
    struct Geval {
        const char* waarde;
        std::optional<bool> waarheid;
    };
    // Only integers follow the non-zero rule: 1.0 is stored as a double and gives false. Texts are
    // not trimmed, so " ja" is false while "Ja" is true.
    const Geval gevallen[] = {
        {"true", true},         {"false", false},     {"1", true},          {"0", false},
        {"-4", true},           {"0.5", false},       {"1.0", false},       {"\"Ja\"", true},
        {"\"1\"", true},        {"\"TRUE\"", true},   {"\"nee\"", false},   {"\" ja\"", false},
        {"null", std::nullopt}, {"[]", std::nullopt}, {"{}", std::nullopt},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(gegevens::waarheidVan(met(g.waarde), "k"), g.waarheid) << g.waarde;
}

TEST(Lezers, LijstVan) {
    EXPECT_EQ(gegevens::lijstVan(met("[1,\"a\"]"), "k").size(), 2u);
    EXPECT_TRUE(gegevens::lijstVan(met("null"), "k").empty());
    EXPECT_TRUE(gegevens::lijstVan(Json::object(), "k").empty());
    auto enkel = gegevens::lijstVan(met("{\"x\":1}"), "k");
    ASSERT_EQ(enkel.size(), 1u);
    EXPECT_TRUE(enkel[0].is_object());
    EXPECT_EQ(gegevens::lijstVan(met("\"tekst\""), "k").size(), 1u);
    // De lengte zonder kopie telt hetzelfde.
    for (const char* w : {"[1,\"a\"]", "[]", "null", "{\"x\":1}", "\"tekst\"", "3"})
        EXPECT_EQ(gegevens::lijstLengte(met(w), "k"), gegevens::lijstVan(met(w), "k").size()) << w;
    EXPECT_EQ(gegevens::lijstLengte(Json::object(), "k"), 0u);
}

TEST(Schrijvers, VervangenOpZijnPlaatsOfAchteraan) {
    Json o = Json::parse(R"({"a":1,"b":2})");
    gegevens::zetTekstWaarde(o, "a", "x");
    gegevens::zetWaarde(o, "c", true);
    EXPECT_EQ(o.dump(), R"({"a":"x","b":2,"c":true})");
}

}  // namespace
