#include "venster/werk/taken.h"

#include <algorithm>

namespace venster {

void startSchrijfTaak(Venster& v, SchrijfVerzoek z) {
    auto t = std::make_unique<SchrijfTaak>(std::move(z.taak), v.klok.monotoon(), SCHRIJF_LIMIET);
    t->model = std::move(z.model);
    t->fase = z.fase;
    t->hoofdstuk = z.hoofdstuk;
    t->herschrijven = z.herschrijven;
    t->verwacht = z.verwacht;
    t->woordenAl = z.woordenAl;
    // Een vervolgdeel begint niet opnieuw bij nul: wat al gemeld is, wordt niet nog eens gemeld.
    t->gemeldTiende = z.verwacht > 0 ? std::min<std::int64_t>(z.woordenAl * 10 / z.verwacht, 9) : 0;
    t->aangekondigd = z.fase != Fase::Hoofdstuk;
    t->gegevens = std::move(z.gegevens);
    zetInVak(v, v.schrijfTaak, TIMER_SCHRIJVEN, std::move(t));
}

void eindigSchrijfTaak(Venster& v) {
    neemUitVak(v, v.schrijfTaak, TIMER_SCHRIJVEN);
}

void seinStop(Venster& v) {
    if (v.schrijfTaak.loopt()) v.schrijfTaak.taak->seinStop();
}

SchrijfTaak* lopendeSchrijfTaak(Venster& v) {
    return stapIn<SchrijfTaak>(v.schrijfTaak);
}

std::unique_ptr<SchrijfTaak> neemSchrijfTaak(Venster& v) {
    return neemStapUit<SchrijfTaak>(v, v.schrijfTaak, TIMER_SCHRIJVEN);
}

}  // namespace venster
