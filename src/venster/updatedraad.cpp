/*
 * Runs the update check on a separate thread, converts the result for the window, puts it in the
 * box and then reports it. The box is filled before the report, otherwise the window could find it
 * empty.
 */
#include "venster/updatedraad.h"

#include <mutex>
#include <thread>

#include "update/installeren.h"
#include "venster/meldingen.h"
#include "venster/updatebericht.h"

namespace venster {

namespace {

struct Melder {
    std::mutex slot;
    std::function<void()> melder;
};
Melder& melder() {
    static Melder m;
    return m;
}

std::mutex& zoekSlot() {
    static std::mutex s;
    return s;
}

UpdateUitslag voorHetVenster(const update::UpdateUitslag& u, const std::string& sleutel) {
    using K = update::UpdateUitslag::Soort;
    using S = UpdateUitslag::Soort;
    switch (u.soort) {
        case K::Actueel:
            return {S::Actueel, "", "", nullptr};
        case K::GeenLink:
            return {S::GeenLink, "", "", nullptr};
        case K::Fout:
            return {S::Fout, "", u.fout, nullptr};
        case K::NieuweVersie:
            break;
    }
    // Path and key are captured by value, because the installer is called later, when u and the
    // source may be gone.
    return {S::NieuweVersie, u.versie, "",
            [pad = u.pad, sleutel] { return update::startInstallatie(pad, sleutel); }};
}

void meld() {
    std::function<void()> m;
    {
        std::lock_guard<std::mutex> s(melder().slot);
        // Copied under the lock and called outside it, so a callback that calls zetUpdateMelder
        // itself does not deadlock.
        m = melder().melder;
    }
    if (m) m();
}

}  // namespace

void zetUpdateMelder(std::function<void()> m) {
    std::lock_guard<std::mutex> s(melder().slot);
    melder().melder = std::move(m);
}

void updateDraad(const update::UpdateBron& bron, bool gevraagd) {
    update::UpdateUitslag uitslag;
    {
        std::lock_guard<std::mutex> s(zoekSlot());
        uitslag = update::zoekUpdate(bron);
    }
    legUpdateUitslag(voorHetVenster(uitslag, bron.sleutel), gevraagd);
    meld();
}

void startUpdateDraad(bool gevraagd) {
    // Nobody waits for the detached thread. It makes its own source, which therefore lives as long
    // as updateDraad uses it.
    std::thread([gevraagd] { updateDraad(update::standaardBron(), gevraagd); }).detach();
}

void zoekUpdatesOpdracht(Venster& v) {
    toonMelding(v, "Controleren op updates",
                "Ik kijk of er een nieuwe versie is. Je krijgt zo een melding.");
    startUpdateDraad(true);
}

}  // namespace venster
