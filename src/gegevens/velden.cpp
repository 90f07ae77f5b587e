/*
 * Converts between the plain texts and choices of the window and the JSON of the story, with one
 * function for each direction. Both pass the two counts through the same limits, so a stored
 * number outside the range is corrected for display as well. Story keys that have no field here
 * are not touched by veldenNaarVerhaal.
 */
#include "gegevens/velden.h"

#include <algorithm>

namespace gegevens {

namespace {

// A missing number becomes the default before the limits apply. For chapters that means no value
// gives 2, 0 gives 1 and 75 gives 60.
std::int64_t begrensd(std::optional<std::int64_t> getal, int standaard, int minimum, int maximum) {
    return std::clamp<std::int64_t>(getal.value_or(standaard), minimum, maximum);
}

}  // namespace

void veldenNaarVerhaal(const VerhaalVelden& v, Verhaal& verhaal) {
    zetTekstWaarde(verhaal, sleutel::Titel, v.titel);
    zetTekstWaarde(verhaal, sleutel::Beschrijving, v.beschrijving);
    // The index is checked before it is used on SOORTEN. Without a valid choice the kind already
    // in the story stays; the mood below works the same way.
    if (v.soort && *v.soort >= 0 && *v.soort < static_cast<int>(SOORTEN.size()))
        zetTekstWaarde(verhaal, sleutel::Soort, std::string(SOORTEN[*v.soort].naam));
    zetWaarde(verhaal, sleutel::AantalHoofdstukken,
              begrensd(leesGeheelGetal(v.aantalHoofdstukken), STANDAARD_HOOFDSTUKKEN,
                       MIN_HOOFDSTUKKEN, MAX_HOOFDSTUKKEN));
    zetWaarde(verhaal, sleutel::WoordenPerHoofdstuk,
              begrensd(leesGeheelGetal(v.woordenPerHoofdstuk), STANDAARD_WOORDEN, MIN_WOORDEN,
                       MAX_WOORDEN));
    zetWaarde(verhaal, sleutel::EigenSfeer, v.eigenSfeer);
    if (v.sfeer && *v.sfeer >= 0 && *v.sfeer < static_cast<int>(SFEREN.size()))
        zetTekstWaarde(verhaal, sleutel::Sfeer, std::string(SFEREN[*v.sfeer]));
    zetTekstWaarde(verhaal, sleutel::Aantekeningen, v.aantekeningen);
    zetTekstWaarde(verhaal, sleutel::Verhaalgegevens, v.verhaalgegevens);
    zetTekstWaarde(verhaal, sleutel::Concept, v.conceptTekst);
}

VerhaalVelden verhaalNaarVelden(const Verhaal& verhaal) {
    VerhaalVelden v;
    v.titel = tekstVan(verhaal, sleutel::Titel);
    v.beschrijving = tekstVan(verhaal, sleutel::Beschrijving);
    // An unknown or missing kind gives -1, which is raised to 0, so the first entry is selected.
    // Writing these fields back then stores that entry's name.
    v.soort = std::max(0, soortIndex(tekstVan(verhaal, sleutel::Soort)));
    v.aantalHoofdstukken =
        std::to_string(begrensd(getalVan(verhaal, sleutel::AantalHoofdstukken),
                                STANDAARD_HOOFDSTUKKEN, MIN_HOOFDSTUKKEN, MAX_HOOFDSTUKKEN));
    v.woordenPerHoofdstuk = std::to_string(begrensd(getalVan(verhaal, sleutel::WoordenPerHoofdstuk),
                                                    STANDAARD_WOORDEN, MIN_WOORDEN, MAX_WOORDEN));
    // A missing value counts as false.
    v.eigenSfeer = waarheidVan(verhaal, sleutel::EigenSfeer).value_or(false);
    v.sfeer = std::max(0, sfeerIndex(tekstVan(verhaal, sleutel::Sfeer)));
    v.aantekeningen = tekstVan(verhaal, sleutel::Aantekeningen);
    v.verhaalgegevens = tekstVan(verhaal, sleutel::Verhaalgegevens);
    v.conceptTekst = tekstVan(verhaal, sleutel::Concept);
    return v;
}

}  // namespace gegevens
