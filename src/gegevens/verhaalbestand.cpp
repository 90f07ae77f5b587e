/*
 * Reads and writes a story as a JSON file and keeps its Pad equal to the path in use.
 */
#include "gegevens/verhaalbestand.h"

#include "gegevens/jsonbestand.h"

namespace gegevens {

Uitkomst<Verhaal> verhaalUitJson(const Json& waarde, const std::string& pad) {
    if (!waarde.is_object()) return fout(std::string(GEEN_VERHAALBESTAND));
    Verhaal verhaal = nieuwVerhaal(std::string());
    // Keys absent from the file keep their defaults. Pad is set after this loop, because a moved
    // file still carries its old path.
    for (const auto& [k, w] : waarde.items()) verhaal[k] = w;
    zetTekstWaarde(verhaal, sleutel::Pad, pad);
    return verhaal;
}

Uitkomst<Verhaal> leesVerhaal(const std::string& pad) {
    auto waarde = leesJsonBestand(pad);
    if (!waarde) return fout(waarde.error());
    return verhaalUitJson(*waarde, pad);
}

Uitkomst<void> bewaarVerhaal(Verhaal& verhaal, const std::string& pad) {
    // Set before writing so the file contains it; verhaal keeps this path even when writing fails.
    zetTekstWaarde(verhaal, sleutel::Pad, pad);
    return schrijfJsonBestand(pad, verhaal);
}

}  // namespace gegevens
