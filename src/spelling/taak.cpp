/*
 * Runs one spelling check on a detached thread and passes progress, result or error through a
 * shared block guarded by its lock. The thread loads the dictionary, checks the text, sets klaar,
 * calls the wekker and sets afgelopen last. The shared pointer keeps the block alive for whichever
 * side finishes later.
 */
#include "spelling/taak.h"

#include <algorithm>
#include <thread>

namespace spelling {

namespace {

std::size_t aantalDraden() {
    // hardware_concurrency may return 0 when the number is unknown; that becomes 1. Eight cores
    // become MAX_DRADEN, 2.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MAX_DRADEN);
}

void werk(const std::shared_ptr<SpellingGedeeld>& g, WoordenboekLader& lader,
          const std::string& tekst, const EigenWoorden& eigen) {
    auto zet = [&g](auto&& wijzig) {
        std::lock_guard<std::mutex> lk(g->slot);
        wijzig(g->toestand);
    };
    zet([&](SpellingToestand& t) { t.laden = !lader.geladen(); });
    // Loading happens outside zet, so the slot of the shared state is not held during it.
    auto woordenboek = lader.woordenboek();
    if (!woordenboek) {
        zet([&](SpellingToestand& t) { t.fout = woordenboek.error(); });
        return;
    }
    zet([](SpellingToestand& t) { t.laden = false; });
    auto uitslag =
        controleer(**woordenboek, tekst, eigen, {aantalDraden(), true}, &g->stop,
                   [&](int tienden) { zet([&](SpellingToestand& t) { t.tienden = tienden; }); });
    // A stopped check also arrives here as an error, with GESTOPT as its text.
    std::lock_guard<std::mutex> lk(g->slot);
    if (uitslag)
        g->uitslag = std::move(*uitslag);
    else
        g->toestand.fout = uitslag.error();
}

void draad(std::shared_ptr<SpellingGedeeld> g, std::shared_ptr<WoordenboekLader> lader,
           std::string tekst, EigenWoorden eigen) {
    // An exception that leaves a thread function ends the whole program, so everything is caught
    // here.
    try {
        werk(g, *lader, tekst, eigen);
    } catch (...) {
        std::lock_guard<std::mutex> lk(g->slot);
        g->toestand.fout = "Er ging iets mis bij de spellingcontrole. Je tekst is niet veranderd.";
    }
    std::function<void()> wekker;
    {
        std::lock_guard<std::mutex> lk(g->slot);
        g->toestand.klaar = true;
        // Taken out under the slot but called after it is released: a wekker that calls lees()
        // would otherwise wait for its own thread.
        wekker = std::move(g->wekker);
    }
    if (wekker) wekker();
    g->afgelopen = true;
}

}  // namespace

SpellingToestand SpellingTaak::lees() const {
    std::lock_guard<std::mutex> lk(gedeeld->slot);
    return gedeeld->toestand;
}

std::optional<Spellinguitslag> SpellingTaak::neemUitslag() {
    std::lock_guard<std::mutex> lk(gedeeld->slot);
    // Empty before klaar, after an error and on a second call. The reset is needed because a
    // moved-from optional still counts as filled.
    if (!gedeeld->toestand.klaar) return std::nullopt;
    auto uit = std::move(gedeeld->uitslag);
    gedeeld->uitslag.reset();
    return uit;
}

void SpellingTaak::stop() {
    // Only sets a flag, which controleer reads at intervals; loading the dictionary is not
    // interrupted.
    gedeeld->stop = true;
}

bool SpellingTaak::afgelopen() const {
    return gedeeld->afgelopen;
}

SpellingTaak startSpellingcontrole(std::shared_ptr<WoordenboekLader> lader, std::string tekst,
                                   EigenWoorden eigen, std::function<void()> wekker) {
    SpellingTaak taak{std::make_shared<SpellingGedeeld>()};
    taak.gedeeld->wekker = std::move(wekker);
    try {
        std::thread(draad, taak.gedeeld, std::move(lader), std::move(tekst), std::move(eigen))
            .detach();
    } catch (const std::system_error&) {
        // No thread exists to finish the task, so klaar and afgelopen are set here. The wekker is
        // not called in this case.
        std::lock_guard<std::mutex> lk(taak.gedeeld->slot);
        taak.gedeeld->toestand.fout = "De spellingcontrole kon niet starten.";
        taak.gedeeld->toestand.klaar = true;
        taak.gedeeld->afgelopen = true;
    }
    return taak;
}

}  // namespace spelling
