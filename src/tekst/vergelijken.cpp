/*
 * Compares two texts by paragraph and writes a report, with a word-by-word difference for changed
 * paragraphs. verschilScript strips the equal edges, numbers what remains, fills a table of
 * longest common subsequences and walks it to get an ordered list of steps. blokken groups the
 * differing steps, and beschrijfBlok turns each group into report lines. For a changed pair it
 * calls woordVerschil, which runs the same route again on words. The steps hold views, so the
 * compared texts must outlive them.
 */
#include "tekst/vergelijken.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "tekst/tekstgereedschap.h"
#include "tekst/woorden.h"

namespace tekst {

namespace {

using Reeks = std::vector<std::string_view>;

struct Randen {
    std::size_t voor = 0, achter = 0;
};

// De gelijke stukken vooraan, en daarna achteraan zonder die van vooraan te overlappen.
Randen gelijkeRanden(const Reeks& a, const Reeks& b) {
    Randen r;
    while (r.voor < a.size() && r.voor < b.size() && a[r.voor] == b[r.voor]) ++r.voor;
    // Limits the search from the back to what the front left over. For a = x x and b = x the front
    // takes one, restB is 0 and achter stays 0. Without this limit x would count twice, and the
    // subtraction of both edges in verschilScript would wrap below zero.
    const std::size_t restA = a.size() - r.voor, restB = b.size() - r.voor;
    while (r.achter < restA && r.achter < restB &&
           a[a.size() - 1 - r.achter] == b[b.size() - 1 - r.achter])
        ++r.achter;
    return r;
}

// Elk verschillend stuk van de twee middens krijgt een nummer: de tabel vergelijkt dan getallen
// en nooit twee keer dezelfde lange alinea's.
struct Genummerd {
    std::vector<std::uint32_t> a, b;
};
Genummerd nummer(const Reeks& a, const Reeks& b, const Randen& r) {
    // One map serves both sequences, so equal pieces get the same number on either side. Middles A
    // B A and B C become 0 1 0 and 1 2. An existing key keeps its first number, because
    // try_emplace leaves it untouched.
    std::unordered_map<std::string_view, std::uint32_t> nummers;
    auto zet = [&](const Reeks& reeks, std::vector<std::uint32_t>& uit) {
        for (std::size_t k = r.voor; k < reeks.size() - r.achter; ++k)
            uit.push_back(nummers.try_emplace(reeks[k], static_cast<std::uint32_t>(nummers.size()))
                              .first->second);
    };
    Genummerd g;
    zet(a, g.a);
    zet(b, g.b);
    return g;
}

// L(i, j): de lengte van de langste gemeenschappelijke deelrij van a vanaf i en b vanaf j. Die
// is hoogstens de kortste kant, en binnen de grenzen hoogstens ruim duizend: 16 bits per cel.
class Tabel {
  public:
    // The extra row and column stay 0 and stand for an exhausted sequence, so L(i + 1, j + 1)
    // needs no bounds test. Filling runs from back to front because each cell depends on cells
    // with a higher i or j.
    explicit Tabel(const Genummerd& g)
        : breedte_(g.b.size() + 1), cellen_((g.a.size() + 1) * breedte_, 0) {
        for (std::size_t i = g.a.size(); i-- > 0;)
            for (std::size_t j = g.b.size(); j-- > 0;)
                cel(i, j) = g.a[i] == g.b[j] ? static_cast<std::uint16_t>(L(i + 1, j + 1) + 1)
                                             : std::max(L(i + 1, j), L(i, j + 1));
    }
    std::uint16_t L(std::size_t i, std::size_t j) const { return cellen_[i * breedte_ + j]; }

