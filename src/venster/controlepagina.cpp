/*
 * Connects the results of the last check, held in v.controleRun, to the list, the explanation
 * field and the report. The functions here read that run and leave it unchanged. List positions
 * are used directly as indexes into its rules, so verversResultaten has to run after the rules
 * change, or a selection would show the wrong explanation.
 */
#include "venster/controlepagina.h"

#include <algorithm>

#include "controleren/resultaten.h"
#include "gegevens/mappen.h"
#include "tekst/tekstbestand.h"
#include "venster/meldingen.h"

namespace venster {

using controleren::ControleBron;

std::vector<controleren::ControleDeel> controleDelen(Venster& v) {
    // No selection counts as 0, and any value other than 1 means the chapters.
    const ControleBron bron = v.scherm.keuze(Bediening::ControleBron).value_or(0) == 1
                                  ? ControleBron::EigenTekst
                                  : ControleBron::Hoofdstukken;
    // Both text fields are read from the screen at this moment and passed along whichever source
    // is chosen.
    return controleren::maakDelen(bron, v.verhaal, v.scherm.tekst(Bediening::Concept),
                                  v.scherm.tekst(Bediening::NakijkTekst));
}

void zetControleStand(Venster& v, int procent, std::string_view status) {
    v.scherm.zetVoortgang(Bediening::ControleVoortgang, procent);
    zetStatus(v, Bediening::ControleStatus, status);
}

void verversResultaten(Venster& v, int regel) {
    std::vector<std::string> regels;
    for (const controleren::Resultaat& r : v.controleRun.regels) regels.push_back(r.regel);
    v.scherm.zetRegels(Bediening::Resultaten, regels);
    // The wanted row is forced into range: with four results, 9 selects row 3 and -1 selects row
    // 0. An empty list is skipped because the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    if (!regels.empty())
        v.scherm.kies(Bediening::Resultaten,
                      std::clamp(regel, 0, static_cast<int>(regels.size()) - 1));
    // Called for an empty list too, so that an old explanation does not stay on screen.
    toonResultaatUitleg(v);
}

void toonResultaatUitleg(Venster& v) {
    const auto& regels = v.controleRun.regels;
    auto k = v.scherm.keuze(Bediening::Resultaten);
    // The test for a negative value must precede the cast, which would turn -1 into a huge index.
    const bool geldig = k && *k >= 0 && static_cast<std::size_t>(*k) < regels.size();
    zetVeldtekst(v, Bediening::ResultaatUitleg,
                 geldig ? regels[static_cast<std::size_t>(*k)].uitleg : std::string());
}

void kopieerResultaten(Venster& v) {
    if (v.controleRun.regels.empty()) {
        toonMelding(v, "Nog niets", "Er zijn nog geen resultaten om te kopiëren.");
        return;
    }
    if (v.scherm.naarKlembord(controleren::maakRapport(v.controleRun, v.klok.lokaal())))
        toonMelding(v, "Gekopieerd", "De resultaten staan op het klembord.");
}

void bewaarResultaten(Venster& v) {
    if (v.controleRun.regels.empty()) {
        toonMelding(v, "Nog niets", "Er zijn nog geen resultaten om op te slaan.");
        return;
    }
    BestandsKeuze keuze;
    keuze.opslaan = true;
    keuze.titel = "Resultaten opslaan";
    keuze.filter = "Tekstbestand (*.txt)|*.txt";
    keuze.startMap = gegevens::verhalenMap();
    keuze.voorgesteldeNaam = controleren::rapportBestandsnaam(v.controleRun);
    keuze.standaardExtensie = "txt";
    const auto pad = kiesBestand(v, keuze);
    if (!pad) return;
    // The report is built after the dialog closes, so its time is that of saving, and cancelling
    // costs no work.
    const std::string rapport = controleren::maakRapport(v.controleRun, v.klok.lokaal());
    if (auto r = tekst::schrijfTekstBestand(*pad, rapport); !r) {
        toonFout(v, "Het opslaan is niet gelukt. " + r.error());
        return;
    }
    toonMelding(v, "Opgeslagen", "De resultaten zijn opgeslagen in: " + *pad);
}

}  // namespace venster
