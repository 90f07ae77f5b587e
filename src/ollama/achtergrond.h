#pragma once
// Het gedeelde record van werk op een werkdraad: een toestand achter één slot die de werkdraad
// vult en het venster kopieert, een stopvlag, het socketvak van het lopende verzoek en een wekker
// die het venster roept zodra de toestand af is. Elke soort werk (een chatverzoek, de server
// starten, een model downloaden of verwijderen) is zo'n record met een eigen toestand; de
// toestand zegt zelf wanneer hij af is (af()).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "ollama/http.h"

namespace ollama {

// Wat de werkdraad aanroept zodra de toestand af is, zodat het venster niet op zijn timer hoeft te
// wachten. Komt van de werkdraad en keert meteen terug.
using Wekker = std::function<void()>;

// Wat de werkdraad en het venster delen. Wie het laatst klaar is, ruimt het op.
template <class Toestand>
struct Gedeeld {
    std::mutex slot;
    Toestand toestand;
    Wekker wekker;        // onder het slot
    bool gewekt = false;  // onder het slot: één keer wekken
    std::atomic<bool> stop{false};
    SocketVak vak;
    std::atomic<bool> afgelopen{false};  // de werkdraad is helemaal klaar
    std::condition_variable stopSein;    // met slot: een wachttijd eindigt meteen bij een stop
};

// Onder het slot: de wekker, als de toestand nu af is en er nog niet gewekt is. Gestopt werk
// wekt niemand meer; het venster volgt het dan niet meer.
template <class T>
Wekker wekkerAlsAf(Gedeeld<T>& g) {
    if (!g.toestand.af() || g.gewekt || !g.wekker || g.stop.load()) return {};
    g.gewekt = true;
    return g.wekker;
}

// Buiten het slot. Een wekker die faalt, kost alleen snelheid: de timer vindt het ook.
inline void wek(const Wekker& w) noexcept {
    try {
        if (w) w();
    } catch (...) {
    }
}

// Verandert de toestand onder het slot, tenzij er gestopt is (gestopt werk legt niets meer
// vast), en wekt als hij daarmee af is.
template <class T, class F>
void werkBij(Gedeeld<T>& g, F&& verander) {
    Wekker w;
    {
        std::lock_guard<std::mutex> slot(g.slot);
        if (g.stop.load()) return;
        verander(g.toestand);
        w = wekkerAlsAf(g);
    }
    wek(w);
}

template <class T>
T kopieVan(Gedeeld<T>& g) {
    std::lock_guard<std::mutex> slot(g.slot);
    return g.toestand;
}

// Zet de stopvlag, beëindigt een wachttijd en sluit de socket af; keert meteen terug.
template <class T>
void stopWerk(Gedeeld<T>& g) {
    {
        std::lock_guard<std::mutex> slot(g.slot);
        g.stop.store(true);
    }
    g.stopSein.notify_all();
    g.vak.sluitAf();
}

// Wacht milliseconden, of korter als er gestopt wordt; true als er gestopt is.
template <class T>
bool wachtOfStop(Gedeeld<T>& g, int milliseconden) {
    std::unique_lock<std::mutex> slot(g.slot);
    return g.stopSein.wait_for(slot, std::chrono::milliseconds(milliseconden),
                               [&] { return g.stop.load(); });
}

// Is de toestand al af, dan wekt hij meteen; anders wekt de werkdraad één keer, zodra hij af is.
template <class T>
void zetWekkerOp(Gedeeld<T>& g, Wekker wekker) {
    Wekker w;
    {
        std::lock_guard<std::mutex> slot(g.slot);
        g.wekker = std::move(wekker);
        w = wekkerAlsAf(g);
    }
    wek(w);
}

// Het handvat dat het venster houdt.
template <class T>
struct Taak {
    std::shared_ptr<Gedeeld<T>> gedeeld;

    // Een kopie van de toestand, genomen onder het slot.
    T lees() const { return kopieVan(*gedeeld); }
    // De werkdraad heeft zijn laatste stap gedaan en raakt niets meer aan.
    bool afgelopen() const { return gedeeld->afgelopen.load(); }
    void stop() const { stopWerk(*gedeeld); }
    void zetWekker(Wekker w) const { zetWekkerOp(*gedeeld, std::move(w)); }
};

}  // namespace ollama
