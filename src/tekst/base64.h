#pragma once
// Base64 (RFC 4648, het gewone alfabet met opvulling): om bytes die geen tekst zijn, zoals een
// beschermde sleutel, in een JSON-bestand te bewaren.
#include <optional>
#include <string>
#include <string_view>

namespace tekst {

std::string naarBase64(std::string_view bytes);
// Geen waarde bij een teken buiten het alfabet, een verkeerde lengte of verkeerde opvulling.
// Witruimte telt niet mee: een waarde die iemand met de hand in het bestand afbrak, blijft
// leesbaar.
std::optional<std::string> vanBase64(std::string_view tekst);

}  // namespace tekst
