#include "stijl/doorgang.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "stijl/beschrijving.h"
#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace stijl {

// ---------------------------------------------------------------------------------------------
// Tekens

namespace {

using Soort = Tekenkennis::Soort;

constexpr std::array<Soort, 128> asciiSoorten() {
    std::array<Soort, 128> t{};
    for (int c = 0; c < 128; ++c) {
        Soort& s = t[c];
        s.wit = c == ' ' || (c >= 0x09 && c <= 0x0D);
        s.spatie = s.wit;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        s.woord = letter || (c >= '0' && c <= '9') || c == '_';
        s.klein = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if (letter) s.vouw = s.klein;
    }
    return t;
}
constexpr std::array<Soort, 128> ASCII = asciiSoorten();

bool past(std::string_view patroon, const std::string& teken, bool zonderHoofdletters = false) {
    auto r = tekst::bewaardeRegex(patroon, zonderHoofdletters);
    return r && r->komtVoor(teken);
}

Soort bepaal(char32_t c) {
    std::string t;
    tekst::voegTekenToe(t, c);
    Soort s;
    s.wit = tekst::isWitruimte(c);
    s.spatie = past(R"(\A\s\z)", t);
    s.woord = past(R"(\A\w\z)", t);
    if (s.woord && past(R"(\A[a-z]\z)", t, true))
        for (char l = 'a'; l <= 'z' && !s.vouw; ++l)
            if (past(std::string("\\A") + l + "\\z", t, true)) s.vouw = l;
    const std::string klein = tekst::kleineLetters(t);
    if (klein.size() == 1) s.klein = klein[0];
    s.e = klein == "\u00E8";
    return s;
}

}  // namespace

struct Tekenkennis::Tabel {
    // Het Latijnse, Griekse en Cyrillische schrift en de leestekens direct; de rest (zeldzaam in
    // een Nederlandse tekst) in een hashtabel.
    static constexpr char32_t DIRECT = 0x3100;
    std::vector<Soort> soorten = std::vector<Soort>(DIRECT);
    std::vector<std::uint8_t> bekend = std::vector<std::uint8_t>(DIRECT);
    std::unordered_map<char32_t, Soort> verder;
};

Tekenkennis::Tekenkennis() : tabel_(std::make_unique<Tabel>()) {}
Tekenkennis::~Tekenkennis() = default;

Tekenkennis& Tekenkennis::vanDezeDraad() {
    thread_local Tekenkennis kennis;
    return kennis;
}

const Soort& Tekenkennis::van(char32_t c) {
    if (c < 0x80) return ASCII[c];
    if (c < Tabel::DIRECT) {
        if (!tabel_->bekend[c]) {
            tabel_->soorten[c] = bepaal(c);
            tabel_->bekend[c] = true;
        }
        return tabel_->soorten[c];
    }
    auto it = tabel_->verder.find(c);
    if (it == tabel_->verder.end()) it = tabel_->verder.emplace(c, bepaal(c)).first;
    return it->second;
}

// ---------------------------------------------------------------------------------------------
// De woorden van de patronen

namespace {

enum Woordsoort : std::uint16_t {
    IK = 1 << 0,
    JIJ = 1 << 1,
    HIJ_ZIJ = 1 << 2,
    VOORNAAMWOORD = 1 << 3,  // vóór een werkwoord in de tijden
    TEGENWOORDIG = 1 << 4,
    VERLEDEN = 1 << 5,
    GEVOEL = 1 << 6,
    GRAP = 1 << 7,
    ZEG = 1 << 8,  // "zeg nou zelf" bestaat uit drie woorden met één spatie
    NOU = 1 << 9,
    ZELF = 1 << 10,
    TOCH = 1 << 11,  // "toch?"
    M = 1 << 12,     // "m'n" en "m’n"
    N = 1 << 13,
};

constexpr std::size_t MAX_WOORDLENGTE = 12;

// Een woord van hoogstens twaalf letters als getal: vijf bits per letter (a = 1 ... z = 26, voor
// hoofd- en kleine letter gelijk), de eerste letter in de laagste bits, dus elk woord een eigen
// getal. Zo ligt de sleutel in dezelfde volgorde als de letters in het geheugen (zie
// sleutelVanLetters).
struct Sleutel {
    std::uint64_t k = 0;
    std::size_t lengte = 0;