  private:
    std::uint16_t& cel(std::size_t i, std::size_t j) { return cellen_[i * breedte_ + j]; }
    // Must stay declared before cellen_: members are initialised in declaration order, and the
    // size of cellen_ uses breedte_.
    std::size_t breedte_;
    std::vector<std::uint16_t> cellen_;
};

// Walks the table from the front and goes where the longest common remainder survives. For A B
// against B C, dropping A keeps length 1 and skipping B keeps 0, so the steps are A Weg, B Gelijk,
// C Erbij. The indices in g start after the equal front, hence p is added to get positions in the
// full sequences.
void middenScript(const Reeks& a, const Reeks& b, const Randen& r, const Genummerd& g,
                  std::vector<Wijziging>& script) {
    const Tabel t(g);
    const std::size_t n = g.a.size(), m = g.b.size(), p = r.voor;
    std::size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (g.a[i] == g.b[j]) {
            script.push_back({a[p + i], p + i, p + j, Stap::Gelijk});
            ++i, ++j;
        } else if (t.L(i + 1, j) < t.L(i, j + 1)) {
            script.push_back({b[p + j], p + i, p + j, Stap::Erbij});
            ++j;
        } else {
            // Bij gelijke stand gaat weghalen voor.
            script.push_back({a[p + i], p + i, p + j, Stap::Weg});
            ++i;
        }
    }
    // At most one of these two loops still has work, since the walk stops once either side is used
    // up.
    for (; i < n; ++i) script.push_back({a[p + i], p + i, p + j, Stap::Weg});
    for (; j < m; ++j) script.push_back({b[p + j], p + i, p + j, Stap::Erbij});
}

std::string samen(const std::vector<std::string>& stukken, std::string_view tussen) {
    std::string uit;
    for (std::size_t k = 0; k < stukken.size(); ++k) {
        if (k > 0) uit += tussen;
        uit += stukken[k];
    }
    return uit;
}

std::string woordenSamen(const std::vector<Wijziging>& stappen) {
    std::vector<std::string> woorden;
    for (const Wijziging& w : stappen) woorden.emplace_back(w.tekst);
    return samen(woorden, " ");
}

std::string tussenAanhalingstekens(std::string_view tekst) {
    std::string uit;
    uit.reserve(tekst.size() + 2);
    uit += '"';
    uit += tekst;
    uit += '"';
    return uit;
}

std::string kopregel(std::string_view wat, std::string_view naam, std::size_t woorden,
                     std::size_t alineas) {
    return std::string(wat) + ": " + std::string(naam) + ", " + std::to_string(woorden) +
           " woorden, " + std::to_string(alineas) + " alinea's.";
}

std::size_t woordenIn(const Reeks& reeks, std::size_t van, std::size_t tot) {
    std::size_t n = 0;
    for (std::size_t k = van; k < tot; ++k) n += telWoorden(reeks[k]);
    return n;
}

// De woorden van beide teksten. Een woord ligt altijd binnen één alinea (een regeleinde is
// witruimte, en een regel van alleen witruimte heeft geen woorden), dus de som over de alinea's
// is het aantal van de hele tekst. Zo worden de gelijke alinea's vooraan en achteraan, bij een
// lang manuscript bijna alles, maar één keer geteld.
std::pair<std::size_t, std::size_t> woordenVanBeide(const Reeks& a, const Reeks& b) {
    // The equal edges come from a only, as b has the same pieces there; just the middles are
    // counted separately.
    const Randen r = gelijkeRanden(a, b);
    const std::size_t gedeeld =
        woordenIn(a, 0, r.voor) + woordenIn(a, a.size() - r.achter, a.size());
    return {gedeeld + woordenIn(a, r.voor, a.size() - r.achter),
            gedeeld + woordenIn(b, r.voor, b.size() - r.achter)};
}

struct Tellingen {
    std::size_t veranderd = 0, toegevoegd = 0, weggehaald = 0;
};

Tellingen tel(const std::vector<Blok>& blokken) {
    Tellingen t;
    for (const Blok& b : blokken) {
        // Within a block, removed and added paragraphs are paired by order, not by likeness. Three
        // removed and one added count as 1 changed and 2 removed. beschrijfBlok uses the same
        // pairing, so the totals match the lines it writes.
        const std::size_t paren = std::min(b.weg.size(), b.erbij.size());
        t.veranderd += paren;
        t.toegevoegd += b.erbij.size() - paren;
        t.weggehaald += b.weg.size() - paren;
    }
    return t;
}

void beschrijfBlok(const Blok& b, std::vector<std::string>& regels) {
    const std::size_t paren = std::min(b.weg.size(), b.erbij.size());
    for (std::size_t k = 0; k < paren; ++k) {
        const Wijziging &oud = b.weg[k], &nieuw = b.erbij[k];
        regels.push_back("Veranderd (oude alinea " + std::to_string(oud.oud + 1) +
                         ", nieuwe alinea " + std::to_string(nieuw.nieuw + 1) + "):");
        regels.push_back("   Oud: " + tussenAanhalingstekens(kort(oud.tekst, 160)));
        regels.push_back("   Nieuw: " + tussenAanhalingstekens(kort(nieuw.tekst, 160)));
        // The quotes above are shortened to 160 characters, but the word comparison gets the full
        // paragraphs and can therefore name words that the quotes do not show.
        regels.push_back("   Verschil: " + woordVerschil(oud.tekst, nieuw.tekst));
        regels.emplace_back();
    }
    // paren is the smaller of the two sizes, so only one of this loop and the next can run.
    for (std::size_t k = paren; k < b.erbij.size(); ++k) {
        regels.push_back("Toegevoegd als nieuwe alinea " + std::to_string(b.erbij[k].nieuw + 1) +
                         ": " + tussenAanhalingstekens(kort(b.erbij[k].tekst, 220)));
        regels.emplace_back();
    }
    for (std::size_t k = paren; k < b.weg.size(); ++k) {
        regels.push_back("Weggehaald, oude alinea " + std::to_string(b.weg[k].oud + 1) + ": " +
                         tussenAanhalingstekens(kort(b.weg[k].tekst, 220)));
        regels.emplace_back();
    }
}

}  // namespace

