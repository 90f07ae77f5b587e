/*
 * Checks the library of characters on disk and in memory: loading, saving, matching names and the
 * built-in examples. The tests that touch the disk point APPDATA at a temporary folder first,
 * because bibliotheekPad() is derived from it. They then write raw bytes or call
 * bewaarBibliotheek, and compare what laadBibliotheek returns or what ended up in the file. The
 * tests on names and examples work on lists in memory and need no fixture.
 */
#include "gegevens/bibliotheek.h"

#include <gtest/gtest.h>

#include "gegevens/jsonbestand.h"
#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using namespace gegevens;

// The order of the members matters: appdata is initialised from map, so map must be declared
// first. On destruction the order is reversed, so appdata goes while map still exists.
class Bibliotheek : public testing::Test {
  protected:
    testhulp::TestMap map;
    testhulp::Omgeving appdata{"APPDATA", map / "data"};

    // Puts the bytes in the file directly, without bewaarBibliotheek, so that a test can offer
    // content the program itself would not write.
    void schrijf(std::string_view inhoud) { testhulp::schrijfBestand(bibliotheekPad(), inhoud); }
};

std::vector<std::string> namen(const std::vector<Personage>& lijst) {
    std::vector<std::string> uit;
    for (const Personage& p : lijst) uit.push_back(p.naam());
    return uit;
}

// The index in velden follows the order of the JSON keys: 0 is Naam, 1 is Rol. The other eight
// fields stay empty.
Personage personage(std::string naam, std::string rol = "") {
    Personage p;
    p.velden[0] = std::move(naam);
    p.velden[1] = std::move(rol);
    return p;
}

TEST_F(Bibliotheek, ZonderBestandLeeg) {
    EXPECT_EQ(bibliotheekPad(), systeem::padSamen(dataMap(), "personagebibliotheek.json"));
    EXPECT_TRUE(laadBibliotheek().empty());
}

// Wat er ook in het bestand staat: het laden faalt nooit, hooguit is de bibliotheek leeg.
TEST_F(Bibliotheek, BeschadigdeEnVreemdeBestanden) {
    const std::string diep(100000, '[');
    // Builds the deepest nesting that is still accepted. The outer list and the object already
    // take two levels, so substr(2) leaves MAX_JSON_DIEPTE - 2 opening brackets for the value of
    // Rol, with as many closing ones. One level more belongs with the case that gives an empty
    // library.
    const std::string dieptegrens(MAX_JSON_DIEPTE, '[');
    struct Geval {
        std::string naam, inhoud;
        std::vector<std::string> verwacht;
    } gevallen[] = {
        {"geen json", "dit is geen json {", {}},
        {"leeg bestand", "", {}},
        {"half afgebroken", R"([{"Naam": "Anna"}, {"Naam": "B)", {}},
        {"los object", R"({"Naam": "Anna", "Rol": "held"})", {"Anna"}},
        {"getal tussen twee objecten", R"([{"Naam": "Anna"}, 42, {"Naam": "Bo"}])", {"Anna", "Bo"}},
        {"andere waarden in de lijst", R"([null, "tekst", [], true, {"Naam": "Cas"}])", {"Cas"}},
        {"null", "null", {}},
        {"losse tekst", R"("Anna")", {}},
        {"met BOM", "\xEF\xBB\xBF[{\"Naam\": \"Anna\"}]", {"Anna"}},
        {"te diep genest", diep, {}},
        {"diep in een veld, binnen de grens",
         "[{\"Naam\": \"Dirk\", \"Rol\": " + dieptegrens.substr(2) +
             std::string(MAX_JSON_DIEPTE - 2, ']') + "}]",
         {"Dirk"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        schrijf(g.inhoud);
        auto bibliotheek = laadBibliotheek();
        EXPECT_EQ(namen(bibliotheek), g.verwacht);
        // A list as the value of Rol must not end up in the field as JSON text. The deeply nested
        // case would show that as a row of brackets.
        for (const Personage& p : bibliotheek) EXPECT_EQ(p.velden[1].find('['), std::string::npos);
    }
}

TEST_F(Bibliotheek, VeldenWordenToegeeflijkGelezen) {
    // Numbers and booleans become their text, so 12 gives "12" and true gives "true", but an
    // object gives an empty field. Onbekend has no place in velden. The keys are out of order here
    // on purpose of the check: each value must be placed by key, not by position.
    schrijf(R"([{"Rol": "held", "Naam": 12, "Leeftijd": 3.5, "Stem": true, "Wensen": {"x": 1},
                 "Onbekend": "weg"}])");
    auto bibliotheek = laadBibliotheek();
    ASSERT_EQ(bibliotheek.size(), 1u);
    const Personage& p = bibliotheek[0];
    EXPECT_EQ(p.naam(), "12");
    EXPECT_EQ(p.velden[1], "held");
    EXPECT_EQ(p.velden[2], "3.5");
    EXPECT_EQ(p.velden[4], "true");
    EXPECT_EQ(p.velden[7], "");
}

