#pragma once
// Woorden tellen en afknippen: een woord is een zo lang mogelijke reeks tekens die geen
// Unicode-witruimte zijn.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tekst {

std::size_t telWoorden(std::string_view s);
// De woorden zelf, als stukken van s (die moet dus blijven bestaan).
std::vector<std::string_view> woordenVan(std::string_view s);
std::vector<std::string_view> woordenVan(std::string&&) = delete;
// De tekst tot en met het n-de woord; met hoogstens n woorden de hele tekst, ongewijzigd.
std::string eersteWoorden(std::string_view s, std::size_t n);
// De tekst vanaf het n-de woord van achteren tot het eind, bijgesneden.
std::string laatsteWoorden(std::string_view s, std::size_t n);

}  // namespace tekst
