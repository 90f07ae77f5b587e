#pragma once
// Zoeken in mijn verhalen vanuit het venster: het zoekvenster, de lijst met resultaten, de uitleg
// bij een resultaat met zijn knoppen, en het openen van het gevonden verhaal.
#include <string>
#include <vector>

#include "tekst/tekstgereedschap.h"
#include "venster/venster.h"

namespace venster {

// De knoppen van het zoekvenster en van de uitleg bij een resultaat.
inline constexpr int KNOP_ZOEKEN = 1, KNOP_HELE_WOORDEN = 3;
inline constexpr int KNOP_TERUG = 1, KNOP_VERHAAL_OPENEN = 3, KNOP_RESULTATEN_KOPIEREN = 4;

// "{nummer}. {titel}, {vindplaats}: {fragment}" per treffer, genummerd vanaf 1.
std::vector<std::string> zoekresultaatRegels(const std::vector<tekst::Zoektreffer>& treffers);
// De uitleg bij een gekozen treffer, met CR LF.
std::string zoekresultaatUitleg(const tekst::Zoektreffer& treffer);

// Opdracht "Zoeken in mijn verhalen...".
void zoekInVerhalen(Venster& v);

}  // namespace venster
