#include "venster/indeling.h"

#include <gtest/gtest.h>

#include <functional>

#include "venster/paginas.h"

namespace {

using namespace venster;

TEST(Indeling, SchaalEnLettertypePerDpi) {
    struct Geval {
        int dpi, twaalf, hoogte;
    } gevallen[] = {{96, 12, -16},  {144, 18, -24}, {120, 15, -20},
                    {192, 24, -32}, {0, 12, -16},   {-5, 12, -16}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.dpi);
        EXPECT_EQ(schaal(12, g.dpi), g.twaalf);
        EXPECT_EQ(lettertypeHoogte(g.dpi), g.hoogte);
    }
    EXPECT_EQ(schaal(36, 144), 54);
    EXPECT_EQ(schaal(1, 144), 2);  // (144 + 48) / 96 rondt af
}

// Tekstbreedte 10 per knop, dus elke knop s(28) + 10 breed.
int tien(std::size_t) {
    return 10;
}

TEST(Indeling, EersteElementOp54BijDpi144) {
    auto items = indelingVanPagina(pagina::Verhaal);
    auto r = schikPagina(items, 1600, 1000, 144, tien);
    ASSERT_EQ(r.size(), items.size());
    EXPECT_EQ(r[0], (Rechthoek{18, 54, 1600 - 36, 33}));  // label: s(22) = 33
    EXPECT_EQ(r[1].y, 54 + 6 + 33);                       // s(4) + s(22) eronder
}

TEST(Indeling, TabbladVerhaalBij96Dpi) {
    // Label, regel, label, tekstvak(3), label, keuzelijst, label, getal, label, getal, vinkje,
    // label, keuzelijst, knop.
    auto items = indelingVanPagina(pagina::Verhaal);
    auto r = schikPagina(items, 1000, 800, 96, tien);
    const int m = 12, c = 1000 - 24;
    int y = 36;
    EXPECT_EQ(r[0], (Rechthoek{m, y, c, 22}));
    y += 26;
    EXPECT_EQ(r[1], (Rechthoek{m, y, c, 28}));
    y += 32;
    EXPECT_EQ(r[2].y, y);
    y += 26;
    const int vast = 26 + 32 + 26 + 6 + 26 + 32 + 26 + 32 + 26 + 32 + 30 + 26 + 32 + 42;
    const int rek = 800 - 36 - vast - m;
    EXPECT_EQ(r[3], (Rechthoek{m, y, c, rek}));  // het enige tekstvak krijgt alle rekruimte
    y += rek + 6;
    EXPECT_EQ(r[4].y, y);
    EXPECT_EQ(r[5], (Rechthoek{m, y + 26, c, 300}));  // keuzelijst met ruimte voor de open lijst
    EXPECT_EQ(r[7].breedte, 120);                     // getalvelden zijn smal
    EXPECT_EQ(r[9].breedte, 120);
    EXPECT_EQ(r[13], (Rechthoek{m, r[12].y + 32, 38, 34}));  // knop: tekst + s(28)
}

TEST(Indeling, KnoppenLopenDoorOpEenNieuweRij) {
    std::vector<IndelingsItem> items{
        {Indeling::Label}, {Indeling::Knop}, {Indeling::Knop}, {Indeling::Knop}, {Indeling::Label}};
    // Inhoud 200 breed; knoppen van 90: twee passen (90 + 8 + 90 = 188), de derde niet.
    auto r = schikPagina(items, 224, 600, 96, [](std::size_t) { return 62; });
    EXPECT_EQ(r[1], (Rechthoek{12, 62, 90, 34}));
    EXPECT_EQ(r[2], (Rechthoek{110, 62, 90, 34}));
    EXPECT_EQ(r[3], (Rechthoek{12, 62 + 42, 90, 34}));
    EXPECT_EQ(r[4].y, 62 + 42 + 42);
}

