/*
 * Cuts text into lines, paragraphs, sentences and parts of limited length, and collects search
 * hits with the text around them. Lines are the basis for both paragraphs and parts, and a line
 * too long for one part is cut into sentences. Lines, paragraphs and sentences come back as views
 * into the given text, which must outlive them; parts and hits hold their own copies. Shortening
 * and search context count in characters, so their cuts land on whole UTF-8 characters.
 */
#include "tekst/tekstgereedschap.h"

#include <algorithm>
#include <array>

#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace tekst {

namespace {

bool isVervolgbyte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// n tekens terug vanaf pos (niet voorbij het begin).
std::size_t tekensTerug(std::string_view s, std::size_t pos, std::size_t n) {
    // In aé, three bytes long, one step back from 3 passes the second byte of é and stops at 1,
    // its first byte.
    for (; n > 0 && pos > 0; --n) {
        --pos;
        while (pos > 0 && isVervolgbyte(s[pos])) --pos;
    }
    return pos;
}

std::size_t tekensVooruit(std::string_view s, std::size_t pos, std::size_t n) {
    for (; n > 0 && pos < s.size(); --n) leesTeken(s, pos);
    return pos;
}

bool isZinseinde(char32_t c) {
    return c == '.' || c == '!' || c == '?' || c == U'\u2026';
}

// Elke reeks spaties en tabs wordt één spatie; daarna bijgesneden.
std::string spatiesSamen(std::string_view s) {
    // Unlike samengevoegdeWitruimte this leaves line breaks alone, so the context of a hit keeps
    // its lines.
    std::string uit;
    uit.reserve(s.size());
    bool inReeks = false;
    for (char c : s) {
        bool spatie = c == ' ' || c == '\t';
        if (spatie && inReeks) continue;
        inReeks = spatie;
        uit += spatie ? ' ' : c;
    }
    return std::string(bijgesneden(uit));
}

// Maps one character to one character, independent of the locale. In the even ranges a capital has
// an even code point and its small letter comes right after it; in the odd ranges the capital is
// odd, so 0x139 becomes 0x13A. A code point that no rule covers comes back unchanged, and
// kleineLetters relies on that.
char32_t kleineLetter(char32_t c) {
    auto even = [c](char32_t van, char32_t tot) { return c >= van && c <= tot && c % 2 == 0; };
    auto oneven = [c](char32_t van, char32_t tot) { return c >= van && c <= tot && c % 2 == 1; };
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x130) return 'i';
    if (c == 0x178) return 0xFF;
    // 0x138 and 0x149 are small letters already and lie between the ranges; the parity of the
    // capitals flips at each of them.
    if (even(0x100, 0x12F) || even(0x132, 0x137) || oneven(0x139, 0x148) || even(0x14A, 0x177) ||
        oneven(0x179, 0x17E))
        return c + 1;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (even(0x460, 0x481) || even(0x48A, 0x4BF)) return c + 1;
    if (c >= 0x531 && c <= 0x556) return c + 48;
    if (c == 0x1E9E) return 0xDF;
    if (even(0x1E00, 0x1E95) || even(0x1EA0, 0x1EFF)) return c + 1;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;
    return c;
}

// In de volgorde waarin ze gegeven zijn; vergeleken wordt in kleine letters.
constexpr std::array<std::string_view, 90> GEWONE_WOORDEN{"Daarna",       "Vervolgens",
                                                          "Uiteindelijk", "Hierdoor",
                                                          "Intussen",     "Later",
                                                          "Eerst",        "Ook",
                                                          "Zo",           "Dan",
                                                          "Dus",          "Maar",
                                                          "En",           "Het",
                                                          "De",           "Een",
                                                          "Ze",           "Hij",
                                                          "Zij",          "Haar",
                                                          "Hun",          "Dat",
                                                          "Dit",          "Er",
                                                          "Als",          "Toen",
                                                          "Na",           "Voor",
                                                          "Door",         "Van",
                                                          "Met",          "Op",
                                                          "In",           "Aan",
                                                          "Bij",          "Om",
                                                          "Uit",          "Over",
                                                          "Naar",         "Tot",
                                                          "Hoe",          "Wat",
                                                          "Wie",          "Waar",
                                                          "Wanneer",      "Waarom",
                                                          "Zijn",         "Was",
                                                          "Wordt",        "Werd",
                                                          "Heeft",        "Had",
                                                          "Kan",          "Zal",
                                                          "Wil",          "Moet",
                                                          "Ik",           "Je",
                                                          "Jij",          "We",
                                                          "Wij",          "Hoi",
                                                          "Hé",           "Nou",
                                                          "Ja",           "Nee",
                                                          "Oké",          "Dank",
                                                          "Goedemorgen",  "Gefeliciteerd",
                                                          "Surprise",     "Dag",
                                                          "Hallo",        "Kortom",
                                                          "Soms",         "Toch",
                                                          "Nu",           "Hier",
                                                          "Daar",         "Al",
                                                          "Nog",          "Weer",
                                                          "Meer",         "Alle",
                                                          "Veel",         "Samenvatting",
                                                          "Belangrijke",  "Gebeurtenissen",
                                                          "Personages",   "Ontwikkelingen"};

}  // namespace

