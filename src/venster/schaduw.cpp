#include "venster/schaduw.h"

#include <algorithm>

namespace venster {

Schaduw Schaduw::van(const Besturingsrij& r) {
    Schaduw s;
    s.element = r.element;
    s.tekst = r.tekst;
    s.regels = r.regels;
    s.alleenLezen = alleenLezenGemaakt(r.element);
    return s;
}

std::string Schaduw::gelezenTekst() const {
    if (element != Element::Keuzelijst) return tekst;
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= regels.size()) return "";
    return regels[static_cast<std::size_t>(*keuze)];
}

void Schaduw::zetRegels(std::vector<std::string> nieuw) {
    regels = std::move(nieuw);
    keuze.reset();
}

// With 3 rows, index 5 clears a Keuzelijst but leaves the choice of another list alone; -1 or no
// index clears both.
void Schaduw::kies(std::optional<int> index) {
    bool binnen = index && *index >= 0 && static_cast<std::size_t>(*index) < regels.size();
    if (binnen)
        keuze = index;
    else if (element == Element::Keuzelijst || !index || *index < 0)
        keuze.reset();
}

// With 3 rows, 1 replaces, 3 appends and 4 is ignored. The list never shrinks here, so an existing
// choice stays valid.
void Schaduw::zetRegel(int index, std::string nieuw) {
    if (index < 0) return;
    auto i = static_cast<std::size_t>(index);
    if (i < regels.size())
        regels[i] = std::move(nieuw);
    else if (i == regels.size())
        regels.push_back(std::move(nieuw));
}

void Schaduw::zetVoortgang(int procent) {
    voortgang = std::clamp(procent, 0, 100);
}

bool tekstMagWachten(const Besturingsrij& rij, std::size_t lengte) {
    const bool tekstvak = rij.element == Element::Tekstvak || rij.element == Element::LeesTekstvak;
    return tekstvak && lengte >= WACHTEN_VANAF;
}

}  // namespace venster
