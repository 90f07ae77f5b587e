#include "hulp/nepscherm.h"

namespace testhulp {

void NepScherm::zetTekst(venster::Bediening b, std::string_view t) {
    // Zoals een echt tekstvak: elk regeleinde wordt CR LF.
    std::string uit;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        if (t[i] == '\n') uit += '\r';
        uit += t[i];
    }
    teksten[b] = uit;
}

venster::Antwoord NepScherm::melding(std::string_view titel, std::string_view tekst,
                                     venster::Melding soort) {
    meldingen.push_back({std::string(titel), std::string(tekst), soort});
    if (soort != venster::Melding::Vraag && soort != venster::Melding::VraagMetAnnuleren)
        return venster::Antwoord::Ok;
    if (antwoorden.empty()) return venster::Antwoord::Nee;
    auto a = antwoorden.front();
    antwoorden.pop_front();
    return a;
}

std::optional<std::string> NepScherm::kiesBestand(const venster::BestandsKeuze& k) {
    bestandsvragen.push_back(k);
    if (bestanden.empty()) return std::nullopt;
    auto b = bestanden.front();
    bestanden.pop_front();
    return b;
}

}  // namespace testhulp
