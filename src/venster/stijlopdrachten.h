#pragma once
// De opdrachten van het tabblad Schrijfstijl die met de eigen teksten van de schrijver werken:
// de opgeslagen stijl controleren (StijlControleren), de stijl uit teksten halen (StijlUitTeksten)
// en een eigen tekst uit een bestand in het voorbeeldvak zetten (StijlTekstUitBestand).
#include "venster/venster.h"

namespace venster {

void controleerSchrijfstijl(Venster& v);
void haalStijlUitTeksten(Venster& v);
void haalTekstUitBestand(Venster& v);

}  // namespace venster
