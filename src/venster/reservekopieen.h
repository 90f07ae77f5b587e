#pragma once
// De opdrachten voor reservekopieën: er nu een maken, er een terugzetten en de map tonen. De
// reservekopie die het programma zelf maakt en het automatisch opslaan staan in opslaan.h.
#include "venster/venster.h"

namespace venster {

void maakReservekopieNu(Venster& v);
void zetReservekopieTerug(Venster& v);
void openReservekopieMap(Venster& v);

}  // namespace venster
