#pragma once
// De tik van timer 3: de statusregel zolang een stap van een controle loopt, en bij een klaar
// antwoord de volgende stap of het slot; een klare samenvatting gaat naar het bewerkvenster.
#include "venster/venster.h"
#include "venster/werk/taakprotocol.h"

namespace venster {

void controleTik(Venster& v, const TikBlik& blik);

}  // namespace venster
