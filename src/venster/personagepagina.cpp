/*
 * Keeps the character list and the edit fields in step with the characters stored in the story.
 * Functions that need those characters take a local copy with leesPersonages, and a change counts
 * only once zetPersonages has written it back. The shared v.huidigPersonage says which character
 * the fields belong to. Adding and removing store the new set first and then call
 * vulPersonagelijst, which refills the list and shows a character through toonPersonage. Typed
 * text goes the other way through kopieerPersonageVelden.
 */
#include "venster/personagepagina.h"

#include "gegevens/bibliotheek.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "venster/meldingen.h"
#include "venster/paginas.h"
#include "venster/tabbladen.h"
#include "venster/verversen.h"
#include "venster/wachters.h"

namespace venster {

using namespace gegevens;

namespace {

constexpr int AANTAL = static_cast<int>(AANTAL_PERSONAGEVELDEN);

std::vector<std::string> lijstnamen(const std::vector<Personage>& personages) {
    std::vector<std::string> namen;
    for (const Personage& p : personages) namen.push_back(weergaveNaam(p));
    return namen;
}

constexpr std::string_view BIBLIOTHEEK_TITEL = "Personage uit de bibliotheek";

// The stored index can lie beyond the list just read, so it is checked against that list before
// use. With 3 characters, 2 passes and 3 gives nullopt, as does an unset index.
std::optional<std::size_t> geldigHuidig(const Venster& v,
                                        const std::vector<Personage>& personages) {
    if (v.huidigPersonage && *v.huidigPersonage < personages.size()) return v.huidigPersonage;
    return std::nullopt;
}

// The rows are built in the order of keuzes, so the row number that comes back is also the index
// of the character to add. Cancelling leaves the story as it was.
void kiesEnVoegToe(Venster& v, std::string_view titel, const std::vector<Personage>& keuzes) {
    std::vector<std::string> regels;
    for (const Personage& p : keuzes) regels.push_back(personageKeuzeregel(p));
    auto keuze =
        kiesUitLijst(v, titel, "Kies een personage met de pijltjes en druk op Enter", regels, 0);
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= keuzes.size()) return;
    // Pas na de keuze: wie een voltooid verhaal heeft, mag de lijst wel bekijken.
    if (weigerBijVoltooid(v)) return;
    voegPersonageToe(v, keuzes[static_cast<std::size_t>(*keuze)]);
}

// Refilling a list drops its selection, so this puts it back from v.huidigPersonage, or clears it
// when that is unset.
void kiesInLijst(Venster& v) {
    v.scherm.kies(Bediening::PersonageLijst,
                  v.huidigPersonage ? std::optional<int>(static_cast<int>(*v.huidigPersonage))
                                    : std::nullopt);
}

}  // namespace

// Writes into the character that v.huidigPersonage points to, so it has to run before that index
// moves; afterwards the typed text would land on another character.
void kopieerPersonageVelden(Venster& v) {
    auto personages = leesPersonages(v.verhaal);
    auto huidig = geldigHuidig(v, personages);
    if (!huidig) return;
    Personage& p = personages[*huidig];
    for (int i = 0; i < AANTAL; ++i)
        p.velden[static_cast<std::size_t>(i)] = v.scherm.tekst(personageVeld(i));
    zetPersonages(v.verhaal, personages);
}

void toonPersonage(Venster& v, std::size_t index) {
    auto personages = leesPersonages(v.verhaal);
    if (index >= personages.size()) return;
    v.huidigPersonage = index;
    // Het verhaal houdt wat de velden tonen: een veld maakt van elk regeleinde CR LF.
    for (int i = 0; i < AANTAL; ++i) {
        std::string& veld = personages[index].velden[static_cast<std::size_t>(i)];
        zetVeldtekst(v, personageVeld(i), veld);
        v.scherm.schakel(personageVeld(i), true);
        veld = tekst::metCrLf(veld);
    }
    zetPersonages(v.verhaal, personages);
}

