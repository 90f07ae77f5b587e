#include "venster/vergelijken.h"

#include <vector>

#include "gegevens/mappen.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaalbestand.h"
#include "systeem/paden.h"
#include "tekst/tekstbestand.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/vergelijken.h"
#include "venster/bestanden.h"
#include "venster/meldingen.h"

namespace venster {

using namespace gegevens;

namespace {

enum class Bronsoort { Plakken, Bestand, Tekst, Reservekopie };

struct Bron {
    std::string label;
    Bronsoort soort;
    std::string tekst;  // alleen bij een tekst die al bekend is
};

bool heeftTekst(std::string_view t) {
    return !tekst::bijgesneden(t).empty();
}

std::string hoofdstukLabel(const Hoofdstuk& h) {
    return "Hoofdstuk " + std::to_string(h.nr) + ": " + h.titel;
}

std::vector<std::string> reservekopieenVanDitVerhaal(Venster& v) {
    v.bestanden.wacht();
    return reservekopieenVan(reservekopieMap(), reservekopieStam(v.verhaal));
}

std::vector<Bron> bronnen(Venster& v) {
    std::vector<Bron> lijst{{"Plakken of typen", Bronsoort::Plakken, {}},
                            {"Uit een Word- of tekstbestand...", Bronsoort::Bestand, {}}};
    if (std::string conceptTekst = v.scherm.tekst(Bediening::Concept); heeftTekst(conceptTekst))
        lijst.push_back({"Het concept op het tabblad Schrijven", Bronsoort::Tekst, conceptTekst});
    if (std::string eigen = v.scherm.tekst(Bediening::NakijkTekst); heeftTekst(eigen))
        lijst.push_back({"De tekst bij Nakijken", Bronsoort::Tekst, eigen});
    for (Hoofdstuk& h : leesHoofdstukken(v.verhaal))
        lijst.push_back({hoofdstukLabel(h), Bronsoort::Tekst, std::move(h.tekst)});
    if (!reservekopieenVanDitVerhaal(v).empty())
        lijst.push_back(
            {"Een tekst uit een reservekopie van dit verhaal...", Bronsoort::Reservekopie, {}});
    return lijst;
}

std::optional<Vergelijktekst> plakTekst(Venster& v, std::string_view rol) {
    auto antwoord = toonTekst(v, {"Tekst plakken",
                                  "Plak of typ hier de " + std::string(rol) + " tekst en kies OK",
                                  "",
                                  true,
                                  {{1, "OK"}, {KNOP_SLUITEN, "Annuleren"}}});
    if (antwoord.knop != 1 || !heeftTekst(antwoord.tekst)) return std::nullopt;
    return Vergelijktekst{"tekst die je zelf hebt gezet", std::move(antwoord.tekst)};
}

std::optional<Vergelijktekst> tekstUitBestand(Venster& v) {
    BestandsKeuze keuze;
    keuze.titel = "Kies een Word-bestand of tekstbestand";
    keuze.filter = WORD_OF_TEKST_FILTER;
    keuze.startMap = documentenMap();
    auto pad = kiesBestand(v, keuze);
    if (!pad) return std::nullopt;
    auto gelezen = leesBestand(v, *pad);
    if (!gelezen) return std::nullopt;
    return Vergelijktekst{systeem::bestandsnaam(*pad), std::move(*gelezen)};
}

// De teksten van een gelezen reservekopie: eerst het concept, dan de hoofdstukken.
std::vector<Vergelijktekst> tekstenInReservekopie(const Verhaal& kopie, const std::string& label) {
    std::vector<Vergelijktekst> teksten;
    if (std::string conceptTekst = tekstVan(kopie, sleutel::Concept); heeftTekst(conceptTekst))
        teksten.push_back({"Het concept in de reservekopie van " + label, std::move(conceptTekst)});
    for (Hoofdstuk& h : leesHoofdstukken(kopie))
        teksten.push_back(
            {hoofdstukLabel(h) + " (reservekopie van " + label + ")", std::move(h.tekst)});
    return teksten;
}

std::optional<Vergelijktekst> tekstUitReservekopie(Venster& v) {
    const std::string stam = reservekopieStam(v.verhaal);
    const std::vector<std::string> kopieen = reservekopieenVanDitVerhaal(v);
    std::vector<std::string> labels;
    for (const std::string& pad : kopieen)
        labels.push_back(reservekopieLabel(systeem::bestandsnaam(pad), stam));
    auto keuze = kiesUitLijst(v, "Kies een reservekopie",
                              "Kies de reservekopie. De nieuwste staat bovenaan", labels, 0);
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= kopieen.size())
        return std::nullopt;
    const auto gekozen = static_cast<std::size_t>(*keuze);
    auto kopie = leesVerhaal(kopieen[gekozen]);
    if (!kopie) {
        toonFout(v, "De reservekopie kon niet worden gelezen. " + kopie.error());
        return std::nullopt;
    }
    std::vector<Vergelijktekst> teksten = tekstenInReservekopie(*kopie, labels[gekozen]);
    if (teksten.empty()) {
        toonMelding(v, "Leeg", "In deze reservekopie staan geen hoofdstukken of concept.");
        return std::nullopt;
    }
    std::vector<std::string> namen;
    for (const Vergelijktekst& t : teksten) namen.push_back(t.naam);
    auto tekstkeuze =
        kiesUitLijst(v, "Kies een hoofdstuk", "Kies de tekst uit de reservekopie", namen, 0);
    if (!tekstkeuze || *tekstkeuze < 0 || static_cast<std::size_t>(*tekstkeuze) >= teksten.size())
        return std::nullopt;
    return std::move(teksten[static_cast<std::size_t>(*tekstkeuze)]);
}

void bewaarVerslag(Venster& v, const std::string& verslag) {
    BestandsKeuze keuze;
    keuze.opslaan = true;
    keuze.titel = "Vergelijking opslaan";
    keuze.filter = "Tekstbestand (*.txt)|*.txt";
    keuze.standaardExtensie = "txt";
    keuze.startMap = verhalenMap();
    keuze.voorgesteldeNaam =
        tekst::veiligeBestandsnaam(weergaveTitel(v.verhaal) + " vergelijking") + ".txt";
    auto pad = kiesBestand(v, keuze);
    if (!pad) return;
    auto geschreven = tekst::schrijfTekstBestand(*pad, tekst::metCrLf(verslag));
    if (geschreven)
        toonMelding(v, "Opgeslagen", "De vergelijking is opgeslagen in: " + *pad);
    else
        toonFout(v, "Het opslaan is niet gelukt. " + geschreven.error());
}

}  // namespace

