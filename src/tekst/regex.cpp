/*
 * Compiles search patterns with PCRE2 and runs them over UTF-8 text. Copies of a pattern share one
 * compiled form, while each search object has its own match data. Counting and replacing use the
 * same loop: search from a position, handle the hit, then go on at its end, or one character
 * further when the hit is empty. Positions belong to the text the search object holds, which can
 * be a repaired copy of the input, so replacing reads from that text too.
 */
#include "tekst/regex.h"

#include <pcre2.h>

#include <map>
#include <mutex>

#include "tekst/utf8.h"

namespace tekst {

// Freed when the last Regex or Zoektocht that shares it goes away. PCRE2 accepts the null pointer
// that a failed compile leaves here.
struct Regex::Code {
    pcre2_code* p = nullptr;
    ~Code() { pcre2_code_free(p); }
};

struct Zoektocht::Vondst {
    pcre2_match_data* p = nullptr;
    ~Vondst() { pcre2_match_data_free(p); }
};

Uitkomst<Regex> Regex::maak(std::string_view patroon, bool zonderHoofdletters) {
    std::uint32_t opties = PCRE2_UTF | PCRE2_UCP;
    if (zonderHoofdletters) opties |= PCRE2_CASELESS;
    int foutcode = 0;
    PCRE2_SIZE plaats = 0;
    auto code = std::make_shared<Code>();
    code->p = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(patroon.data()), patroon.size(), opties,
                            &foutcode, &plaats, nullptr);
    if (!code->p) {
        PCRE2_UCHAR melding[256];
        pcre2_get_error_message(foutcode, melding, sizeof melding);
        return fout(
            "Het zoekpatroon is ongeldig: " + std::string(reinterpret_cast<const char*>(melding)) +
            " (bij teken " + std::to_string(plaats) + ").");
    }
    // Waar JIT ontbreekt (de Windows-bouw) blijft de gewone vertolker over.
    (void)pcre2_jit_compile(code->p, PCRE2_JIT_COMPLETE);
    return Regex(std::move(code));
}

bool Regex::komtVoor(std::string_view tekst) const {
    Zoektocht z(*this, tekst);
    return z.zoek(0).has_value();
}

// Hits do not overlap: aa occurs twice in aaaa. Empty hits count as well, so x* over ab gives 3,
// at positions 0, 1 and 2.
std::size_t Regex::tel(std::string_view tekst) const {
    Zoektocht z(*this, tekst);
    std::size_t n = 0, pos = 0;
    while (auto t = z.zoek(pos)) {
        ++n;
        pos = t->eind > t->begin ? t->eind : z.tekenVerder(t->eind);
    }
    return n;
}

// The replacement goes in literally, without group references. Replacing x* in ab by a dash gives
// -a-b-, from the empty hits at 0, 1 and 2.
std::string Regex::vervangAlle(std::string_view tekst, std::string_view door) const {
    Zoektocht z(*this, tekst);
    std::string_view bron = z.tekst();
    std::string uit;
    uit.reserve(bron.size());
    std::size_t gekopieerd = 0, pos = 0;
    while (auto t = z.zoek(pos)) {
        uit.append(bron.substr(gekopieerd, t->begin - gekopieerd));
        uit.append(door);
        gekopieerd = t->eind;
        pos = t->eind > t->begin ? t->eind : z.tekenVerder(t->eind);
        // Een lege treffer vervangt niets: het teken erna blijft staan.
        if (t->eind == t->begin) {
            uit.append(bron.substr(gekopieerd, pos - gekopieerd));
            gekopieerd = pos;
        }
    }
    // After an empty hit at the very end gekopieerd is one past the text, and substr would throw
    // there without the min.
    uit.append(bron.substr(std::min(gekopieerd, bron.size())));
    return uit;
}

Zoektocht::Zoektocht(const Regex& regex, std::string_view tekst)
    : code_(regex.code_), vondst_(std::make_unique<Vondst>()) {
    // A valid text is not copied, so the caller must keep it alive as long as this object searches
    // in it.
    if (isGeldigUtf8(tekst)) {
        tekst_ = tekst;
    } else {
        kopie_ = maakGeldigUtf8(tekst);
        tekst_ = kopie_;
    }
    vondst_->p = pcre2_match_data_create_from_pattern(code_->p, nullptr);
}

Zoektocht::~Zoektocht() = default;

std::size_t Zoektocht::tekenVerder(std::size_t pos) const {
    // One past the end makes the next zoek return nothing, which ends the loops after an empty hit
    // at the end.
    if (pos >= tekst_.size()) return tekst_.size() + 1;
    leesTeken(tekst_, pos);
    return pos;
}

std::optional<Treffer> Zoektocht::zoek(std::size_t vanaf) {
    if (!vondst_->p || vanaf > tekst_.size()) return std::nullopt;
    // Nooit midden in een teken beginnen: zonder UTF-controle zou PCRE2 dat niet merken.
    while (vanaf < tekst_.size() && (static_cast<unsigned char>(tekst_[vanaf]) & 0xC0) == 0x80)
        ++vanaf;
    auto onderwerp = reinterpret_cast<PCRE2_SPTR>(tekst_.data());
    int rc = pcre2_match(code_->p, onderwerp, tekst_.size(), vanaf, PCRE2_NO_UTF_CHECK, vondst_->p,
                         nullptr);
    // Only JIT code runs on this limited stack; the interpreter can still finish the same search.
    if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
        rc = pcre2_match(code_->p, onderwerp, tekst_.size(), vanaf,
                         PCRE2_NO_UTF_CHECK | PCRE2_NO_JIT, vondst_->p, nullptr);
    if (rc < 0) return std::nullopt;
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(vondst_->p);
    Treffer t{ov[0], ov[1]};
    // Met \K kan het eind voor het begin liggen; dan telt het als lege treffer.
    if (t.eind < t.begin) t.eind = t.begin;
    return t;
}

std::string letterlijk(std::string_view tekst) {
    std::string uit;
    uit.reserve(tekst.size() + 8);
    for (char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        // Een backslash voor een ASCII-leesteken maakt het altijd letterlijk; voor een letter
        // of cijfer zou hij juist iets betekenen.
        bool leesteken = b < 0x80 && !((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') ||
                                       (b >= 'a' && b <= 'z') || b <= ' ' || b == 0x7F);
        if (leesteken) uit += '\\';
        uit += c;
    }
    return uit;
}

std::optional<Regex> bewaardeRegex(std::string_view patroon, bool zonderHoofdletters) {
    static std::mutex slot;
    static std::map<std::string, Regex, std::less<>> voorraad;
    constexpr std::size_t MAX_VOORRAAD = 256;
    // The prefix keeps the two case settings of one pattern apart.
    std::string sleutel = (zonderHoofdletters ? "i:" : "s:") + std::string(patroon);
    // The lock is held while compiling too, so two threads cannot both add the same key. Callers
    // get a copy, which stays usable after the store is cleared.
    std::lock_guard<std::mutex> lock(slot);
    if (auto it = voorraad.find(sleutel); it != voorraad.end()) return it->second;
    auto r = Regex::maak(patroon, zonderHoofdletters);
    if (!r) return std::nullopt;
    // Zoekpatronen van de gebruiker mogen de voorraad niet onbeperkt laten groeien.
    if (voorraad.size() >= MAX_VOORRAAD) voorraad.clear();
    voorraad.emplace(std::move(sleutel), *r);
    return *r;
}

}  // namespace tekst
