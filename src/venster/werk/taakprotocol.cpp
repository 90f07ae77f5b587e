#include "venster/werk/taakprotocol.h"

#include <algorithm>
#include <chrono>

namespace venster {

// Kopieert de toestand onder zijn slot en laat het slot meteen weer los.
TikBlik kijk(const ChatStap& stap, Klok::Moment nu) {
    TikBlik blik;
    blik.toestand = stap.taak.lees();
    auto verstreken = std::chrono::duration_cast<std::chrono::seconds>(nu - stap.begin).count();
    // Een klok die terugloopt, telt als nul.
    blik.seconden = std::max<std::int64_t>(verstreken, 0);
    blik.besluit = besluit(blik, stap.limiet);
    blik.laden = ollama::laadmeldingNodig(stap.begin, nu, blik.toestand.eersteToken);
    return blik;
}

// Een fout gaat voor, dan de tijdslimiet, dan een compleet antwoord.
TikBesluit besluit(const TikBlik& blik, std::int64_t limietSeconden) {
    if (blik.toestand.fout) return TikBesluit::Fout;
    if (blik.seconden > limietSeconden) return TikBesluit::TeLang;
    return blik.toestand.klaar ? TikBesluit::Klaar : TikBesluit::Bezig;
}

void meldLaden(Venster& v, Bediening status, bool& gemeld) {
    zetStatus(v, status, ollama::LAADMELDING);
    if (gemeld) return;
    gemeld = true;
    kondigAan(v, ollama::LAADMELDING);
}

// Het scherm geeft de wekker; de werkdraad roept hem alleen aan en raakt verder niets van het
// venster aan.
void wekBijAntwoord(Venster& v, const ollama::ChatTaak& taak, int timer) {
    ollama::zetWekker(taak, v.scherm.wekker(timer));
}

// Eerst het vak, dan de timer en de wekker: een wekker die meteen afgaat, vindt de stap al in het
// vak.
void zetInVak(Venster& v, Taakvak& vak, int timer, std::unique_ptr<ChatStap> stap) {
    const ollama::ChatTaak taak = stap->taak;
    vak.taak = std::move(stap);
    v.scherm.startTimer(timer);
    wekBijAntwoord(v, taak, timer);
}

// Haalt de taak uit het vak en stopt de timer: een tik die nog in de rij staat, vindt het vak
// leeg. Geeft wat er in het vak zat.
std::unique_ptr<LopendeTaak> neemUitVak(Venster& v, Taakvak& vak, int timer) {
    v.scherm.stopTimer(timer);
    auto taak = std::move(vak.taak);
    vak.leeg();
    return taak;
}

}  // namespace venster
