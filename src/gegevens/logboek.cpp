#include "gegevens/logboek.h"

#include <mutex>

#include "gegevens/mappen.h"
#include "gegevens/tijdstempel.h"
#include "systeem/paden.h"

namespace gegevens {

namespace {
// Eén slot om opschuiven en toevoegen, zodat regels uit verschillende draden niet door elkaar
// lopen en geen regel in het opzijgeschoven bestand verdwijnt.
std::mutex logboekSlot;
}  // namespace

std::string logboekPad() {
    return systeem::padSamen(dataMap(), "inktvonk-log.txt");
}

std::string oudLogboekPad() {
    return systeem::metExtensie(logboekPad(), "txt.oud");
}

std::string logboekRegel(const systeem::Tijdstip& moment, std::string_view bericht) {
    std::string regel = datumTijdTekst(moment);
    regel += ' ';
    for (char c : bericht) regel += (c == '\r' || c == '\n') ? ' ' : c;
    regel += "\r\n";
    return regel;
}

void schrijfLog(std::string_view bericht) {
    std::string regel = logboekRegel(systeem::lokaleTijd(), bericht);
    std::string pad = logboekPad();
    std::lock_guard<std::mutex> slot(logboekSlot);
    (void)systeem::maakMappen(dataMap());
    if (auto grootte = systeem::bestandsgrootte(pad); grootte && *grootte > LOGBOEK_GRENS)
        (void)systeem::vervangBestand(pad, oudLogboekPad());
    (void)systeem::voegBytesToe(pad, regel);
}

}  // namespace gegevens
