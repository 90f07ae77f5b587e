#include "venster/indeling.h"

#include <algorithm>

namespace venster {

namespace {

struct Maat {
    int hoogte;   // bij 96 DPI
    int afstand;  // ruimte boven het volgende element
};

// Hoogte en afstand per indelingssoort; tekstvakken en lijsten rekken mee.
Maat vasteMaat(Indeling soort) {
    switch (soort) {
        case Indeling::Label:
            return {22, 4};
        case Indeling::Regel:
            return {28, 4};
        case Indeling::Keuzelijst:
            return {300, 4};  // de open lijst krijgt ruimte
        case Indeling::Vinkje:
            return {26, 4};
        case Indeling::Voortgang:
            return {18, 4};
        default:
            return {0, 4};
    }
}

// Hoeveel een element van vaste hoogte opschuift; een keuzelijst neemt alleen zijn dichte
// hoogte in.
int opschuiving(Indeling soort, int dpi) {
    int hoogte = soort == Indeling::Keuzelijst ? 28 : vasteMaat(soort).hoogte;
    return schaal(4, dpi) + schaal(hoogte, dpi);
}

bool rekt(Indeling soort) {
    return soort == Indeling::Tekstvak || soort == Indeling::Lijst;
}

// Loopt langs de knoppen zoals de tweede ronde ze plaatst en telt de rijen; zo komen de
// rijen van beide rondes altijd overeen.
struct KnopRij {
    int marge, inhoud, tussen;
    int rechts = -1;  // rechterkant van de vorige knop in deze reeks, -1 bij een nieuwe reeks
    // Geeft true als de knop op een nieuwe rij begint.
    bool plaats(int breedte, int& x) {
        if (rechts >= 0 && rechts + tussen + breedte <= marge + inhoud) {
            x = rechts + tussen;
            rechts = x + breedte;
            return false;
        }
        x = marge;
        rechts = x + breedte;
        return true;
    }
};

}  // namespace

int schaal(int lengte, int dpi) {
    if (dpi < 1) dpi = 96;
    return (lengte * dpi + 48) / 96;
}

int lettertypeHoogte(int dpi) {
    if (dpi < 1) return -16;
    return -((12 * dpi + 36) / 72);
}

std::vector<IndelingsItem> indelingVanPagina(int p) {
    std::vector<IndelingsItem> uit;
    for (const Besturingsrij& r : besturingen())
        if (r.pagina == p)
            uit.push_back({indelingVan(r.element), r.gewicht, r.element == Element::Getal});
    return uit;
}

std::vector<Rechthoek> schikPagina(const std::vector<IndelingsItem>& items, int breedte, int hoogte,
                                   int dpi, const std::function<int(std::size_t)>& tekstBreedte) {
    const int m = schaal(12, dpi);
    const int inhoud = breedte - 2 * m;
    const int knopHoogte = schaal(34, dpi), tussen = schaal(8, dpi);
    auto knopBreedte = [&](std::size_t i) { return tekstBreedte(i) + schaal(28, dpi); };

    // Eerste ronde: de vaste hoogte en het totale gewicht.
    int vast = 0, gewicht = 0;
    KnopRij rij{m, inhoud, tussen};
    for (std::size_t i = 0; i < items.size(); ++i) {
        Indeling soort = items[i].soort;
        if (soort != Indeling::Knop) rij.rechts = -1;
        if (rekt(soort)) {
            vast += schaal(6, dpi);
            gewicht += items[i].gewicht;
        } else if (soort == Indeling::Knop) {
            int x;
            if (rij.plaats(knopBreedte(i), x)) vast += knopHoogte + tussen;
        } else {
            vast += opschuiving(soort, dpi);
        }
    }
    const int totaal = std::max(gewicht, 1);
    const int rekruimte = std::max(hoogte - schaal(36, dpi) - vast - m, totaal * schaal(60, dpi));

    // Tweede ronde: plaatsen van boven naar beneden.
    std::vector<Rechthoek> uit(items.size());
    int y = schaal(36, dpi);
    rij = KnopRij{m, inhoud, tussen};
    for (std::size_t i = 0; i < items.size(); ++i) {
        Indeling soort = items[i].soort;
        bool naKnoppen = rij.rechts >= 0;
        if (soort != Indeling::Knop && naKnoppen) {
            y += knopHoogte + tussen;
            rij.rechts = -1;
        }
        if (rekt(soort)) {
            int h = std::max(schaal(50, dpi), items[i].gewicht * rekruimte / totaal);
            uit[i] = {m, y, inhoud, h};
            y += h + schaal(6, dpi);
        } else if (soort == Indeling::Knop) {
            int b = knopBreedte(i), x;
            if (rij.plaats(b, x) && naKnoppen) y += knopHoogte + tussen;
            uit[i] = {x, y, b, knopHoogte};
        } else {
            int b = items[i].smal ? schaal(120, dpi) : inhoud;
            uit[i] = {m, y, b, schaal(vasteMaat(soort).hoogte, dpi)};
            y += opschuiving(soort, dpi);
        }
    }
    return uit;
}

bool Schikgeheugen::klopt(int pagina, const Schikmaat& maat) const {
    return pagina >= 0 && pagina < AANTAL_PAGINAS &&
           geschikt_[static_cast<std::size_t>(pagina)] == maat;
}

void Schikgeheugen::onthoud(int pagina, const Schikmaat& maat) {
    if (pagina >= 0 && pagina < AANTAL_PAGINAS) geschikt_[static_cast<std::size_t>(pagina)] = maat;
}

// Alleen een knop is zo breed als zijn tekst; elk ander element is zo breed als het tabblad.
void Schikgeheugen::tekstVeranderd(const Besturingsrij& rij) {
    if (indelingVan(rij.element) == Indeling::Knop && rij.pagina >= 0 &&
        rij.pagina < AANTAL_PAGINAS)
        geschikt_[static_cast<std::size_t>(rij.pagina)].reset();
}

void Schikgeheugen::vergeetAlles() {
    geschikt_.fill(std::nullopt);
}

}  // namespace venster
