#pragma once
// Het formulier in het modale venster: in het midden een vlak met per veld een label en daaronder
// het veld, in die volgorde gemaakt, zodat een schermlezer elk veld bij zijn label noemt. Tab gaat
// van veld naar veld en dan naar de knoppen; Enter drukt de eerste knop in.
#include <windows.h>

#include "venster/scherm.h"

namespace dialogen {

venster::FormulierAntwoord toonFormulier(HWND eigenaar, const venster::Formulier& f);

}  // namespace dialogen
