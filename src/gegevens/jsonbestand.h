#pragma once
// JSON-bestanden van het programma lezen en veilig schrijven. Lezen is toegeeflijk (ongeldige
// UTF-8 wordt U+FFFD, byte-order marks vooraan vallen weg); schrijven gaat via een tijdelijk
// bestand dat het doel in één stap vervangt, zodat er nooit een half bestand staat.
#include <cstdint>
#include <string>
#include <string_view>

#include "gegevens/json.h"
#include "systeem/uitkomst.h"

namespace gegevens {

// Grotere bestanden leest het programma niet: geen verhaal, instelling of bibliotheek is zo groot.
inline constexpr std::uint64_t MAX_JSON_BESTAND = 64ull * 1024 * 1024;
// Grenzen die al tijdens het lezen gelden, zodat een vijandig bestand nooit eerst helemaal in het
// geheugen komt. De eigen bestanden zijn hooguit vier lagen diep, een tekst is hooguit een boek.
inline constexpr std::size_t MAX_JSON_DIEPTE = 512;
inline constexpr std::size_t MAX_JSON_TEKST = 32ull << 20;
inline constexpr std::size_t MAX_JSON_WAARDEN = 2'000'000;

// Leest toegeeflijk (ongeldige UTF-8 wordt U+FFFD, BOMs vooraan vallen weg) en begrensd: naast
// de grenzen hierboven blijft de boom binnen een veelvoud van de grootte van de invoer.
Uitkomst<Json> leesJsonTekst(std::string_view bytes);
Uitkomst<Json> leesJsonBestand(const std::string& pad);

// De bytes van een bestand: BOM, twee spaties inspringing, CR LF, geen regeleinde aan het eind.
std::string jsonBestandsinhoud(const Json& waarde);
// Het tijdelijke bestand naast het doel: de extensie wordt "tijdelijk".
std::string tijdelijkPad(const std::string& pad);
Uitkomst<void> schrijfJsonBestand(const std::string& pad, const Json& waarde);

}  // namespace gegevens
