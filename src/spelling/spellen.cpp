/*
 * Spells a word by reading it character by character and joining the Dutch names with commas.
 * naamVan tries the plain letters and digits first, then the table of punctuation and special
 * characters, then the accented letters, and falls back on the character itself.
 */
#include "spelling/spellen.h"

#include <array>

#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace spelling {

namespace {

// Indexed by distance from 'a' or 'A', so the order must stay alphabetical: 'y' is 24 and gives
// "griekse ij".
constexpr std::array<std::string_view, 26> LETTERS{
    "aa", "bee", "cee", "dee", "ee", "ef", "gee", "haa", "ie",  "jee", "kaa", "el",         "em",
    "en", "oo",  "pee", "kuu", "er", "es", "tee", "uu",  "vee", "wee", "iks", "griekse ij", "zet"};

constexpr std::array<std::string_view, 10> CIJFERS{"nul",  "één", "twee",  "drie", "vier",
                                                   "vijf", "zes", "zeven", "acht", "negen"};

struct Naam {
    char32_t teken;
    std::string_view naam;
};

// Compared with the exact character, without lowercasing. That is why the capital of U+0133 has
// its own row with "hoofdletter" already in the name.
constexpr Naam TEKENS[] = {
    {U' ', "spatie"},
    {U'\t', "tab"},
    {U'\u00A0', "spatie"},
    {U'-', "streepje"},
    {U'\u2010', "streepje"},
    {U'\u2011', "streepje"},
    {U'\u2013', "gedachtestreepje"},
    {U'\u2014', "gedachtestreepje"},
    {U'\'', "apostrof"},
    {U'\u2019', "apostrof"},
    {U'\u2018', "aanhalingsteken"},
    {U'"', "aanhalingsteken"},
    {U'\u201C', "aanhalingsteken"},
    {U'\u201D', "aanhalingsteken"},
    {U'\u201E', "aanhalingsteken"},
    {U'.', "punt"},
    {U',', "komma"},
    {U':', "dubbele punt"},
    {U';', "puntkomma"},
    {U'!', "uitroepteken"},
    {U'?', "vraagteken"},
    {U'(', "haakje openen"},
    {U')', "haakje sluiten"},
    {U'/', "schuine streep"},
    {U'&', "en-teken"},
    {U'@', "apenstaartje"},
    {U'+', "plus"},
    {U'_', "liggend streepje"},
    {U'\u2026', "puntje puntje puntje"},
    {U'\u0133', "lange ij"},
    {U'\u0132', "hoofdletter lange ij"},
    {U'\u00DF', "ringel-s"},
};

// Letters met een teken: de grondletter en de naam van het teken.
struct Teken {
    char32_t teken;
    char grondletter;
    std::string_view merk;
};

// Holds lower case only; naamVan lowercases a capital before searching. The base letter must lie
// between 'a' and 'z', because it becomes an index into LETTERS.
constexpr Teken MET_TEKEN[] = {
    {U'á', 'a', "accent aigu"},
    {U'à', 'a', "accent grave"},
    {U'â', 'a', "accent circonflexe"},
    {U'ä', 'a', "trema"},
    {U'ã', 'a', "tilde"},
    {U'å', 'a', "rondje"},
    {U'ç', 'c', "cedille"},
    {U'é', 'e', "accent aigu"},
    {U'è', 'e', "accent grave"},
    {U'ê', 'e', "accent circonflexe"},
    {U'ë', 'e', "trema"},
    {U'í', 'i', "accent aigu"},
    {U'ì', 'i', "accent grave"},
    {U'î', 'i', "accent circonflexe"},
    {U'ï', 'i', "trema"},
    {U'ñ', 'n', "tilde"},
    {U'ó', 'o', "accent aigu"},
    {U'ò', 'o', "accent grave"},
    {U'ô', 'o', "accent circonflexe"},
    {U'ö', 'o', "trema"},
    {U'õ', 'o', "tilde"},
    {U'ú', 'u', "accent aigu"},
    {U'ù', 'u', "accent grave"},
    {U'û', 'u', "accent circonflexe"},
    {U'ü', 'u', "trema"},
    {U'ý', 'y', "accent aigu"},
    {U'ÿ', 'y', "trema"},
};

std::string tekenAlsTekst(char32_t c) {
    std::string s;
    tekst::voegTekenToe(s, c);
    return s;
}

std::string naamVan(char32_t c) {
    if (c >= 'a' && c <= 'z') return std::string(LETTERS[c - 'a']);
    if (c >= 'A' && c <= 'Z') return "hoofdletter " + std::string(LETTERS[c - 'A']);
    if (c >= '0' && c <= '9') return std::string(CIJFERS[c - '0']);
    for (const Naam& n : TEKENS)
        if (n.teken == c) return std::string(n.naam);
    // Lowercasing works on text, so the character goes to UTF-8 and back. If that changed it, it
    // was a capital: 'É' is found as 'é' and becomes "hoofdletter ee met accent aigu".
    const std::string los = tekenAlsTekst(c), klein = tekst::kleineLetters(los);
    std::size_t i = 0;
    const char32_t k = tekst::leesTeken(klein, i);
    for (const Teken& t : MET_TEKEN)
        if (t.teken == k)
            return std::string(klein != los ? "hoofdletter " : "") +
                   std::string(LETTERS[t.grondletter - 'a']) + " met " + std::string(t.merk);
    // A character without a name stands for itself, so nothing drops out of the spelling.
    return los;
}

}  // namespace

std::string spelWoord(std::string_view woord) {
    std::string uit;
    // leesTeken moves i on by a whole character, which may be several bytes. "Hé" gives
    // "hoofdletter haa, ee met accent aigu"; an empty word gives an empty string.
    for (std::size_t i = 0; i < woord.size();) {
        const char32_t c = tekst::leesTeken(woord, i);
        if (!uit.empty()) uit += ", ";
        uit += naamVan(c);
    }
    return uit;
}

}  // namespace spelling
