#pragma once
// Het logboek: één regel per gebeurtenis met een lokale tijd, in "inktvonk-log.txt" in de
// datamap. Boven 400000 bytes schuift het bestand opzij naar "inktvonk-log.txt.oud".
// Schrijven mislukt nooit hoorbaar en mag vanuit elke draad.
#include <cstdint>
#include <string>
#include <string_view>

#include "systeem/systeem.h"

namespace gegevens {

inline constexpr std::uint64_t LOGBOEK_GRENS = 400000;

std::string logboekPad();
std::string oudLogboekPad();
// "JJJJ-MM-DD UU:MM:SS bericht\r\n", met elke CR en LF in het bericht vervangen door een spatie.
std::string logboekRegel(const systeem::Tijdstip& moment, std::string_view bericht);
void schrijfLog(std::string_view bericht);

}  // namespace gegevens
