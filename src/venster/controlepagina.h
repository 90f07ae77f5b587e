#pragma once
// Het tabblad Controleren zonder model: de delen die gecontroleerd worden, de lijst met
// resultaten en hun uitleg, en het rapport kopiëren of als tekst bewaren.
#include <string_view>
#include <vector>

#include "controleren/context.h"
#include "venster/venster.h"

namespace venster {

// De delen volgens de keuze "Wat wil je controleren?".
std::vector<controleren::ControleDeel> controleDelen(Venster& v);

void zetControleStand(Venster& v, int procent, std::string_view status);
// Zet de regels van de laatste controle in de lijst en kiest regel (binnen de lijst).
void verversResultaten(Venster& v, int regel);
void toonResultaatUitleg(Venster& v);

// Opdrachten ResultatenKopieren en ResultatenOpslaan.
void kopieerResultaten(Venster& v);
void bewaarResultaten(Venster& v);

}  // namespace venster
