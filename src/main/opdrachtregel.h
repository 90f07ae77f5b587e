#pragma once
// De opdrachtregel: de zelftests met hun zoekvolgorde en het schrijven van een rapport.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hoofd {

// De argumenten als UTF-8; element 0 is het programmapad.
using Argumenten = std::vector<std::string>;

struct ProefKeuze {
    std::string_view optie;
    Argumenten parameters;  // de argumenten na het eerste voorkomen van de optie
};

// Zoekt de zelftestopties in de vaste volgorde; de eerste die ergens voorkomt beslist.
std::optional<ProefKeuze> zoekProef(const Argumenten& argumenten);
// Het argument op plaats i van de parameters, of de standaardwaarde.
std::string parameter(const ProefKeuze& keuze, std::size_t i, std::string_view standaard);

// Voert de gekozen zelftest uit en geeft de afsluitcode.
int voerProefUit(const ProefKeuze& keuze, const Argumenten& argumenten);

// Eén gewone schrijfactie in UTF-8 zonder BOM; een mislukking wordt genegeerd.
void schrijfRapport(const std::string& pad, std::string_view tekst);

int proefOpen(const std::string& verhaalPad, const std::string& basisnaam);

}  // namespace hoofd
