#pragma once
// De velden van het tabblad Verhaal en de tekstvakken die het venster met het verhaal
// uitwisselt, als platte teksten en keuzes. Het venster leest ze van het scherm en schrijft
// ze terug; de regels voor het omzetten staan hier.
#include <optional>
#include <string>

#include "gegevens/verhaal.h"

namespace gegevens {

struct VerhaalVelden {
    std::string titel, beschrijving;
    std::optional<int> soort;  // index in SOORTEN; geen waarde als niets gekozen is
    std::string aantalHoofdstukken, woordenPerHoofdstuk;  // zoals getypt
    bool eigenSfeer = false;
    std::optional<int> sfeer;  // index in SFEREN
    std::string aantekeningen, verhaalgegevens, conceptTekst;
};

inline constexpr int MIN_HOOFDSTUKKEN = 1, MAX_HOOFDSTUKKEN = 60;
inline constexpr int MIN_WOORDEN = 50, MAX_WOORDEN = 4000;

// Vensterveld naar verhaal (voor elk bewaren en elke reservekopie).
void veldenNaarVerhaal(const VerhaalVelden& velden, Verhaal& verhaal);
// Verhaal naar vensterveld (na openen, nieuw verhaal en terugzetten).
VerhaalVelden verhaalNaarVelden(const Verhaal& verhaal);

}  // namespace gegevens
