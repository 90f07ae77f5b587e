#pragma once
// Woorden tellen: een woord is een zo lang mogelijke reeks tekens die geen Unicode-witruimte zijn.
#include <cstddef>
#include <string_view>

namespace tekst {

std::size_t telWoorden(std::string_view s);

}  // namespace tekst
