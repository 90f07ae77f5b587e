#include "zoeken/zoeken.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <random>

#include "gegevens/json.h"
#include "gegevens/jsonbestand.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace {

using gegevens::Json;
using Plekken = std::vector<std::pair<std::string, std::string>>;  // titel, vindplaats

class Zoeken : public testing::Test {
  protected:
    testhulp::TestMap map;

    std::string bewaar(std::string_view naam, const Json& verhaal) {
        std::string pad = map / naam;
        EXPECT_TRUE(gegevens::schrijfJsonBestand(pad, verhaal));
        return pad;
    }
    zoeken::Zoekuitslag zoek(std::string_view tekst, bool heleWoorden = false) {
        return zoeken::zoekInVerhalen(map.pad(), tekst, heleWoorden);
    }
    static Plekken plekken(const zoeken::Zoekuitslag& u) {
        Plekken p;
        for (const auto& t : u.treffers) p.emplace_back(t.titel, t.vindplaats);
        return p;
    }
};

// Een verhaal met "Anna" in elk veld dat doorzocht wordt, in een andere volgorde dan die van
// het zoeken, met een hoofdstuk met en een zonder titel.
Json annaVerhaal() {
    return Json::parse(R"({
        "Hoofdstukken": [
            {"Nr": 3, "Titel": "De brug", "Samenvatting": "Anna loopt.", "Tekst": "Anna rent."},
            {"Nr": "4", "Titel": "  ", "Samenvatting": "anna", "Tekst": "ANNA"},
            "geen object",
            {"Nr": 5, "Titel": "Anna komt", "Tekst": "niets"}
        ],
        "Personages": [{"Naam": " Anna ", "Rol": "heldin", "Wensen": "Anna wil weg"}, 7],
        "NakijkTekst": "Anna", "Concept": "Anna", "Plan": "Anna", "Verhaalgegevens": "Anna",
        "Aantekeningen": "Anna", "Beschrijving": "Over Anna", "Titel": " De reis van Anna ",
        "Onbekend": "Anna"
    })");
}

TEST_F(Zoeken, VeldenInVasteVolgordeMetHunVindplaats) {
    std::string pad = bewaar("Reis.verhaal", annaVerhaal());
    auto u = zoek("  anna\t");
    EXPECT_EQ(u.verhalen, 1u);
    const std::string t = "De reis van Anna";
    EXPECT_EQ(plekken(u), (Plekken{{t, "de titel"},
                                   {t, "de beschrijving"},
                                   {t, "de aantekeningen"},
                                   {t, "wat er al vaststaat"},
                                   {t, "het hoofdstukplan"},
                                   {t, "het concept"},
                                   {t, "de tekst bij Nakijken"},
                                   {t, "personage Anna, Naam"},
                                   {t, "personage Anna, Wensen en angsten"},
                                   {t, "samenvatting van hoofdstuk 3 (De brug)"},
                                   {t, "tekst van hoofdstuk 3 (De brug)"},
                                   {t, "samenvatting van hoofdstuk 4"},
                                   {t, "tekst van hoofdstuk 4"},
                                   {t, "titel van hoofdstuk 5"}}));
    EXPECT_EQ(u.treffers[0].pad, pad);
    EXPECT_EQ(u.treffers[10].fragment, "Anna rent.");
    EXPECT_EQ(u.treffers[10].context, "Anna rent.");
}

