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

// Alleen wat anders is dan wat het vak nu laat zien, gaat naar het scherm.
void zetHoofdstukTekst(Venster& v, const std::string& tekst) {
    if (v.hoofdstukTekstOpScherm == tekst) return;
    zetVeldtekst(v, Bediening::HoofdstukTekst, tekst);
    v.hoofdstukTekstOpScherm = tekst;
}

void zetHoofdstukRegels(Venster& v, std::vector<std::string> regels) {
    if (v.hoofdstukRegelsOpScherm == regels) return;
    v.scherm.zetRegels(Bediening::HoofdstukKeuze, regels);
    v.hoofdstukRegelsOpScherm = std::move(regels);
}

// Een hoofdstuk dat net gekozen is, staat er altijd vanaf het begin, met de cursor vooraan. Staat
// precies die tekst er al (door het programma gezet en sindsdien niet getypt), dan gaat alleen de
// cursor naar voren: dat ziet er net zo uit, zonder het vak opnieuw te vullen (onder Wine tot een
// tiende seconde voor een hoofdstuk van 4000 woorden).
void toonHoofdstuk(Venster& v, const std::vector<Hoofdstuk>& hoofdstukken, std::size_t i) {
    v.getoondHoofdstuk = i;
    v.hoofdstukAangepast = false;
    if (v.hoofdstukTekstOpScherm == hoofdstukken[i].tekst) {
        v.scherm.selecteer(Bediening::HoofdstukTekst, 0, 0);
        return;
    }
    zetHoofdstukTekst(v, hoofdstukken[i].tekst);
}

}  // namespace

void vulHoofdstukkeuze(Venster& v) {
    auto hoofdstukken = leesHoofdstukken(v.verhaal);
    std::vector<std::string> regels;
    for (const Hoofdstuk& h : hoofdstukken)
        regels.push_back("Hoofdstuk " + std::to_string(h.nr) + ": " + h.titel);
    zetHoofdstukRegels(v, std::move(regels));
    if (hoofdstukken.empty()) {
        v.getoondHoofdstuk.reset();
        v.hoofdstukAangepast = false;
        zetHoofdstukTekst(v, "");
        return;
    }
    const bool onthouden = geldig(v.getoondHoofdstuk, hoofdstukken.size());
    std::size_t i = onthouden ? *v.getoondHoofdstuk : hoofdstukken.size() - 1;
    kiesInLijst(v, i);
    // Wat de gebruiker in dit hoofdstuk veranderde en nog niet bewaarde, blijft staan.
    if (v.hoofdstukAangepast && v.getoondHoofdstuk == i) return;
    // Hetzelfde hoofdstuk met dezelfde tekst staat er al; de lezer houdt zijn plek.
    if (onthouden) {
        zetHoofdstukTekst(v, hoofdstukken[i].tekst);
        return;
    }
    toonHoofdstuk(v, hoofdstukken, i);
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
    if (v.programmaSchrijft) return;
    // Het vak toont nu wat de gebruiker typte, niet meer wat het programma erin zette.
    v.hoofdstukTekstOpScherm.reset();
    if (v.getoondHoofdstuk) v.hoofdstukAangepast = true;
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
    // Het vak en het verhaal zijn weer gelijk: terug naar Lezen hoeft het vak niet opnieuw te
    // vullen.
    v.hoofdstukTekstOpScherm = h.tekst;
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
