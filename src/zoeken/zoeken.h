#pragma once
// Zoeken in alle opgeslagen verhalen: welke bestanden, welke velden in welke volgorde met welke
// vindplaats, en de treffers met hun grenzen. Het zoeken leest alleen; een bestand dat niet te
// lezen is, wordt stil overgeslagen.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/json.h"
#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"

namespace zoeken {

// Korter dan dit zoekt het programma niet: één letter geeft overal treffers.
inline constexpr std::size_t MIN_ZOEKTEKENS = 2;

// De verhalen direct in map (geen submappen, dus nooit de reservekopieën): namen die op
// ".verhaal" eindigen, precies in kleine letters, gesorteerd op de naam in kleine letters.
std::vector<std::string> verhaalbestanden(const std::string& map);

// Een veld zoals het zoeken het leest: tekst bijgesneden, true en false als "True" en "False",
// een getal als zijn JSON-tekst, al het andere leeg.
std::string veldAlsTekst(const gegevens::Json& object, std::string_view sleutel);

// De titel in de resultaten: Titel, of anders de bestandsnaam zonder extensie.
std::string titelInResultaten(const gegevens::Json& verhaal, const std::string& pad);

// Voegt de treffers van één verhaalobject toe, veld voor veld in de vaste volgorde.
void zoekInVerhaal(const gegevens::Json& verhaal, const std::string& pad,
                   const tekst::Regex& patroon, bool heleWoorden,
                   std::vector<tekst::Zoektreffer>& treffers);

struct Zoekuitslag {
    std::vector<tekst::Zoektreffer> treffers;
    std::size_t verhalen = 0;  // alle verhaalbestanden, ook die niet te lezen waren
};

// Zoekt de tekst letterlijk en zonder op hoofdletters te letten in alle verhalen in map.
Zoekuitslag zoekInVerhalen(const std::string& map, std::string_view zoektekst, bool heleWoorden);

}  // namespace zoeken