// Meer personages dan de grens: het programma leest er een begrensd aantal en schrijft dat in het
// logboek. Een bestand van 50 MB vol lege objecten weigert de lezer al onderweg: dan is de
// bibliotheek leeg, zoals bij elk ander onleesbaar bestand.
TEST_F(Bibliotheek, GrootBestandBlijftBegrensd) {
    std::string inhoud = "[";
    // Empty objects count as characters too. Together with the named one at the end there are
    // MAX_BIBLIOTHEEK + 6, so the last six must fall off.
    for (std::size_t i = 0; i < MAX_BIBLIOTHEEK + 5; ++i) inhoud += "{},";
    inhoud += "{\"Naam\": \"laatste\"}]";
    schrijf(inhoud);
    auto bibliotheek = laadBibliotheek();
    EXPECT_EQ(bibliotheek.size(), MAX_BIBLIOTHEEK);
    // The number is written out in the expected message, so changing MAX_BIBLIOTHEEK means
    // changing this text as well.
    EXPECT_NE(testhulp::leesBestand(logboekPad()).find("meer dan 100000 personages"),
              std::string::npos);

    inhoud = "[";
    // Each round adds three bytes, which comes to about 17.5 million objects. Reserving up front
    // avoids copying the growing string again and again.
    inhoud.reserve(50u << 20);
    while (inhoud.size() < (50u << 20)) inhoud += "{},";
    inhoud += "{\"Naam\": \"laatste\"}]";
    schrijf(inhoud);
    EXPECT_TRUE(laadBibliotheek().empty());

    // Boven de grens van de JSON-bestanden leest het programma niets.
    inhoud.assign((MAX_JSON_BESTAND + 1), ' ');
    schrijf(inhoud);
    EXPECT_TRUE(laadBibliotheek().empty());
}

TEST_F(Bibliotheek, BewarenSchrijftEenLijstMetDeTienSleutels) {
    Personage anna = personage("Anna", "held");
    // This line break is part of a value and must be escaped in the file as \r\n, whereas the line
    // breaks between the keys are real CRLF bytes. The comparison below checks both.
    anna.velden[9] = "zingt\r\nsoms";
    ASSERT_TRUE(bewaarBibliotheek({anna, personage("Bo")}));
    std::string bytes = testhulp::leesBestand(bibliotheekPad());
    // Fixes the exact layout: a UTF-8 BOM, two spaces per level, CRLF, and the ten keys in the
    // order of velden, also when a value is empty.
    EXPECT_TRUE(bytes.starts_with(
        "\xEF\xBB\xBF[\r\n  {\r\n    \"Naam\": \"Anna\",\r\n    \"Rol\": \"held\",\r\n"
        "    \"Leeftijd\": \"\",\r\n    \"Uiterlijk\": \"\",\r\n    \"Stem\": \"\",\r\n"
        "    \"Karakter\": \"\",\r\n    \"Achtergrond\": \"\",\r\n    \"Wensen\": \"\",\r\n"
        "    \"Relaties\": \"\",\r\n    \"Bijzonderheden\": \"zingt\\r\\nsoms\"\r\n  },\r\n  {"))
        << bytes;
    // The file ends at the bracket, without a closing line break.
    EXPECT_TRUE(bytes.ends_with("\r\n  }\r\n]"));
    auto terug = laadBibliotheek();
    ASSERT_EQ(namen(terug), (std::vector<std::string>{"Anna", "Bo"}));
    EXPECT_EQ(terug[0].velden, anna.velden);
    // After a successful save the temporary file must be gone.
    EXPECT_FALSE(systeem::bestaat(tijdelijkPad(bibliotheekPad())));
}

TEST_F(Bibliotheek, MislukkendBewarenLaatHetOudeBestandStaan) {
    ASSERT_TRUE(bewaarBibliotheek({personage("Anna")}));
    std::string oud = testhulp::leesBestand(bibliotheekPad());
    // Een map op de plaats van het tijdelijke bestand: schrijven lukt niet.
    ASSERT_TRUE(systeem::maakMappen(tijdelijkPad(bibliotheekPad())));
    // Saving goes through the temporary path, so a failure there must return an error with a text
    // and leave the old bytes as they were.
    auto r = bewaarBibliotheek({personage("Bo")});
    ASSERT_FALSE(r);
    EXPECT_FALSE(r.error().empty());
    EXPECT_EQ(testhulp::leesBestand(bibliotheekPad()), oud);
}

