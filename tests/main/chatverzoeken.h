/*
 * Turns the requests recorded by the fake server into plain records a test can compare field by
 * field, and builds the scripted replies for the opposite direction.
 */
#pragma once
// Wat de nagebootste server per chatverzoek binnenkreeg: model, systeembericht, opdracht,
// num_predict en temperatuur, in volgorde.
#include <cstdint>
#include <string>
#include <vector>

#include "gegevens/json.h"
#include "nepollama/nepollama.h"

namespace testhulp {

struct Gevraagd {
    std::string model, systeem, gebruiker;
    std::int64_t numPredict = 0;
    double temperatuur = 0;
};

inline std::vector<Gevraagd> chatVerzoeken(const nepollama::NepOllama& server) {
    std::vector<Gevraagd> uit;
    for (const nepollama::Verzoek& v : server.verzoeken()) {
        // Other calls, such as asking for the models, are skipped, so the index in the result
        // counts chat requests alone.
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
    // The stop reason carries the cut-off: "length" means the token limit ended the reply.
    g.doneReason = afgekapt ? "length" : "stop";
    return g;
}

}  // namespace testhulp
