#pragma once
// Diensten van Windows voor het venster: het klembord, de standaard bestandsvensters en
// aankondigingen voor schermlezers via UI Automation.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "venster/scherm.h"

namespace win {

// Probeert het klembord vijf keer te openen; false als het niet lukt, zonder melding.
bool naarKlembord(HWND eigenaar, std::string_view tekst);
std::optional<std::string> kiesBestand(HWND eigenaar, const venster::BestandsKeuze& keuze);
// Laat een schermlezer de tekst uitspreken; zonder UI Automation gebeurt er niets.
void kondigAan(HWND venster, std::string_view tekst);

}  // namespace win