// Folding covers A to Z alone; other bytes must match exactly, so É and é differ while é followed
// by MILE equals é followed by mile. The literal with the hard space is split in two because a hex
// escape would otherwise swallow the A of Anna as another digit.
TEST(BibliotheekNaam, AlleenAsciiLettersZonderHoofdletters) {
    struct Geval {
        const char* a;
        const char* b;
        bool zelfde;
    } gevallen[] = {
        {" anna ", "Anna", true},
        {"ANNA", "anna", true},
        {"\t\xC2\xA0"
         "Anna\r\n",
         "anna", true},  // ook tab, harde spatie en regeleinde
        {"Anna", "Anne", false},
        {"Anna", "Ann a", false},
        {"\xC3\x89mile", "\xC3\xA9mile", false},  // É en é
        {"\xC3\xA9mile", "\xC3\xA9MILE", true},
        {"[", "{", false},  // ligt 32 posities uit elkaar, maar zijn geen letters
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.a) + " / " + g.b);
        EXPECT_EQ(zelfdeNaam(g.a, g.b), g.zelfde);
        // Swapping the names must not change the outcome.
        EXPECT_EQ(zelfdeNaam(g.b, g.a), g.zelfde);
    }
}

TEST(BibliotheekNaam, OpnemenVervangtOpZijnPlaatsOfVoegtAchteraanToe) {
    std::vector<Personage> bibliotheek{personage("Bo"), personage("Anna", "oud"), personage("Cas")};
    // The match ignores case and outer spaces, but the new character is stored as given, so the
    // name in the list becomes " anna " with its spaces. Bo and Cas keep their places.
    neemOpInBibliotheek(bibliotheek, personage(" anna ", "nieuw"));
    EXPECT_EQ(namen(bibliotheek), (std::vector<std::string>{"Bo", " anna ", "Cas"}));
    EXPECT_EQ(bibliotheek[1].velden[1], "nieuw");

    // É and é count as different names, so both are appended and the list grows from three to
    // five.
    neemOpInBibliotheek(bibliotheek, personage("\xC3\x89mile"));
    neemOpInBibliotheek(bibliotheek, personage("\xC3\xA9mile"));
    EXPECT_EQ(bibliotheek.size(), 5u);
    EXPECT_EQ(zoekInBibliotheek(bibliotheek, "CAS"), 2u);
    EXPECT_EQ(zoekInBibliotheek(bibliotheek, "Dirk"), std::nullopt);
}

TEST(Voorbeeldpersonages, DeAchtInVolgorde) {
    const auto& lijst = voorbeeldPersonages();
    EXPECT_EQ(namen(lijst),
              (std::vector<std::string>{"Ridder Joost de Dappere", "Inspecteur Sanne Verbeek",
                                        "Meneer Pieters", "Heks Griselda", "Mila", "Pim de draak",
                                        "Reinaard de vos", "Bakker Aziz"}));
    for (const Personage& p : lijst)
        for (const std::string& veld : p.velden) {
            SCOPED_TRACE(p.naam() + ": " + veld);
            EXPECT_FALSE(veld.empty());
            // The fields must be single lines without quotes or backslashes.
            EXPECT_EQ(veld.find_first_of("\r\n\"\\"), std::string::npos);
            EXPECT_NE(veld.back(), ' ');
        }
    // Index 5 relies on the order checked above, as does index 4 for Mila further down.
    const Personage& pim = lijst[5];
    EXPECT_EQ(pim.velden, (std::array<std::string, 10>{
                              "Pim de draak", "Kleine draak die bang is voor vuur",
                              "12 jaar, nog een kind voor een draak",
                              "Ongeveer zo groot als een hond, met groene schubben, kleine "
                              "vleugeltjes en een scheve staart.",
                              "Heeft een piepstemmetje en stottert als hij zenuwachtig is. Zegt "
                              "vaak: Eh... sorry!",
                              "Lief, bang en trouw. Wordt dapper als zijn vrienden in gevaar zijn.",
                              "Is uit het nest gevallen en groeide op tussen de schapen.",
                              "Wil leren vuur spuwen, maar is er doodsbang voor.",
                              "De schapen zijn zijn beste vrienden.",
                              "Als hij schrikt, komt er een rookwolkje uit zijn neus."}));
    EXPECT_EQ(lijst[4].velden[3],
              "Klein voor haar leeftijd, met twee staartjes, sproeten en altijd "
              "modderige knie\xC3\xABn. Draagt een gele regenjas.");
}

}  // namespace