    void voegToe(char letter) {
        if (lengte < MAX_WOORDLENGTE)
            k |= static_cast<std::uint64_t>(static_cast<unsigned char>(letter) & 31u)
                 << (5 * lengte);
        ++lengte;
    }
    bool bruikbaar() const { return lengte <= MAX_WOORDLENGTE; }
    bool operator==(const Sleutel&) const = default;
};

Sleutel sleutelVan(std::string_view w) {
    Sleutel s;
    for (char c : w) s.voegToe(c);
    return s;
}

class Woordtabel {
  public:
    Woordtabel() {
        voeg({"ik", "mijn", "me", "mij", "mezelf"}, IK);
        voeg({"je", "jij", "jouw", "jou"}, JIJ);
        voeg({"hij", "ze", "zij", "haar", "hem"}, HIJ_ZIJ);
        voeg({"ik", "je", "jij", "hij", "ze", "zij", "het", "we", "wij"}, VOORNAAMWOORD);
        voeg({"ben",  "is",    "heb",   "heeft", "ga",    "gaat",  "kom",   "komt",  "zie",
              "ziet", "zeg",   "zegt",  "vind",  "vindt", "werk",  "werkt", "kijk",  "kijkt",
              "loop", "loopt", "weet",  "wil",   "kan",   "moet",  "zit",   "staat", "doe",
              "doet", "maak",  "maakt", "voel",  "voelt", "denk",  "denkt", "krijg", "krijgt",
              "geef", "geeft", "pak",   "pakt",  "hoor",  "hoort", "snap",  "snapt"},
             TEGENWOORDIG);
        voeg({"was",   "waren",  "had",     "hadden", "ging",   "gingen", "kwam",   "kwamen",
              "zag",   "zagen",  "zei",     "zeiden", "vond",   "vonden", "werkte", "keek",
              "liep",  "wist",   "wilde",   "kon",    "konden", "moest",  "zat",    "stond",
              "deed",  "maakte", "lag",     "voelde", "dacht",  "leek",   "kreeg",  "gaf",
              "pakte", "hoorde", "besloot", "begon",  "snapte"},
             VERLEDEN);
        voeg({"enthousiast", "blij", "leuk", "fijn", "geweldig", "fantastisch", "gezellig",
              "prettig", "mooi", "vervelend", "onrustig", "trots", "bang", "verdrietig"},
             GEVOEL);
        voeg({"ahum", "ehm", "bah", "grapt", "grappig"}, GRAP);
        voeg({"zeg"}, ZEG);
        voeg({"nou"}, NOU);
        voeg({"zelf"}, ZELF);
        voeg({"toch"}, TOCH);
        voeg({"m"}, M);
        voeg({"n"}, N);
    }

    std::uint16_t soort(const Sleutel& s) const {
        if (!s.bruikbaar() || s.lengte == 0) return 0;
        for (std::size_t i = plek(s);; i = (i + 1) % GROOTTE) {
            if (vakken_[i].soort == 0) return 0;
            if (vakken_[i].sleutel == s) return vakken_[i].soort;
        }
    }

  private:
    static constexpr std::size_t GROOTTE = 512;
    struct Vak {
        Sleutel sleutel;
        std::uint16_t soort = 0;
    };

    static std::size_t plek(const Sleutel& s) {
        return static_cast<std::size_t>((s.k * 0x9E3779B97F4A7C15u) >> 55);  // 2^9 = GROOTTE
    }

    void voeg(std::initializer_list<std::string_view> woorden, std::uint16_t soort) {
        for (std::string_view w : woorden) {
            const Sleutel s = sleutelVan(w);
            std::size_t i = plek(s);
            while (vakken_[i].soort != 0 && !(vakken_[i].sleutel == s)) i = (i + 1) % GROOTTE;
            vakken_[i].sleutel = s;
            vakken_[i].soort |= soort;
        }
    }

    std::array<Vak, GROOTTE> vakken_{};
};

const Woordtabel& woordtabel() {
    static const Woordtabel t;
    return t;
}

bool isAanhaling(char32_t c) {
    return c == U'"' || c == U'\u00AB' || c == U'\u201E' || c == U'\u201C';
}

bool isZinseinde(char32_t c) {
    return c == '.' || c == '!' || c == '?' || c == U'\u2026';
}

// Zinnen: een zin eindigt direct na een slotteken als daarop witruimte volgt.
struct Zinnenmachine {
    Zinnentelling telling;
    std::size_t woorden = 0;
    bool inWoord = false, naEinde = false;

