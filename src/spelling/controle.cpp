/*
 * Walks once over the word pieces of a text, then completes the findings. controleer asks the
 * dictionary about each piece through a cache, drops unknown words that are the writer's own or
 * excused by their form, and caps repeats. Only after that pass does it fetch suggestions, in one
 * batch with each unknown word once, and give the kept findings their sentence and suggestions.
 * Positions are byte offsets, so they only fit the exact text that was checked.
 */
#include "spelling/controle.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "spelling/woordstukken.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace spelling {

namespace {

// Twee keer achter elkaar is bij deze woorden gewoon Nederlands ("Ik weet dat dat klopt"); wie
// zo'n voorstel aanneemt, maakt er juist een fout van.
constexpr std::array<std::string_view, 2> DUBBEL_GOED{"dat", "die"};

// Zoveel bytes zin ervoor en erna zijn genoeg om het woord terug te vinden.
constexpr std::size_t ZIN_MARGE = 300;

// Judges the bytes just before eind, so callers pass the position of the space after the mark. The
// ellipsis takes three bytes in UTF-8 and needs its own comparison.
bool zinseinde(std::string_view t, std::size_t eind) {
    if (eind == 0) return false;
    const char c = t[eind - 1];
    if (c == '.' || c == '!' || c == '?') return true;
    return eind >= 3 && t.substr(eind - 3, 3) == "…";
}

bool isSpatie(char c) {
    return c == ' ' || c == '\t';
}

bool isRegeleinde(char c) {
    return c == '\n' || c == '\r';
}

// Tussen de twee woorden staan alleen spaties, geen leesteken en geen nieuwe regel.
bool alleenSpatiesTussen(std::string_view t, std::size_t van, std::size_t tot) {
    if (van >= tot) return false;
    for (std::size_t i = van; i < tot;) {
        // leesTeken moves i past the character it read; the loop has no step of its own.
        const char32_t c = tekst::leesTeken(t, i);
        if (!tekst::isWitruimte(c) || c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029 ||
            c == 0x85)
            return false;
    }
    return true;
}

// Remembers answers for one check, so a spelling that recurs costs one dictionary call. The key is
// the exact spelling: "Huis" and "huis" are asked separately, because capitals can matter to the
// dictionary.
class Woordkennis {
  public:
    explicit Woordkennis(Woordenboek& w) : woordenboek_(w) {}

    bool kent(const std::string& woord) {
        auto it = bekend_.find(woord);
        if (it != bekend_.end()) return it->second;
        const bool ja = woordenboek_.kent(woord);
        bekend_.emplace(woord, ja);
        return ja;
    }

    // Met een punt erna kan het een afkorting zijn ("d.w.z."), met een apostrof ervoor een
    // verkorte vorm ("'s-Hertogenbosch").
    bool kent(std::string_view tekst, const Woordstuk& w) {
        std::string woord(tekst.substr(w.begin, w.eind - w.begin));
        if (kent(woord)) return true;
        if (w.puntErna && kent(woord + ".")) return true;
        return w.apostrofErvoor && kent("'" + woord);
    }

  private:
    Woordenboek& woordenboek_;
    std::unordered_map<std::string, bool> bekend_;
};

bool isDubbel(std::string_view t, const Woordstuk& a, const Woordstuk& b) {
    if (!alleenSpatiesTussen(t, a.eind, b.begin)) return false;
    const std::string_view x = t.substr(a.begin, a.eind - a.begin),
                           y = t.substr(b.begin, b.eind - b.begin);
    // Sizes are compared in bytes before the costlier lowercasing. "De de" passes (2 and 2 bytes,
    // both "de" in lower case); "10 10" stops here because repeated numbers are not a mistake.
    if (x.size() != y.size() || heeftCijfer(x)) return false;
    const std::string klein = tekst::kleineLetters(x);
    if (klein != tekst::kleineLetters(y)) return false;
    return std::find(DUBBEL_GOED.begin(), DUBBEL_GOED.end(), klein) == DUBBEL_GOED.end();
}

// Zet het getal van de tienden door als het veranderd is.
class Tienden {
  public:
    explicit Tienden(const Voortgang& v) : voortgang_(v) {}
    void zet(int tienden) {
        if (tienden == laatste_ || !voortgang_) return;
        laatste_ = tienden;
        voortgang_(tienden);
    }

