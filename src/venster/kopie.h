#pragma once
// Het scherm naar het model: wat de schrijver typte en koos, gaat in het verhaal (de velden van
// de tabbladen Verhaal, Aantekeningen en Schrijven, het getoonde personage, de tekst en de soort
// bij Nakijken) en in de instellingen (de getoonde schrijfstijl). De verdeler doet dit één keer
// voor een afhandeling begint; de afhandeling leest daarna het model.
#include "venster/venster.h"

namespace venster {

void kopieerScherm(Venster& v);

}  // namespace venster
