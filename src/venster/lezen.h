#pragma once
// Het tabblad Lezen: de keuze van goedgekeurde hoofdstukken, de tekst van het gekozen
// hoofdstuk, en het bewaren van wat de gebruiker daarin verandert.
#include "venster/venster.h"

namespace venster {

// Vult de keuzelijst opnieuw en toont het gekozen hoofdstuk (zonder eerdere keuze het laatste).
// Aangepaste tekst die nog niet bewaard is, blijft staan.
void vulHoofdstukkeuze(Venster& v);
// De gebruiker kiest een ander hoofdstuk in de lijst.
void bijHoofdstukKeuze(Venster& v);
// De gebruiker verandert de tekst van het hoofdstuk.
void bijHoofdstukBewerkt(Venster& v);
// Bewaart de tekst van het getoonde hoofdstuk in het verhaal en op schijf; true bij succes.
bool bewaarHoofdstukWijziging(Venster& v);
// Vraagt bij aangepaste hoofdstuktekst of die bewaard moet worden.
void vraagHoofdstukBewaren(Venster& v);

}  // namespace venster
