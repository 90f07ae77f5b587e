#pragma once
// Wat de controles lezen: de delen (goedgekeurde hoofdstukken met het concept, of de eigen tekst
// van Nakijken), het blok GEGEVENS met de vaste gegevens van het verhaal en de samenvattingen
// van eerdere delen, en de bron waarin de citaten van een bevinding moeten staan.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/verhaal.h"
#include "schrijver/budget.h"

namespace controleren {

struct ControleDeel {
    std::string label;  // "Hoofdstuk {} ({})", "Het concept" of "Deel {}"
    std::string tekst;
    std::string samenvatting;  // leeg bij het concept en bij de eigen tekst
    bool operator==(const ControleDeel&) const = default;
};

// De keuze "Wat wil je controleren?".
enum class ControleBron { Hoofdstukken = 0, EigenTekst = 1 };

inline constexpr std::size_t MIN_CONTROLE_WOORDEN = 30;
inline constexpr std::size_t EIGEN_DEEL_WOORDEN = 1200;
inline constexpr std::size_t DEEL_WOORDEN = 2500;
inline constexpr std::size_t EERDER_WOORDEN = 120;
inline constexpr std::size_t AANTEKENING_WOORDEN = 300;
inline constexpr std::size_t FEITEN_WOORDEN = 500;

// De delen uit het verhaal (hoofdstukken en, als er tekst staat, het concept) of uit de eigen
// tekst van Nakijken.
std::vector<ControleDeel> maakDelen(ControleBron bron, const gegevens::Verhaal& verhaal,
                                    std::string_view conceptTekst, std::string_view eigenTekst);
// Genoeg woorden in alle delen samen om te controleren.
bool genoegTekst(const std::vector<ControleDeel>& delen);

// Het blok GEGEVENS als blokken voor het contextbudget: personages vast, aantekeningen en feiten
// begrensd, elke regel onder EERDERE DELEN een samenvatting die krimpt, de oudste eerst.
std::vector<schrijver::Blok> gegevensBlokken(const gegevens::Verhaal& verhaal,
                                             const std::vector<ControleDeel>& delen,
                                             std::size_t aantalEerder);
std::string bouwGegevens(const gegevens::Verhaal& verhaal, const std::vector<ControleDeel>& delen,
                         std::size_t aantalEerder);
std::string bronTekst(const gegevens::Verhaal& verhaal, const std::vector<ControleDeel>& delen);

}  // namespace controleren
