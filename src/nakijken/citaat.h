#pragma once
// Het citaat van het model terugvinden in de tekst van de schrijver: letterlijk, of met soepele
// witruimte en aanhalingstekens, altijd op woordgrenzen en eerst in het eigen deel. Ook de
// beschermde woorden en de woordafstand tussen het citaat en het voorstel.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tekst/regex.h"

namespace nakijken {

struct Bereik {
    std::size_t begin = 0, eind = 0;
    bool operator==(const Bereik&) const = default;
};

// Of [begin, eind) in tekst een woord niet doormidden snijdt: waar het stuk met een letter of
// cijfer begint of eindigt, staat ernaast geen letter of cijfer.
bool opWoordgrens(std::string_view tekst, Bereik b);

// Het citaat (bijgesneden) in tekst: eerst helemaal binnen voorkeur, daarna in de hele tekst;
// telkens eerst letterlijk, dan met elke reeks witruimte als \s+ en elk aanhalingsteken als elk
// aanhalingsteken van zijn soort. Alleen treffers op woordgrenzen tellen.
std::optional<Bereik> zoekOrigineel(std::string_view tekst, std::string_view citaat,
                                    Bereik voorkeur = {});

// Alleen binnen gebied, zonder terugval op de hele tekst.
std::optional<Bereik> zoekOrigineelBinnen(std::string_view tekst, std::string_view citaat,
                                          Bereik gebied);

// Waar deel (vanaf 0) van delen in tekst staat: de delen houden de woorden van de tekst in
// volgorde, dus deel k loopt van het eerste tot het laatste van zijn woorden. Leeg als het deel
// er niet is.
Bereik deelBereik(std::string_view tekst, const std::vector<std::string>& delen, std::size_t deel);
// Het deel waarin de byte op positie pos valt, geteld zoals deelBereik.
std::size_t deelVanPositie(std::string_view tekst, const std::vector<std::string>& delen,
                           std::size_t pos);

// De beschermde woorden: de vaste tussenwerpsels, de vaak gebruikte woorden van de stijl (van drie
// tekens of meer) en de woordenlijst; in kleine letters, zonder dubbele en zonder lege.
std::vector<std::string> beschermdeWoorden(std::string_view vaak, std::string_view woordenlijst);
// Splitst bij LF, CR, komma en puntkomma; stukken bijgesneden, lege vallen weg.
std::vector<std::string> splitsLijst(std::string_view lijst);

class Bescherming {
  public:
    explicit Bescherming(const std::vector<std::string>& woorden);
    // Een beschermd woord staat los (zonder letter ervoor of erna) in gevonden, maar niet in
    // voorstel.
    bool raakt(std::string_view gevonden, std::string_view voorstel) const;

  private:
    std::vector<tekst::Regex> patronen_;
};

// De Levenshtein-afstand over de woorden (gescheiden door witruimte), woorden exact vergeleken;
// boven grens telt het niet verder en geeft grens + 1. Een stuk van meer dan MAX_AFSTAND_WOORDEN
// woorden is geen kleine verbetering meer en geeft ook grens + 1.
inline constexpr std::size_t MAX_AFSTAND_WOORDEN = 5000;
std::size_t woordafstand(std::string_view a, std::string_view b, std::size_t grens);

}  // namespace nakijken
