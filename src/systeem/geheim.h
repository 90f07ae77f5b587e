#pragma once
// Een geheim (zoals de sleutel van een modelserver) zo bewaren dat alleen deze gebruiker op deze
// computer het terug kan lezen. Windows gebruikt zijn gegevensbescherming (CryptProtectData, per
// gebruiker). De eigen bouw is er alleen voor de tests, maar wel echt: AES-256-GCM met een eigen
// sleutel van 32 willekeurige bytes in een bestand dat alleen de gebruiker mag lezen (0600), in
// sleutelMap. Het beschermde blok is bytes, geen tekst; nooit het geheim zelf.
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"

namespace systeem {

// Het bestand met de eigen sleutel van de eigen bouw, in sleutelMap (Windows gebruikt het niet).
inline constexpr std::string_view GEHEIMSLEUTEL_BESTAND = "geheimsleutel.bin";

Uitkomst<std::string> beschermGeheim(std::string_view geheim, const std::string& sleutelMap);
// Faalt bij een blok van een andere gebruiker of computer, of een blok dat veranderd is.
Uitkomst<std::string> ontsleutelGeheim(std::string_view blok, const std::string& sleutelMap);

}  // namespace systeem
