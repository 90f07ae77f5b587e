/*
 * Pins the exact bytes that stories and other JSON files get on disk, and what the reader accepts
 * or refuses. Tests that touch the disk work in their own TestMap, write a file and then compare
 * either its raw bytes or the parsed result. Failures come back as an error value, and the tests
 * match fragments of its text, once the whole text, so rewording a message breaks them. Writing
 * passes through a neighbouring file with the extension .tijdelijk, which is gone after success
 * and stays behind when the replacement fails.
 */
#include "gegevens/jsonbestand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "gegevens/verhaalbestand.h"
#include "hulp/testmap.h"
#include "systeem/systeem.h"

namespace {

using namespace gegevens;
using testhulp::leesBestand;
using testhulp::schrijfBestand;
using testhulp::TestMap;

TEST(VerhaalBestand, DeBytesVanEenNieuwVerhaal) {
    TestMap map;
    Verhaal v = nieuwVerhaal("");
    v["Beschrijving"] = "regel één\r\nregel twee";
    ASSERT_TRUE(bewaarVerhaal(v, map / "x.verhaal"));
    std::string bytes = leesBestand(map / "x.verhaal");
    // Two kinds of line end meet here: the ones inside the description stay as the escapes \r\n
    // within the JSON string, while the ones between the keys are real CR LF bytes.
    const std::string begin =
        "\xEF\xBB\xBF{\r\n  \"Versie\": 1,\r\n  \"Titel\": \"\",\r\n"
        "  \"Beschrijving\": \"regel één\\r\\nregel twee\",\r\n  \"Soort\": \"Kort verhaal\",\r\n";
    EXPECT_EQ(bytes.substr(0, begin.size()), begin);
    EXPECT_NE(bytes.find("  \"Personages\": [],\r\n"), std::string::npos);
    // The last value is a string, and no line end follows the closing brace.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\"\r\n}");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') ASSERT_EQ(bytes[i - 1], '\r') << "kale LF op " << i;
    EXPECT_FALSE(systeem::bestaat(map / "x.tijdelijk"));
}

TEST(VerhaalBestand, AlleenTitelGeeft31SleutelsEnOnbekendeBlijvenAchteraan) {
    TestMap map;
    schrijfBestand(map / "a.verhaal",
                   "{\"Extra\": {\"b\": [1, 2.5]}, \"Titel\": \"X\", \"Zoveel\": null}");
    auto v = leesVerhaal(map / "a.verhaal");
    ASSERT_TRUE(v) << v.error();
    // The 31 fixed keys plus Extra and Zoveel make 33. Titel stood second in the input but lands
    // on its fixed place, and the unknown keys follow at indexes 31 and 32 in their input order.
    ASSERT_EQ(v->size(), 33u);
    auto it = v->begin();
    EXPECT_EQ(it.key(), "Versie");
    ++it;
    EXPECT_EQ(it.key(), "Titel");
    EXPECT_EQ(*it, "X");
    std::vector<std::string> laatste;
    for (const auto& [k, w] : v->items()) laatste.push_back(k);
    EXPECT_EQ(laatste[30], "Pad");
    EXPECT_EQ(laatste[31], "Extra");
    EXPECT_EQ(laatste[32], "Zoveel");
    // The input had no Pad; reading fills in the path the file was read from.
    EXPECT_EQ((*v)["Pad"], map / "a.verhaal");

    ASSERT_TRUE(bewaarVerhaal(*v, map / "b.verhaal"));
    auto terug = leesVerhaal(map / "b.verhaal");
    ASSERT_TRUE(terug);
    EXPECT_EQ((*terug)["Extra"].dump(), R"({"b":[1,2.5]})");
    EXPECT_EQ(*terug, *v);  // Pad was al b.verhaal na het bewaren
}

TEST(VerhaalBestand, GetallenMetBreukEnNaN) {
    Json v = Json::object();
    // A double with a whole value keeps its ".0" and so stays distinct from an integer. NaN has no
    // JSON notation and is written as null.
    v["Volgorde"] = 2.0;
    v["Nul"] = std::nan("");
    v["Heel"] = 7;
    EXPECT_EQ(jsonBestandsinhoud(v),
              "\xEF\xBB\xBF{\r\n  \"Volgorde\": 2.0,\r\n  \"Nul\": null,\r\n  \"Heel\": 7\r\n}");
}

// De eigen schrijver moet byte voor byte hetzelfde maken als de mooischrijver van de
// JSON-bibliotheek met CR LF ervoor in de plaats.
TEST(VerhaalBestand, SchrijverGelijkAanDeBibliotheek) {
    Json w = Json::parse(R"({"a": [], "b": {}, "c": [1, -2, 18446744073709551615, 0.1, 2.0, -0.0,
        1e300, 1.5e-7, true, false, null, [[]], {"x": {"y": []}}],
        "tekst": "aanhalingsteken \" schuin \\ tab \t cr \r lf \n \u0001 \u001f \u007f é 😀",
        "": "lege sleutel", "sleutel met \"": 3})");
    std::string verwacht = "\xEF\xBB\xBF";
    // dump(2) escapes line feeds inside strings, so each raw LF it yields separates two lines and
    // can take a CR.
    for (char c : w.dump(2)) {
        if (c == '\n') verwacht += '\r';
        verwacht += c;
    }
    EXPECT_EQ(jsonBestandsinhoud(w), verwacht);
    // Ongeldige UTF-8 die toch in een waarde staat, wordt vervangen in plaats van geschreven.
    EXPECT_EQ(jsonBestandsinhoud(Json("a\xFF")), "\xEF\xBB\xBF\"a\xEF\xBF\xBD\"");
}

