#pragma once
// De updatecontrole op een eigen draad: bij het starten stil, en op verzoek via Help,
// Controleren op updates. De draad legt zijn uitslag in het vak van updatebericht.h en meldt
// het venster; verder raakt hij niets van het venster aan.
#include <functional>

#include "update/zoeken.h"
#include "venster/venster.h"

namespace venster {

// Wie het venster laat weten dat er een uitslag klaarligt (in de schil: WM_APP + 20 posten).
// Mag van elke draad aangeroepen worden.
void zetUpdateMelder(std::function<void()> melder);

// Het werk van de draad: zoeken, de uitslag in het vak leggen, het venster melden. Twee
// controles tegelijk delen geen halve bestanden: de tweede wacht tot de eerste klaar is.
void updateDraad(const update::UpdateBron& bron, bool gevraagd);
// Start updateDraad los met de bron van deze bouw.
void startUpdateDraad(bool gevraagd);

// Help, Controleren op updates.
void zoekUpdatesOpdracht(Venster& v);

}  // namespace venster