TEST(Indeling, KleinVensterGeeftMinimaleHoogtes) {
    std::vector<IndelingsItem> items{{Indeling::Tekstvak, 1}, {Indeling::Lijst, 3}};
    auto r = schikPagina(items, 300, 50, 96, tien);
    // Rekruimte minstens 4 × s(60) = 240: 60 en 180; een tekstvak nooit lager dan s(50).
    EXPECT_EQ(r[0].hoogte, 60);
    EXPECT_EQ(r[1].hoogte, 180);
    EXPECT_EQ(r[1].y, 36 + 60 + 6);
    auto heelKlein =
        schikPagina({{Indeling::Tekstvak, 1}, {Indeling::Tekstvak, 10}}, 300, 50, 96, tien);
    EXPECT_EQ(heelKlein[0].hoogte, 60);
    EXPECT_EQ(heelKlein[1].hoogte, 600);
}

TEST(Indeling, TabbladNakijkenOpNormaleBreedte) {
    // De knoppen bovenaan lopen bij een smal venster over meer rijen.
    auto items = indelingVanPagina(pagina::Nakijken);
    auto breed = schikPagina(items, 2000, 1000, 96, [](std::size_t) { return 200; });
    auto smal = schikPagina(items, 300, 1000, 96, [](std::size_t) { return 200; });
    EXPECT_EQ(breed[0].y, breed[1].y);
    EXPECT_GT(smal[1].y, smal[0].y);
    EXPECT_GT(smal[2].y, breed[2].y);
}

// Een tabblad blijft geschikt voor zijn maat tot de maat, de DPI of de tekst van een van zijn
// knoppen verandert; andere teksten en andere tabbladen laten het staan.
TEST(Indeling, SchikgeheugenVergeetAlleenWatVerschuift) {
    const Schikmaat maat{1000, 800, 96};
    auto rij = [](Bediening b) { return *zoekBesturing(b); };
    struct Geval {
        const char* naam;
        std::function<void(Schikgeheugen&)> daarna;
        Schikmaat gevraagd;
        bool schrijven, lezen;
    } gevallen[] = {
        {"niets", [](Schikgeheugen&) {}, maat, true, true},
        {"breder", [](Schikgeheugen&) {}, {1001, 800, 96}, false, false},
        {"lager", [](Schikgeheugen&) {}, {1000, 799, 96}, false, false},
        {"andere DPI", [](Schikgeheugen&) {}, {1000, 800, 144}, false, false},
        {"knoptekst op Schrijven",
         [&](Schikgeheugen& g) { g.tekstVeranderd(rij(Bediening::SchrijfKnop)); }, maat, false,
         true},
        {"statusregel op Schrijven",
         [&](Schikgeheugen& g) { g.tekstVeranderd(rij(Bediening::SchrijfStatus)); }, maat, true,
         true},
        {"tekstvak op Lezen",
         [&](Schikgeheugen& g) { g.tekstVeranderd(rij(Bediening::HoofdstukTekst)); }, maat, true,
         true},
        {"knoptekst op Verhaal",
         [&](Schikgeheugen& g) { g.tekstVeranderd(rij(Bediening::VoltooidKnop)); }, maat, true,
         true},
        {"alles vergeten", [](Schikgeheugen& g) { g.vergeetAlles(); }, maat, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Schikgeheugen geheugen;
        EXPECT_FALSE(geheugen.klopt(pagina::Schrijven, maat));
        geheugen.onthoud(pagina::Schrijven, maat);
        geheugen.onthoud(pagina::Lezen, maat);
        g.daarna(geheugen);
        EXPECT_EQ(geheugen.klopt(pagina::Schrijven, g.gevraagd), g.schrijven);
        EXPECT_EQ(geheugen.klopt(pagina::Lezen, g.gevraagd), g.lezen);
        EXPECT_FALSE(geheugen.klopt(pagina::Nakijken, maat));  // nooit geschikt
    }
}

}  // namespace
