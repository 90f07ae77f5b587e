#pragma once
// De vier toegeeflijke lezers en de schrijvers van een JSON-object (verhaal, hoofdstuk,
// personage of instellingen). Een lezer faalt nooit; een onverwacht type geeft zijn terugval.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/json.h"

namespace gegevens {

std::string tekstVan(const Json& object, std::string_view sleutel);
std::optional<std::int64_t> getalVan(const Json& object, std::string_view sleutel);
std::optional<bool> waarheidVan(const Json& object, std::string_view sleutel);
std::vector<Json> lijstVan(const Json& object, std::string_view sleutel);
// Hoeveel waarden lijstVan zou geven, zonder ze te kopiëren: de hoofdstukken van een boek zijn
// megabytes, en het venster telt ze na elke handeling.
std::size_t lijstLengte(const Json& object, std::string_view sleutel);

// Een getal uit tekst: bijgesneden, een optioneel teken en alleen cijfers, passend in 64 bits.
std::optional<std::int64_t> leesGeheelGetal(std::string_view tekst);

void zetTekstWaarde(Json& object, std::string_view sleutel, std::string tekst);
// Getallen, waarheidswaarden en lijsten: vervangt op zijn plaats of voegt achteraan toe.
void zetWaarde(Json& object, std::string_view sleutel, Json waarde);

}  // namespace gegevens
