#pragma once
// Reservekopieën en automatisch opslaan vanuit het venster: de stap die een kopie maakt (met
// de regel van tien minuten), automatisch opslaan, de vraag voor een verhaal wordt verlaten,
// en de opdrachten die een kopie maken, terugzetten of de map tonen.
#include <string_view>

#include "venster/venster.h"

namespace venster {

// Het begin van de foutmelding als het verhaal niet bewaard kon worden; de reden volgt.
inline constexpr std::string_view NIET_OPGESLAGEN = "Het verhaal kon niet worden opgeslagen. ";

// Maakt een reservekopie van het verhaal; meldt niets, een fout komt in het logboek.
void maakReservekopie(Venster& v, std::string_view reden, bool geforceerd);
// Bewaart het verhaal als AutoOpslaan aan staat en er iets in staat.
void autoOpslaan(Venster& v);
// De vraag voor een verhaal vervangen of gesloten wordt: true als de aanroeper door mag.
bool eerstOpslaan(Venster& v);

// Opdrachten.
void maakReservekopieNu(Venster& v);
void zetReservekopieTerug(Venster& v);
void openReservekopieMap(Venster& v);

}  // namespace venster
