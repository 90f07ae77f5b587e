#pragma once
// Het modale venster "InktvonkVenster": een label, één element in het midden en een rij knoppen.
// Het dient als tekstvenster (lezen of bewerken) en als keuzelijst die met de pijltjes en Enter
// werkt. Het eigen venster is zolang uitgeschakeld.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "venster/scherm.h"

namespace dialogen {

inline constexpr wchar_t DIALOOG_KLASSE[] = L"InktvonkVenster";
inline constexpr int TEKST_ID = 100, LIJST_ID = 101;

// Maakt het middelste element in het dialoogvenster.
using MaakMidden = std::function<HWND(HWND dialoog)>;
// Leest het resultaat uit het middelste element voor het venster verdwijnt.
using LeesMidden = std::function<void(HWND midden)>;

// Geeft het id van de knop die het venster sloot; 2 bij Escape, het sluitvak, of als het
// venster niet gemaakt kon worden.
int toonVenster(HWND eigenaar, std::string_view titel, std::string_view label,
                const MaakMidden& maak, const std::vector<venster::Knop>& knoppen,
                const LeesMidden& lees);

venster::TekstvensterAntwoord toonTekst(HWND eigenaar, const venster::Tekstvenster& t);
// Een lijst met eigen knoppen; ook leeg gaat hij open.
venster::LijstvensterAntwoord toonLijst(HWND eigenaar, const venster::Lijstvenster& l);
// De lijst met OK en Annuleren; een lege lijst toont niets.
std::optional<int> kiesUitLijst(HWND eigenaar, std::string_view titel, std::string_view label,
                                const std::vector<std::string>& regels, int voorkeuze);

}  // namespace dialogen
