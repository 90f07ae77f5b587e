#include "venster/tabbladen.h"

#include "venster/beschikbaar.h"
#include "venster/lezen.h"
#include "venster/paginas.h"
#include "venster/werk/hoofdstuk.h"

namespace venster {

namespace {

void werkPaginaBij(Venster& v, int index) {
    switch (index) {
        case pagina::Schrijven:
            werkSchrijfknoppenBij(v);
            break;
        case pagina::Lezen:
            vulHoofdstukkeuze(v);
            break;
        case pagina::Nakijken:
            werkNakijkKnoppenBij(v);
            break;
        case pagina::Controleren:
            werkControleKnoppenBij(v);
            break;
        default:
            break;
    }
}

}  // namespace

void toonTabblad(Venster& v, int index, bool focus) {
    if (index < 0 || index >= AANTAL_PAGINAS) return;
    werkPaginaBij(v, index);
    v.scherm.toonTabblad(index, focus);
}

void volgendTabblad(Venster& v) {
    toonTabblad(v, (v.scherm.huidigTabblad() + 1) % AANTAL_PAGINAS, true);
}

void vorigTabblad(Venster& v) {
    toonTabblad(v, (v.scherm.huidigTabblad() + AANTAL_PAGINAS - 1) % AANTAL_PAGINAS, true);
}

void bijTabWissel(Venster& v, int index) {
    toonTabblad(v, index, false);
}

}  // namespace venster
