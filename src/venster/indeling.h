#pragma once
// De maten van het venster: schalen naar de DPI, de hoogte van het lettertype en de regel die
// de elementen van een tabblad over het venster verdeelt. Alle maten gelden bij 96 DPI.
#include <cstddef>
#include <functional>
#include <vector>

#include "venster/paginas.h"

namespace venster {

struct Rechthoek {
    int x = 0, y = 0, breedte = 0, hoogte = 0;
    bool operator==(const Rechthoek&) const = default;
};

// (x × dpi + 48) ÷ 96; een DPI onder 1 telt als 96.
int schaal(int lengte, int dpi);
// −(12 × dpi + 36) ÷ 72: 12 punten; −16 als de DPI niet te lezen is.
int lettertypeHoogte(int dpi);

struct IndelingsItem {
    Indeling soort;
    int gewicht = 0;
    bool smal = false;  // de twee getalvelden van het tabblad Verhaal
};
std::vector<IndelingsItem> indelingVanPagina(int pagina);

// Plaatst de elementen van een tabblad in een venster van breedte × hoogte. tekstBreedte(i)
// geeft de breedte van de tekst van item i in het lettertype van het venster (alleen knoppen).
std::vector<Rechthoek> schikPagina(const std::vector<IndelingsItem>& items, int breedte, int hoogte,
                                   int dpi, const std::function<int(std::size_t)>& tekstBreedte);

}  // namespace venster
