#pragma once
// Tabbladen tonen vanuit de logica: eerst bijwerken wat het tabblad laat zien, dan tonen.
#include "venster/venster.h"

namespace venster {

void toonTabblad(Venster& v, int index, bool focus);
// Het volgende of vorige tabblad, rondom.
void volgendTabblad(Venster& v);
void vorigTabblad(Venster& v);
// De gebruiker koos een tabblad met het tabbesturingselement; de focus blijft daar.
void bijTabWissel(Venster& v, int index);

}  // namespace venster
