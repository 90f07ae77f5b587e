#pragma once
// De tik van timer 1: voortgang tonen zolang het model schrijft, een klaar antwoord lezen en het
// volgende verzoek van de keten starten (een volgend deel, de samenvatting), of een fout en de
// tijdslimiet afhandelen.
#include <cstdint>

#include "venster/venster.h"
#include "venster/werk/taakprotocol.h"
#include "venster/werk/taken.h"

namespace venster {

void hoofdstukTick(Venster& v, const TikBlik& blik);
// Het model wordt nog gestart: de statusregel (niet als het al geladen wordt: die melding staat er
// dan) en zo nu en dan een aankondiging.
void toonModelStart(Venster& v, SchrijfTaak& t, std::int64_t seconden, bool laden);

}  // namespace venster
