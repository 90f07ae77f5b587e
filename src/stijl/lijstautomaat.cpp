/*
 * Builds the table with which one pass over a text finds the words of both lists at once. The
 * constructor puts the words in a tree of states, verbind then adds the fallbacks and fills the
 * gaps, and only after that are the states copied to the flat arrays that stap reads.
 */
#include "stijl/lijstautomaat.h"

#include <deque>

#include "tekst/utf8.h"

namespace stijl {

Lijstautomaat::Lijstautomaat() {
    toestanden_.emplace_back();
    std::size_t nr = 0;
    for (std::string_view w : STOPWOORDEN) voeg(w, nr++);
    for (std::string_view w : UITDRUKKINGEN) voeg(w, nr++);
    verbind();
    for (const Toestand& t : toestanden_) {
        // Targets are stored times SYMBOLEN, so state 3 becomes 96 and volgende only has to add
        // the symbol. The product must fit in 16 bits, which allows at most 2048 states.
        for (std::uint16_t n : t.naar) naar_.push_back(static_cast<std::uint16_t>(n * SYMBOLEN));
        raak_.push_back(!t.treffers.empty());
    }
}

std::vector<int> Lijstautomaat::symbolen(std::string_view w) {
    std::vector<int> uit;
    for (std::size_t i = 0; i < w.size();) {
        const auto b = static_cast<unsigned char>(w[i]);
        uit.push_back(b < 0x80 ? (++i, symbool(ASCII_SOORTEN[b]))
                               : (tekst::leesTeken(w, i) == U'\u00E8' ? E_GRAVE : ANDERS));
    }
    return uit;
}

void Lijstautomaat::voeg(std::string_view w, std::size_t nr) {
    std::size_t t = 0;
    const std::vector<int> s = symbolen(w);
    for (int c : s) {
        // 0 means no child yet, since no edge of the tree leads back to the root.
        if (toestanden_[t].naar[c] == 0) {
            toestanden_[t].naar[c] = static_cast<std::uint16_t>(toestanden_.size());
            toestanden_.emplace_back();
        }
        t = toestanden_[t].naar[c];
    }
    toestanden_[t].treffers.push_back(nr);
    // Counted in symbols, not bytes, because stap moves pos by one per symbol: "hè" has length 2,
    // not 3.
    lengte_[nr] = s.size();
}

// Maakt van de boom een volledige automaat: elke toestand weet bij elk symbool waarheen.
void Lijstautomaat::verbind() {
    std::deque<std::size_t> rij;
    for (int c = 0; c < SYMBOLEN; ++c)
        if (std::size_t k = toestanden_[0].naar[c]) rij.push_back(k);
    while (!rij.empty()) {
        const std::size_t t = rij.front();
        rij.pop_front();
        // The fallback state is less deep, so the queue has already completed it. Taking over its
        // hits makes the end of "dat is toch" report "toch" as well.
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

const Lijstautomaat& lijstautomaat() {
    static const Lijstautomaat a;
    return a;
}

}  // namespace stijl
