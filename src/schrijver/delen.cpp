#include "schrijver/delen.h"

#include <algorithm>
#include <cstdint>

#include "gegevens/verhaal.h"
#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"

namespace schrijver {

namespace {

// Woorden × 2,5 + 1000, afgekapt, binnen 1000..8000.
std::int64_t antwoordGrens(std::int64_t woorden) {
    double grens = static_cast<double>(woorden) * 2.5 + 1000.0;
    return static_cast<std::int64_t>(std::clamp(grens, 1000.0, 8000.0));
}

}  // namespace

bool isLosStuk(std::string_view soort) {
    int i = gegevens::soortIndex(soort);
    return i >= 0 && gegevens::SOORTEN[static_cast<std::size_t>(i)].stijlSoort != 0;
}

bool inDelen(std::string_view soort, std::int64_t woordenPerHoofdstuk) {
    return woordenPerHoofdstuk > 1000 && !isLosStuk(soort);
}

bool noemtBoek(std::string_view tekst) {
    static const auto woord = tekst::bewaardeRegex("[\\p{L}\\p{N}]+");
    if (!woord) return false;
    const std::string klein = tekst::kleineLetters(tekst);
    tekst::Zoektocht z(*woord, klein);
    std::size_t pos = 0;
    while (auto t = z.zoek(pos)) {
        std::string_view w = z.tekst().substr(t->begin, t->eind - t->begin);
        if (w == "boek" || w == "roman" || w == "manuscript") return true;
        pos = t->eind;
    }
    return false;
}

std::int64_t deelGrens(std::int64_t doel) {
    return doel / 900 < 6 ? doel / 900 + 2 : 8;
}

bool nogEenDeel(const DeelStand& s) {
    if (s.nieuweWoorden == 0 || s.deel >= deelGrens(s.doel)) return false;
    const bool kort = s.deel >= 2 && s.nieuweWoorden < 60;
    if (kort || s.afgekapt || !s.inDelen) return s.afgekapt && !kort;
    // In 128 bits: het doel komt ook van de opdrachtregel en kan elk getal zijn.
    return static_cast<__int128>(s.woorden) * 10 < static_cast<__int128>(s.doel) * 9;
}

std::int64_t ontbrekendeWoorden(std::int64_t doel, std::int64_t woorden) {
    if (woorden >= doel) return 0;
    __int128 verschil = static_cast<__int128>(doel) - woorden;
    return verschil > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(verschil);
}

std::int64_t woordenVanVervolg(std::int64_t ontbrekend) {
    return std::min<std::int64_t>(std::max<std::int64_t>(ontbrekend, 150), 900);
}

std::int64_t eersteAntwoordGrens(std::int64_t woordenPerHoofdstuk, bool inDelen, bool zonderPlan) {
    std::int64_t grens = inDelen ? EERSTE_DEEL_GRENS : antwoordGrens(woordenPerHoofdstuk);
    // Zonder plan schrijft het model er ook een plan bij.
    return zonderPlan ? std::min<std::int64_t>(grens, 7400) + 600 : grens;
}

std::int64_t vervolgAntwoordGrens(std::int64_t ontbrekend) {
    return antwoordGrens(woordenVanVervolg(ontbrekend));
}

}  // namespace schrijver
