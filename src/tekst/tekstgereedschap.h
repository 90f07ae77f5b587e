#pragma once
// Kleine tekstbewerkingen die schrijven, nakijken, controleren, zoeken en stijl delen: inkorten,
// regels, alinea's, zinnen, een lange tekst in delen, gewone woorden, hele woorden en zoektreffers.
// Tekens zijn Unicode-tekens; witruimte is de Unicode-eigenschap White_Space.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tekst/regex.h"

namespace tekst {

// Witruimte samengevoegd tot één spatie en bijgesneden; langer dan n tekens: de eerste n
// tekens met "...".
std::string kort(std::string_view tekst, std::size_t n);
// Witruimte samengevoegd tot één spatie en bijgesneden.
std::string samengevoegdeWitruimte(std::string_view tekst);

// De volgende drie geven stukken van de meegegeven tekst zelf; die moet dus blijven bestaan.
std::vector<std::string_view> tekstRegels(std::string_view tekst);
std::vector<std::string_view> alineas(std::string_view tekst);
std::vector<std::string_view> zinnen(std::string_view tekst);
std::vector<std::string_view> tekstRegels(std::string&&) = delete;
std::vector<std::string_view> alineas(std::string&&) = delete;
std::vector<std::string_view> zinnen(std::string&&) = delete;

// Elk regeleinde (CR LF, losse LF) wordt CR LF, zoals een tekstvak en een tekstbestand het
// willen; een losse CR blijft staan.
std::string metCrLf(std::string_view tekst);

std::vector<std::string> verdeelInDelen(std::string_view tekst, std::size_t maxWoorden);

// Kleine letters voor het Latijnse, Griekse en Cyrillische schrift; andere tekens blijven gelijk.
std::string kleineLetters(std::string_view tekst);
// Letters en cijfers: ASCII, en vanaf U+00AA alles wat Unicode alfabetisch of numeriek noemt.
bool isLetterOfCijfer(char32_t c);

bool isGewoonWoord(std::string_view woord);
bool heelWoordKomtVoor(std::string_view tekst, std::string_view woord, bool zonderHoofdletters);

struct Zoektreffer {
    std::string titel, vindplaats, fragment, context, pad;
};
inline constexpr std::size_t MAX_TREFFERS_PER_TEKST = 5;
inline constexpr std::size_t MAX_TREFFERS = 500;
// Voegt de treffers van het patroon in tekst toe aan treffers; titel, vindplaats en pad komen
// uit herkomst.
void zoekTreffers(std::string_view tekst, const Regex& patroon, bool heleWoorden,
                  std::vector<Zoektreffer>& treffers, const Zoektreffer& herkomst = {});

}  // namespace tekst
