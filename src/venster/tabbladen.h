#pragma once
// Tabbladen tonen vanuit de logica: eerst het scherm bijwerken (een tabblad toont wat er aan en
// uit staat, en de focus komt op het eerste element dat aan staat), het tabblad Lezen vult zijn
// keuze van hoofdstukken, dan het tabblad tonen.
#include "venster/venster.h"

namespace venster {

void toonTabblad(Venster& v, int index, bool focus);
// Het volgende of vorige tabblad, rondom.
void volgendTabblad(Venster& v);
void vorigTabblad(Venster& v);

}  // namespace venster
