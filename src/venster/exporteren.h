#pragma once
// Het verhaal exporteren vanuit het venster: de goedgekeurde hoofdstukken als tekstbestand of
// Word-document, met het venster om op te slaan en de meldingen. Het schrijven gebeurt in de
// bestandsrij; de melding komt als die het bestand klaar heeft.
#include "gegevens/export.h"
#include "venster/venster.h"

namespace venster {

void exporteerVerhaal(Venster& v, gegevens::ExportSoort soort);

}  // namespace venster
