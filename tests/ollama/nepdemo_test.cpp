// De demostand van de nagebootste server: elk soort vraag krijgt een antwoord in de indeling die
// de vraag vraagt, zodat het programma zonder Ollama te proberen is.
#include <gtest/gtest.h>

#include "gegevens/json.h"
#include "nepollama/demo.h"
#include "schrijver/systeemprompts.h"
#include "tekst/woorden.h"

namespace {

using gegevens::Json;

// Builds a chat request with one system and one user message. The json flag changes two things
// together: streaming goes off and the format field is added.
Json vraag(std::string_view systeem, std::string_view gebruiker, bool json = false) {
    Json v{{"model", "demo:nepmodel"},
           {"stream", !json},
           {"keep_alive", "30m"},
           {"messages", Json::array({Json{{"role", "system"}, {"content", systeem}},
                                     Json{{"role", "user"}, {"content", gebruiker}}})}};
    if (json) v["format"] = "json";
    return v;
}

// Converts to a signed number, so that comparisons with plain int values do not mix signed and
// unsigned.
int woorden(const std::string& s) {
    return static_cast<int>(tekst::telWoorden(s));
}

// Gives the text between a heading and the next line that starts with ===, or an empty string if
// the heading is missing. In "===TEKST===\nabc\n===PLAN===" the heading is 11 characters long, the
// text starts at 12 and the next heading is found at 15, so 15 - 0 - 11 - 1 = 3 characters remain:
// abc.
std::string sectie(const std::string& s, const std::string& kop) {
    auto p = s.find(kop + "\n");
    if (p == std::string::npos) return {};
    auto eind = s.find("\n===", p + kop.size() + 1);
    // For the last section there is no next heading; npos is then passed on as the length, which
    // makes substr run to the end of the answer.
    return s.substr(p + kop.size() + 1,
                    eind == std::string::npos ? eind : eind - p - kop.size() - 1);
}

// The common start of the story requests. It uses \r\n, while the checks on the answers look for a
// bare \n. The first character's name returns in a check below, to show that the answer uses the
// request.
const std::string OPZET =
    "VERHAALOPZET\r\nSoort verhaal: een kort verhaal\r\n\r\nBESCHRIJVING VAN DE SCHRIJVER\r\n"
    "Een vuurtoren op Terschelling.\r\n\r\nPERSONAGES\r\n- Wietske\r\n  Leeftijd: 12\r\n- "
    "Bram\r\n\r\n";

TEST(NepDemo, HoofdstukInDeGevraagdeIndeling) {
    std::string a = nepollama::demoAntwoord(vraag(
        schrijver::SCHRIJVER_SYSTEEM,
        OPZET + "OPDRACHT\r\nSchrijf hoofdstuk 1 van 3.\r\nHet hoofdstuk moet ongeveer 400 woorden "
                "lang zijn.\r\n\r\nUITVOER-INDELING (houd je hier exact aan, zonder extra tekst "
                "ervoor of erna):\r\nHOOFDSTUKTITEL: een korte titel van dit hoofdstuk\r\n"
                "VERHAALTITEL: een titel voor het hele verhaal\r\n===TEKST===\r\n...\r\n"
                "===SAMENVATTING===\r\n...\r\n===FEITEN===\r\n...\r\n===PLAN===\r\neen korte regel "
                "per hoofdstuk voor alle 3 hoofdstukken, in de vorm: Hoofdstuk 1: wat er gebeurt"));
    EXPECT_TRUE(a.starts_with("HOOFDSTUKTITEL: ")) << a;
    EXPECT_NE(a.find("\nVERHAALTITEL: "), std::string::npos);
    std::string tekst = sectie(a, "===TEKST===");
    // The length is taken from the request, with a margin of 40 words: 360 to 440 is accepted.
    EXPECT_NEAR(woorden(tekst), 400, 40);
    EXPECT_NE(tekst.find("Wietske"), std::string::npos);
    EXPECT_FALSE(sectie(a, "===SAMENVATTING===").empty());
    EXPECT_TRUE(sectie(a, "===FEITEN===").starts_with("- "));
    std::string plan = sectie(a, "===PLAN===");
    // Three chapters give three lines with two line breaks between them, so the plan may not end
    // with a line break of its own.
    EXPECT_EQ(std::count(plan.begin(), plan.end(), '\n'), 2) << plan;
    EXPECT_TRUE(plan.starts_with("Hoofdstuk 1: "));
}

TEST(NepDemo, PlanVervolgEnSamenvatting) {
    // Here the plan is the whole answer and no section headings are requested. Five chapters
    // therefore give four line breaks, and the answer has to begin directly with the first
    // chapter.
    std::string plan = nepollama::demoAntwoord(vraag(
        schrijver::SCHRIJVER_SYSTEEM,
        OPZET + "OPDRACHT\r\nMaak een hoofdstukplan voor het hele verhaal: 5 hoofdstukken van "
                "ongeveer 900 woorden.\r\n\r\nUITVOER-INDELING (...):\r\nEen regel per hoofdstuk, "
                "voor alle 5 hoofdstukken, in de vorm: Hoofdstuk 1: titel - wat er gebeurt"));
    EXPECT_EQ(std::count(plan.begin(), plan.end(), '\n'), 4) << plan;
    EXPECT_TRUE(plan.starts_with("Hoofdstuk 1: "));

    std::string vervolg = nepollama::demoAntwoord(
        vraag(schrijver::SCHRIJVER_SYSTEEM,
              OPZET + "OPDRACHT\r\nSchrijf verder waar je gebleven was in hoofdstuk 1 van 3.\r\n"
                      "Schrijf ongeveer 300 woorden. Er ontbreken nog ongeveer 300 woorden.\r\n"));
    EXPECT_NEAR(woorden(vervolg), 300, 40);
    // A continuation is pasted behind existing text, so no marker line may appear in it.
    EXPECT_EQ(vervolg.find("==="), std::string::npos);

    // The user message names no sections this time, yet the answer must contain both the summary
    // and the facts.
    std::string samenvatting =
        nepollama::demoAntwoord(vraag(schrijver::REDACTEUR_SYSTEEM,
                                      "Hieronder staat hoofdstuk 1 van een verhaal.\r\n<<<\r\n"
                                      "Tekst.\r\n>>>\r\n\r\nOPDRACHT\r\nVat dit hoofdstuk samen"));
    EXPECT_FALSE(sectie(samenvatting, "===SAMENVATTING===").empty());
    EXPECT_FALSE(sectie(samenvatting, "===FEITEN===").empty());
}

// Een JSON-vraag: het antwoord heeft de vorm die het systeembericht voorschrijft.
TEST(NepDemo, JsonInDeVoorgeschrevenVorm) {
    const std::string nakijken =
        "Je bent een redacteur.\n\nAntwoord ALLEEN met JSON, zonder tekst ervoor of erna, in "
        "precies deze vorm:\n{\"samenvatting\":\"kort\",\"fouten\":[{\"soort\":\"spelling\","
        "\"origineel\":\"letterlijk\",\"voorstel\":\"verbeterd\",\"uitleg\":\"reden\"}],"
        "\"show\":[{\"origineel\":\"letterlijk\",\"voorstel\":\"kort\",\"uitleg\":\"reden\"}]}\n"
        "Zijn er geen fouten, gebruik dan een lege lijst.";
    // Everything the answer quotes as origineel must occur literally in this text, which is why it
    // is kept apart and searched again below.
    const std::string deel =
        "Gisteren liep ik naar de winkel. Hij word altijd boos als het regent, zei mijn buurman.";
    // Parsing throws on any text before or after the JSON, so this line also checks that the
    // answer consists of JSON alone.
    Json a = Json::parse(nepollama::demoAntwoord(vraag(
        nakijken, "TEKSTDEEL 1 VAN 1\n<<<\n" + deel + "\n>>>\nKijk dit tekstdeel na.", true)));
    EXPECT_TRUE(a["samenvatting"].is_string());
    ASSERT_TRUE(a["fouten"].is_array());
    // The list may be empty, as the system message allows. Each error that is reported must quote
    // the text literally and suggest something different from the quote.
    for (const Json& f : a["fouten"]) {
        EXPECT_NE(deel.find(f["origineel"].get<std::string>()), std::string::npos) << f;
        EXPECT_NE(f["origineel"], f["voorstel"]);
    }
    for (const Json& s : a["show"])
        EXPECT_NE(deel.find(s["origineel"].get<std::string>()), std::string::npos) << s;

    const std::string volgorde =
        "Zet de nummers op volgorde. Antwoord ALLEEN met JSON, in precies deze vorm:\n"
        "{\"volgorde\":[3,1,2],\"problemen\":[{\"soort\":\"fout of onzeker\",\"tekst\":\"uitleg\","
        "\"nummers\":[4,2]}]}\nZijn er geen problemen, gebruik dan een lege lijst.";
    // There are three events, while the example in the system message shows the order 3, 1, 2 and
    // mentions number 4. An answer that copied the example would therefore fail: the order must be
    // 1, 2, 3 and the numbers must stay within 1 to 3.
    Json b = Json::parse(nepollama::demoAntwoord(
        vraag(volgorde, "GEBEURTENISSEN\n1. [a] x\n2. [a] y\n3. [b] z\nZet de nummers.", true)));
    EXPECT_EQ(b["volgorde"], Json::array({1, 2, 3}));
    for (const Json& p : b["problemen"]) {
        EXPECT_TRUE(p["tekst"].is_string());
        for (const Json& n : p["nummers"]) EXPECT_TRUE(n >= 1 && n <= 3) << n;
    }

    Json c = Json::parse(nepollama::demoAntwoord(
        vraag("Maak de analyse in precies deze vorm:\n{\"samenvatting\":\"\",\"sterk\":[\"punt\"],"
              "\"ideeen\":[{\"titel\":\"\",\"uitleg\":\"\"}],\"begin\":\"\"}",
              "HET VERHAAL\n<<<\nEr was eens.\n>>>\n", true)));
    // Exactly the four fields of the example, with nothing added or left out.
    EXPECT_EQ(c.size(), 4u);
    EXPECT_FALSE(c["sterk"].empty());
    // Indexing an empty array in a Json that is not const adds a null element, so a missing idea
    // shows up as a failed check.
    EXPECT_TRUE(c["ideeen"][0]["titel"].is_string());
    // The example has an empty string for this field, but the answer must fill it with real text
    // of more than 50 words.
    EXPECT_GT(woorden(c["begin"].get<std::string>()), 50);
}

}  // namespace
