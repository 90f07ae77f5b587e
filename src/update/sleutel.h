#pragma once
// De publieke sleutel waarmee installatieprogramma's ondertekend zijn, en het adres van de
// updatemap. Beide zijn bouwinstellingen; zonder een van de twee zoekt het programma niet.
#include <optional>
#include <string>
#include <string_view>

namespace update {

// 64 bytes: X en dan Y van een punt op P-256.
inline constexpr std::size_t SLEUTEL_LENGTE = 64;

// 128 hexadecimale cijfers (hoofd- of kleine letters) naar 64 bytes; anders niets.
std::optional<std::string> leesSleutel(std::string_view hex);

// De waarden waarmee deze versie gebouwd is (INKTVONK_UPDATE_FEED, INKTVONK_UPDATE_SLEUTEL).
std::string_view ingebouwdeFeed();
std::string_view ingebouwdeSleutel();

}  // namespace update
