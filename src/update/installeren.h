#pragma once
// Het installatieprogramma van een update starten, pas nadat zijn handtekening vlak ervoor
// opnieuw is nagegaan.
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"

namespace update {

inline constexpr std::string_view INSTALLATIE_PARAMETERS =
    "/SILENT /SUPPRESSMSGBOXES /NORESTART /CLOSEAPPLICATIONS";
inline constexpr unsigned long GEEN_TOESTEMMING = 1223;  // ERROR_CANCELLED: de UAC-vraag geweigerd

// "je hebt geen toestemming gegeven" bij 1223, anders "foutcode {}".
std::string installatieFouttekst(unsigned long code);

// Start het programma met de ingebouwde sleutel; een fout is een korte Nederlandse tekst.
Uitkomst<void> startInstallatie(const std::string& pad);
// Hetzelfde met een eigen sleutel (128 hexadecimale cijfers).
Uitkomst<void> startInstallatie(const std::string& pad, std::string_view sleutelHex);

}  // namespace update
