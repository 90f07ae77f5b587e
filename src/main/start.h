#pragma once
// Het begin van het programma: een zelftest als de opdrachtregel erom vraagt, anders het venster.
#include <optional>
#include <string>

#include "main/opdrachtregel.h"

namespace hoofd {

// Het interactieve programma met zijn venster; per platform uitgevoerd.
int startInteractief(const Argumenten& argumenten);

int startProgramma(const Argumenten& argumenten);

// Het eerste argument na het programmapad dat een bestaand gewoon bestand noemt.
std::optional<std::string> startbestand(const Argumenten& argumenten);
// Ruimt resten van een vorige update op: de werkmap "Inktvonk update" in de tijdelijke map en
// het oude programmabestand met de extensie "exe.oud". Fouten tellen niet.
void ruimUpdateRestenOp(const std::string& programmaPad);

}  // namespace hoofd
