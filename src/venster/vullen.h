#pragma once
// Het verhaal naar het venster: na openen, een nieuw verhaal en terugzetten krijgen alle
// tabbladen wat er in het verhaal staat.
#include "gegevens/verhaal.h"
#include "venster/venster.h"

namespace venster {

// Vervangt het open verhaal door een ander en begint met een schone staat van het venster.
void vervangVerhaal(Venster& v, gegevens::Verhaal nieuw);
// Vult alle tabbladen uit het verhaal. Daarna neemt het verhaal over wat de velden tonen (een
// getal binnen zijn grenzen, een bekende soort, CR LF), zoals een kopie van het scherm zou doen.
void vulVensterUitVerhaal(Venster& v);

}  // namespace venster
