#pragma once
// De tellingen van de stijlmeting in één doorgang over de tekst, zonder reguliere expressies per
// patroon: de patronen bestaan uit hele woorden, dus een woordenlijst per woord volstaat. Zo blijft
// het beschrijven van een grote stapel eigen teksten sneller dan het inlezen ervan.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "stijl/beschrijving.h"

namespace stijl {

// Wat een teken voor de meting is. Voor tekens buiten ASCII vraagt het dat één keer aan PCRE2
// (\w en \s met Unicode-eigenschappen, hoofdletterongevoelig gelijk aan een ASCII-letter), zodat
// de uitkomst precies die van de patronen blijft.
class Tekenkennis {
  public:
    Tekenkennis();
    ~Tekenkennis();
    Tekenkennis(const Tekenkennis&) = delete;
    Tekenkennis& operator=(const Tekenkennis&) = delete;

    struct Soort {
        bool wit = false;     // Unicode-witruimte: scheidt woorden
        bool spatie = false;  // \s van de patronen
        bool woord = false;   // \w van de patronen
        char vouw = 0;        // de kleine ASCII-letter waar het hoofdletterongevoelig gelijk aan is
        char klein = 0;       // de kleine letter (zoals kleineLetters) als die ASCII is
        bool e = false;       // de kleine letter is è (van "hè")
    };
    const Soort& van(char32_t c);

    // Wat een teken is, hangt alleen van het teken af; elke draad houdt één kennis bij, zodat een
    // volgende meting niets opnieuw hoeft te vragen.
    static Tekenkennis& vanDezeDraad();

  private:
    struct Tabel;
    std::unique_ptr<Tabel> tabel_;
};

// Zinnen over de tekst waarin elk regeleinde met de witruimte eromheen één spatie is.
struct Zinnentelling {
    std::size_t aantal = 0, woorden = 0, kort = 0, lang = 0;
};

inline constexpr std::size_t AANTAL_LIJSTWOORDEN = STOPWOORDEN.size() + UITDRUKKINGEN.size();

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