TEST_F(Zoeken, WelkeBestandenEnInWelkeVolgorde) {
    bewaar("b.verhaal", Json{{"Titel", "Bee"}, {"Beschrijving", "zee"}});
    bewaar("Zonder titel.verhaal", Json{{"Titel", " "}, {"Concept", "zee"}});
    bewaar("a.verhaal", Json{{"Titel", "Aa"}, {"Concept", "zee"}});
    bewaar("Test.VERHAAL", Json{{"Titel", "Hoofdletters"}, {"Concept", "zee"}});
    bewaar("c.verhaal.bak", Json{{"Concept", "zee"}});
    (void)systeem::maakMappen(map / "Reservekopieen");
    bewaar("Reservekopieen/a__20261212-140509__opgeslagen.verhaal", Json{{"Concept", "zee"}});
    (void)systeem::maakMappen(map / "map.verhaal");

    auto u = zoek("zee");
    EXPECT_EQ(u.verhalen, 3u);
    EXPECT_EQ(plekken(u), (Plekken{{"Aa", "het concept"},
                                   {"Bee", "de beschrijving"},
                                   {"Zonder titel", "het concept"}}));
    // Gesorteerd op de naam in kleine letters: "a" < "b" < "zonder titel".
    EXPECT_EQ(zoeken::verhaalbestanden(map.pad()),
              (std::vector<std::string>{map / "a.verhaal", map / "b.verhaal",
                                        map / "Zonder titel.verhaal"}));
    EXPECT_EQ(zoeken::zoekInVerhalen(map / "bestaat niet", "zee", false).verhalen, 0u);
}

