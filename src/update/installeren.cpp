/*
 * Starts an installer only after a signature check over its bytes, using the signature file stored
 * beside it. The key and the signature are read first, and the check itself runs as a callback
 * inside the start routine. An unreadable key, an unreadable signature file and a rejected check
 * all end in the same error, while a failed start keeps its own code. Each outcome is written to
 * the log.
 */
#include "update/installeren.h"

#include "gegevens/logboek.h"
#include "systeem/handtekening.h"
#include "systeem/systeem.h"
#include "systeem/uitvoerbaar.h"
#include "update/kandidaat.h"
#include "update/sleutel.h"

namespace update {

namespace {

Uitkomst<void> zonderHandtekening(const std::string& pad) {
    gegevens::schrijfLog("Installatieprogramma niet gestart: " + pad +
                         " heeft geen geldige handtekening.");
    return fout("het installatieprogramma heeft geen geldige handtekening");
}

Uitkomst<void> lukteNiet(unsigned long code) {
    gegevens::schrijfLog("Installatieprogramma starten lukte niet (" + std::to_string(code) + ").");
    return fout(installatieFouttekst(code));
}

}  // namespace

std::string installatieFouttekst(unsigned long code) {
    if (code == GEEN_TOESTEMMING) return "je hebt geen toestemming gegeven";
    return "foutcode " + std::to_string(code);
}

Uitkomst<void> startInstallatie(const std::string& pad) {
    return startInstallatie(pad, ingebouwdeSleutel());
}

Uitkomst<void> startInstallatie(const std::string& pad, std::string_view sleutelHex) {
    auto sleutel = leesSleutel(sleutelHex);
    // Without a usable key no signature can be judged, so nothing is started.
    if (!sleutel) return zonderHandtekening(pad);
    std::string sigPad = pad + std::string(HANDTEKENING_EXTENSIE);
    auto handtekening = systeem::leesAlleBytes(sigPad, HANDTEKENING_LENGTE);
    if (!handtekening) return zonderHandtekening(pad);
    // The callback refers to the local signature and key, so both must stay alive until this call
    // returns. Afgekeurd and Mislukt are told apart afterwards, because only the latter has a code
    // worth reporting.
    auto start = systeem::startNaControle(
        pad, std::string(INSTALLATIE_PARAMETERS), MAX_KANDIDAAT, [&](std::string_view bytes) {
            return systeem::handtekeningKlopt(bytes, *handtekening, *sleutel);
        });
    using S = systeem::Programmastart::Soort;
    if (start.soort == S::Afgekeurd) return zonderHandtekening(pad);
    if (start.soort == S::Mislukt) return lukteNiet(start.foutcode);
    gegevens::schrijfLog("Installatieprogramma gestart voor de update.");
    return {};
}

}  // namespace update