std::optional<Vergelijktekst> kiesVergelijktekst(Venster& v, std::string_view rol) {
    std::vector<Bron> lijst = bronnen(v);
    std::vector<std::string> labels;
    for (const Bron& b : lijst) labels.push_back(b.label);
    auto keuze =
        kiesUitLijst(v, "Kies een tekst",
                     "Kies de " + std::string(rol) + " tekst die je wilt vergelijken", labels, 0);
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= lijst.size())
        return std::nullopt;
    Bron& bron = lijst[static_cast<std::size_t>(*keuze)];
    switch (bron.soort) {
        case Bronsoort::Plakken:
            return plakTekst(v, rol);
        case Bronsoort::Bestand:
            return tekstUitBestand(v);
        case Bronsoort::Tekst:
            return Vergelijktekst{std::move(bron.label), std::move(bron.tekst)};
        case Bronsoort::Reservekopie:
            return tekstUitReservekopie(v);
    }
    return std::nullopt;
}

void vergelijkTeksten(Venster& v) {
    toonMelding(v, "Twee teksten vergelijken",
                "Je kiest twee teksten: eerst de oorspronkelijke tekst (versie 1), daarna de "
                "nieuwe tekst (versie 2). Je krijgt een overzicht van wat er is veranderd, "
                "toegevoegd en weggehaald. Er wordt niets aangepast.");
    auto oud = kiesVergelijktekst(v, OORSPRONKELIJKE);
    if (!oud) return;
    auto nieuw = kiesVergelijktekst(v, NIEUWE);
    if (!nieuw) return;
    const std::string verslag =
        tekst::maakVergelijking(oud->tekst, nieuw->tekst, oud->naam, nieuw->naam);
    auto antwoord = toonTekst(v, {"Verschillen",
                                  "Verschillen tussen de twee teksten",
                                  verslag,
                                  false,
                                  {{KNOP_VERSLAG_KOPIEREN, "Resultaat kopiëren"},
                                   {KNOP_VERSLAG_OPSLAAN, "Resultaat opslaan als tekst..."},
                                   {KNOP_SLUITEN, "Sluiten"}}});
    if (antwoord.knop == KNOP_VERSLAG_KOPIEREN) {
        if (v.scherm.naarKlembord(verslag))
            toonMelding(v, "Gekopieerd", "De vergelijking staat op het klembord.");
    } else if (antwoord.knop == KNOP_VERSLAG_OPSLAAN) {
        bewaarVerslag(v, verslag);
    }
}

}  // namespace venster
