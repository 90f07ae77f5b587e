/*
 * Searches for an update through the given source, turns the outcome into a report line and, if
 * asked, starts the installation and adds a second line. The two text functions write nothing
 * themselves; proefUpdate joins their lines and writes them once at the end.
 */
#include "main/proefupdate.h"

#include "gegevens/versie.h"
#include "main/opdrachtregel.h"
#include "update/installeren.h"

namespace hoofd {

std::string updateRapportregel(const update::UpdateUitslag& u) {
    using S = update::UpdateUitslag::Soort;
    switch (u.soort) {
        case S::Actueel:
            return "ACTUEEL (deze versie " + std::string(gegevens::programmaVersie()) + ")";
        case S::GeenLink:
            return "GEEN LINK";
        case S::Fout:
            return "FOUT " + u.fout;
        case S::NieuweVersie:
            break;
    }
    return "NIEUW " + u.versie + " " + u.pad;
}

std::string installeerRapport(const Uitkomst<void>& gestart) {
    if (gestart) return "GESTART";
    std::string tekst = "MISLUKT \"";
    for (char c : gestart.error()) {
        // The escape goes before the character itself: the error a"b becomes MISLUKT "a\"b".
        if (c == '"' || c == '\\') tekst += '\\';
        tekst += c;
    }
    return tekst + "\"";
}

int proefUpdate(const std::string& rapport, bool installeren, const update::UpdateBron& bron) {
    std::string tekst = updateRapportregel(update::zoekUpdate(bron));
    if (installeren) {
        // The installation uses the path from this second search. If it finds no new version, the
        // report keeps its single line.
        auto tweede = update::zoekUpdate(bron);
        if (tweede.soort == update::UpdateUitslag::Soort::NieuweVersie)
            tekst += "\r\nINSTALLEREN: " +
                     installeerRapport(update::startInstallatie(tweede.pad, bron.sleutel));
    }
    schrijfRapport(rapport, tekst);
    return 0;
}

}  // namespace hoofd
