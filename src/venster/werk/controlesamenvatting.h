#pragma once
// De samenvatting van een hoofdstuk (opdracht 1756): de vraag aan het model via de controletaak,
// de naamcontrole, het bewerkvenster en het bewaren bij het hoofdstuk.
#include "venster/venster.h"

namespace venster {

void maakHoofdstukSamenvatting(Venster& v);

}  // namespace venster
