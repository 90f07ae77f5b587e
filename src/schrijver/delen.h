#pragma once
// Een hoofdstuk in delen: of het in delen geschreven wordt, of er nog een deel komt, en de
// antwoordgrenzen (num_predict) van het eerste en van elk volgend deel. Gedeeld door de
// schrijftaak en de zelftest, zodat beide precies dezelfde regel volgen.
#include <cstdint>
#include <string_view>

namespace schrijver {

// Brief, column, gedicht en radiotekst: één stuk, nooit in hoofdstukken of delen.
bool isLosStuk(std::string_view soort);
// Meer dan 1000 woorden per hoofdstuk en geen los stuk.
bool inDelen(std::string_view soort, std::int64_t woordenPerHoofdstuk);
// Of de tekst de woorden boek, roman of manuscript bevat (hele woorden, zonder hoofdletters).
bool noemtBoek(std::string_view tekst);

// De stand na een antwoord van een hoofdstuk in delen.
struct DeelStand {
    std::int64_t nieuweWoorden = 0;  // woorden van het laatste deel
    std::int64_t deel = 1;           // hoeveel delen er nu zijn
    std::int64_t woorden = 0;        // woorden van het hele hoofdstuk tot nu toe
    std::int64_t doel = 0;           // gewenste woorden van het hoofdstuk
    bool afgekapt = false;           // het laatste antwoord raakte zijn tokengrens
    bool inDelen = false;
};
std::int64_t deelGrens(std::int64_t doel);
bool nogEenDeel(const DeelStand& stand);
// Hoeveel woorden er nog ontbreken, niet minder dan 0.
std::int64_t ontbrekendeWoorden(std::int64_t doel, std::int64_t woorden);
// Hoeveel woorden een vervolgdeel vraagt: de ontbrekende woorden binnen 150..900.
std::int64_t woordenVanVervolg(std::int64_t ontbrekend);

// num_predict van het eerste deel van een hoofdstuk in delen (ongeveer 900 woorden).
inline constexpr std::int64_t EERSTE_DEEL_GRENS = 3250;
// num_predict van het eerste (of enige) antwoord van een hoofdstuk.
std::int64_t eersteAntwoordGrens(std::int64_t woordenPerHoofdstuk, bool inDelen, bool zonderPlan);
// num_predict van een vervolgdeel.
std::int64_t vervolgAntwoordGrens(std::int64_t ontbrekend);

}  // namespace schrijver
