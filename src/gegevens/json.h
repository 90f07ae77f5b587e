#pragma once
// Het JSON-type van het programma: een object houdt de volgorde van zijn sleutels.
#include <nlohmann/json.hpp>

namespace gegevens {

using Json = nlohmann::ordered_json;

}  // namespace gegevens
