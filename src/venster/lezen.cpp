#include "venster/lezen.h"

#include "venster/meldingen.h"
#include "venster/opslaan.h"

namespace venster {

using namespace gegevens;

namespace {

bool geldig(const std::optional<std::size_t>& i, std::size_t aantal) {
    return i && *i < aantal;
}

void kiesInLijst(Venster& v, std::optional<std::size_t> i) {
    v.scherm.kies(Bediening::HoofdstukKeuze,
                  i ? std::optional<int>(static_cast<int>(*i)) : std::nullopt);
}

void toonHoofdstuk(Venster& v, const std::vector<Hoofdstuk>& hoofdstukken, std::size_t i) {
    v.getoondHoofdstuk = i;
    v.hoofdstukAangepast = false;
    zetVeldtekst(v, Bediening::HoofdstukTekst, hoofdstukken[i].tekst);
}

}  // namespace

void vulHoofdstukkeuze(Venster& v) {
    auto hoofdstukken = leesHoofdstukken(v.verhaal);
    std::vector<std::string> regels;
    for (const Hoofdstuk& h : hoofdstukken)
        regels.push_back("Hoofdstuk " + std::to_string(h.nr) + ": " + h.titel);
    v.scherm.zetRegels(Bediening::HoofdstukKeuze, regels);
    if (hoofdstukken.empty()) {
        v.getoondHoofdstuk.reset();
        v.hoofdstukAangepast = false;
        zetVeldtekst(v, Bediening::HoofdstukTekst, "");
        return;
    }
    std::size_t i = geldig(v.getoondHoofdstuk, hoofdstukken.size()) ? *v.getoondHoofdstuk
                                                                    : hoofdstukken.size() - 1;
    kiesInLijst(v, i);
    // Wat de gebruiker in dit hoofdstuk veranderde en nog niet bewaarde, blijft staan.
    if (!(v.hoofdstukAangepast && v.getoondHoofdstuk == i)) toonHoofdstuk(v, hoofdstukken, i);
}

void bijHoofdstukKeuze(Venster& v) {
    auto hoofdstukken = leesHoofdstukken(v.verhaal);
    auto keuze = v.scherm.keuze(Bediening::HoofdstukKeuze);
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= hoofdstukken.size()) return;
    std::size_t nieuw = static_cast<std::size_t>(*keuze);
    if (v.getoondHoofdstuk == nieuw) return;
    if (v.hoofdstukAangepast) {
        Antwoord a = vraagMetAnnuleren(
            v, "Wijzigingen bewaren?",
            "Je hebt dit hoofdstuk aangepast. Wil je de wijzigingen eerst bewaren?");
        // Lukt het bewaren niet, dan blijft het oude hoofdstuk met zijn wijzigingen staan.
        if (a == Antwoord::Annuleren || (a == Antwoord::Ja && !bewaarHoofdstukWijziging(v))) {
            kiesInLijst(v, v.getoondHoofdstuk);
            return;
        }
    }
    toonHoofdstuk(v, hoofdstukken, nieuw);
}

void bijHoofdstukBewerkt(Venster& v) {
    if (!v.programmaSchrijft && v.getoondHoofdstuk) v.hoofdstukAangepast = true;
}

bool bewaarHoofdstukWijziging(Venster& v) {
    auto hoofdstukken = leesHoofdstukken(v.verhaal);
    if (!geldig(v.getoondHoofdstuk, hoofdstukken.size())) {
        toonMelding(v, "Geen hoofdstuk", "Er is nog geen goedgekeurd hoofdstuk om aan te passen.");
        return false;
    }
    Hoofdstuk& h = hoofdstukken[*v.getoondHoofdstuk];
    h.tekst = v.scherm.tekst(Bediening::HoofdstukTekst);
    zetHoofdstukken(v.verhaal, hoofdstukken);
    auto bewaard = slaVerhaalOp(v, verhaalPad(v));
    if (!bewaard) {
        toonFout(v, std::string(NIET_OPGESLAGEN) + bewaard.error());
        return false;
    }
    std::string nr = std::to_string(h.nr);
    maakReservekopie(v, "hoofdstuk " + nr + " aangepast", true);
    v.hoofdstukAangepast = false;
    toonMelding(v, "Opgeslagen", "De wijzigingen in hoofdstuk " + nr + " zijn opgeslagen.");
    return true;
}

void vraagHoofdstukBewaren(Venster& v) {
    if (!v.hoofdstukAangepast) return;
    if (vraag(v, "Wijzigingen bewaren?",
              "Je hebt een hoofdstuk op het tabblad Lezen aangepast. Wil je de wijzigingen "
              "bewaren?"))
        bewaarHoofdstukWijziging(v);
}

}  // namespace venster
