#pragma once
// Het eerste verhaal na het starten: het bestand van de opdrachtregel, of na een vraag het
// verhaal waar de gebruiker de vorige keer aan werkte.
#include <optional>
#include <string>

#include "venster/venster.h"

namespace venster {

// Wat de staat van het venster nog mist voor het venster er is: de personagebibliotheek. Een
// ontbrekend of beschadigd bestand geeft een lege bibliotheek; het starten gaat altijd door.
void laadStartgegevens(Venster& v);
// De stand van een nieuw venster: alle tabbladen gevuld uit het (lege) verhaal en de vaste
// keuzelijsten op hun eerste regel.
void zetBeginstand(Venster& v);
void openStartverhaal(Venster& v, const std::optional<std::string>& bestand);

}  // namespace venster
