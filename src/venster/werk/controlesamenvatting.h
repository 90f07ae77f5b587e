#pragma once
// De samenvatting van een hoofdstuk (opdracht HoofdstukSamenvatting): de vraag aan het model via
// de controletaak, de naamcontrole, het bewerkvenster en het bewaren bij het hoofdstuk.
#include <string_view>

#include "venster/venster.h"
#include "venster/werk/controle.h"

namespace venster {

void maakHoofdstukSamenvatting(Venster& v);
// Het antwoord van het model is er (de tik van timer 3).
void verwerkSamenvatting(Venster& v, const SamenvattingDoel& doel, std::string_view antwoord);

}  // namespace venster
