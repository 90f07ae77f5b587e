#pragma once
// Gedeeld door de zelftests met het taalmodel, binnen het testproces en onder Wine: wat de
// nagebootste server per chatverzoek binnenkreeg, en de gevallen van "--proef-delen" met hun
// antwoorden en de verzoeken die daarbij horen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gegevens/json.h"
#include "nepollama/nepollama.h"
#include "schrijver/systeemprompts.h"

namespace testhulp {

struct Gevraagd {
    std::string model, systeem, gebruiker;
    std::int64_t numPredict = 0;
    double temperatuur = 0;
};

inline std::vector<Gevraagd> chatVerzoeken(const nepollama::NepOllama& server) {
    std::vector<Gevraagd> uit;
    for (const nepollama::Verzoek& v : server.verzoeken()) {
        if (v.pad != "/api/chat") continue;
        auto j = gegevens::Json::parse(v.lichaam);
        uit.push_back({j["model"], j["messages"][0]["content"], j["messages"][1]["content"],
                       j["options"]["num_predict"], j["options"]["temperature"]});
    }
    return uit;
}

inline nepollama::Gedrag antwoordMet(std::string tekst, bool afgekapt = false) {
    nepollama::Gedrag g;
    g.tekst = std::move(tekst);
    g.doneReason = afgekapt ? "length" : "stop";
    return g;
}

inline std::string zeeWoorden(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i ? " zee" : "zee";
    return s;
}

struct DelenGeval {
    const char* naam;
    std::string doel;                          // zoals op de opdrachtregel
    std::vector<nepollama::Gedrag> hoofdstuk;  // eerste deel en vervolgdelen
    std::vector<std::int64_t> grenzen;         // num_predict van elk deel
};

inline std::vector<DelenGeval> delenGevallen() {
    const std::string eerste =
        "HOOFDSTUKTITEL: Licht\n===TEKST===\n" + zeeWoorden(300) + "\n===SAMENVATTING===\nBegin.";
    return {
        {"600: niet in delen, afgekapt, hoogstens 2 delen",
         "600",
         {antwoordMet(eerste, true), antwoordMet(zeeWoorden(200), true)},
         {3250, 1750}},
        {"1800: hoogstens 4 delen",
         "1800",
         {antwoordMet(eerste, true), antwoordMet(zeeWoorden(300), true),
          antwoordMet(zeeWoorden(300), true), antwoordMet(zeeWoorden(300), true)},
         {3250, 3250, 3250, 3250}},
        {"kort tweede deel stopt (geen getal: 1800)",
         "geen getal",
         {antwoordMet(eerste), antwoordMet(zeeWoorden(59))},
         {3250, 3250}},
    };
}

// Plan, de delen en de samenvatting; komt er toch een deel te veel, dan krijgt dat de
// samenvatting en klopt het aantal verzoeken niet meer.
inline void zetDelenAntwoorden(nepollama::NepOllama& server, const DelenGeval& g) {
    server.wis();
    server.voegToe(antwoordMet("**Hoofdstuk 1: Storm**\n- Hoofdstuk 2: Meisje"));
    for (const nepollama::Gedrag& h : g.hoofdstuk) server.voegToe(h);
    server.voegToe(antwoordMet("===SAMENVATTING===\nSamen.\n===FEITEN===\n- Feit"));
}

inline void controleerDelen(const nepollama::NepOllama& server, const DelenGeval& g,
                            const std::string& rapport) {
    EXPECT_NE(rapport.find("Model: gemma3:4b. Boek gezien: true\r\nPLAN ("), std::string::npos);
    EXPECT_NE(rapport.find("Hoofdstuk 1: Storm\r\nHoofdstuk 2: Meisje\r\n\r\nDeel 1: 300 woorden"),
              std::string::npos);
    EXPECT_NE(rapport.find(" in " + std::to_string(g.grenzen.size()) +
                           " delen.\r\nSAMENVATTING: Samen.\r\nFEITEN: - Feit\r\n"),
              std::string::npos)
        << rapport;
    auto v = chatVerzoeken(server);
    ASSERT_EQ(v.size(), g.grenzen.size() + 2) << rapport;
    EXPECT_EQ(v[0].systeem, schrijver::SCHRIJVER_SYSTEEM);
    EXPECT_EQ(v[0].numPredict, 900);
    EXPECT_EQ(v[0].temperatuur, 0.7);
    for (std::size_t i = 0; i < g.grenzen.size(); ++i) {
        EXPECT_EQ(v[i + 1].systeem, schrijver::SCHRIJVER_SYSTEEM) << i;
        EXPECT_EQ(v[i + 1].numPredict, g.grenzen[i]) << i;
        EXPECT_EQ(v[i + 1].temperatuur, 0.8) << i;
    }
    EXPECT_EQ(v.back().systeem, schrijver::REDACTEUR_SYSTEEM);
    EXPECT_EQ(v.back().numPredict, 900);
    EXPECT_EQ(v.back().temperatuur, 0.3);
}

}  // namespace testhulp
