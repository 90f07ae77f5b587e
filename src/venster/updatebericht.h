#pragma once
// Het vak waarin de updatecontrole haar uitslag voor het venster achterlaat, en wat het venster
// doet als het bericht WM_APP + 20 binnenkomt. De controle draait op een eigen draad: alleen
// het vak zelf wordt door beide draden aangeraakt, achter een slot.
#include <functional>
#include <optional>
#include <string>

#include "systeem/uitkomst.h"
#include "venster/venster.h"

namespace venster {

inline constexpr unsigned BERICHT_UPDATE = 0x8000 + 20;  // WM_APP + 20

struct UpdateUitslag {
    enum class Soort { Actueel, GeenLink, Fout, NieuweVersie } soort = Soort::Actueel;
    std::string versie;  // de nieuwe versie
    std::string fout;
    // Start het installatieprogramma; geeft de fouttekst als dat niet lukt.
    std::function<Uitkomst<void>()> installeer;
};

// Legt een uitslag in het vak (een oudere vervalt); gevraagd: de gebruiker koos Help, Controleren
// op updates.
void legUpdateUitslag(UpdateUitslag uitslag, bool gevraagd);
// Neemt de uitslag uit het vak en handelt hem af; een leeg vak doet niets.
void bijUpdateBericht(Venster& v);

}  // namespace venster
