/*
 * Fetches the four style texts for a kind of text, trimmed, and decides whether they are to be
 * used for writing. The switch is checked before the texts are read, and both a switch that is off
 * and four empty texts give no value.
 */
#include "stijl/stijlgebruik.h"

#include "gegevens/lezers.h"
#include "gegevens/verhaal.h"
#include "tekst/utf8.h"

namespace stijl {

gegevens::StijlTeksten opgeslagenStijl(const gegevens::Instellingen& instellingen,
                                       std::string_view soort) {
    gegevens::StijlTeksten s =
        gegevens::stijlVoorSoort(instellingen, gegevens::stijlSoortIndex(soort));
    for (std::string* t : {&s.beschrijving, &s.voorbeeld, &s.vaak, &s.nooit})
        *t = std::string(tekst::bijgesneden(*t));
    return s;
}

// Looks at length only: a text of nothing but spaces counts as empty because opgeslagenStijl has
// trimmed it beforehand.
bool isLeeg(const gegevens::StijlTeksten& s) {
    return s.beschrijving.empty() && s.voorbeeld.empty() && s.vaak.empty() && s.nooit.empty();
}

std::optional<gegevens::StijlTeksten> stijlVoorSchrijven(const gegevens::Instellingen& instellingen,
                                                         std::string_view soort) {
    // Zonder waarde telt de schakelaar als uit.
    if (!gegevens::waarheidVan(instellingen, gegevens::instelling::StijlGebruiken).value_or(false))
        return std::nullopt;
    gegevens::StijlTeksten s = opgeslagenStijl(instellingen, soort);
    if (isLeeg(s)) return std::nullopt;
    return s;
}

}  // namespace stijl
