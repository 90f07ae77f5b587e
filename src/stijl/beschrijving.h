#pragma once
// De eigen teksten van een schrijver omgezet in wat het tabblad Schrijfstijl vult: een
// beschrijving van de stijl in de ik-vorm, een stuk tekst dat typisch is, en de woorden en
// uitdrukkingen die vaak terugkomen. Zuiver gerekend uit de stijlmeting, zonder taalmodel.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stijl {

struct Samengevoegd;

struct Stijlbeschrijving {
    std::string beschrijving;    // leeg bij te weinig tekst
    std::string voorbeeldtekst;  // hoogstens 1000 woorden
    std::string vaakGebruikt;    // gescheiden door ", "; leeg als niets vaak genoeg voorkomt
    std::size_t woorden = 0;     // in de gekozen voorbeelden samen
};

inline constexpr std::size_t MAX_VOORBEELDWOORDEN = 1000;

// Afgerond op een heel getal; een half gaat naar het even buurgetal (12,5 wordt 12).
std::int64_t afgerond(double x);
// teller ÷ noemer op één decimaal (halven naar even) met een decimale komma: "7,2", "7".
std::string metEenDecimaal(std::uint64_t teller, std::uint64_t noemer);

Stijlbeschrijving beschrijfStijl(const std::vector<std::string>& voorbeelden,
                                 std::string_view soort);
// Hetzelfde voor voorbeelden die al gekozen en samengevoegd zijn (kiesEnVoegSamen).
Stijlbeschrijving beschrijfStijl(const Samengevoegd& samen, std::string_view soort);

}  // namespace stijl