bool pastInTabel(std::uint64_t n, std::uint64_t m, std::uint64_t maxCellen) {
    // (n + 1) × (m + 1) ≤ max zonder het product te maken: n + 1 ≤ ⌊max ÷ (m + 1)⌋.
    if (n == UINT64_MAX || m == UINT64_MAX) return false;
    return n + 1 <= maxCellen / (m + 1);
}

std::optional<std::vector<Wijziging>> verschilScript(const Reeks& a, const Reeks& b,
                                                     std::uint64_t maxCellen) {
    // Stripping the edges first keeps the table small: one paragraph inserted into a long text
    // leaves n = 0 and m = 1, which takes two cells. The size test has to come before
    // middenScript, which allocates the table.
    const Randen r = gelijkeRanden(a, b);
    const std::size_t n = a.size() - r.voor - r.achter, m = b.size() - r.voor - r.achter;
    // De tellers van de tabel zijn 16 bits; met de grenzen van dit programma is de kortste kant
    // nooit zo lang, maar een ruimere grens mag ze niet laten overlopen.
    if (!pastInTabel(n, m, maxCellen) || std::min(n, m) >= UINT16_MAX) return std::nullopt;
    std::vector<Wijziging> script;
    script.reserve(std::max(a.size(), b.size()));
    for (std::size_t k = 0; k < r.voor; ++k) script.push_back({a[k], k, k, Stap::Gelijk});
    middenScript(a, b, r, nummer(a, b, r), script);
    // Counting k down gives rising positions, so the whole script stays in text order, as blokken
    // needs.
    for (std::size_t k = r.achter; k > 0; --k)
        script.push_back({a[a.size() - k], a.size() - k, b.size() - k, Stap::Gelijk});
    return script;
}

std::vector<Blok> blokken(const std::vector<Wijziging>& script) {
    std::vector<Blok> uit;
    bool open = false;
    for (const Wijziging& w : script) {
        if (w.soort == Stap::Gelijk) {
            open = false;
            continue;
        }
        // A block is created only when a differing step is about to go in, so weg and erbij are
        // never both empty. woordVerschil relies on that in its last branch.
        if (!open) uit.emplace_back();
        open = true;
        (w.soort == Stap::Weg ? uit.back().weg : uit.back().erbij).push_back(w);
    }
    return uit;
}

std::string woordVerschil(std::string_view oud, std::string_view nieuw) {
    // The word lists are temporaries that are gone after this statement, so the script is usable
    // only while its views point into oud and nieuw themselves. If the words are de rode auto and
    // de blauwe auto, the edges drop out and the result is "rode" is veranderd in "blauwe".
    const auto script = verschilScript(woordenVan(oud), woordenVan(nieuw), MAX_WOORDCELLEN);
    if (!script) return std::string(ALINEA_TE_LANG);
    std::vector<std::string> stukken;
    for (const Blok& b : blokken(*script)) {
        const std::string weg = woordenSamen(b.weg), erbij = woordenSamen(b.erbij);
        if (!b.weg.empty() && !b.erbij.empty())
            stukken.push_back(tussenAanhalingstekens(weg) + " is veranderd in " +
                              tussenAanhalingstekens(erbij));
        else if (!b.weg.empty())
            stukken.push_back("weggehaald: " + tussenAanhalingstekens(weg));
        else
            stukken.push_back("erbij: " + tussenAanhalingstekens(erbij));
    }
    return samen(stukken, "; ");
}

std::string maakVergelijking(std::string_view oud, std::string_view nieuw, std::string_view oudNaam,
                             std::string_view nieuwNaam) {
    const Reeks a = alineas(oud), b = alineas(nieuw);
    // Counted before the comparison, so the report shows names and sizes even when there is no
    // script.
    const auto [woordenOud, woordenNieuw] = woordenVanBeide(a, b);
    std::vector<std::string> regels{
        "VERGELIJKING VAN TWEE TEKSTEN",
        kopregel("Oorspronkelijke tekst (versie 1)", oudNaam, woordenOud, a.size()),
        kopregel("Nieuwe tekst (versie 2)", nieuwNaam, woordenNieuw, b.size())};
    const auto script = verschilScript(a, b, MAX_ALINEACELLEN);
    if (!script) {
        regels.emplace_back(TE_VEEL_VERSCHIL);
        return samen(regels, "\r\n");
    }
    const std::vector<Blok> bl = blokken(*script);
    // No blocks means that every step was Gelijk.
    if (bl.empty()) {
        regels.emplace_back("De twee teksten zijn precies gelijk.");
    } else {
        const Tellingen t = tel(bl);
        regels.push_back("Er zijn " + std::to_string(t.veranderd) + " alinea's veranderd, " +
                         std::to_string(t.toegevoegd) + " toegevoegd en " +
                         std::to_string(t.weggehaald) + " weggehaald.");
        // An empty string becomes a blank line, because samen puts CR LF between all items.
        regels.emplace_back();
        for (const Blok& blok : bl) beschrijfBlok(blok, regels);
    }
    regels.emplace_back("Er is niets in je bestanden aangepast.");
    return samen(regels, "\r\n");
}

}  // namespace tekst
