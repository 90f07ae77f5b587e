/*
 * Runs a search through the saved stories as a chain of dialogs, in which each step waits for the
 * answer to the one before. zoekInVerhalen asks for the text, searches, and then loops between the
 * result list and the explanation of one hit until the user closes either of them or opens a
 * story. The list lines are built once and serve both the list and the clipboard. Line i belongs
 * to hit i, so the two vectors must keep the same order and length.
 */
#include "venster/zoeken.h"

#include "gegevens/mappen.h"
#include "tekst/utf8.h"
#include "venster/bestandsmenu.h"
#include "venster/meldingen.h"
#include "zoeken/zoeken.h"

namespace venster {

namespace {

// De zoektekst, of niets als de gebruiker annuleert of te weinig typt.
struct Zoekvraag {
    std::string tekst;
    bool heleWoorden = false;
};
// Cancelling and typing too little both come back as nullopt. The caller can simply stop, because
// the message about short text has already been shown here.
std::optional<Zoekvraag> vraagZoektekst(Venster& v) {
    auto antwoord = toonTekst(
        v, {"Zoeken in mijn verhalen",
            "Zoek naar een woord of zin in al je opgeslagen verhalen. Typ het en kies Zoeken. Er "
            "wordt niets in je verhalen veranderd.",
            "",
            true,
            {{KNOP_ZOEKEN, "Zoeken"},
             {KNOP_HELE_WOORDEN, "Zoeken, alleen hele woorden"},
             {KNOP_SLUITEN, "Annuleren"}}});
    if (antwoord.knop != KNOP_ZOEKEN && antwoord.knop != KNOP_HELE_WOORDEN) return std::nullopt;
    // The trimmed text is both what is measured and what is searched for, so spaces around a word
    // do not help it reach the minimum.
    Zoekvraag vraag{std::string(tekst::bijgesneden(antwoord.tekst)),
                    antwoord.knop == KNOP_HELE_WOORDEN};
    if (tekst::aantalTekens(vraag.tekst) < zoeken::MIN_ZOEKTEKENS) {
        toonMelding(
            v, "Te kort",
            "Typ eerst een woord of zin om naar te zoeken. Het zijn minstens twee letters.");
        return std::nullopt;
    }
    return vraag;
}

// A list of exactly MAX_TREFFERS hits also gets the remark about the maximum, because the count
// alone does not tell a full list from one that was cut off.
std::string lijstlabel(const zoeken::Zoekuitslag& u) {
    return "Gevonden: " + std::to_string(u.treffers.size()) + " plekken in " +
           std::to_string(u.verhalen) + " opgeslagen verhalen." +
           (u.treffers.size() >= tekst::MAX_TREFFERS
                ? " Dat is het maximum. Zoek preciezer om minder te krijgen."
                : "") +
           " Kies een resultaat en druk op Enter voor meer.";
}

void kopieerResultaten(Venster& v, const std::string& zoektekst,
                       const std::vector<std::string>& regels) {
    std::string tekst = "Zoekresultaten voor: " + zoektekst + "\r\n\r\n";
    // The line break goes before each line except the first, so the copied text does not end in an
    // empty line.
    for (std::size_t i = 0; i < regels.size(); ++i) tekst += (i ? "\r\n" : "") + regels[i];
    if (v.scherm.naarKlembord(tekst))
        toonMelding(v, "Gekopieerd", "De zoekresultaten staan op het klembord.");
}

// De uitleg bij een treffer; true als de gebruiker terug wil naar de lijst.
bool toonTreffer(Venster& v, const tekst::Zoektreffer& t, const std::string& zoektekst,
                 const std::vector<std::string>& regels) {
    auto antwoord = toonTekst(v, {"Zoekresultaat",
                                  "Uitleg bij het gekozen resultaat",
                                  zoekresultaatUitleg(t),
                                  false,
                                  {{KNOP_TERUG, "Terug naar de lijst"},
                                   {KNOP_VERHAAL_OPENEN, "Dit verhaal openen"},
                                   {KNOP_RESULTATEN_KOPIEREN, "Resultaten kopiëren"},
                                   {KNOP_SLUITEN, "Sluiten"}}});
    switch (antwoord.knop) {
        case KNOP_TERUG:
            return true;
        case KNOP_RESULTATEN_KOPIEREN:
            kopieerResultaten(v, zoektekst, regels);
            return true;
        // Opening a story ends the search: false makes the loop in zoekInVerhalen stop instead of
        // showing the list again.
        case KNOP_VERHAAL_OPENEN:
            openAnderVerhaal(v, t.pad);
            return false;
        default:
            return false;
    }
}

}  // namespace

std::vector<std::string> zoekresultaatRegels(const std::vector<tekst::Zoektreffer>& treffers) {
    std::vector<std::string> regels;
    regels.reserve(treffers.size());
    // The numbers count from 1 and the list returns positions from 0: the line that starts with
    // "3. " is treffers[2].
    for (std::size_t i = 0; i < treffers.size(); ++i)
        regels.push_back(std::to_string(i + 1) + ". " + treffers[i].titel + ", " +
                         treffers[i].vindplaats + ": " + treffers[i].fragment);
    return regels;
}

std::string zoekresultaatUitleg(const tekst::Zoektreffer& t) {
    return "Verhaal: " + t.titel + "\r\nVindplaats: " + t.vindplaats + "\r\nBestand: " + t.pad +
           "\r\n\r\nTekst rond de treffer:\r\n" + tekst::metCrLf(t.context);
}

void zoekInVerhalen(Venster& v) {
    auto vraag = vraagZoektekst(v);
    if (!vraag) return;
    const auto uitslag =
        zoeken::zoekInVerhalen(gegevens::verhalenMap(), vraag->tekst, vraag->heleWoorden);
    if (uitslag.treffers.empty()) {
        toonMelding(
            v, "Niets gevonden",
            "Niets gevonden in " + std::to_string(uitslag.verhalen) + " opgeslagen verhalen.");
        return;
    }
    const std::vector<std::string> regels = zoekresultaatRegels(uitslag.treffers);
    const std::string label = lijstlabel(uitslag);
    // Kept outside the loop, so that the list reopens on the hit the user just came back from.
    int gekozen = 0;
    while (true) {
        auto keuze = kiesUitLijst(v, "Zoekresultaten", label, regels, gekozen);
        // The position is checked before use because it indexes uitslag.treffers directly. No
        // choice ends the search as well.
        if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= regels.size()) return;
        gekozen = *keuze;
        if (!toonTreffer(v, uitslag.treffers[static_cast<std::size_t>(gekozen)], vraag->tekst,
                         regels))
            return;
    }
}

}  // namespace venster
