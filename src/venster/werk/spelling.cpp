#include "venster/werk/spelling.h"

#include <algorithm>

#include "gegevens/logboek.h"
#include "nakijken/opslag.h"
#include "nakijken/woordenboekvoorstellen.h"
#include "tekst/woorden.h"
#include "venster/meldingen.h"
#include "venster/nakijkpagina.h"
#include "venster/opslaan.h"
#include "venster/paginas.h"
#include "venster/tabbladen.h"
#include "venster/verversen.h"
#include "venster/werk/nakijken.h"
#include "venster/werk/taakprotocol.h"

namespace venster {

namespace {

std::unique_ptr<SpellingStap> haalUitVak(Venster& v) {
    return neemStapUit<SpellingStap>(v, v.nakijkTaak, TIMER_NAKIJKEN);
}

// Na een stop of een fout staat de balk weer zoals de nakijkstaat hem toont, want er is niets
// veranderd; de statusregel zegt wat er gebeurde.
void herstelStand(Venster& v, std::string_view status) {
    zetNakijkStand(v, nakijken::standNaLaden(v.nakijkStaat, leesNakijkOpties(v)).procent, status);
}

// Een filter dat de bevindingen verbergt, maakt plaats voor het filter Woordenboek: de schrijver
// vroeg er net om.
void toonWoordenboekfilter(Venster& v) {
    nakijken::Voorstel proef;
    proef.soort = nakijken::soort::Woordenboek;
    if (nakijken::doorFilter(proef, v.scherm.keuze(Bediening::VoorstelFilter).value_or(0))) return;
    const auto plek =
        std::find(nakijken::FILTERS.begin(), nakijken::FILTERS.end(), nakijken::soort::Woordenboek);
    v.scherm.kies(Bediening::VoorstelFilter, static_cast<int>(plek - nakijken::FILTERS.begin()));
}

// De lijst opnieuw, met de eerste bevinding gekozen.
void toonBevindingen(Venster& v) {
    toonWoordenboekfilter(v);
    const auto& lijst = v.nakijkStaat.voorstellen;
    const auto regels =
        nakijken::gefilterd(lijst, v.scherm.keuze(Bediening::VoorstelFilter).value_or(0));
    const auto eerste = std::find_if(regels.begin(), regels.end(), [&](std::size_t i) {
        return lijst[i].soort == nakijken::soort::Woordenboek;
    });
    verversLijst(v, eerste == regels.end() ? 0 : static_cast<int>(eerste - regels.begin()));
}

void klaar(Venster& v, SpellingStap& stap) {
    auto uitslag = stap.taak.neemUitslag();
    if (!uitslag) {
        herstelStand(v, spelling::GESTOPT);
        return;
    }
    nakijken::zetSpellingvoorstellen(v.nakijkStaat, std::move(stap.tekst), *uitslag);
    const std::string bericht = nakijken::spellingKlaarBericht(*uitslag);
    zetNakijkStand(v, 100, bericht);
    toonBevindingen(v);
    autoOpslaan(v);
    gegevens::schrijfLog("Spelling gecontroleerd: " + std::to_string(uitslag->woorden) +
                         " woorden, " + std::to_string(uitslag->bevindingen.size()) +
                         " bevindingen.");
    v.scherm.speelKlaarGeluid();
    kondigAan(v, bericht);
    zetFocus(v, v.voorstelRegels.empty() ? Bediening::NakijkTekst : Bediening::Voorstellen);
}

}  // namespace

SpellingBlik kijkSpelling(const SpellingStap& stap) {
    return {stap.taak.lees()};
}

// De tekst gaat mee naar de werkdraad; het vak is dicht zolang de controle loopt, zodat de tekst
// in het vak en de gecontroleerde tekst dezelfde blijven.
void controleerSpelling(Venster& v) {
    std::string tekst = v.scherm.tekst(Bediening::NakijkTekst);
    if (tekst::telWoorden(tekst) == 0) {
        toonMelding(v, EERST_JE_VERHAAL_TITEL, EERST_JE_VERHAAL);
        toonTabblad(v, pagina::Nakijken, true);
        return;
    }
    auto stap = std::make_unique<SpellingStap>();
    spelling::SpellingToestand begin;
    begin.laden = !v.woordenboek->geladen();
    gegevens::schrijfLog("Spellingcontrole gestart: " + std::to_string(tekst::telWoorden(tekst)) +
                         " woorden.");
    stap->tekst = tekst;
    stap->taak = spelling::startSpellingcontrole(
        v.woordenboek, std::move(tekst), spelling::eigenWoordenVan(v.instellingen, v.verhaal),
        v.scherm.wekker(TIMER_NAKIJKEN));
    zetNakijkStand(v, 0, nakijken::spellingStatus(begin));
    v.nakijkTaak.taak = std::move(stap);
    v.scherm.startTimer(TIMER_NAKIJKEN);
    zetFocus(v, Bediening::NakijkStopKnop);
}

bool stopSpellingcontrole(Venster& v) {
    auto stap = haalUitVak(v);
    if (!stap) return false;
    stap->seinStop();
    herstelStand(v, spelling::GESTOPT);
    gegevens::schrijfLog(std::string(spelling::GESTOPT));
    kondigAan(v, spelling::GESTOPT);
    zetFocus(v, Bediening::SpellingKnop);
    return true;
}

void spellingTik(Venster& v, const SpellingBlik& blik) {
    auto* stap = stapIn<SpellingStap>(v.nakijkTaak);
    if (!stap) return;
    if (!blik.afgerond()) {
        zetStatus(v, Bediening::NakijkStatus, nakijken::spellingStatus(blik.toestand));
        if (stap->getoond != blik.toestand.tienden) {
            stap->getoond = blik.toestand.tienden;
            v.scherm.zetVoortgang(Bediening::NakijkVoortgang, blik.toestand.tienden * 10);
        }
        return;
    }
    auto uit = haalUitVak(v);
    if (blik.toestand.fout) {
        herstelStand(v, *blik.toestand.fout);
        toonFout(v, *blik.toestand.fout);
        zetFocus(v, Bediening::SpellingKnop);
        return;
    }
    klaar(v, *uit);
}

}  // namespace venster