  private:
    const Voortgang& voortgang_;
    // -1 is no valid tenth, so the first zet(0) does get reported.
    int laatste_ = -1;
};

}  // namespace

EigenWoorden::EigenWoorden(std::string_view woordenlijst, const std::vector<std::string>& namen) {
    voegToe(woordenlijst);
    for (const std::string& n : namen) voegToe(n);
}

void EigenWoorden::voegToe(std::string_view t) {
    // A name goes through the same splitting as the text, so each piece of a longer name is
    // accepted by itself.
    for (const Woordstuk& w : woordstukken(t))
        woorden_.insert(tekst::kleineLetters(t.substr(w.begin, w.eind - w.begin)));
}

bool EigenWoorden::bevat(std::string_view woord) const {
    return !woorden_.empty() && woorden_.count(tekst::kleineLetters(woord)) > 0;
}

EigenWoorden eigenWoordenVan(const gegevens::Instellingen& instellingen,
                             const gegevens::Verhaal& verhaal) {
    std::vector<std::string> namen;
    for (const gegevens::Personage& p : gegevens::leesPersonages(verhaal))
        namen.push_back(p.naam());
    return EigenWoorden(gegevens::tekstVan(instellingen, gegevens::instelling::Woordenlijst),
                        namen);
}

std::string zinBij(std::string_view t, std::size_t pos) {
    // A position past the end counts as the end. In "Hij komt. De de man." with pos 10, the walk
    // back stops at once, since byte 9 is a space after a full stop; the walk forward reaches the
    // end, giving "De de man.". A full stop without a space after it, as in "3.5", does not end a
    // sentence.
    pos = std::min(pos, t.size());
    const std::size_t grensVoor = pos > ZIN_MARGE ? pos - ZIN_MARGE : 0;
    std::size_t begin = pos;
    while (begin > grensVoor && !isRegeleinde(t[begin - 1]) &&
           !(isSpatie(t[begin - 1]) && zinseinde(t, begin - 1)))
        --begin;
    const std::size_t grensNa = std::min(t.size(), pos + ZIN_MARGE);
    std::size_t eind = pos;
    while (eind < grensNa && !isRegeleinde(t[eind]) && !(isSpatie(t[eind]) && zinseinde(t, eind)))
        ++eind;
    // Afgekapt aan een rand: tot de spatie, zodat er geen half woord of teken blijft staan.
    if (begin == grensVoor && begin > 0) {
        const std::size_t spatie = t.find(' ', begin);
        // Without a space before pos, find gives a later position or npos, both not below pos, and
        // the sentence then starts at the word itself.
        begin = spatie < pos ? spatie : pos;
    }
    if (eind == grensNa && eind < t.size()) {
        const std::size_t spatie = t.rfind(' ', eind);
        // npos is the largest value and would pass the test against pos, so it is ruled out first.
        eind = spatie != std::string_view::npos && spatie > pos ? spatie : eind;
    }
    return std::string(tekst::bijgesneden(t.substr(begin, eind - begin)));
}

