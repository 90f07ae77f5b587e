#pragma once
// De sleutel van een modelserver die er een vraagt (een API-sleutel): bewaard als beschermd blok
// in base64 (systeem/geheim.h), nooit in klare tekst, en alleen gelezen vlak voordat een verzoek
// weggaat. De sleutel komt nooit in het logboek en nooit op het scherm.
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"

namespace ollama {

// Een sleutel gaat als "Authorization: Bearer {sleutel}" mee; alleen zichtbare ASCII-tekens, zodat
// hij nooit iets anders aan het verzoek kan veranderen.
inline constexpr std::size_t MAX_SLEUTEL = 4096;
static_assert(MAX_SLEUTEL == 4096, "FOUT_SLEUTEL_VORM noemt de grootste lengte");

inline constexpr std::string_view FOUT_SLEUTEL_VORM =
    "Deze sleutel kan Inktvonk niet gebruiken: een sleutel bestaat alleen uit letters, cijfers en "
    "leestekens, zonder spaties, en is hoogstens 4096 tekens lang. Kopieer hem opnieuw uit de "
    "instellingen van de modelserver.";
inline constexpr std::string_view FOUT_SLEUTEL_BEWAREN =
    "De sleutel van de modelserver kon niet beschermd worden bewaard en is niet opgeslagen."
    "\r\n\r\n({})";
inline constexpr std::string_view FOUT_SLEUTEL_ONLEESBAAR =
    "De bewaarde sleutel van de modelserver is hier niet te lezen. Hij is waarschijnlijk door een "
    "andere gebruiker of op een andere computer bewaard. Vul de sleutel opnieuw in via Opties, "
    "Modelserver.";

// Witruimte eromheen valt weg (een geplakte sleutel heeft vaak een regeleinde); een lege sleutel
// geeft een lege tekst: geen sleutel.
Uitkomst<std::string> beschermSleutel(std::string_view sleutel);
// De sleutel uit zijn bewaarde vorm; een lege bewaarde vorm geeft een lege sleutel.
Uitkomst<std::string> leesSleutel(std::string_view bewaard);
bool isBruikbareSleutel(std::string_view sleutel);

}  // namespace ollama
