#pragma once
// Een voorstel aannemen, afwijzen of de laatste aanname ongedaan maken, als bewerking op de
// nakijkstaat en de tekst van het vak. Een voorstel wordt alleen toegepast waar zijn stuk tekst
// nog op woordgrenzen staat, bij de plek die werd nagekeken; wat er niet meer staat, vervalt.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "nakijken/citaat.h"
#include "nakijken/staat.h"

namespace nakijken {

enum class Aanname { Aangepast, Tip, NietGevonden };

struct Aanpassing {
    Aanname uitkomst = Aanname::NietGevonden;
    std::string tekst;          // de nieuwe tekst van het vak (bij Aangepast)
    Bereik vervangen;           // waar de vervanging nu staat, in bytes van tekst
    std::size_t vervallen = 0;  // andere voorstellen over hetzelfde stuk die vervielen
};

// Neemt voorstel index aan in huidigeTekst (de tekst van het vak). Een tip verandert niets;
// een stuk dat er niet meer staat haalt het voorstel weg zonder meer.
Aanpassing accepteer(NakijkStaat& staat, std::size_t index, std::string_view huidigeTekst);
void wijsAf(NakijkStaat& staat, std::size_t index);
// De tekst van voor de laatste aanname, of niets als er niets ongedaan te maken is.
std::optional<std::string> maakOngedaan(NakijkStaat& staat);

// Regeleinden als in het tekstvak: CR LF.
std::string vervangingVoorVak(std::string_view voorstel);

}  // namespace nakijken
