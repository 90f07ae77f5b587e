#pragma once
// De opdrachten van het tabblad Nakijken die geen verzoek aan het model doen: een eigen tekst
// laden, een voorstel aannemen of afwijzen, de laatste aanname ongedaan maken en het verbeterde
// verhaal opslaan.
#include "venster/venster.h"

namespace venster {

void laadEigenTekst(Venster& v);
void accepteerVoorstel(Venster& v);
void wijsVoorstelAf(Venster& v);
void maakLaatsteOngedaan(Venster& v);
void bewaarVerbeterdVerhaal(Venster& v);

}  // namespace venster
