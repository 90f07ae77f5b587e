#include "venster/wachters.h"

#include "venster/meldingen.h"

namespace venster {

namespace {

bool geldt(Toestand t, const Stand& s) {
    switch (t) {
        case Toestand::Schrijven:
            return s.schrijven;
        case Toestand::Nakijken:
            return s.nakijken;
        case Toestand::Controleren:
            return s.controleren;
        case Toestand::Downloaden:
            return s.downloaden;
        case Toestand::Voltooid:
            return s.voltooid;
    }
    return false;
}

}  // namespace

std::optional<Weigering> weigeringVoor(Bewaking b, const Stand& s) {
    for (const Weigering& w : b)
        if (geldt(w.bij, s)) return w;
    return std::nullopt;
}

bool bewaak(Venster& v, Bewaking b, bool stil) {
    if (b.empty()) return true;
    auto w = weigeringVoor(b, standVan(v));
    if (!w) return true;
    if (!w->stil() && (!stil || w->bij == Toestand::Voltooid)) toonMelding(v, w->titel, w->tekst);
    return false;
}

bool weigerBijVoltooid(Venster& v) {
    return !bewaak(v, bewaking::ALLEEN_VOLTOOID);
}

}  // namespace venster
