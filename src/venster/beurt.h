#pragma once
// Eén beurt van het venster: wat de verdelers (de opdrachten, de gebeurtenissen, de timers) om
// elke afhandeling heen doen. Eerst, als de afhandeling het model leest, het scherm naar het
// model; dan de afhandeling, die alleen het model verandert; dan het scherm bijwerken. Een
// venster dat in deze beurt gesloten is, wordt niet meer bijgewerkt.
#include <utility>

#include "venster/kopie.h"
#include "venster/venster.h"
#include "venster/verversen.h"

namespace venster {

enum class Kopie { Ja, Nee };

template <typename Afhandeling>
void beurt(Venster& v, Kopie kopie, Afhandeling&& afhandeling) {
    v.gesloten = false;
    if (kopie == Kopie::Ja) kopieerScherm(v);
    std::forward<Afhandeling>(afhandeling)();
    if (!v.gesloten) werkSchermBij(v);
}

}  // namespace venster
