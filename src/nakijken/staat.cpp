/*
 * Holds the rules of a round: how types and phase names map to numbers, which steps run, and what
 * the bar and status line say. nieuweRonde makes the starting state, volgendeStap walks through
 * the steps with stapAan as filter, and voortgangBijStap and stapLabel describe the step at hand.
 * Names and numbers are linked by position, so reordering NAKIJK_SOORTEN or FASE_NAMEN changes
 * their meaning.
 */
#include "nakijken/staat.h"

#include <algorithm>

#include "tekst/tekstgereedschap.h"

namespace nakijken {

int nakijkSoortIndex(std::string_view soort) {
    for (std::size_t i = 0; i < NAKIJK_SOORTEN.size(); ++i)
        if (NAKIJK_SOORTEN[i] == soort) return static_cast<int>(i);
    return 0;
}

int stijlSoortVan(std::string_view nakijkSoort) {
    // De lijsten lopen gelijk op: Radiotekst hoort bij de stijl Radio.
    return nakijkSoortIndex(nakijkSoort);
}

std::optional<int> faseCode(std::string_view fase) {
    // The index found is the Stap value. An empty phase matches no name and gives nothing.
    for (std::size_t i = 0; i < FASE_NAMEN.size(); ++i)
        if (FASE_NAMEN[i] == fase) return static_cast<int>(i);
    return std::nullopt;
}

bool stapAan(int stap, const NakijkOpties& o) {
    // The type is compared as text, so an unknown type doesn't count as Verhaal here and gets
    // StapDelen only.
    const bool verhaal = o.soort == NAKIJK_SOORTEN[0];
    switch (stap) {
        case StapDelen:
            return true;
        case StapAlgemeen:
            return verhaal && o.plot;
        case StapBijbel:
            return verhaal && o.personages;
        case StapVerder:
            return (verhaal || o.soort == NAKIJK_SOORTEN[1]) && o.analyse;
        default:
            return false;
    }
}

std::optional<int> volgendeStap(int stap, const NakijkOpties& opties) {
    // A stap below 0 starts at StapDelen. For a Column with analyse on, StapDelen is followed
    // directly by StapVerder.
    for (int s = std::max(stap + 1, 0); s <= StapVerder; ++s)
        if (stapAan(s, opties)) return s;
    return std::nullopt;
}

NakijkStaat nieuweRonde(std::string tekst, std::string bestandsnaam) {
    NakijkStaat staat;
    // The division has to come before the move below, which gives up the contents of tekst.
    staat.delen = tekst::verdeelInDelen(tekst, DEEL_WOORDEN);
    staat.tekst = std::move(tekst);
    staat.bestandsnaam = std::move(bestandsnaam);
    return staat;
}

int voortgangBijStap(int stap, const NakijkStaat& staat, const NakijkOpties& o,
                     bool personagesHalen) {
    std::size_t gedaan = 0, totaal = 0;
    if (personagesHalen) {
        totaal = staat.bijbelDelen.size();
        gedaan = staat.bijbelIndex;
    } else {
        // These conditions must stay equal to those in stapAan, or the total counts steps that
        // don't run.
        const bool verhaal = o.soort == NAKIJK_SOORTEN[0];
        const std::size_t plot = verhaal && o.plot, personages = verhaal && o.personages;
        const std::size_t delen = staat.delen.size();
        const bool analyse = (verhaal || o.soort == NAKIJK_SOORTEN[1]) && o.analyse;
        totaal = delen + plot + personages + (analyse ? 1 : 0);
        // The work done before each step, indexed by step number. For a Verhaal with 4 parts and
        // all options on the total is 7: StapDelen at deelIndex 2 gives 28, StapAlgemeen 57,
        // StapBijbel 71 and StapVerder 85.
        const std::size_t bij[] = {staat.deelIndex, delen, delen + plot, delen + plot + personages};
        gedaan = stap >= 0 && stap <= StapVerder ? bij[stap] : 0;
    }
    // Multiplying first keeps the whole-number division from dropping to 0. The minimum of 1
    // prevents division by zero when there are no parts, and capping gedaan keeps the bar at 100
    // or below.
    return static_cast<int>(std::min<std::size_t>(gedaan, totaal) * 100 /
                            std::max<std::size_t>(totaal, 1));
}

std::string stapLabel(int stap, const NakijkStaat& staat, bool personagesHalen) {
    auto van = [](std::size_t i, std::size_t n) {
        return " (deel " + std::to_string(i + 1) + " van " + std::to_string(n) + ")";
    };
    // While bijbelDelen is still empty, the labels leave out the part count.
    const std::size_t n2 = staat.bijbelDelen.size();
    if (personagesHalen)
        return "Ik haal de personages uit je verhaal" + (n2 ? van(staat.bijbelIndex, n2) : "");
    switch (stap) {
        case StapDelen:
            return "Deel " + std::to_string(staat.deelIndex + 1) + " van " +
                   std::to_string(staat.delen.size());
        case StapAlgemeen:
            return "De stap plot en personages";
        case StapBijbel:
            return "De stap personages en verhaalgegevens invullen" +
                   (n2 ? van(staat.bijbelIndex, n2) : "");
        default:
            return "De laatste stap, analyse en ideeën om verder te schrijven";
    }
}

}  // namespace nakijken
