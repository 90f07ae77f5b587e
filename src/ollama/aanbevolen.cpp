/*
 * Picks a recommended model by the computer's memory and turns model data into Dutch lines of
 * text. The choice walks a fixed table that must run from small to large, and the other functions
 * only format what they are given.
 */
#include "ollama/aanbevolen.h"

#include "ollama/tekstvorm.h"

namespace ollama {

namespace {

// "4.3B" wordt "4,3 miljard", "270M" "270 miljoen"; iets anders blijft zoals het is.
std::string parametersTekst(std::string_view p) {
    // back() below needs at least one character.
    if (p.empty()) return {};
    std::string getal(p.substr(0, p.size() - 1));
    for (char& c : getal)
        if (c == '.') c = ',';
    if (p.back() == 'B') return getal + " miljard parameters";
    if (p.back() == 'M') return getal + " miljoen parameters";
    return std::string(p) + " parameters";
}

}  // namespace

bool pastIn(const AanbevolenModel& model, std::uint64_t geheugen) {
    // Dividing first keeps the product small: for 8 GiB the limit is 858993459 * 9 = 7730941131
    // bytes, about 7.2 GiB.
    return geheugen >= model.geheugen / 10 * 9;
}

const AanbevolenModel& kiesAanbevolen(std::optional<std::uint64_t> geheugen) {
    if (!geheugen) return AANBEVOLEN_MODELLEN[1];
    const AanbevolenModel* keuze = &AANBEVOLEN_MODELLEN.front();
    // The last fit wins, so this relies on the table's ascending order: with 12 GiB the 4 and 8
    // GiB models fit and the second stays. If none fits, the first entry remains.
    for (const AanbevolenModel& m : AANBEVOLEN_MODELLEN)
        if (pastIn(m, *geheugen)) keuze = &m;
    return *keuze;
}

std::string aanbevolenRegel(const AanbevolenModel& m, bool gekozen) {
    return std::string(m.naam) + ", " + std::string(m.soort) + ": download " +
           grootteTekst(m.download) + ", nodig " + std::to_string(m.geheugen / GIB) +
           " GB werkgeheugen" + (gekozen ? ", past bij deze computer" : "");
}

std::string modelRegel(const ModelInfo& m) {
    std::string regel = m.naam;
    if (m.grootte > 0) regel += ", " + grootteTekst(m.grootte);
    if (!m.parameters.empty()) regel += ", " + parametersTekst(m.parameters);
    return regel;
}

std::string geenModellenVraag(const AanbevolenModel& model) {
    return metWaarde(GEEN_MODELLEN_VRAAG,
                     std::string(model.naam) + " (" + grootteTekst(model.download) + ")");
}

}  // namespace ollama
