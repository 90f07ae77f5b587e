#include "venster/updatebericht.h"

#include <mutex>

#include "gegevens/versie.h"
#include "venster/beurt.h"
#include "venster/meldingen.h"
#include "venster/opslaan.h"

namespace venster {

namespace {

struct Vak {
    std::mutex slot;
    std::optional<UpdateUitslag> uitslag;
    // Belongs to uitslag and is written and read under the same lock, so the two stay paired.
    bool gevraagd = false;
};
Vak& vak() {
    static Vak v;
    return v;
}

void nieuweVersie(Venster& v, const UpdateUitslag& u, bool gevraagd) {
    const std::string versie(gegevens::programmaVersie());
    if (v.schrijfTaak.loopt() || v.nakijkTaak.loopt() || v.controleTaak.loopt() ||
        v.downloadTaak.loopt()) {
        if (gevraagd)
            toonMelding(v, "Nieuwe versie",
                        "Er is een nieuwe versie: " + u.versie +
                            ". Wacht tot het schrijven, nakijken of controleren klaar is, en kies "
                            "dan Help, Controleren op updates.");
        return;
    }
    if (!vraag(v, "Nieuwe versie",
               "Er is een nieuwe versie van Inktvonk: " + u.versie + ". Jij hebt nu " + versie +
                   ".\r\n\r\nWil je hem nu installeren? Je verhaal wordt eerst opgeslagen. Je "
                   "verhalen, instellingen, schrijfstijl en personages blijven bewaard. Het "
                   "programma start daarna opnieuw."))
        return;
    if (!eerstOpslaan(v)) return;
    auto gestart = u.installeer ? u.installeer() : fout("er is geen installatieprogramma");
    if (gestart)
        sluitVenster(v);
    else
        toonFout(v, "De nieuwe versie kon niet worden geïnstalleerd: " + gestart.error());
}

}  // namespace

void legUpdateUitslag(UpdateUitslag uitslag, bool gevraagd) {
    std::lock_guard<std::mutex> s(vak().slot);
    vak().uitslag = std::move(uitslag);
    vak().gevraagd = gevraagd;
}

namespace {

void toonUitslag(Venster& v, const UpdateUitslag& uitslag, bool gevraagd) {
    using S = UpdateUitslag::Soort;
    switch (uitslag.soort) {
        case S::Actueel:
            // Having nothing new is reported only to a user who asked.
            if (gevraagd)
                toonMelding(v, "Geen update",
                            "Je hebt de nieuwste versie: " +
                                std::string(gegevens::programmaVersie()) + ".");
            break;
        case S::GeenLink:
            if (gevraagd)
                toonMelding(
                    v, "Nog geen updates",
                    "Het automatisch bijwerken is ingebouwd, maar de link naar de map Inktvonk "
                    "updates is nog niet ingesteld. Vraag Dorvan om de nieuwste versie.");
            break;
        case S::Fout:
            if (gevraagd)
                toonFout(v, "Ik kon niet kijken of er een nieuwe versie is. Is er internet? (" +
                                uitslag.fout + ")");
            break;
        case S::NieuweVersie:
            nieuweVersie(v, uitslag, gevraagd);
            break;
    }
}

}  // namespace

void bijUpdateBericht(Venster& v) {
    std::optional<UpdateUitslag> uitslag;
    bool gevraagd;
    {
        std::lock_guard<std::mutex> s(vak().slot);
        // The swap leaves the box empty, so a second message finds nothing to do. The lock ends
        // with this block; held during the dialogs, it would make legUpdateUitslag wait for the
        // user's answer.
        uitslag.swap(vak().uitslag);
        gevraagd = vak().gevraagd;
    }
    if (!uitslag) return;
    // Een nieuwe versie bewaart eerst het verhaal: daarvoor neemt de beurt het scherm over.
    beurt(v, Kopie::Ja, [&] { toonUitslag(v, *uitslag, gevraagd); });
}

}  // namespace venster
