#pragma once
// Het analyserapport na de laatste stap: de eigen tellingen van de tekst, wat het model over
// het verhaal zegt, de personages en de feedback die nog in de lijst staat.
#include <string>
#include <string_view>

#include "gegevens/verhaal.h"
#include "nakijken/staat.h"

namespace nakijken {

struct Analyse {
    std::string rapport;  // regels met CR LF ertussen
    bool gelezen = false;
};

// Bouwt het rapport uit het antwoord van de laatste stap; ook zonder leesbaar antwoord.
Analyse maakAnalyse(std::string_view antwoord, std::string_view soort, const NakijkStaat& staat,
                    const gegevens::Verhaal& verhaal);

// De tekst in het venster "Analyse van je verhaal": het rapport met de stand van de voorstellen.
std::string analyseWeergave(const NakijkStaat& staat);

}  // namespace nakijken