void vulPersonagelijst(Venster& v, std::size_t index) {
    auto personages = leesPersonages(v.verhaal);
    v.scherm.zetRegels(Bediening::PersonageLijst, lijstnamen(personages));
    // Handled before the clamp below, because size() - 1 on an empty list would wrap to the
    // largest size_t. Unsetting the index also keeps kopieerPersonageVelden from storing the
    // blanked fields.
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

// Switches without copying the fields first: text typed for the previous character must already be
// in the story, because toonPersonage overwrites the fields.
void bijPersonageKeuze(Venster& v) {
    auto keuze = v.scherm.keuze(Bediening::PersonageLijst);
    if (!keuze || *keuze < 0) return;
    toonPersonage(v, static_cast<std::size_t>(*keuze));
    werkLijstnamenBij(v);
}

// velden[1] is the role. A display name "Anna" with role " zus " gives "Anna: zus"; a role of only
// spaces gives "Anna".
std::string personageKeuzeregel(const Personage& p) {
    std::string regel = weergaveNaam(p);
    std::string_view rol = tekst::bijgesneden(p.velden[1]);
    if (!rol.empty()) regel += ": " + std::string(rol);
    return regel;
}

void voegPersonageToe(Venster& v, const Personage& personage) {
    auto personages = leesPersonages(v.verhaal);
    personages.push_back(personage);
    zetPersonages(v.verhaal, personages);
    // Shown without focus, since the name field is still disabled if the story had no characters;
    // vulPersonagelijst enables it before zetFocus.
    toonTabblad(v, pagina::Personages, false);
    vulPersonagelijst(v, personages.size() - 1);
    zetFocus(v, Bediening::PersonageNaam);
}

void nieuwPersonage(Venster& v) {
    voegPersonageToe(v, Personage{});
}

void personageUitBibliotheek(Venster& v) {
    if (v.bibliotheek.empty()) {
        toonMelding(v, BIBLIOTHEEK_TITEL,
                    "Je bibliotheek is nog leeg. Bewaar eerst een personage met Ctrl+Shift+B.");
        return;
    }
    kiesEnVoegToe(v, BIBLIOTHEEK_TITEL, v.bibliotheek);
}

void voorbeeldPersonage(Venster& v) {
    kiesEnVoegToe(v, "Voorbeeldpersonage kiezen", voorbeeldPersonages());
}

// Takes the character as the story has it, so text that is still only in the fields is left out.
void bewaarInBibliotheek(Venster& v) {
    auto personages = leesPersonages(v.verhaal);
    auto huidig = geldigHuidig(v, personages);
    if (!huidig) {
        toonMelding(v, "Geen personage", "Kies eerst een personage op het tabblad Personages.");
        return;
    }
    const Personage& p = personages[*huidig];
    if (tekst::bijgesneden(p.naam()).empty()) {
        toonMelding(v, "Eerst een naam", "Geef het personage eerst een naam.");
        return;
    }
    neemOpInBibliotheek(v.bibliotheek, p);
    // Mislukt het schrijven, dan blijft het personage toch in de bibliotheek van deze sessie.
    if (auto r = bewaarBibliotheek(v.bibliotheek); !r) {
        toonFout(v, "De bibliotheek kon niet worden opgeslagen. " + r.error());
        return;
    }
    toonMelding(v, "Bewaard",
                p.naam() +
                    " staat nu in je personagebibliotheek. Je kunt het personage ook in "
                    "andere verhalen gebruiken.");
}

void verwijderPersonage(Venster& v) {
    auto personages = leesPersonages(v.verhaal);
    auto huidig = geldigHuidig(v, personages);
    if (!huidig) {
        toonMelding(v, "Geen personage", "Er is geen personage gekozen.");
        return;
    }
    const std::size_t i = *huidig;
    if (!vraag(v, "Personage verwijderen?",
               "Wil je " + weergaveNaam(personages[i]) +
                   " uit dit verhaal halen? In je bibliotheek blijft het personage gewoon staan."))
        return;
    personages.erase(personages.begin() + static_cast<std::ptrdiff_t>(i));
    zetPersonages(v.verhaal, personages);
    // De velden horen bij het verwijderde personage: ze mogen nergens anders in terechtkomen.
    v.huidigPersonage.reset();
    // Removing index 2 shows index 1 and removing 0 shows the new first one; the test for 0 keeps
    // i - 1 from wrapping. If none are left, the fields are emptied and disabled.
    vulPersonagelijst(v, i == 0 ? 0 : i - 1);
}

}  // namespace venster
