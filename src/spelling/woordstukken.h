#pragma once
// De woorden van een tekst zoals de spellingcontrole ze ziet: reeksen letters en cijfers, met
// daartussen hoogstens één apostrof, koppelteken of punt ("zo'n", "e-mail", "d.w.z"). Ook de
// adressen (web en e-mail), die nooit als fout gelden, en de kenmerken die een woord buiten de
// controle houden: cijfers en alleen hoofdletters.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace spelling {

struct Woordstuk {
    std::size_t begin = 0, eind = 0;  // bytes in de tekst
    bool apostrofErvoor = false;      // direct ervoor een los apostrof, zoals in 's ochtends
    bool puntErna = false;            // direct erna een punt: misschien een afkorting
};

// De woorden van tekst, in volgorde. Woorden binnen een adres komen er niet in.
std::vector<Woordstuk> woordstukken(std::string_view tekst);

bool heeftCijfer(std::string_view woord);
// Elke letter is een hoofdletter (en er is er minstens één).
bool alleenHoofdletters(std::string_view woord);

}  // namespace spelling
