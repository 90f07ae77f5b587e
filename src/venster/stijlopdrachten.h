#pragma once
// De opdrachten van het tabblad Schrijfstijl die met de eigen teksten van de schrijver werken:
// de opgeslagen stijl controleren (1408), de stijl uit teksten halen (1409) en een eigen tekst
// uit een bestand in het voorbeeldvak zetten (1410).
#include "venster/venster.h"

namespace venster {

void controleerSchrijfstijl(Venster& v);
void haalStijlUitTeksten(Venster& v);
void haalTekstUitBestand(Venster& v);

}  // namespace venster
