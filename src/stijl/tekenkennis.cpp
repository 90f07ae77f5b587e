/*
 * Works out the properties of a character once and remembers them. Tekenkennis::van answers ASCII
 * from a fixed table and comes to vraag for characters not yet known, which bepaal then examines
 * with the patterns. Each thread has its own store, so no locking is needed.
 */
#include "stijl/tekenkennis.h"

#include <string>
#include <string_view>

#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace stijl {

namespace {

// A pattern that cannot be obtained counts as no match.
bool past(std::string_view patroon, const std::string& teken, bool zonderHoofdletters = false) {
    auto r = tekst::bewaardeRegex(patroon, zonderHoofdletters);
    return r && r->komtVoor(teken);
}

Tekenkennis::Soort bepaal(char32_t c) {
    std::string t;
    tekst::voegTekenToe(t, c);
    Tekenkennis::Soort s;
    s.wit = tekst::isWitruimte(c);
    s.spatie = past(R"(\A\s\z)", t);
    s.woord = past(R"(\A\w\z)", t);
    // The range test first spares most characters 26 separate questions. The Kelvin sign U+212A,
    // for example, does pass and gets k.
    if (s.woord && past(R"(\A[a-z]\z)", t, true))
        for (char l = 'a'; l <= 'z' && !s.vouw; ++l)
            if (past(std::string("\\A") + l + "\\z", t, true)) s.vouw = l;
    const std::string klein = tekst::kleineLetters(t);
    if (klein.size() == 1) s.klein = klein[0];
    s.e = klein == "\u00E8";
    return s;
}

}  // namespace

Tekenkennis::Tekenkennis() : soorten_(DIRECT), bekend_(DIRECT) {}

Tekenkennis& Tekenkennis::vanDezeDraad() {
    thread_local Tekenkennis kennis;
    return kennis;
}

// Een teken buiten ASCII dat nog niet bekend is, of boven het directe deel.
const Tekenkennis::Soort& Tekenkennis::vraag(char32_t c) {
    if (c < DIRECT) {
        soorten_[c] = bepaal(c);
        // Set only after the answer is stored, so an exception in bepaal leaves the character
        // unknown.
        bekend_[c] = true;
        return soorten_[c];
    }
    auto it = verder_.find(c);
    if (it == verder_.end()) it = verder_.emplace(c, bepaal(c)).first;
    // References into an unordered_map survive later insertions, so earlier answers stay valid.
    return it->second;
}

}  // namespace stijl
