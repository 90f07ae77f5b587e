#pragma once
// Wat het venster doet bij gebeurtenissen van buiten de opdrachten: een veld dat verandert of
// wordt aangeklikt, een ander tabblad in de tabbesturing, het sluiten van het venster, een tik
// van een timer en toetsen in de berichtenlus. Elke afhandeling is een beurt (beurt.h): het
// scherm naar het model, de afhandeling, het scherm bijwerken.
#include "venster/venster.h"

namespace venster {

enum class Gebeurtenis { Keuze, Klik, Wijziging };

// Een element meldt een gebeurtenis; wat er niet in de reactietabel staat, doet niets.
void bijGebeurtenis(Venster& v, Bediening naam, Gebeurtenis g);
// De gebruiker koos een tabblad met het tabbesturingselement; de focus blijft daar.
void bijTabWissel(Venster& v, int index);
// Het venster wil sluiten: de vragen over lopende taken, aangepaste hoofdstuktekst en opslaan.
void bijSluiten(Venster& v);
// Een tik van timer id; een leeg taakvak doet niets.
void bijTimer(Venster& v, int id);
// Escape stopt het schrijven, een spellingcontrole, een download of het wachten op Ollama als die
// lopen; true als de toets daarmee op is.
bool onderbreekMetEscape(Venster& v);
// Terwijl Insert of Caps Lock ingedrukt is (de toetsen van schermlezers) gelden geen sneltoetsen.
bool sneltoetsenActief(bool insertIngedrukt, bool capsLockIngedrukt);

}  // namespace venster
