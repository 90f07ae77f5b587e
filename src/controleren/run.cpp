/*
 * Keeps the state of one check from start to finish and moves it forward by one answer at a time.
 * nieuweRun fixes the steps and titles, verwerkAntwoord sends each answer to the reader for its
 * kind, and maakRegels rebuilds the visible lines. The caller adds the order step of a timeline
 * separately, through voegVolgordeStapToe.
 */
#include "controleren/run.h"

#include "controleren/resultaten.h"
#include "controleren/tegenstrijdigheden.h"
#include "controleren/tijdlijn.h"
#include "nakijken/modeljson.h"

namespace controleren {

ControleRun nieuweRun(std::string_view soort, std::vector<ControleStap> stappen,
                      std::vector<ControleDeel> delen, std::string titel) {
    ControleRun run;
    run.soort = std::string(soort);
    run.stappen = std::move(stappen);
    run.delen = std::move(delen);
    run.verhaalTitel = std::move(titel);
    run.rapportTitel = std::string(rapportTitel(soort));
    return run;
}

void verwerkAntwoord(ControleRun& run, std::string_view antwoord) {
    if (run.stapIndex >= run.stappen.size()) return;
    const std::string& label = run.stappen[run.stapIndex].label;
    bool gelezen = true;
    if (run.soort == SOORT_TEGENSTRIJDIGHEDEN) {
        gelezen = leesTegenstrijdigheden(antwoord, label, run.delen, run.bevindingen);
    } else if (run.soort == SOORT_TIJDLIJN && label == VOLGORDE_LABEL) {
        // The order result replaces what was there, while findings and events are appended step by
        // step.
        VolgordeAntwoord v = leesVolgorde(antwoord, run.gebeurtenissen.size());
        gelezen = v.gelezen;
        run.volgorde = std::move(v.volgorde);
        run.problemen = std::move(v.problemen);
    } else if (run.soort == SOORT_TIJDLIJN) {
        gelezen = leesGebeurtenissen(antwoord, label, run.gebeurtenissen);
    } else {
        gelezen = nakijken::leesModelJson(antwoord).has_value();
    }
    // An unreadable answer is counted and the run still moves on, so one bad answer never blocks
    // the remaining steps.
    if (!gelezen) ++run.mislukt;
    ++run.stapIndex;
    maakRegels(run);
}

// The prompt is built from the events known now, so call this after the last story part has been
// read. The flag keeps a second call from adding the step again.
bool voegVolgordeStapToe(ControleRun& run) {
    if (run.soort != SOORT_TIJDLIJN || run.volgordeToegevoegd || run.gebeurtenissen.size() < 2)
        return false;
    run.stappen.push_back(volgordeStap(run.gebeurtenissen));
    run.volgordeToegevoegd = true;
    return true;
}

void maakRegels(ControleRun& run) {
    if (run.soort == SOORT_TEGENSTRIJDIGHEDEN)
        run.regels = tegenstrijdigheidRegels(run.bevindingen);
    else if (run.soort == SOORT_TIJDLIJN)
        run.regels = tijdlijnRegels(run.gebeurtenissen, run.volgorde, run.problemen);
}

}  // namespace controleren
