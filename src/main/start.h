#pragma once
// Het begin van het programma: een zelftest als de opdrachtregel erom vraagt, anders het venster.
#include "main/opdrachtregel.h"

namespace hoofd {

// Het interactieve programma met zijn venster; per platform uitgevoerd.
int startInteractief(const Argumenten& argumenten);

int startProgramma(const Argumenten& argumenten);

}  // namespace hoofd
