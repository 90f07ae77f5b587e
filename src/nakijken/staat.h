#pragma once
// De nakijkstaat van het venster: de tekst die wordt nagekeken, zijn delen, de voorstellen en wat
// de stappen verzamelen; de vier stappen met hun fasenamen, welke stap na welke komt, de balk en
// de stapnamen in de statusregel.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nakijken/voorstel.h"

namespace nakijken {

// De soorten van de keuzelijst op het tabblad Nakijken, in lijstvolgorde.
inline constexpr std::array<std::string_view, 5> NAKIJK_SOORTEN{"Verhaal", "Column", "Brief",
                                                                "Gedicht", "Radiotekst"};
// De index in NAKIJK_SOORTEN; een onbekende soort is "Verhaal".
int nakijkSoortIndex(std::string_view soort);
// De stijlsoort (index in gegevens::STIJL_SOORTEN) van een nakijksoort.
int stijlSoortVan(std::string_view nakijkSoort);

struct NakijkOpties {
    std::string soort{NAKIJK_SOORTEN[0]};
    bool plot = false, personages = false, analyse = false;
};

// De stappen van een ronde, in vaste volgorde.
enum Stap : int { StapDelen = 0, StapAlgemeen = 1, StapBijbel = 2, StapVerder = 3 };
inline constexpr std::array<std::string_view, 4> FASE_NAMEN{"delen", "algemeen", "bijbel",
                                                            "verder"};
std::optional<int> faseCode(std::string_view fase);

bool stapAan(int stap, const NakijkOpties& opties);
// De eerste ingeschakelde stap na stap (s+1 tot en met 3).
std::optional<int> volgendeStap(int stap, const NakijkOpties& opties);

// Wat de stap verzamelt om de verhaalgegevens te vullen.
struct Kenmerk {
    std::string sleutel, waarde;
    bool operator==(const Kenmerk&) const = default;
};

// Eén aangenomen wijziging om ongedaan te maken: de hele tekst ervoor, het voorstel, waar het
// stond en de voorstellen die erdoor vervielen.
struct Ongedaan {
    std::string tekst;
    Voorstel voorstel;
    std::size_t begin = 0, oudeLengte = 0, nieuweLengte = 0;
    std::vector<Voorstel> vervallen;
};
inline constexpr std::size_t MAX_ONGEDAAN = 30;

struct NakijkStaat {
    std::string tekst, bestandsnaam;
    std::vector<std::string> delen, samenvattingen;
    std::string fase, analyse;
    std::vector<Voorstel> voorstellen;
    std::size_t deelIndex = 0;
    std::int64_t volgnummer = 0;
    std::int64_t mislukt = 0;
    std::int64_t geaccepteerd = 0, afgewezen = 0;
    bool heeftVoorstellen = false, heeftVerhaalgegevens = false;
    std::vector<Ongedaan> ongedaanStapel;

    // Stap 2: personages en verhaalgegevens.
    std::vector<std::string> bijbelDelen;
    std::size_t bijbelIndex = 0;
    std::vector<Kenmerk> kenmerken;
    std::vector<std::string> deelSamenvattingen, feiten, openDraden;
    std::vector<std::string> ingevuld, aangevuld, voorBibliotheek, bewaard, bibliotheekAangevuld;
};

inline constexpr std::size_t DEEL_WOORDEN = 450, BIJBEL_WOORDEN = 1800;

// Een lege staat voor een nieuwe ronde over tekst, in delen van hoogstens 450 woorden; alleen de
// bestandsnaam blijft.
NakijkStaat nieuweRonde(std::string tekst, std::string bestandsnaam);

// De stand van de balk voor de stap die begint: gedaan × 100 ÷ totaal.
int voortgangBijStap(int stap, const NakijkStaat& staat, const NakijkOpties& opties,
                     bool personagesHalen);
// De naam van de stap in de statusregel.
std::string stapLabel(int stap, const NakijkStaat& staat, bool personagesHalen);

}  // namespace nakijken
