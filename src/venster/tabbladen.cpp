/*
 * Switches tabs by index, refreshing the screen first and ignoring an index out of range.
 */
#include "venster/tabbladen.h"

#include "venster/lezen.h"
#include "venster/paginas.h"
#include "venster/verversen.h"

namespace venster {

void toonTabblad(Venster& v, int index, bool focus) {
    if (index < 0 || index >= AANTAL_PAGINAS) return;
    werkSchermBij(v);
    if (index == pagina::Lezen) vulHoofdstukkeuze(v);
    v.scherm.toonTabblad(index, focus);
}

void volgendTabblad(Venster& v) {
    toonTabblad(v, (v.scherm.huidigTabblad() + 1) % AANTAL_PAGINAS, true);
}

void vorigTabblad(Venster& v) {
    // Adding AANTAL_PAGINAS avoids -1 on tab 0, so it wraps to the last tab.
    toonTabblad(v, (v.scherm.huidigTabblad() + AANTAL_PAGINAS - 1) % AANTAL_PAGINAS, true);
}

}  // namespace venster
