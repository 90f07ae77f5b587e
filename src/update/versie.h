#pragma once
// Versienummers van het programma en van installatieprogramma's: vier getallen, van links naar
// rechts vergeleken.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace update {

using Versie = std::array<std::uint32_t, 4>;

// "0.2.0.6" → 0, 2, 0, 6. Een stuk dat geen getal is telt als 0, ontbrekende stukken ook.
Versie leesVersie(std::string_view tekst);
// "{}.{}.{}.{}"
std::string versieTekst(const Versie& v);
// Uit de twee helften van de bestandsversie in de versiegegevens van een programma.
Versie versieUitHelften(std::uint32_t hoog, std::uint32_t laag);

}  // namespace update
