#pragma once
// Welke onderdelen van het updatearchief een installatieprogramma kunnen zijn, en onder welke
// naam ze in de werkmap mogen komen. Een naam uit het archief is invoer van buiten: hij mag
// nooit buiten de werkmap wijzen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace update {

// Een kandidaat wordt in zijn geheel in het geheugen uitgepakt; groter slaan we over.
inline constexpr std::uint64_t MAX_KANDIDAAT = 512ull << 20;
// Een handtekening: r en s van ECDSA P-256, elk 32 bytes.
inline constexpr std::size_t HANDTEKENING_LENGTE = 64;
inline constexpr std::string_view HANDTEKENING_EXTENSIE = ".sig";

// Het deel van de naam na de laatste "/" of "\".
std::string bestandsnaamUitItem(std::string_view itemnaam);
// Geen lege naam, geen "." of "..", geen ":" en geen stuurteken.
bool isVeiligeNaam(std::string_view naam);
// Klein geschreven: begint met "inktvonk", bevat "installatie" en eindigt op ".exe".
bool isKandidaat(std::string_view naam);
// Het pad in de werkmap waar de naam heen gaat, of niets als het er niet zeker in ligt.
std::optional<std::string> padInWerkmap(const std::string& werkmap, std::string_view naam);

}  // namespace update