    void sluit() {
        if (woorden == 0) return;
        ++telling.aantal;
        telling.woorden += woorden;
        if (woorden < 7) ++telling.kort;
        if (woorden >= 25) ++telling.lang;
        woorden = 0;
    }
    void voed(char32_t c, bool wit) {
        if (wit) {
            if (naEinde) sluit();
            naEinde = inWoord = false;
            return;
        }
        if (!inWoord) ++woorden;
        inWoord = true;
        naEinde = isZinseinde(c);
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// De lijstwoorden

namespace {

// Alle lijstwoorden tegelijk: een automaat over de tekst in kleine letters (Aho-Corasick), met
// per woord de plek waar een volgende treffer op zijn vroegst mag beginnen.
class Lijstautomaat {
  public:
    // SYMBOLEN is een macht van twee, zodat een rij van de tabel met een verschuiving gevonden
    // wordt.
    static constexpr int SPATIE = 26, E_GRAVE = 27, ANDERS = 28, SYMBOLEN = 32;

    Lijstautomaat() {
        toestanden_.emplace_back();
        std::size_t nr = 0;
        for (std::string_view w : STOPWOORDEN) voeg(w, nr++);
        for (std::string_view w : UITDRUKKINGEN) voeg(w, nr++);
        verbind();
        for (const Toestand& t : toestanden_) {
            for (std::uint16_t n : t.naar)
                naar_.push_back(static_cast<std::uint16_t>(n * SYMBOLEN));
            raak_.push_back(!t.treffers.empty());
        }
    }

    static int symbool(const Soort& s) {
        if (s.e) return E_GRAVE;
        if (s.klein >= 'a' && s.klein <= 'z') return s.klein - 'a';
        return s.klein == ' ' ? SPATIE : ANDERS;
    }

    struct Telling {
        std::array<std::size_t, AANTAL_LIJSTWOORDEN> keer{}, vanaf{};
        std::size_t rij = 0;  // de toestand maal SYMBOLEN: het begin van zijn rij in de tabel
        std::size_t pos = 0;
    };

    // Eén teken verder; telt een treffer alleen als hij niet overlapt met de vorige van hetzelfde
    // woord (zoals find vanaf het eind van de vorige treffer).
    void stap(Telling& t, int sym) const {
        t.rij = volgende(t.rij, sym);
        ++t.pos;
        if (raak(t.rij)) treffers(t);
    }

    std::size_t volgende(std::size_t rij, int sym) const {
        return naar_[rij + static_cast<std::size_t>(sym)];
    }
    bool raak(std::size_t rij) const { return raak_[rij / SYMBOLEN] != 0; }

    void treffers(Telling& t) const {
        for (std::size_t w : toestanden_[t.rij / SYMBOLEN].treffers) {
            const std::size_t begin = t.pos - lengte_[w];
            if (begin < t.vanaf[w]) continue;
            ++t.keer[w];
            t.vanaf[w] = t.pos;
        }
    }

  private:
    struct Toestand {
        std::array<std::uint16_t, SYMBOLEN> naar{};
        std::uint16_t terug = 0;
        std::vector<std::size_t> treffers;
    };

    static std::vector<int> symbolen(std::string_view w) {
        std::vector<int> uit;
        for (std::size_t i = 0; i < w.size();) {
            const auto b = static_cast<unsigned char>(w[i]);
            uit.push_back(b < 0x80 ? (++i, symbool(ASCII[b]))
                                   : (tekst::leesTeken(w, i) == U'\u00E8' ? E_GRAVE : ANDERS));
        }
        return uit;
    }

    void voeg(std::string_view w, std::size_t nr) {
        std::size_t t = 0;
        const std::vector<int> s = symbolen(w);
        for (int c : s) {
            if (toestanden_[t].naar[c] == 0) {
                toestanden_[t].naar[c] = static_cast<std::uint16_t>(toestanden_.size());
                toestanden_.emplace_back();
            }
            t = toestanden_[t].naar[c];
        }
        toestanden_[t].treffers.push_back(nr);
        lengte_[nr] = s.size();
    }

    // Maakt van de boom een volledige automaat: elke toestand weet bij elk symbool waarheen.
    void verbind() {
        std::deque<std::size_t> rij;
        for (int c = 0; c < SYMBOLEN; ++c)
            if (std::size_t k = toestanden_[0].naar[c]) rij.push_back(k);
        while (!rij.empty()) {
            const std::size_t t = rij.front();
            rij.pop_front();
            const Toestand& terug = toestanden_[toestanden_[t].terug];
            toestanden_[t].treffers.insert(toestanden_[t].treffers.end(), terug.treffers.begin(),
                                           terug.treffers.end());
            for (int c = 0; c < SYMBOLEN; ++c) {
                std::uint16_t& k = toestanden_[t].naar[c];
                if (k == 0) {
                    k = toestanden_[toestanden_[t].terug].naar[c];
                } else {
                    toestanden_[k].terug = toestanden_[toestanden_[t].terug].naar[c];
                    rij.push_back(k);
                }
            }
        }
    }

    std::vector<Toestand> toestanden_;
    std::array<std::size_t, AANTAL_LIJSTWOORDEN> lengte_{};
    // Dezelfde automaat plat, voor de snelheid.
    std::vector<std::uint16_t> naar_;
    std::vector<std::uint8_t> raak_;
};

const Lijstautomaat& lijstautomaat() {
    static const Lijstautomaat a;
    return a;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// De doorgang

namespace {

bool isAsciiLetter(unsigned char b) {
    return static_cast<unsigned char>((b | 0x20) - 'a') < 26;
}

#if defined(__SSE2__)
constexpr bool ZESTIEN_TEGELIJK = true;

// Bit j staat aan als p[j] een ASCII-letter is, voor zestien bytes tegelijk.
unsigned lettermasker(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i klein = _mm_or_si128(v, _mm_set1_epi8(0x20));
    // 'a' ... 'z' schuift naar -128 ... -103; al het andere, ook elke byte vanaf 0x80, niet.
    const __m128i verschoven = _mm_add_epi8(klein, _mm_set1_epi8(static_cast<char>(128 - 'a')));
    const __m128i letter = _mm_cmplt_epi8(verschoven, _mm_set1_epi8(static_cast<char>(-128 + 26)));
    return static_cast<unsigned>(_mm_movemask_epi8(letter));
}

// De onderste vijf bits van acht bytes aaneen: byte j in de bits 5j tot 5j + 5.
std::uint64_t pakVijfBits(std::uint64_t v) {
    v &= 0x1F1F1F1F1F1F1F1Fu;
    v = (v & 0x001F001F001F001Fu) | ((v >> 3) & 0x03E003E003E003E0u);
    v = (v & 0x000003FF000003FFu) | ((v >> 6) & 0x000FFC00000FFC00u);
    return (v & 0xFFFFFu) | ((v >> 12) & 0xFFFFF00000u);
}

// De sleutel (zie Sleutel) van de lengte letters op p, zonder lus over de letters; er moeten
// zestien bytes te lezen zijn.
std::uint64_t sleutelVanLetters(const char* p, std::size_t lengte) {
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 8, 8);
    const std::uint64_t k = pakVijfBits(a) | pakVijfBits(b) << 40;
    return k & ((std::uint64_t{1} << (5 * lengte)) - 1);
}
#else
constexpr bool ZESTIEN_TEGELIJK = false;
unsigned lettermasker(const char*) {
    return 0;
}
std::uint64_t sleutelVanLetters(const char*, std::size_t) {
    return 0;
}
#endif

// Wat de lijstautomaat doet met een woord van hoogstens twaalf letters vanuit een toestand: waar
// hij uitkomt en waar onderweg een lijstwoord eindigt. Een tekst bestaat grotendeels uit dezelfde
// paar honderd woorden, dus meestal staat het antwoord hier al.
struct Geheugenvak {
    static constexpr std::size_t MAX_TREFFERS = 4;
    std::uint64_t sleutel = 0;  // 0: leeg; een woord heeft altijd letters
    std::uint16_t inRij = 0, uitRij = 0;
    std::uint16_t soort = 0;  // in de woordtabel
    std::uint8_t treffers = 0;
    std::array<std::uint8_t, MAX_TREFFERS> na{};  // letters vanaf het begin van het woord
    std::array<std::uint16_t, MAX_TREFFERS> rij{};
};

// Een vak per sleutel en toestand; een nieuw woord verdringt het oude. Vindt het geheugen te
// weinig terug (een tekst zonder herhaalde woorden), dan gaat het uit: zoeken en bijhouden kost dan
// meer dan het oplevert.
class Woordgeheugen {
  public:
    explicit Woordgeheugen(std::size_t tekstlengte) {
        const std::size_t n =
            std::clamp<std::size_t>(std::bit_ceil(tekstlengte / 32 + 1), 16, 4096);
        vakken_.resize(n);
        schuif_ = 64 - std::countr_zero(n);
    }
    bool aan() const { return aan_; }
    Geheugenvak& vak(std::uint64_t sleutel, std::size_t rij) {
        const std::uint64_t h = (sleutel + rij * 0x9E3779B97F4A7C15u) * 0xFF51AFD7ED558CCDu;
        return vakken_[h >> schuif_];
    }
    void tel(bool gevonden) {
        gevonden_ += gevonden;
        if (++gezocht_ < PROEF) return;
        aan_ = gevonden_ * 4 >= gezocht_;
        gezocht_ = gevonden_ = 0;
    }

  private:
    static constexpr std::size_t PROEF = 4096;
    std::vector<Geheugenvak> vakken_;
    int schuif_ = 64;
    bool aan_ = true;
    std::size_t gezocht_ = 0, gevonden_ = 0;
};

template <bool Volledig>
class Doorgang {
  public:
    Doorgang(std::string_view t, Tekenkennis& kennis, std::span<const std::size_t> naden = {})
        : t_(t), kennis_(kennis), naden_(naden), geheugen_(Volledig ? t.size() : 0) {}

    void loop() {
        for (std::size_t i = 0; i < t_.size();) {
            const auto b = static_cast<unsigned char>(t_[i]);
            if (isAsciiLetter(b)) {
                i = woorden(i);
                continue;
            }
            const std::size_t hier = i;
            const char32_t c = b < 0x80 ? (++i, b) : tekst::leesTeken(t_, i);
            const Soort& s = b < 0x80 ? ASCII[b] : kennis_.van(c);
            zinTeken(c, s, hier);
            if constexpr (Volledig) volledigTeken(c, s);
        }
        zinnen_.sluit();
        if constexpr (Volledig) {
            sluitVoorbeeld();
            if (woordsoortOpen_) sluitWoord(0);
            if (regelBegonnen_) sluitRegel();
        }
    }

    Zinnentelling zinnen() const { return zinnen_.telling; }
    const Teksttelling& telling() {
        uit_.zinnen = zinnen_.telling;
        uit_.lijstwoorden = lijsttelling_.keer;
        return uit_;
    }

  private:
    // Vanaf een ASCII-letter: de letters, en zolang er precies één ASCII-spatie en dan weer een
    // ASCII-letter volgt ook de woorden daarna. Voor het leeuwendeel van de tekst is dit alle
    // boekhouding die nodig is; de algemene weg per teken hieronder doet precies hetzelfde.
    std::size_t woorden(std::size_t i) {
        const std::size_t n = t_.size();
        // Wat elk teken doet, voor een letter: de rest van de reeks verandert hier niets meer aan.
        if (!zinnen_.inWoord) ++zinnen_.woorden;
        zinnen_.inWoord = true;
        if constexpr (Volledig) {
            if (!perVoorbeeld_.inWoord) ++perVoorbeeld_.woorden;
            perVoorbeeld_.inWoord = true;
            if (!inWoord_) {
                ++uit_.woorden;
                ++regelWoorden_;
            }
            inWoord_ = regelBegonnen_ = true;
            if (!regelGevuld_) {
                regelGevuld_ = true;
                regelAanhaling_ = false;
            }
            if (!woordsoortOpen_) begin();
        }
        for (;;) {
            const std::size_t eind = letterreeksEinde(i);
            if constexpr (Volledig) letters(i, eind);
            i = eind;
            if (!(i + 1 < n && t_[i] == ' ' &&
                  isAsciiLetter(static_cast<unsigned char>(t_[i + 1]))))
                break;
            if constexpr (Volledig) eenvoudigeWoordgrens();
            ++zinnen_.woorden;
            ++perVoorbeeld_.woorden;
            ++i;
        }
        zinnen_.naEinde = perVoorbeeld_.naEinde = false;
        if constexpr (Volledig) voorvorigeVrij_ = vorigeVrij_ = vorigeStreep_ = false;
        return i;
    }

    std::size_t letterreeksEinde(std::size_t i) const {
        const std::size_t n = t_.size();
        if constexpr (ZESTIEN_TEGELIJK) {
            for (; i + 16 <= n; i += 16) {
                const unsigned m = lettermasker(t_.data() + i);
                if (m != 0xFFFF) return i + static_cast<std::size_t>(std::countr_one(m));
            }
        }
        while (i < n && isAsciiLetter(static_cast<unsigned char>(t_[i]))) ++i;
        return i;
    }

    // De letters van i tot eind: de sleutel van het woord en de automaat van de lijstwoorden lopen
    // mee. Een heel woord van hoogstens twaalf letters gaat via het woordgeheugen.
    void letters(std::size_t i, std::size_t eind) {
        const std::size_t lengte = eind - i;
        const std::size_t basis = lijsttelling_.pos - i;  // een ASCII-letter is één teken
        std::size_t rij = lijsttelling_.rij;
        Geheugenvak* vak = nullptr;
        Geheugenvak nieuw;
        // Een woord dat na de ASCII-letters verdergaat met een letter buiten ASCII ("caf" van
        // "café") komt als stuk zelden terug; dat loopt de automaat gewoon af.
        if (ZESTIEN_TEGELIJK && sleutel_.lengte == 0 && lengte <= MAX_WOORDLENGTE &&
            i + 16 <= t_.size() && static_cast<unsigned char>(t_[eind]) < 0x80 && geheugen_.aan()) {
            sleutel_ = {sleutelVanLetters(t_.data() + i, lengte), lengte};
            vak = &geheugen_.vak(sleutel_.k, rij);
            const bool gevonden = vak->sleutel == sleutel_.k && vak->inRij == rij;
            geheugen_.tel(gevonden);
            if (gevonden) {
                soort_ = vak->soort;
                for (std::size_t h = 0; h < vak->treffers; ++h)
                    treffersBij(vak->rij[h], basis + i + vak->na[h]);
                lijsttelling_.rij = vak->uitRij;
                lijsttelling_.pos = basis + eind;
                return;
            }
            nieuw.sleutel = sleutel_.k;
            nieuw.inRij = static_cast<std::uint16_t>(rij);
            nieuw.soort = woorden_.soort(sleutel_);
            soort_ = nieuw.soort;
        } else {
            soort_.reset();
        }
        bool past = true;
        for (std::size_t j = i; j < eind; ++j) {
            const unsigned letter = static_cast<unsigned char>(t_[j]) & 31u;  // a = 1
            if (!vak) sleutel_.voegToe(static_cast<char>(letter));
            rij = lijst_.volgende(rij, static_cast<int>(letter) - 1);
            if (!lijst_.raak(rij)) continue;
            treffersBij(rij, basis + j + 1);
            if (!vak) continue;
            if (nieuw.treffers == Geheugenvak::MAX_TREFFERS) {
                past = false;
                continue;
            }
            nieuw.na[nieuw.treffers] = static_cast<std::uint8_t>(j + 1 - i);
            nieuw.rij[nieuw.treffers++] = static_cast<std::uint16_t>(rij);
        }
        lijsttelling_.rij = rij;
        lijsttelling_.pos = basis + eind;
        if (vak && past) {
            nieuw.uitRij = static_cast<std::uint16_t>(rij);
            *vak = nieuw;
        }
    }

    // De lijstwoorden die eindigen waar de automaat in toestand rij staat, na pos tekens.
    void treffersBij(std::size_t rij, std::size_t pos) {
        lijsttelling_.rij = rij;
        lijsttelling_.pos = pos;
        lijst_.treffers(lijsttelling_);
    }

    // Woord, spatie, woord: alleen de woorden tellen door en het vorige woord wordt gewogen.
    void eenvoudigeWoordgrens() {
        lijst_.stap(lijsttelling_, Lijstautomaat::SPATIE);
        sluitWoord(' ');
        tussen_ = 1;
        tussenEnkel_ = U' ';
        ++uit_.woorden;
        ++regelWoorden_;
        begin();
    }

    // Een reeks \s met een regeleinde erin is voor de zinnen één spatie.
    void zinTeken(char32_t c, const Soort& s, std::size_t hier) {
        const bool naad = naad_ < naden_.size() && hier == naden_[naad_];
        naad_ += naad;
        if (hier < spatiereeksEinde_) {
            uit_.perVoorbeeldKlopt = uit_.perVoorbeeldKlopt && !naad;
            if (!reeksMetRegeleinde_) voedZin(c, s.wit);
            return;
        }
        if (s.spatie) {
            bekijkSpatiereeks(hier);
            if (naad) return naadTeken(hier);
            if (reeksMetRegeleinde_) return voedZin(U' ', true);
        }
        voedZin(c, s.wit);
    }

    void voedZin(char32_t c, bool wit) {
        zinnen_.voed(c, wit);
        if constexpr (Volledig) perVoorbeeld_.voed(c, wit);
    }

    // De spatie van de naad tussen twee voorbeelden hoort bij geen van beide. Dat de zinnen per
    // voorbeeld zo kloppen, geldt alleen als de naad precies één reeks witruimte is.
    void naadTeken(std::size_t hier) {
        if (spatiereeksEinde_ != hier + NAAD.size()) uit_.perVoorbeeldKlopt = false;
        zinnen_.voed(U' ', true);
        sluitVoorbeeld();
    }

    void sluitVoorbeeld() {
        perVoorbeeld_.sluit();
        uit_.perVoorbeeld.push_back(perVoorbeeld_.telling);
        perVoorbeeld_ = {};
    }

    void bekijkSpatiereeks(std::size_t begin) {
        reeksMetRegeleinde_ = false;
        // Het gewone geval: één ASCII-spatie tussen twee woorden.
        if (begin + 1 < t_.size() && t_[begin] != '\n' &&
            static_cast<unsigned char>(t_[begin + 1]) < 0x80 &&
            !ASCII[static_cast<unsigned char>(t_[begin + 1])].spatie &&
            static_cast<unsigned char>(t_[begin]) < 0x80) {
            spatiereeksEinde_ = begin + 1;
            return;
        }
        std::size_t j = begin;
        while (j < t_.size()) {
            std::size_t k = j;
            const auto b = static_cast<unsigned char>(t_[j]);
            const char32_t c = b < 0x80 ? (++k, b) : tekst::leesTeken(t_, k);
            if (!(b < 0x80 ? ASCII[b] : kennis_.van(c)).spatie) break;
            if (c == U'\n') reeksMetRegeleinde_ = true;
            j = k;
        }
        spatiereeksEinde_ = j;
    }

    void volledigTeken(char32_t c, const Soort& s) {
        lijst_.stap(lijsttelling_, Lijstautomaat::symbool(s));
        woordenEnRegels(c, s);
        tekens(c);
        patroonwoorden(c, s);
        streepje(c, s);
    }

    void woordenEnRegels(char32_t c, const Soort& s) {
        if (!s.wit && !inWoord_) {
            ++uit_.woorden;
            ++regelWoorden_;
        }
        inWoord_ = !s.wit;
        if (c == U'\n') return sluitRegel();
        regelBegonnen_ = true;
        if (!s.wit && !regelGevuld_) {
            regelGevuld_ = true;
            regelAanhaling_ = isAanhaling(c);
        }
    }

    void sluitRegel() {
        if (!regelGevuld_) {
            ++uit_.legeRegels;
        } else {
            ++uit_.gevuldeRegels;
            if (regelAanhaling_) {
                ++uit_.aanhalingsregels;
            } else {
                ++uit_.alineas;
                uit_.alineaWoorden += regelWoorden_;
            }
        }
        regelBegonnen_ = regelGevuld_ = regelAanhaling_ = false;
        regelWoorden_ = 0;
    }

    void tekens(char32_t c) {
        uit_.vragen += c == U'?';
        uit_.uitroepen += c == U'!';
        uit_.puntkommas += c == U';';
        uit_.gekruld = uit_.gekruld || c == U'\u201C';
    }

    // Een gedachtestreepje met aan beide kanten \s, zonder overlap van links naar rechts.
    void streepje(char32_t c, const Soort& s) {
        const bool streep = c == U'\u2013' || c == U'\u2014';
        bool vrij = s.spatie;
        if (s.spatie && vorigeStreep_ && voorvorigeVrij_) {
            ++uit_.streepjes;
            vrij = false;  // deze spatie is al gebruikt
        }
        voorvorigeVrij_ = vorigeVrij_;
        vorigeVrij_ = vrij;
        vorigeStreep_ = streep;
    }

    // Woorden in de zin van \w, hoofdletterongevoelig vergeleken met de woorden van de patronen.
    void patroonwoorden(char32_t c, const Soort& s) {
        if (s.woord) {
            if (!woordsoortOpen_) begin();
            // Een letter zonder ASCII-tegenhanger maakt het woord onbruikbaar, net als te lang.
            soort_.reset();
            if (s.vouw)
                sleutel_.voegToe(s.vouw);
            else
                sleutel_.lengte = MAX_WOORDLENGTE + 1;
            return;
        }
        if (woordsoortOpen_) sluitWoord(c);
        ++tussen_;
        tussenSpaties_ = tussenSpaties_ && s.spatie;
        tussenEnkel_ = tussen_ == 1 ? c : 0;
    }

    void begin() {
        woordsoortOpen_ = true;
        sleutel_ = {};
        soort_.reset();
    }

    void sluitWoord(char32_t volgend) {
        woordsoortOpen_ = false;
        const std::uint16_t w = soort_ ? *soort_ : woorden_.soort(sleutel_);
        // Het gewone geval: een woord dat in geen patroon voorkomt, na een woord dat dat ook niet
        // deed. Dan verandert alleen dat het vorige woord niets was.
        if (w == 0 && vorige_ == 0) {
            zegStap_ = 0;
            tussen_ = 0;
            tussenSpaties_ = true;
            return;
        }
        uit_.ik += (w & IK) != 0;
        uit_.jij += (w & JIJ) != 0;
        uit_.hijZij += (w & HIJ_ZIJ) != 0;
        uit_.gevoel += (w & GEVOEL) != 0;
        uit_.grapjes += (w & GRAP) != 0;
        uit_.grapjes += (w & TOCH) && volgend == U'?';
        if (vorige_ & VOORNAAMWOORD && tussen_ > 0 && tussenSpaties_) {
            uit_.tegenwoordig += (w & TEGENWOORDIG) != 0;
            uit_.verleden += (w & VERLEDEN) != 0;
        }
        const bool apostrof = tussen_ == 1 && (tussenEnkel_ == U'\'' || tussenEnkel_ == U'\u2019');
        uit_.ik += (vorige_ & M) && apostrof && (w & N);
        zegNouZelf(w);
        vorige_ = w;
        tussen_ = 0;
        tussenSpaties_ = true;
    }

    void zegNouZelf(std::uint16_t w) {
        const bool spatie = tussen_ == 1 && tussenEnkel_ == U' ';
        int stap = 0;
        if (spatie && zegStap_ == 1 && (w & NOU)) {
            stap = 2;
        } else if (spatie && zegStap_ == 2 && (w & ZELF)) {
            ++uit_.grapjes;
        }
        if (stap == 0 && (w & ZEG)) stap = 1;
        zegStap_ = stap;
    }

    std::string_view t_;
    Tekenkennis& kennis_;
    std::span<const std::size_t> naden_;
    std::size_t naad_ = 0;
    Zinnenmachine zinnen_, perVoorbeeld_;
    std::size_t spatiereeksEinde_ = 0;
    bool reeksMetRegeleinde_ = false;

    Teksttelling uit_;
    const Woordtabel& woorden_ = woordtabel();
    const Lijstautomaat& lijst_ = lijstautomaat();
    Lijstautomaat::Telling lijsttelling_;
    Woordgeheugen geheugen_;
    bool inWoord_ = false;
    bool regelBegonnen_ = false, regelGevuld_ = false, regelAanhaling_ = false;
    std::size_t regelWoorden_ = 0;
    bool vorigeStreep_ = false, vorigeVrij_ = false, voorvorigeVrij_ = false;
    bool woordsoortOpen_ = false;
    Sleutel sleutel_;
    // De soort van sleutel_ als die al bekend is uit het woordgeheugen.
    std::optional<std::uint16_t> soort_;
    std::uint16_t vorige_ = 0;
    std::size_t tussen_ = 0;
    bool tussenSpaties_ = true;
    char32_t tussenEnkel_ = 0;
    int zegStap_ = 0;
};

}  // namespace

Teksttelling telTekst(std::string_view t, Tekenkennis& kennis, std::span<const std::size_t> naden) {
    Doorgang<true> d(t, kennis, naden);
    d.loop();
    return d.telling();
}

Zinnentelling telZinnen(std::string_view t, Tekenkennis& kennis) {
    Doorgang<false> d(t, kennis);
    d.loop();
    return d.zinnen();
}

}  // namespace stijl
