#pragma once
// De maten van het venster: schalen naar de DPI, de hoogte van het lettertype en de regel die
// de elementen van een tabblad over het venster verdeelt. Alle maten gelden bij 96 DPI.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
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

// De maat waarvoor een tabblad geschikt is: het binnenvlak van het venster en zijn DPI.
struct Schikmaat {
    int breedte = 0, hoogte = 0, dpi = 0;
    bool operator==(const Schikmaat&) const = default;
};

// Welke tabbladen nog op hun plek staan, en voor welke maat. Een verborgen element houdt zijn
// plek, dus een tabblad dat weer getoond wordt bij dezelfde maat hoeft niet opnieuw gemeten en
// geschoven te worden.
class Schikgeheugen {
  public:
    bool klopt(int pagina, const Schikmaat& maat) const;
    void onthoud(int pagina, const Schikmaat& maat);
    // Een element kreeg een andere tekst.
    void tekstVeranderd(const Besturingsrij& rij);
    void vergeetAlles();

  private:
    std::array<std::optional<Schikmaat>, AANTAL_PAGINAS> geschikt_{};
};

}  // namespace venster