// Whitespace is only remembered, and written as one space once another character follows. That
// drops it at both ends and joins runs: " a \n b " becomes "a b".
std::string samengevoegdeWitruimte(std::string_view tekst) {
    std::string uit;
    uit.reserve(tekst.size());
    bool witErvoor = false;
    for (std::size_t i = 0; i < tekst.size();) {
        std::size_t begin = i;
        if (isWitruimte(leesTeken(tekst, i))) {
            witErvoor = true;
            continue;
        }
        if (witErvoor && !uit.empty()) uit += ' ';
        witErvoor = false;
        uit.append(tekst.substr(begin, i - begin));
    }
    return uit;
}

std::string metCrLf(std::string_view tekst) {
    std::string uit;
    uit.reserve(tekst.size() + tekst.size() / 32);
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        // This CR is skipped because the LF after it writes its own; otherwise CR LF would become
        // CR CR LF. A lone CR stays as it is.
        if (tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') continue;
        if (tekst[i] == '\n') uit += '\r';
        uit += tekst[i];
    }
    return uit;
}

// The three dots come on top of n: abcdef with n = 3 gives abc..., while a text of exactly n
// characters stays whole.
std::string kort(std::string_view tekst, std::size_t n) {
    std::string samen = samengevoegdeWitruimte(tekst);
    std::size_t eind = tekensVooruit(samen, 0, n);
    if (eind >= samen.size()) return samen;
    samen.resize(eind);
    return samen + "...";
}

std::vector<std::string_view> tekstRegels(std::string_view tekst) {
    std::vector<std::string_view> regels;
    std::size_t begin = 0;
    // A closing line break adds no empty last line, but empty lines in between do count:
    // "a\n\nb\n" gives a, an empty line and b.
    while (begin < tekst.size()) {
        std::size_t lf = tekst.find('\n', begin);
        if (lf == std::string_view::npos) {
            regels.push_back(tekst.substr(begin));
            break;
        }
        // Without the test on begin, a text that starts with LF would be read before its first
        // byte.
        std::size_t eind = (lf > begin && tekst[lf - 1] == '\r') ? lf - 1 : lf;
        regels.push_back(tekst.substr(begin, eind - begin));
        begin = lf + 1;
    }
    return regels;
}

std::vector<std::string_view> alineas(std::string_view tekst) {
    std::vector<std::string_view> uit;
    for (std::string_view regel : tekstRegels(tekst)) {
        std::string_view schoon = bijgesneden(regel);
        if (!schoon.empty()) uit.push_back(schoon);
    }
    return uit;
}

// A sentence ends where whitespace directly follows an end mark, so 3.5 stays whole, and a closing
// quote after the mark prevents a cut as well. "Ja. Nee! Goed" gives three sentences.
std::vector<std::string_view> zinnen(std::string_view tekst) {
    std::vector<std::string_view> uit;
    std::size_t begin = 0;
    char32_t vorige = 0;
    for (std::size_t i = 0; i < tekst.size();) {
        std::size_t hier = i;
        char32_t c = leesTeken(tekst, i);
        if (isWitruimte(c) && isZinseinde(vorige)) {
            uit.push_back(tekst.substr(begin, hier - begin));
            // De witruimte erna hoort bij geen van beide zinnen.
            std::size_t j = i;
            while (j < tekst.size()) {
                std::size_t k = j;
                if (!isWitruimte(leesTeken(tekst, k))) break;
                j = k;
            }
            begin = i = j;
            vorige = 0;
            continue;
        }
        vorige = c;
    }
    // The rest is added even when it is empty: an empty text gives one empty sentence, and "Ja. "
    // gives a second, empty one.
    uit.push_back(tekst.substr(begin));
    return uit;
}

// w counts the words in buffer, and sluit resets both. With a maximum of 5, lines of 3, 2 and 4
// words give one part of 5 words and one of 4. A line without words adds only a line break, and
// nothing at all while buffer is empty.
std::vector<std::string> verdeelInDelen(std::string_view tekst, std::size_t maxWoorden) {
    std::vector<std::string> delen;
    std::string buffer;
    std::size_t w = 0;
    auto sluit = [&] {
        std::string_view deel = bijgesneden(buffer);
        delen.emplace_back(deel);
        buffer.clear();
        w = 0;
    };
    for (std::string_view regel : tekstRegels(tekst)) {
        std::size_t woorden = telWoorden(regel);
        if (woorden == 0) {
            if (!buffer.empty()) buffer += '\n';
        } else if (woorden <= maxWoorden) {
            // No test on w > 0 is needed: this line fits by itself, so sluit runs only when buffer
            // already holds words.
            if (w + woorden > maxWoorden) sluit();
            buffer.append(regel);
            buffer += '\n';
            w += woorden;
        } else {
            for (std::string_view zin : zinnen(regel)) {
                std::size_t zinWoorden = telWoorden(zin);
                // Here the test on w > 0 matters: a sentence longer than the maximum would
                // otherwise first close a part without words. Such a sentence is not cut any
                // further, so its part exceeds the maximum.
                if (w > 0 && w + zinWoorden > maxWoorden) sluit();
                buffer.append(zin);
                buffer += ' ';
                w += zinWoorden;
            }
            buffer += '\n';
        }
    }
    if (!bijgesneden(buffer).empty()) sluit();
    return delen;
}