Uitkomst<Spellinguitslag> controleer(Woordenboek& woordenboek, std::string_view t,
                                     const EigenWoorden& eigen, const Controleopties& opties,
                                     const std::atomic<bool>* stop, const Voortgang& voortgang) {
    auto gestopt = [stop] { return stop && stop->load(); };
    Tienden tienden(voortgang);
    tienden.zet(0);
    const std::vector<Woordstuk> stukken = woordstukken(t);
    Spellinguitslag uit;
    uit.woorden = stukken.size();

    Woordkennis kennis(woordenboek);
    std::unordered_map<std::string, std::size_t> gemeld;
    std::vector<std::string> onbekend;  // elk onbekend woord één keer, voor de voorstellen
    // Counts per reported text, so "de de" has its own count apart from "de". Seven times the same
    // unknown word gives five findings and nietGemeld 2. The word joins the suggestion batch only
    // at its first report.
    auto meld = [&](Bevinding b) {
        std::size_t& keer = gemeld[b.woord];
        if (keer >= MAX_MELDINGEN_PER_WOORD) {
            ++uit.nietGemeld;
            return;
        }
        if (++keer == 1 && b.soort == Bevindingsoort::Onbekend && opties.voorstellen)
            onbekend.push_back(b.woord);
        uit.bevindingen.push_back(std::move(b));
    };

    for (std::size_t i = 0; i < stukken.size(); ++i) {
        // Looks at the stop flag once per 1024 words, starting with the first.
        if (i % 1024 == 0 && gestopt()) return fout(std::string(GESTOPT));
        const Woordstuk& w = stukken[i];
        // A doubling does not end the turn: the second word is still looked up below, so a
        // repeated unknown word gives both kinds of finding. Three in a row gives two overlapping
        // doublings.
        if (i > 0 && isDubbel(t, stukken[i - 1], w)) {
            const Woordstuk& v = stukken[i - 1];
            meld({Bevindingsoort::Dubbel,
                  v.begin,
                  w.eind,
                  std::string(t.substr(v.begin, w.eind - v.begin)),
                  {},
                  std::string(t.substr(v.begin, v.eind - v.begin)),
                  {}});
        }
        if (kennis.kent(t, w)) continue;
        const std::string_view woord = t.substr(w.begin, w.eind - w.begin);
        // These exceptions concern unknown words only; a repeated own word has already been
        // reported as a doubling above.
        if (heeftCijfer(woord) || alleenHoofdletters(woord) || eigen.bevat(woord)) continue;
        meld({Bevindingsoort::Onbekend, w.begin, w.eind, std::string(woord), {}, {}, {}});
    }
    tienden.zet(onbekend.empty() ? 10 : 1);

    const std::size_t totaal = onbekend.size();
    auto lijsten = woordenboek.voorstellenVoor(onbekend, opties.draden, stop, [&](std::size_t af) {
        // The first tenth is the pass over the words, the other nine the suggestions: with 4
        // unknown words, 2 done gives 1 + 18 / 4 = 5. voorstellenVoor makes this call under a
        // lock, so Tienden needs none.
        tienden.zet(1 + static_cast<int>(af * 9 / std::max<std::size_t>(totaal, 1)));
    });
    // After a stop the lists may be only partly filled, so nothing of them is used.
    if (gestopt()) return fout(std::string(GESTOPT));
    // Keys and pointers refer into onbekend and lijsten; neither may change from here on.
    std::unordered_map<std::string_view, const std::vector<std::string>*> voorstellen;
    for (std::size_t k = 0; k < onbekend.size(); ++k) voorstellen[onbekend[k]] = &lijsten[k];

    // Stable, so an unknown word and a doubling that begin at the same place keep their order of
    // reporting.
    std::stable_sort(uit.bevindingen.begin(), uit.bevindingen.end(),
                     [](const Bevinding& a, const Bevinding& b) { return a.begin < b.begin; });
    for (Bevinding& b : uit.bevindingen) {
        b.zin = zinBij(t, b.begin);
        if (b.soort != Bevindingsoort::Onbekend) continue;
        auto lijst = voorstellen.find(b.woord);
        if (lijst == voorstellen.end() || lijst->second->empty()) continue;
        // Copied and not moved, because up to five findings share the same list.
        b.voorstel = lijst->second->front();
        b.anderen.assign(lijst->second->begin() + 1, lijst->second->end());
    }
    tienden.zet(10);
    return uit;
}

}  // namespace spelling
