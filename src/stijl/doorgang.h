#pragma once
// De tellingen van de stijlmeting in één doorgang over de tekst, zonder reguliere expressies per
// patroon: de patronen bestaan uit hele woorden, dus een woordenlijst per woord volstaat. Zo blijft
// het beschrijven van een grote stapel eigen teksten sneller dan het inlezen ervan.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "stijl/lijstwoorden.h"
#include "stijl/tekenkennis.h"

namespace stijl {

// Zinnen over de tekst waarin elk regeleinde met de witruimte eromheen één spatie is.
struct Zinnentelling {
    std::size_t aantal = 0, woorden = 0, kort = 0, lang = 0;
};

struct Teksttelling {
    std::size_t woorden = 0;  // kan 0 zijn
    std::size_t gevuldeRegels = 0, legeRegels = 0, aanhalingsregels = 0;
    std::size_t alineas = 0, alineaWoorden = 0;
    Zinnentelling zinnen;
    std::size_t ik = 0, jij = 0, hijZij = 0, tegenwoordig = 0, verleden = 0, gevoel = 0;
    std::size_t streepjes = 0, grapjes = 0;
    std::size_t vragen = 0, uitroepen = 0, puntkommas = 0;
    bool gekruld = false;
    // Hoe vaak elk woord van lijst A en daarna van lijst B letterlijk voorkomt in de tekst in
    // kleine letters, ook midden in langere woorden, zonder overlap binnen hetzelfde woord.
    std::array<std::size_t, AANTAL_LIJSTWOORDEN> lijstwoorden{};
    // De zinnen van elk voorbeeld op zich, als de tekst samengevoegde voorbeelden is; alleen
    // bruikbaar als perVoorbeeldKlopt.
    std::vector<Zinnentelling> perVoorbeeld;
    bool perVoorbeeldKlopt = true;
};

// Wat tussen twee samengevoegde voorbeelden staat.
inline constexpr std::string_view NAAD = "\r\n\r\n";

// naden: waar in t de naden tussen samengevoegde voorbeelden beginnen, oplopend.
Teksttelling telTekst(std::string_view t, Tekenkennis& kennis,
                      std::span<const std::size_t> naden = {});
Zinnentelling telZinnen(std::string_view t, Tekenkennis& kennis);

}  // namespace stijl
