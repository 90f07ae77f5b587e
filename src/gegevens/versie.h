#pragma once
// Het versienummer van het programma, zoals het ook in de versiegegevens van Inktvonk.exe staat.
#include <string_view>

namespace gegevens {

std::string_view programmaVersie();

}  // namespace gegevens
