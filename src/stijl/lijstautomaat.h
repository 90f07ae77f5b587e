#pragma once
// Alle woorden van de lijsten A en B tegelijk geteld: een automaat over de tekst in kleine
// letters (Aho-Corasick), zonder overlap tussen twee treffers van hetzelfde woord.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "stijl/lijstwoorden.h"
#include "stijl/tekenkennis.h"

namespace stijl {

// Met per woord de plek waar een volgende treffer op zijn vroegst mag beginnen.
class Lijstautomaat {
  public:
    // SYMBOLEN is een macht van twee, zodat een rij van de tabel met een verschuiving gevonden
    // wordt.
    static constexpr int SPATIE = 26, E_GRAVE = 27, ANDERS = 28, SYMBOLEN = 32;

    Lijstautomaat();

    static int symbool(const Tekenkennis::Soort& s) {
        if (s.e) return E_GRAVE;
        if (s.klein >= 'a' && s.klein <= 'z') return s.klein - 'a';
        return s.klein == ' ' ? SPATIE : ANDERS;
    }

    struct Telling {
        std::array<std::size_t, AANTAL_LIJSTWOORDEN> keer{}, vanaf{};
        std::size_t rij = 0;  // de toestand maal SYMBOLEN: het begin van zijn rij in de tabel
        std::size_t pos = 0;
    };

    // Eén teken verder; telt een treffer alleen als hij niet overlapt met de vorige van hetzelfde
    // woord (zoals find vanaf het eind van de vorige treffer).
    void stap(Telling& t, int sym) const {
        t.rij = volgende(t.rij, sym);
        ++t.pos;
        if (raak(t.rij)) treffers(t);
    }

    std::size_t volgende(std::size_t rij, int sym) const {
        return naar_[rij + static_cast<std::size_t>(sym)];
    }
    bool raak(std::size_t rij) const { return raak_[rij / SYMBOLEN] != 0; }

    void treffers(Telling& t) const {
        for (std::size_t w : toestanden_[t.rij / SYMBOLEN].treffers) {
            const std::size_t begin = t.pos - lengte_[w];
            if (begin < t.vanaf[w]) continue;
            ++t.keer[w];
            t.vanaf[w] = t.pos;
        }
    }

  private:
    struct Toestand {
        std::array<std::uint16_t, SYMBOLEN> naar{};
        std::uint16_t terug = 0;
        std::vector<std::size_t> treffers;
    };

    static std::vector<int> symbolen(std::string_view w);
    void voeg(std::string_view w, std::size_t nr);
    void verbind();

    std::vector<Toestand> toestanden_;
    std::array<std::size_t, AANTAL_LIJSTWOORDEN> lengte_{};
    // Dezelfde automaat plat, voor de snelheid.
    std::vector<std::uint16_t> naar_;
    std::vector<std::uint8_t> raak_;
};

// Eén automaat voor het hele programma; hij verandert niet meer na het opbouwen.
const Lijstautomaat& lijstautomaat();

}  // namespace stijl
