/*
 * Cuts UTF-8 text into words for a spelling check, as byte ranges in that text. The outer scan
 * splits at whitespace, drops a piece whole when it looks like a web or email address, and
 * searches the rest for runs of letters and digits. Each read moves its index past one character,
 * so code that may have to step back reads with a copy. The two tests at the end judge a single
 * word with the same character classes.
 */
#include "spelling/woordstukken.h"

#include <unordered_map>

#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace spelling {

namespace {

// Letters en cijfers; wat buiten ASCII valt, wordt per draad onthouden, want een lange tekst
// vraagt dezelfde paar tekens (é, ë, ï) steeds opnieuw.
bool letterOfCijfer(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    thread_local std::unordered_map<char32_t, bool> bekend;
    auto it = bekend.find(c);
    if (it != bekend.end()) return it->second;
    const bool ja = tekst::isLetterOfCijfer(c);
    // The limit bounds the memory per thread; once it is full, a new character is looked up again
    // each time, with the same answer.
    if (bekend.size() < 4096) bekend.emplace(c, ja);
    return ja;
}

bool isCijfer(char32_t c) {
    return (c >= '0' && c <= '9') || c == U'²' || c == U'³' || c == U'¹' ||
           (c >= U'¼' && c <= U'¾');
}

bool isApostrof(char32_t c) {
    return c == U'\'' || c == U'’';
}

// Tussen twee letters hoort het teken bij het woord.
bool isVerbinder(char32_t c) {
    return isApostrof(c) || c == U'-' || c == U'.';
}

char32_t tekenOp(std::string_view t, std::size_t& i) {
    return tekst::leesTeken(t, i);
}

bool begintMet(std::string_view s, std::string_view voor) {
    return s.substr(0, voor.size()) == voor;
}

// Een stuk tekst tussen witruimte dat een web- of e-mailadres is.
bool isAdres(std::string_view stuk) {
    std::size_t i = 0;
    while (i < stuk.size()) {
        std::size_t j = i;
        if (letterOfCijfer(tekenOp(stuk, j))) break;
        i = j;
    }
    stuk.remove_prefix(i);
    if (stuk.find("://") != std::string_view::npos) return true;
    if (begintMet(tekst::kleineLetters(stuk.substr(0, 4)), "www.")) return true;
    const std::size_t apestaart = stuk.find('@');
    return apestaart != std::string_view::npos && apestaart > 0 &&
           stuk.find('.', apestaart) != std::string_view::npos;
}

// Het eind van het woord dat bij begin staat, binnen [begin, eind).
std::size_t woordeinde(std::string_view t, std::size_t k, std::size_t eind) {
    // k must already be past the first character. A connector only counts with a letter or digit
    // right after it: "d.w.z." gives 5, which leaves the last point outside, and "e--mail" stops
    // after the first e.
    for (;;) {
        while (k < eind) {
            std::size_t j = k;
            if (!letterOfCijfer(tekenOp(t, j))) break;
            k = j;
        }
        if (k >= eind) return k;
        std::size_t m = k;
        if (!isVerbinder(tekenOp(t, m)) || m >= eind) return k;
        std::size_t n = m;
        if (!letterOfCijfer(tekenOp(t, n))) return k;
        k = n;
    }
}

void woordenInStuk(std::string_view t, std::size_t i, std::size_t eind,
                   std::vector<Woordstuk>& uit) {
    char32_t vorige = 0;
    while (i < eind) {
        std::size_t j = i;
        const char32_t c = tekenOp(t, j);
        if (!letterOfCijfer(c)) {
            vorige = c;
            i = j;
            continue;
        }
        Woordstuk w;
        w.begin = i;
        // vorige starts at 0 for each piece, so an apostrophe followed by whitespace does not
        // count. The opening quote ‘ counts here, although it never joins two letters.
        w.apostrofErvoor = isApostrof(vorige) || vorige == U'‘';
        w.eind = woordeinde(t, j, eind);
        w.puntErna = w.eind < eind && t[w.eind] == '.';
        uit.push_back(w);
        i = w.eind;
        vorige = 0;
    }
}

}  // namespace

std::vector<Woordstuk> woordstukken(std::string_view t) {
    std::vector<Woordstuk> uit;
    std::size_t i = 0;
    while (i < t.size()) {
        std::size_t j = i;
        if (tekst::isWitruimte(tekenOp(t, j))) {
            i = j;
            continue;
        }
        std::size_t eind = j;
        while (eind < t.size()) {
            std::size_t k = eind;
            if (tekst::isWitruimte(tekenOp(t, k))) break;
            eind = k;
        }
        if (!isAdres(t.substr(i, eind - i))) woordenInStuk(t, i, eind, uit);
        i = eind;
    }
    return uit;
}

bool heeftCijfer(std::string_view woord) {
    for (std::size_t i = 0; i < woord.size();)
        if (isCijfer(tekenOp(woord, i))) return true;
    return false;
}

bool alleenHoofdletters(std::string_view woord) {
    bool letter = false;
    for (std::size_t i = 0; i < woord.size();) {
        const std::size_t begin = i;
        const char32_t c = tekenOp(woord, i);
        // Digits and connectors are passed over: "A4" passes as capitals, "4" does not because no
        // letter was seen.
        if (!letterOfCijfer(c) || isCijfer(c)) continue;
        const std::string_view teken = woord.substr(begin, i - begin);
        // Een hoofdletter verandert als hij klein wordt; een kleine letter niet.
        if (tekst::kleineLetters(teken) == teken) return false;
        letter = true;
    }
    return letter;
}

}  // namespace spelling
