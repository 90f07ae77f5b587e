/*
 * Guesses the text type through a fixed series of tests in which the first hit decides. raadSoort
 * compares the lowercased bare file name and first non-blank line with word lists, tries a letter
 * greeting last and otherwise falls back to Verhaal. Words count anywhere in the name, but only at
 * the start of the line.
 */
#include "nakijken/soortraden.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "nakijken/staat.h"
#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace nakijken {

namespace {

// De naam zonder map en extensie.
std::string_view kaleNaam(std::string_view pad) {
    // The folder has to go, or a story in a folder named gedichten would be taken for a Gedicht.
    const std::size_t scheiding = pad.find_last_of("/\\");
    if (scheiding != std::string_view::npos) pad.remove_prefix(scheiding + 1);
    const std::size_t punt = pad.rfind('.');
    // Only the last extension goes: my.brief.docx gives my.brief. A dot in first position stays
    // part of the name.
    return punt == std::string_view::npos || punt == 0 ? pad : pad.substr(0, punt);
}

std::string_view eersteRegel(std::string_view t) {
    for (std::string_view r : tekst::tekstRegels(t))
        if (!tekst::bijgesneden(r).empty()) return tekst::bijgesneden(r);
    return {};
}

bool bevatEen(std::string_view s, std::initializer_list<std::string_view> woorden) {
    return std::any_of(woorden.begin(), woorden.end(),
                       [&](std::string_view w) { return s.find(w) != std::string_view::npos; });
}

bool begintMetEen(std::string_view s, std::initializer_list<std::string_view> woorden) {
    return std::any_of(woorden.begin(), woorden.end(),
                       [&](std::string_view w) { return s.starts_with(w); });
}

}  // namespace

std::string_view raadSoort(std::string_view bestandsnaam, std::string_view t) {
    const std::string n = tekst::kleineLetters(kaleNaam(bestandsnaam));
    const std::string l = tekst::kleineLetters(eersteRegel(t));
    if (bevatEen(n, {"gedicht"}) || begintMetEen(l, {"gedicht"})) return NAKIJK_SOORTEN[3];
    if (bevatEen(n, {"column", "collumn"}) || begintMetEen(l, {"column", "collumn"}))
        return NAKIJK_SOORTEN[1];
    // Has to come before the greeting test, because a first line such as "Hoi luisteraars," would
    // match that too and become a Brief.
    if (bevatEen(n, {"radio", "velmora", "aankondiging", "korvelin", "facebookgroep"}) ||
        begintMetEen(l, {"hoi luister", "hé, hallo luister"}))
        return NAKIJK_SOORTEN[4];
    if (bevatEen(n, {"brief", "terugblik"})) return NAKIJK_SOORTEN[2];
    // The line must also end in a comma: "Beste Anna," matches, "Beste Anna, hoe is het" does not.
    // Without a usable expression the result is Verhaal.
    auto groet = tekst::bewaardeRegex("^(beste|lieve|hoi|hallo|geachte)\\b.*,\\s*$", true);
    if (groet && groet->komtVoor(l)) return NAKIJK_SOORTEN[2];
    return NAKIJK_SOORTEN[0];
}

}  // namespace nakijken
