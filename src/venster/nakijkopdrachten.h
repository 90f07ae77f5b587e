#pragma once
// De opdrachten van het tabblad Nakijken die geen verzoek aan het model doen: een eigen tekst
// laden, een voorstel aannemen of afwijzen, de laatste aanname ongedaan maken, het verbeterde
// verhaal opslaan, een woord in de woordenlijst zetten en een woord laten spellen.
#include "venster/venster.h"

namespace venster {

void laadEigenTekst(Venster& v);
void accepteerVoorstel(Venster& v);
void wijsVoorstelAf(Venster& v);
void maakLaatsteOngedaan(Venster& v);
void bewaarVerbeterdVerhaal(Venster& v);
// Het woord van het gekozen voorstel van het woordenboek in de woordenlijst.
void voegWoordToeAanWoordenlijst(Venster& v);
// Spreekt het woord van het gekozen voorstel letter voor letter uit.
void spelGekozenWoord(Venster& v);

}  // namespace venster