// The byte length can change: U+1E9E takes three bytes and its small letter two. Positions in the
// result therefore need not fit the input.
std::string kleineLetters(std::string_view tekst) {
    std::string uit;
    uit.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size();) {
        const auto b = static_cast<unsigned char>(tekst[i]);
        if (b < 0x80) {
            uit += static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
            ++i;
            continue;
        }
        std::size_t begin = i;
        char32_t c = leesTeken(tekst, i);
        char32_t k = kleineLetter(c);
        if (k == c)
            uit.append(tekst.substr(begin, i - begin));  // ook een ongeldige reeks blijft gelijk
        else
            voegTekenToe(uit, k);
    }
    return uit;
}

bool isLetterOfCijfer(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Unicode has no letters or digits from 0x80 to 0xA9, so the regex can be skipped there.
    if (c < 0xAA) return false;
    static const auto letterOfCijfer = Regex::maak("^[\\p{Alphabetic}\\p{N}]$");
    std::string teken;
    voegTekenToe(teken, c);
    return letterOfCijfer && letterOfCijfer->komtVoor(teken);
}

bool isGewoonWoord(std::string_view woord) {
    // The list is lowered once, at the first call; later calls lower only woord. That way HÉ
    // matches the entry Hé.
    static const std::vector<std::string> klein = [] {
        std::vector<std::string> v;
        for (std::string_view w : GEWONE_WOORDEN) v.push_back(kleineLetters(w));
        return v;
    }();
    return std::find(klein.begin(), klein.end(), kleineLetters(woord)) != klein.end();
}

bool heelWoordKomtVoor(std::string_view tekst, std::string_view woord, bool zonderHoofdletters) {
    // letterlijk makes a dot in woord match only a dot, and the boundaries keep jan from being
    // found in jansen. A pattern that does not compile counts as not found.
    auto r = bewaardeRegex("\\b" + letterlijk(woord) + "\\b", zonderHoofdletters);
    return r && r->komtVoor(tekst);
}

void zoekTreffers(std::string_view tekst, const Regex& patroon, bool heleWoorden,
                  std::vector<Zoektreffer>& treffers, const Zoektreffer& herkomst) {
    // treffers can already hold hits from earlier calls, so the total limit is tested on entry as
    // well as after each added hit.
    if (treffers.size() >= MAX_TREFFERS) return;
    Zoektocht z(patroon, tekst);
    const std::string_view t = z.tekst();
    auto letterVoor = [t](std::size_t pos) {
        if (pos == 0) return false;
        std::size_t i = tekensTerug(t, pos, 1);
        return isLetterOfCijfer(leesTeken(t, i));
    };
    auto letterNa = [t](std::size_t pos) {
        return pos < t.size() && isLetterOfCijfer(leesTeken(t, pos));
    };
    std::size_t eigen = 0, pos = 0;
    while (auto m = z.zoek(pos)) {
        if (heleWoorden && (letterVoor(m->begin) || letterNa(m->eind))) {
            // Go on just after the start of the rejected hit, not at its end, or an overlapping
            // one is lost. With "ja ja" in "xja ja ja" the hit at 1 is rejected because of the x;
            // searching from 2 finds the one at 4, which a search from 6 would miss.
            pos = z.tekenVerder(m->begin);
            continue;
        }
        Zoektreffer treffer = herkomst;
        // Up to 70 characters on each side, flattened to one line; the context below takes up to
        // 300 and keeps its line breaks.
        std::size_t van = tekensTerug(t, m->begin, 70), tot = tekensVooruit(t, m->eind, 70);
        treffer.fragment = samengevoegdeWitruimte(t.substr(van, tot - van));
        van = tekensTerug(t, m->begin, 300);
        tot = tekensVooruit(t, m->eind, 300);
        treffer.context = spatiesSamen(t.substr(van, tot - van));
        treffers.push_back(std::move(treffer));
        if (++eigen >= MAX_TREFFERS_PER_TEKST || treffers.size() >= MAX_TREFFERS) return;
        pos = m->eind > m->begin ? m->eind : z.tekenVerder(m->eind);
    }
}

}  // namespace tekst
