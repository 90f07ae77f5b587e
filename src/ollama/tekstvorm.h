#pragma once
// Kleine vormen voor de zinnen van de modelclient: een waarde in een vaste tekst, en een aantal
// bytes zoals een schrijver het leest ("3,3 GB", "815 MB"; decimale eenheden, zoals Ollama ze
// noemt, met een komma).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ollama {

// Vult "{}" in een vaste tekst.
std::string metWaarde(std::string_view sjabloon, std::string_view waarde);
// Vult de "{}" van een vaste tekst in volgorde, in één doorgang: een waarde die zelf "{}" bevat,
// wordt niet nog eens gevuld.
std::string metWaarden(std::string_view sjabloon, std::initializer_list<std::string_view> waarden);

enum class Eenheid { MB, GB };
// GB vanaf 1 GB, anders MB.
Eenheid eenheidVoor(std::uint64_t bytes);
// Het getal zonder eenheid: hele MB, of GB met één decimaal (",0" valt weg).
std::string getalIn(std::uint64_t bytes, Eenheid eenheid);
std::string_view naamVan(Eenheid eenheid);
// "3,3 GB", "815 MB".
std::string grootteTekst(std::uint64_t bytes);

}  // namespace ollama
