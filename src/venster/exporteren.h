#pragma once
// Het verhaal exporteren vanuit het venster: de goedgekeurde hoofdstukken als tekstbestand of
// Word-document, met het venster om op te slaan en de meldingen.
#include "tekst/export.h"
#include "venster/venster.h"

namespace venster {

void exporteerVerhaal(Venster& v, tekst::ExportSoort soort);

}  // namespace venster
