#include "venster/werk/taken.h"

#include <algorithm>
#include <chrono>

#include "venster/werk/hoofdstuk.h"

namespace venster {

TikBlik kijk(const ChatStap& stap, Klok::Moment nu) {
    TikBlik blik;
    blik.toestand = stap.taak.lees();
    auto verstreken = std::chrono::duration_cast<std::chrono::seconds>(nu - stap.begin).count();
    // Een klok die terugloopt, telt als nul.
    blik.seconden = std::max<std::int64_t>(verstreken, 0);
    return blik;
}

TikBesluit besluit(const TikBlik& blik, std::int64_t limietSeconden) {
    if (blik.toestand.fout) return TikBesluit::Fout;
    if (blik.seconden > limietSeconden) return TikBesluit::TeLang;
    return blik.toestand.klaar ? TikBesluit::Klaar : TikBesluit::Bezig;
}

std::unique_ptr<LopendeTaak> neemUitVak(Venster& v, Taakvak& vak, int timer) {
    v.scherm.stopTimer(timer);
    auto taak = std::move(vak.taak);
    vak.leeg();
    return taak;
}

void startSchrijfTaak(Venster& v, SchrijfVerzoek z) {
    auto t = std::make_unique<SchrijfTaak>(std::move(z.taak), v.klok.monotoon());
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
    v.schrijfTaak.taak = std::move(t);
    v.schrijfTaak.tik = hoofdstukTick;
    v.scherm.startTimer(TIMER_SCHRIJVEN);
}

void eindigSchrijfTaak(Venster& v) {
    neemUitVak(v, v.schrijfTaak, TIMER_SCHRIJVEN);
    werkSchrijfknoppenBij(v);
    werkTitelBij(v);
}

void seinStop(Venster& v) {
    if (v.schrijfTaak.loopt()) v.schrijfTaak.taak->seinStop();
}

SchrijfTaak* lopendeSchrijfTaak(Venster& v) {
    return dynamic_cast<SchrijfTaak*>(v.schrijfTaak.taak.get());
}

std::unique_ptr<SchrijfTaak> neemSchrijfTaak(Venster& v) {
    if (!lopendeSchrijfTaak(v)) return nullptr;
    auto taak = neemUitVak(v, v.schrijfTaak, TIMER_SCHRIJVEN);
    return std::unique_ptr<SchrijfTaak>(static_cast<SchrijfTaak*>(taak.release()));
}

}  // namespace venster