TEST_F(Zoeken, HoofdlettersLetterlijkEnHeleWoorden) {
    bewaar("a.verhaal", Json{{"Titel", "Ëlla en Ann"},
                             {"Beschrijving", "Wie (?) daar? Anna, ANNA."},
                             {"Aantekeningen", "Waar? Hier."},
                             {"Plan", "axb en a.b"}});
    struct Geval {
        const char* naam;
        std::string zoektekst;
        bool heleWoorden;
        std::vector<std::string> vindplaatsen;
    };
    const Geval gevallen[] = {
        {"letters met een teken: Ë vindt ë", "ëLLA", false, {"de titel"}},
        {"hoofdletters tellen niet", "anna", false, {"de beschrijving", "de beschrijving"}},
        {"Ann vindt Anna", "Ann", false, {"de titel", "de beschrijving", "de beschrijving"}},
        {"Ann heel vindt Anna niet", "Ann", true, {"de titel"}},
        {"(?) letterlijk", "(?)", false, {"de beschrijving"}},
        {"punt letterlijk", "a.b", false, {"het hoofdstukplan"}},
        {"niets", "daar?!", false, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::vector<std::string> gevonden;
        for (const auto& t : zoek(g.zoektekst, g.heleWoorden).treffers)
            gevonden.push_back(t.vindplaats);
        EXPECT_EQ(gevonden, g.vindplaatsen);
    }
}

// Verhalen waarin een treffer niet letterlijk in de bytes staat: ontsnapte tekens, een getal dat
// anders gelezen wordt dan het er staat, en een zoektekst met een regeleinde of aanhalingsteken.
TEST_F(Zoeken, TreffersDieNietLetterlijkInHetBestandStaan) {
    testhulp::schrijfBestand(map / "a.verhaal",
                             R"({"Titel": "A", "Concept": "\u00cblla \u0041nna"})");
    testhulp::schrijfBestand(map / "b.verhaal", R"({"Titel": 1e3, "Plan": 0.50})");
    testhulp::schrijfBestand(
        map / "c.verhaal", R"({"Titel": "C", "Concept": "zei \"ja\"\r\nen ging", "Plan": "a\/b"})");
    struct Geval {
        const char* zoektekst;
        Plekken plekken;
    };
    const Geval gevallen[] = {
        {"ëlla", {{"A", "het concept"}}},      {"anna", {{"A", "het concept"}}},
        {"1000.0", {{"1000.0", "de titel"}}},  {"0.5", {{"1000.0", "het hoofdstukplan"}}},
        {"\"ja\"", {{"C", "het concept"}}},    {"ja\"\r\nen", {{"C", "het concept"}}},
        {"a/b", {{"C", "het hoofdstukplan"}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.zoektekst);
        EXPECT_EQ(plekken(zoek(g.zoektekst)), g.plekken);
    }
}

TEST_F(Zoeken, GrenzenPerTekstEnInTotaal) {
    // Zes treffers, ver genoeg uit elkaar om elk een eigen fragment te hebben.
    std::string zes;
    for (int i = 1; i <= 6; ++i) zes += "zee" + std::to_string(i) + " " + std::string(200, '-');
    bewaar("a.verhaal", Json{{"Titel", "A"},
                             {"Hoofdstukken", Json::array({{{"Nr", 1}, {"Tekst", zes}}})},
                             {"Concept", "zee"}});
    auto u = zoek("zee");
    ASSERT_EQ(u.treffers.size(), 6u);  // vijf uit het hoofdstuk, één uit het concept
    EXPECT_EQ(u.treffers[0].vindplaats, "het concept");
    EXPECT_EQ(u.treffers[5].vindplaats, "tekst van hoofdstuk 1");
    // Het vijfde uit het hoofdstuk is zee5; zee6 valt buiten de grens per tekst.
    EXPECT_NE(u.treffers[5].fragment.find("zee5 "), std::string::npos) << u.treffers[5].fragment;
    for (const auto& t : u.treffers)
        EXPECT_EQ(t.fragment.find("zee6"), std::string::npos) << t.fragment;

    // 120 verhalen met elk 5 treffers: de lijst stopt bij 500, het aantal verhalen niet.
    for (int i = 0; i < 120; ++i)
        bewaar("v" + std::to_string(1000 + i) + ".verhaal",
               Json{{"Concept", "zee zee zee zee zee zee"}});
    u = zoek("zee");
    EXPECT_EQ(u.verhalen, 121u);
    EXPECT_EQ(u.treffers.size(), 500u);
}

TEST_F(Zoeken, VijandigeBestandenWordenStilOvergeslagen) {
    testhulp::schrijfBestand(map / "1 geen json.verhaal", "Anna {");
    testhulp::schrijfBestand(map / "2 lijst.verhaal", R"(["Anna"])");
    testhulp::schrijfBestand(map / "3 diep.verhaal",
                             std::string(100000, '[') + "\"Anna\"" + std::string(100000, ']'));
    testhulp::schrijfBestand(map / "4 leeg.verhaal", "");
    testhulp::schrijfBestand(map / "5 kapot.verhaal",
                             std::string_view("\xFF\xFE\x00\x01\x02 {\"Concept\": \"Anna\"}", 25));
    // Groter dan een verhaal ooit is; een gat in het bestand, dus geen echte schijfruimte.
    testhulp::schrijfBestand(map / "6 enorm.verhaal", R"({"Concept": "Anna"})");
    std::filesystem::resize_file(map / "6 enorm.verhaal", gegevens::MAX_JSON_BESTAND + 1);
    ASSERT_EQ(::mkfifo((map / "7 pijp.verhaal").c_str(), 0600), 0);
    bewaar("8 goed.verhaal", Json{{"Titel", "Goed"}, {"Concept", "Anna"}});

    std::map<std::string, std::filesystem::file_time_type> tijden;
    for (const auto& e : std::filesystem::directory_iterator(map.pad()))
        tijden[e.path().filename()] = e.last_write_time();

    auto u = zoek("anna");
    EXPECT_EQ(u.verhalen, 8u);
    EXPECT_EQ(plekken(u), (Plekken{{"Goed", "het concept"}}));

    // Er is niets geschreven: dezelfde bestanden, niet aangeraakt.
    std::map<std::string, std::filesystem::file_time_type> na;
    for (const auto& e : std::filesystem::directory_iterator(map.pad()))
        na[e.path().filename()] = e.last_write_time();
    EXPECT_EQ(na, tijden);
}

// De voorkeuring op de bytes mag nooit een verhaal overslaan dat bij gewoon lezen een treffer
// geeft. Willekeurige verhalen vol getallen in elke schrijfwijze en teksten met cijfers en
// ontsnappingen, gezocht met getaltekens en woorden, tegen lezen en doorzoeken van elk bestand.
std::string willekeurigeWaarde(std::mt19937& r) {
    // Getallen in elke schrijfwijze, en teksten met cijfers, ontsnappingen, het kelvinteken, de
    // lange s, het ångströmteken en een Ë (deze tekens staan als UTF-8 in het bestand).
    const char* const waarden[] = {"12",
                                   "-0",
                                   "-5",
                                   "1.50",
                                   "2e3",
                                   "1E-2",
                                   "0.0",
                                   "7e+1",
                                   "100",
                                   "123456789012345678901234",
                                   "true",
                                   "false",
                                   "null",
                                   "\"12 en 3\"",
                                   "18446744073709551615",
                                   "\"1.50\"",
                                   "\"a\\u0031b\"",
                                   "\"x\\\"1e3\"",
                                   "\"2\\r\\n3\"",
                                   "\"e-mail\"",
                                   "\"Anna 1000.0\"",
                                   "\"\\\\1.5\"",
                                   "\"\u212Aas\"",
                                   "\"\u017Fok\"",
                                   "\"\u00CBlla 1\"",
                                   "\"\u212Bngst\""};
    return waarden[r() % std::size(waarden)];
}

std::string willekeurigVerhaal(std::mt19937& r) {
    const char* const velden[] = {"Titel", "Beschrijving", "Plan", "Concept", "NakijkTekst"};
    std::string s = "{";
    for (const char* veld : velden)
        if (r() % 3)
            s += std::string(s.size() > 1 ? ", " : "") + "\"" + veld +
                 "\": " + willekeurigeWaarde(r);
    if (r() % 2)
        s += std::string(s.size() > 1 ? ", " : "") +
             "\"Hoofdstukken\": [{\"Nr\": " + willekeurigeWaarde(r) +
             ", \"Tekst\": " + willekeurigeWaarde(r) + "}]";
    return s + "}";
}

// Zoals het zoeken zonder voorkeuring zou werken: elk bestand lezen en doorzoeken.
Plekken zonderVoorkeuring(const std::string& map, std::string_view zoektekst) {
    auto patroon = tekst::Regex::maak(tekst::letterlijk(tekst::bijgesneden(zoektekst)), true);
    std::vector<tekst::Zoektreffer> treffers;
    for (const std::string& pad : zoeken::verhaalbestanden(map)) {
        auto verhaal = gegevens::leesJsonBestand(pad);
        if (verhaal && verhaal->is_object())
            zoeken::zoekInVerhaal(*verhaal, pad, *patroon, false, treffers);
    }
    Plekken p;
    for (const auto& t : treffers) p.emplace_back(t.titel, t.vindplaats + " | " + t.fragment);
    return p;
}

TEST_F(Zoeken, VoorkeuringGeeftHetzelfdeAlsAllesLezen) {
    std::mt19937 r(15);
    for (int i = 0; i < 60; ++i)
        testhulp::schrijfBestand(map / ("v" + std::to_string(100 + i) + ".verhaal"),
                                 willekeurigVerhaal(r));
    const std::string tekens = "0123456789.eE+-";
    std::vector<std::string> zoekteksten = {
        "1000.0",    "0.5",        "0.01",  "-0",
        "1.5",       "e+",         "2e3",   "1.2345678901234568e+23",
        "Anna",      "true",       "kas",   "SOK",
        "\u00EBlla", "\u00C5NGST", "lla 1", "ngst"};
    for (int i = 0; i < 100; ++i) {
        std::string z;
        for (std::size_t n = 2 + r() % 3; n > 0; --n) z += tekens[r() % tekens.size()];
        zoekteksten.push_back(z);
    }
    for (const std::string& z : zoekteksten) {
        SCOPED_TRACE(z);
        Plekken gevonden;
        for (const auto& t : zoek(z).treffers)
            gevonden.emplace_back(t.titel, t.vindplaats + " | " + t.fragment);
        EXPECT_EQ(gevonden, zonderVoorkeuring(map.pad(), z));
    }
}

// Van een lange tekst wordt zonder hele woorden alleen het begin doorzocht als de eerste vijf
// treffers daar ruim in liggen. Willekeurige lange hoofdstukken, met de treffers vooraan, verspreid
// of vlak voor de grens, tegen het doorzoeken van de hele tekst.
TEST(ZoekenInLangeTekst, HetBeginGeeftDezelfdeTreffersAlsDeHeleTekst) {
    const char* const woorden[] = {"zee",    "ZEE",  "zeeën",    "één",       "\u2018de\u2019",
                                   "ideeën", "huis", "\r\n\r\n", "\u00CBlla", "x"};
    std::mt19937 r(8);
    for (int i = 0; i < 200; ++i) {
        // Soms eerst een lang stuk zonder treffer, zodat de vijfde rond de grens valt.
        std::string tekst(r() % 3 == 0 ? r() % 12000 : 0, 'a');
        const std::size_t dichtheid = 1 + r() % 400;
        while (tekst.size() < 10000 + r() % 40000) {
            tekst += ' ';
            tekst += r() % dichtheid == 0 ? woorden[r() % 3] : woorden[3 + r() % 7];
        }
        const Json verhaal = {{"Hoofdstukken", Json::array({{{"Nr", 1}, {"Tekst", tekst}}})}};
        for (const char* zoektekst : {"zee", "\u00EBlla", "a z"}) {
            SCOPED_TRACE(std::to_string(i) + " " + zoektekst);
            auto patroon = tekst::Regex::maak(tekst::letterlijk(zoektekst), true);
            std::vector<tekst::Zoektreffer> gevonden, verwacht;
            zoeken::zoekInVerhaal(verhaal, "a.verhaal", *patroon, false, gevonden);
            tekst::zoekTreffers(tekst::bijgesneden(tekst), *patroon, false, verwacht);
            ASSERT_EQ(gevonden.size(), verwacht.size());
            for (std::size_t k = 0; k < gevonden.size(); ++k) {
                EXPECT_EQ(gevonden[k].fragment, verwacht[k].fragment);
                EXPECT_EQ(gevonden[k].context, verwacht[k].context);
            }
        }
    }
}

TEST(VeldAlsTekst, SoortenWaarden) {
    const Json o = Json::parse(
        R"({"t": " \u00A0 tekst \n", "w": true, "o": false, "g": 3, "d": 2.5, "n": null,
            "l": ["x"], "obj": {"x": 1}})");
    const std::pair<const char*, const char*> gevallen[] = {
        {"t", "tekst"}, {"w", "True"}, {"o", "False"}, {"g", "3"},       {"d", "2.5"},
        {"n", ""},      {"l", ""},     {"obj", ""},    {"ontbreekt", ""}};
    for (const auto& [sleutel, tekst] : gevallen) {
        SCOPED_TRACE(sleutel);
        EXPECT_EQ(zoeken::veldAlsTekst(o, sleutel), tekst);
    }
    EXPECT_EQ(zoeken::veldAlsTekst(Json::array({1}), "t"), "");
}