TEST(VerhaalBestand, SlechteInvoerGeeftEenFoutEnNietsAnders) {
    TestMap map;
    struct Geval {
        const char* naam;
        std::string inhoud;
        std::string foutBevat;
    };
    // The 512 limit counts open lists and objects: the 513th bracket is the first one refused,
    // hence column 513. For syntax errors only the fixed part of the message is compared.
    const Geval gevallen[] = {
        {"geen JSON", "hallo", " at line 1 column "},
        {"leeg", "", " at line 1 column "},
        {"alleen BOM", "\xEF\xBB\xBF", " at line 1 column "},
        {"lijst", "[]", "dit is geen verhaalbestand"},
        {"getal", " 42 ", "dit is geen verhaalbestand"},
        {"iets achter het object", "{} {}", " at line 1 column "},
        {"tweede regel", "{\r\n\"a\": tru}", " at line 2 column "},
        {"100000 lagen diep", std::string(100000, '['),
         "het bestand is te diep genest (meer dan 512 lagen) op regel 1, kolom 513"},
        {"diep in objecten",
         [] {
             // None of these objects is closed, yet the depth has to be reported and not the
             // missing end.
             std::string s;
             for (int i = 0; i < 100000; ++i) s += "{\"a\":";
             return s;
         }(),
         "het bestand is te diep genest"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        schrijfBestand(map / "s.verhaal", g.inhoud);
        auto v = leesVerhaal(map / "s.verhaal");
        ASSERT_FALSE(v);
        EXPECT_NE(v.error().find(g.foutBevat), std::string::npos) << v.error();
    }
    auto weg = leesVerhaal(map / "bestaat-niet.verhaal");
    ASSERT_FALSE(weg);
    EXPECT_NE(weg.error().find("(os error "), std::string::npos) << weg.error();
}

TEST(VerhaalBestand, ToegeeflijkLezen) {
    TestMap map;
    // Meerdere BOMs, LF zonder CR, ongeldige UTF-8 in een tekst.
    schrijfBestand(map / "h.verhaal",
                   "\xEF\xBB\xBF\xEF\xBB\xBF{\n  \"Titel\": \"Gr\xFC\xDF"
                   "e\",\n  \"Versie\": 9\n}\n");
    auto v = leesVerhaal(map / "h.verhaal");
    ASSERT_TRUE(v) << v.error();
    // FC and DF are each invalid on their own, so each becomes its own U+FFFD (EF BF BD). The
    // literal is split before the "e" because a hex escape would otherwise swallow it.
    EXPECT_EQ((*v)["Titel"],
              "Gr\xEF\xBF\xBD\xEF\xBF\xBD"
              "e");
    // Saving normalises the file: two BOMs become one and the bare LF becomes CR LF, which gives 3
    // + 1 + 2 = 6 bytes up to the first line end.
    ASSERT_TRUE(bewaarVerhaal(*v, map / "h.verhaal"));
    std::string bytes = leesBestand(map / "h.verhaal");
    EXPECT_EQ(bytes.substr(0, 6), "\xEF\xBB\xBF{\r\n");
}

TEST(VerhaalBestand, TeGrootBestandWordtNietGelezen) {
    TestMap map;
    {
        std::ofstream f(map / "groot.verhaal", std::ios::binary);
        // Seeking to the size minus one and writing one byte gives a file of exactly 200 MB
        // without producing its contents. The block closes the stream before the file is read.
        f.seekp(200ll * 1024 * 1024 - 1);
        f.put('}');
    }
    auto v = leesVerhaal(map / "groot.verhaal");
    ASSERT_FALSE(v);
    EXPECT_EQ(v.error(), "het bestand is te groot (200 MB); het mag hoogstens 64 MB zijn");
}

TEST(JsonBestand, MaaktOntbrekendeMappen) {
    TestMap map;
    std::string pad = map / "a/b/c/instellingen.json";
    ASSERT_TRUE(schrijfJsonBestand(pad, Json::object()));
    EXPECT_EQ(leesBestand(pad), "\xEF\xBB\xBF{}");
}

TEST(JsonBestand, MislukteVervangingLaatHetOudeStaan) {
    TestMap map;
    // Een doel dat niet te vervangen is: een map met iets erin.
    std::string doel = map / "bezet.verhaal";
    schrijfBestand(doel + "/binnen.txt", "oud");
    auto r = schrijfJsonBestand(doel, Json::object({{"a", 1}}));
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("(os error "), std::string::npos);
    EXPECT_EQ(leesBestand(doel + "/binnen.txt"), "oud");
    // The temporary name replaces the extension, so bezet.verhaal goes through bezet.tijdelijk,
    // and the new content can still be found there after the failure.
    EXPECT_EQ(leesBestand(map / "bezet.tijdelijk"), "\xEF\xBB\xBF{\r\n  \"a\": 1\r\n}");
    // De volgende poging overschrijft het tijdelijke bestand.
    ASSERT_FALSE(schrijfJsonBestand(doel, Json::object({{"b", 2}})));
    EXPECT_EQ(leesBestand(map / "bezet.tijdelijk"), "\xEF\xBB\xBF{\r\n  \"b\": 2\r\n}");
}

}  // namespace
