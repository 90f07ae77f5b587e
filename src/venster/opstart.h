#pragma once
// Het eerste verhaal na het starten: het bestand van de opdrachtregel, of na een vraag het
// verhaal waar de gebruiker de vorige keer aan werkte.
#include <optional>
#include <string>
#include <vector>

#include "venster/venster.h"

namespace venster {

// Wat de staat van het venster nog mist voor het venster er is: de personagebibliotheek. Een
// ontbrekend of beschadigd bestand geeft een lege bibliotheek; het starten gaat altijd door.
void laadStartgegevens(Venster& v);
// De stand van een nieuw venster: alle tabbladen gevuld uit het (lege) verhaal en de vaste
// keuzelijsten op hun eerste regel.
void zetBeginstand(Venster& v);
void openStartverhaal(Venster& v, const std::optional<std::string>& bestand);

// Het eerste argument na het programmapad (element 0) dat een bestaand gewoon bestand noemt.
std::optional<std::string> startbestand(const std::vector<std::string>& argumenten);
// Ruimt resten van een vorige update op: de werkmap "Inktvonk update" in de tijdelijke map en
// het oude programmabestand met de extensie "exe.oud". Fouten tellen niet.
void ruimUpdateRestenOp(const std::string& programmaPad);
// Als het venster er staat: de resten van een update weg, dan het eerste verhaal open.
void beginNaHetTonen(Venster& v, const std::vector<std::string>& argumenten);

}  // namespace venster
