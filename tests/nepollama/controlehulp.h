#pragma once
// Wat de controles van een verzoek (controle.cpp, openaicontrole.cpp) delen: de sleutels van een
// JSON-object in hun volgorde, en een lijst als één tekst om in een afwijking te noemen.
#include <string>
#include <vector>

#include "gegevens/json.h"

namespace nepollama {

inline std::vector<std::string> sleutels(const gegevens::Json& j) {
    std::vector<std::string> uit;
    for (auto it = j.begin(); it != j.end(); ++it) uit.push_back(it.key());
    return uit;
}

inline std::string samen(const std::vector<std::string>& lijst) {
    std::string uit;
    for (const std::string& s : lijst) uit += (uit.empty() ? "" : ",") + s;
    return uit;
}

}  // namespace nepollama
