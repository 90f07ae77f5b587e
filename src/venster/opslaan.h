#pragma once
// Het verhaal bewaren vanuit het venster: opslaan onder een pad (met instellingen, recente
// verhalen, reservekopie en logboek), de reservekopie met de regel van tien minuten, automatisch
// opslaan en de vraag voor een verhaal wordt verlaten. Niets hier kopieert het scherm: dat heeft
// de verdeler voor de afhandeling gedaan, en een afhandeling houdt scherm en verhaal gelijk.
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"
#include "venster/venster.h"

namespace venster {

// Het begin van de foutmelding als het verhaal niet bewaard kon worden; de reden volgt.
inline constexpr std::string_view NIET_OPGESLAGEN = "Het verhaal kon niet worden opgeslagen. ";

// Zet de nakijkstaat in het verhaal zoals hij bewaard wordt: loopt er een ronde, dan gaat een
// bewaard verhaal later verder bij de stap die nu loopt.
void zetNakijkstaatInVerhaal(Venster& v);
// Bewaart het verhaal onder pad, met instellingen, reservekopie en logboek; bij een fout
// verandert er buiten Pad niets.
Uitkomst<void> slaVerhaalOp(Venster& v, const std::string& pad);
// Maakt een reservekopie van het verhaal; meldt niets, een fout komt in het logboek. Ze wordt op
// de achtergrond geschreven (v.bestanden).
void maakReservekopie(Venster& v, std::string_view reden, bool geforceerd);
// Bewaart het verhaal als AutoOpslaan aan staat en er iets in staat.
void autoOpslaan(Venster& v);
// De vraag voor een verhaal vervangen of gesloten wordt: true als de aanroeper door mag.
bool eerstOpslaan(Venster& v);

}  // namespace venster