// Wat de bibliotheek zelf van de bytes maakt, zoals leesJsonTekst ze voorbereidt, en alle velden
// van elke treffer: het zoeken moet daar byte voor byte mee overeenkomen.
std::vector<std::string> zoalsDeBibliotheek(const std::string& pad, std::string_view bytes,
                                            std::string_view zoektekst) {
    std::string geldig = tekst::maakGeldigUtf8(bytes);
    while (geldig.starts_with("\xEF\xBB\xBF")) geldig.erase(0, 3);
    const Json verhaal = Json::parse(geldig, nullptr, false);
    std::vector<tekst::Zoektreffer> treffers;
    auto patroon = tekst::Regex::maak(tekst::letterlijk(tekst::bijgesneden(zoektekst)), true);
    if (!verhaal.is_discarded() && verhaal.is_object())
        zoeken::zoekInVerhaal(verhaal, pad, *patroon, false, treffers);
    std::vector<std::string> uit;
    for (const auto& t : treffers)
        uit.push_back(t.titel + " | " + t.vindplaats + " | " + t.fragment + " | " + t.context +
                      " | " + t.pad);
    return uit;
}

// Verhalen waar een lezer die lange teksten in één keer overneemt zich kan vergissen: elke
// ontsnapping (ook in een sleutel), surrogaatparen, ontsnapte aanhalingstekens en schuine
// strepen vlak voor het eind van een tekst, sleutels die op de zoektekst lijken, een dubbele
// sleutel, en letters buiten ASCII die zonder hoofdletters gelijk zijn. Per geval het aantal
// treffers, zodat het geval ook echt iets vindt (of juist niet), en alle velden van de treffers
// tegen wat de bibliotheek leest.
TEST_F(Zoeken, OntsnappingenEnSleutelsZoalsDeBibliotheek) {
    struct Geval {
        const char* json;
        const char* zoektekst;
        std::size_t treffers;
    };
    const Geval gevallen[] = {
        {R"({"Titel": "\u00c9t\u00e9", "Concept": "Een zomer in \u00C9cole"})", "école", 1},
        {R"({"Titel": "\u00c9t\u00e9", "Concept": "Een zomer in \u00C9cole"})", "ÉTÉ", 1},
        {R"({"Titel": "Été", "Concept": "een ÉCOLE"})", "\u00e9cole", 1},
        {R"({"Titel": "S", "Concept": "Zon \ud83d\ude00 en zee"})", "\U0001F600 EN", 1},
        {R"({"Titel": "S", "Concept": "Zon \uD83D\uDE00\uD83D\uDE00 zee"})", "zee", 1},
        {R"({"Titel": "S", "Concept": "half \ud83d zee"})", "zee", 0},
        {R"({"Titel": "S", "Concept": "half \ude00 zee"})", "zee", 0},
        {R"({"Titel": "Q", "Concept": "Hij zei \"zee\" en \\\"ging\\\""})", "\"zee\"", 1},
        {R"({"Titel": "Q", "Concept": "Hij zei \"zee\" en \\\"ging\\\""})", "\\\"ging", 1},
        {R"({"Titel": "Q", "Plan": "pad C:\\", "Concept": "zee"})", "zee", 1},
        {R"({"Titel": "Q", "Plan": "pad C:\\", "Concept": "zee"})", "c:\\", 1},
        {R"({"Titel": "Q", "Plan": "\"", "Concept": "\"zee\\"})", "zee\\", 1},
        {R"({"Titel": "Q", "Concept": "a\/b\tc\r\nd"})", "a/b\tc", 1},
        {R"({"Titel": "K", "Zee": "zee", "Concept": "niets", "Hoofdstukken": [{"zee": 1}]})", "zee",
         0},
        {R"({"Titel": "K", "Con\u0063ept": "zee"})", "zee", 1},
        {R"({"Titel": "K", "Concept\u0000": "zee"})", "zee", 0},
        {R"({"Titel": "K", "Concept": "zee", "Concept": "land"})", "zee", 0},
        {R"({"Titel": "K", "Concept": "zee", "Concept": "land"})", "LAND", 1},
        {R"({"Titel": "K", "Concept": "z\u0065e"})", "zee", 1},
        {R"({"Titel": "Straße", "Concept": "GROẞE zee"})", "große", 1},
        {R"({"Titel": "Straße", "Concept": "GROẞE zee"})", "STRASSE", 0},
        {R"({"Titel": "Straße", "Concept": "de stra\u00dfe"})", "STRAẞE", 2},
        {"\xEF\xBB\xBF{\r\n  \"Titel\": \"B\",\r\n  \"Concept\": \"zee\"\r\n}\r\n", "ZEE", 1},
        {"{\"Titel\": \"U\", \"Concept\": \"kap\xFFot zee\"}", "zee", 1},
        {R"({"Titel": "N", "Hoofdstukken": [{"Nr": -0, "Tekst": "zee"}, {"Nr": 1.50,
             "Tekst": "zee"}, {"Nr": 12345678901234567890, "Tekst": "zee"}]})",
         "zee", 3},
        {R"({"Titel": "N", "Concept": "zee", "Plan": 01})", "zee", 0},
    };
    int nr = 0;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.json) + " / " + g.zoektekst);
        const std::string map = this->map / ("geval" + std::to_string(nr++));
        ASSERT_TRUE(systeem::maakMappen(map));
        const std::string pad = systeem::padSamen(map, "v.verhaal");
        testhulp::schrijfBestand(pad, g.json);
        const auto uitslag = zoeken::zoekInVerhalen(map, g.zoektekst, false);
        EXPECT_EQ(uitslag.treffers.size(), g.treffers);
        std::vector<std::string> gevonden;
        for (const auto& t : uitslag.treffers)
            gevonden.push_back(t.titel + " | " + t.vindplaats + " | " + t.fragment + " | " +
                               t.context + " | " + t.pad);
        EXPECT_EQ(gevonden, zoalsDeBibliotheek(pad, g.json, g.zoektekst));
    }
}

}  // namespace
