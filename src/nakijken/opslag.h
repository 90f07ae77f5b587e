#pragma once
// De nakijkstaat in het verhaal: wat ervan wordt bewaard, hoe hij terugkomt bij het openen, en
// de balk en statusregel die het tabblad Nakijken dan toont.
#include <string>
#include <string_view>

#include "gegevens/verhaal.h"
#include "nakijken/staat.h"

namespace nakijken {

// Schrijft de bewaarde velden in het verhaal; hervat is de fase waar een onderbroken ronde
// verder moet (de fase van de lopende stap als er een ronde loopt). Tekst en soort komen van het
// tabblad en schrijft het venster zelf.
void staatNaarVerhaal(const NakijkStaat& staat, std::string_view hervat,
                      gegevens::Verhaal& verhaal);
// De staat uit een geopend verhaal; wat niet te lezen is, telt als leeg of 0. Het deelnummer
// blijft binnen het aantal delen, hoe vreemd het bestand ook is.
NakijkStaat staatUitVerhaal(const gegevens::Verhaal& verhaal);

struct Stand {
    int procent = 0;
    std::string status;
    bool operator==(const Stand&) const = default;
};
// De balk en de statusregel na het openen van een verhaal.
Stand standNaLaden(const NakijkStaat& staat, const NakijkOpties& opties);

inline constexpr std::string_view NOG_NIET_NAGEKEKEN = "Je verhaal is nog niet nagekeken.";

}  // namespace nakijken
