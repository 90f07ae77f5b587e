#include "venster/opslaan.h"

#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaalbestand.h"
#include "nakijken/opslag.h"
#include "venster/kopie.h"
#include "venster/meldingen.h"
#include "venster/werk/nakijktaak.h"

namespace venster {

using namespace gegevens;

namespace {

// Bewaart onder het eigen Pad; een fout komt in een melding. Geeft true bij succes.
bool bewaarOfMeld(Venster& v, std::string_view foutbegin) {
    auto bewaard = slaVerhaalOp(v, verhaalPad(v));
    if (!bewaard) toonFout(v, std::string(foutbegin) + bewaard.error());
    return bewaard.has_value();
}

}  // namespace

void zetNakijkstaatInVerhaal(Venster& v) {
    auto lopend = lopendeNakijkFase(v);
    nakijken::staatNaarVerhaal(v.nakijkStaat, lopend ? *lopend : v.nakijkStaat.fase, v.verhaal);
}

Uitkomst<void> slaVerhaalOp(Venster& v, const std::string& pad) {
    zetNakijkstaatInVerhaal(v);
    auto bewaard = bewaarVerhaal(v.verhaal, pad);
    if (!bewaard) return bewaard;
    std::string titel = weergaveTitel(v.verhaal);
    zetLaatsteProject(v.instellingen, pad);
    voegRecentToe(v.instellingen, titel, pad);
    bewaarInstellingen(v.instellingen);
    maakReservekopie(v, "opgeslagen", false);
    schrijfLog("Opgeslagen: " + titel + " (" + pad + ")");
    return {};
}

// Wat de kopie bevat, het moment in haar naam en de map staan vast als ze in de rij komt; het
// schrijven zelf gebeurt op de draad van de rij.
void maakReservekopie(Venster& v, std::string_view reden, bool geforceerd) {
    if (!heeftInhoud(v.verhaal)) return;
    auto nu = v.klok.monotoon();
    if (!reservekopieNodig(v.laatsteReservekopie, nu, geforceerd)) return;
    v.laatsteReservekopie = nu;
    zetNakijkstaatInVerhaal(v);
    v.bestanden.voegToe([verhaal = v.verhaal, reden = std::string(reden), moment = v.klok.lokaal(),
                         map = reservekopieMap()]() -> std::function<void()> {
        auto kopie = schrijfReservekopie(verhaal, reden, moment, map);
        if (!kopie) schrijfLog("Reservekopie maken is niet gelukt: " + kopie.error());
        return {};
    });
}

void autoOpslaan(Venster& v) {
    if (!staatAan(v.instellingen, Schakelaar::AutoOpslaan) || !heeftInhoud(v.verhaal)) return;
    bewaarOfMeld(v, "Het verhaal kon niet automatisch worden opgeslagen. ");
}

bool eerstOpslaan(Venster& v) {
    // Wat het scherm nu toont: een vraag eerder in deze beurt hield het venster open, en wat
    // daarin nog veranderde, mag niet verloren gaan.
    kopieerScherm(v);
    if (!heeftInhoud(v.verhaal)) return true;
    if (!staatAan(v.instellingen, Schakelaar::AutoOpslaan)) {
        Antwoord a = vraagMetAnnuleren(v, "Verhaal opslaan?", "Wil je je verhaal eerst opslaan?");
        if (a == Antwoord::Nee) return true;
        if (a != Antwoord::Ja) return false;
    }
    return bewaarOfMeld(v, NIET_OPGESLAGEN);
}

}  // namespace venster
