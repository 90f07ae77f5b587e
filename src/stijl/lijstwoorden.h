#pragma once
// De twee woordenlijsten van de stijlbeschrijving: stopwoorden (lijst A) en uitdrukkingen (lijst
// B). De beschrijving kiest eruit wat vaak voorkomt; de doorgang telt ze.
#include <array>
#include <cstddef>
#include <string_view>

namespace stijl {

// In deze volgorde; bij een gelijke telling blijft die volgorde staan.
inline constexpr std::array<std::string_view, 24> STOPWOORDEN{
    "soms", "heel",     "echt",     "natuurlijk", "even", "altijd",   "toch",        "gewoon",
    "vaak", "steeds",   "gelukkig", "eigenlijk",  "best", "zeker",    "trouwens",    "ineens",
    "dus",  "namelijk", "super",    "fijn",       "leuk", "geweldig", "fantastisch", "gezellig"};
inline constexpr std::array<std::string_view, 16> UITDRUKKINGEN{
    "zeg nou zelf", "nou ja",         "maar ja",   "maar goed",
    "op zich",      "in ieder geval", "weet je",   "ik hoop dat",
    "dat is toch",  "stel je voor",   "denk maar", "tja",
    "bah",          "ahum",           "ehm",       "hè"};

// Een telling per lijstwoord: eerst lijst A, dan lijst B.
inline constexpr std::size_t AANTAL_LIJSTWOORDEN = STOPWOORDEN.size() + UITDRUKKINGEN.size();

}  // namespace stijl
