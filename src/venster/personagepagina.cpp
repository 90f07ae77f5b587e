#include "venster/personagepagina.h"

#include "tekst/utf8.h"

namespace venster {

using namespace gegevens;

namespace {

constexpr int AANTAL = static_cast<int>(AANTAL_PERSONAGEVELDEN);

std::vector<std::string> lijstnamen(const std::vector<Personage>& personages) {
    std::vector<std::string> namen;
    for (const Personage& p : personages) namen.push_back(personageLijstnaam(p));
    return namen;
}

void kiesInLijst(Venster& v) {
    v.scherm.kies(Bediening::PersonageLijst,
                  v.huidigPersonage ? std::optional<int>(static_cast<int>(*v.huidigPersonage))
                                    : std::nullopt);
}

}  // namespace

std::string personageLijstnaam(const Personage& p) {
    std::string naam(tekst::bijgesneden(p.naam()));
    return naam.empty() ? "(naamloos personage)" : naam;
}

void bewaarPersonageVelden(Venster& v) {
    auto personages = leesPersonages(v.verhaal);
    if (!v.huidigPersonage || *v.huidigPersonage >= personages.size()) return;
    Personage& p = personages[*v.huidigPersonage];
    for (int i = 0; i < AANTAL; ++i)
        p.velden[static_cast<std::size_t>(i)] = v.scherm.tekst(personageVeld(i));
    zetPersonages(v.verhaal, personages);
}

void toonPersonage(Venster& v, std::size_t index) {
    auto personages = leesPersonages(v.verhaal);
    if (index >= personages.size()) return;
    v.huidigPersonage = index;
    const bool voltooid = isVoltooid(v);
    for (int i = 0; i < AANTAL; ++i) {
        zetVeldtekst(v, personageVeld(i), personages[index].velden[static_cast<std::size_t>(i)]);
        v.scherm.schakel(personageVeld(i), true);
        v.scherm.zetAlleenLezen(personageVeld(i), voltooid);
    }
}

void vulPersonagelijst(Venster& v, std::size_t index) {
    auto personages = leesPersonages(v.verhaal);
    v.scherm.zetRegels(Bediening::PersonageLijst, lijstnamen(personages));
    if (personages.empty()) {
        v.huidigPersonage.reset();
        for (int i = 0; i < AANTAL; ++i) {
            zetVeldtekst(v, personageVeld(i), "");
            v.scherm.schakel(personageVeld(i), false);
        }
        return;
    }
    toonPersonage(v, std::min(index, personages.size() - 1));
    kiesInLijst(v);
}

void werkLijstnamenBij(Venster& v) {
    // Alleen regels die veranderd zijn, zodat een schermlezer in de lijst niet alles opnieuw
    // hoort.
    auto nieuw = lijstnamen(leesPersonages(v.verhaal));
    auto oud = v.scherm.regels(Bediening::PersonageLijst);
    if (oud.size() != nieuw.size()) {
        v.scherm.zetRegels(Bediening::PersonageLijst, nieuw);
    } else {
        for (std::size_t i = 0; i < nieuw.size(); ++i)
            if (oud[i] != nieuw[i])
                v.scherm.zetRegel(Bediening::PersonageLijst, static_cast<int>(i), nieuw[i]);
    }
    kiesInLijst(v);
}

void bijPersonageKeuze(Venster& v) {
    auto keuze = v.scherm.keuze(Bediening::PersonageLijst);
    if (!keuze || *keuze < 0) return;
    bewaarPersonageVelden(v);
    toonPersonage(v, static_cast<std::size_t>(*keuze));
    werkLijstnamenBij(v);
}

}  // namespace venster
