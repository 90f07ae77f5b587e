#pragma once
// Wat het venster laat zien dat alleen uit de staat volgt: de venstertitel, de teksten van twee
// knoppen die met de staat meegaan, welke elementen aan staan en welke velden alleen te lezen zijn,
// de menu-items die aan of uit staan of een vinkje hebben, en het menu Recente verhalen.
// Verversen (verversen.h) maakt het uit de staat en zet alleen wat verandert op het scherm.
#include <string>
#include <vector>

#include "venster/scherm.h"

namespace venster {

// Een element dat aan of uit staat, of alleen te lezen is.
struct Schakeling {
    Bediening naam;
    bool aan;
    bool operator==(const Schakeling&) const = default;
};

// Een menu-item bij het nummer van zijn opdracht: aan of uit, of met of zonder vinkje.
struct Menustand {
    int opdracht;
    bool aan;
    bool operator==(const Menustand&) const = default;
};

struct Aanzicht {
    std::string titel;
    std::string schrijfknop;   // de knop die het volgende hoofdstuk schrijft
    std::string voltooidknop;  // de knop op het tabblad Verhaal die voltooid zet of heropent
    std::vector<Schakeling> ingeschakeld;
    std::vector<Schakeling> alleenLezen;
    std::vector<Menustand> menuAan;
    std::vector<Menustand> vinkjes;
    std::vector<MenuRegel> recent;
};

}  // namespace venster
