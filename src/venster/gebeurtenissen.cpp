#include "venster/gebeurtenissen.h"

#include "venster/beurt.h"
#include "venster/controlepagina.h"
#include "venster/lezen.h"
#include "venster/meldingen.h"
#include "venster/nakijkpagina.h"
#include "venster/opdrachten.h"
#include "venster/opslaan.h"
#include "venster/personagepagina.h"
#include "venster/stijlpagina.h"
#include "venster/tabbladen.h"
#include "venster/verhaalpagina.h"
#include "venster/voltooid.h"
#include "venster/werk/allesschrijven.h"
#include "venster/werk/controletik.h"
#include "venster/werk/download.h"
#include "venster/werk/nakijken.h"
#include "venster/werk/serverstap.h"
#include "venster/werk/spelling.h"
#include "venster/werk/taakprotocol.h"
#include "venster/werk/tik.h"

namespace venster {

namespace {

// Zonder afhandeling: het vinkje of de keuze gaat met de kopie van het scherm mee, en het
// bijwerken van het scherm doet de rest (de sfeerlijst, de knoppen van Nakijken). Een wijziging
// komt bij elke toets: die gaat buiten de beurt om, zonder het scherm te lezen of bij te werken.
struct Reactie {
    Bediening naam;
    Gebeurtenis gebeurtenis;
    void (*doe)(Venster&);
    bool zonderBeurt = false;
};

constexpr Reactie REACTIES[] = {
    {Bediening::Soort, Gebeurtenis::Keuze, bijSoortKeuze},
    {Bediening::EigenSfeer, Gebeurtenis::Klik, nullptr},
    {Bediening::VoltooidKnop, Gebeurtenis::Klik, bijVoltooidKnop},
    {Bediening::PersonageLijst, Gebeurtenis::Keuze, bijPersonageKeuze},
    {Bediening::StijlSoort, Gebeurtenis::Keuze, bijStijlsoortKeuze},
    {Bediening::StijlGebruiken, Gebeurtenis::Klik, bewaarStijlpagina},
    {Bediening::StijlVermijdAI, Gebeurtenis::Klik, bewaarStijlpagina},
    {Bediening::HoofdstukKeuze, Gebeurtenis::Keuze, bijHoofdstukKeuze},
    {Bediening::HoofdstukTekst, Gebeurtenis::Wijziging, bijHoofdstukBewerkt, true},
    {Bediening::NakijkSoort, Gebeurtenis::Keuze, nullptr},
    {Bediening::NakijkPlot, Gebeurtenis::Klik, bewaarNakijkVinkjes},
    {Bediening::NakijkPersonages, Gebeurtenis::Klik, bewaarNakijkVinkjes},
    {Bediening::NakijkAnalyse, Gebeurtenis::Klik, bewaarNakijkVinkjes},
    {Bediening::VoorstelFilter, Gebeurtenis::Keuze, filterVeranderd},
    {Bediening::Voorstellen, Gebeurtenis::Keuze, toonUitleg},
    {Bediening::Resultaten, Gebeurtenis::Keuze, toonResultaatUitleg},
};

// Welk vak elke timer volgt en welke tik erbij hoort. Een nieuwe taaksoort krijgt hier een rij.
struct Timerrij {
    int timer;
    Taakvak Venster::*vak;
    Tik tik;
};
constexpr Timerrij TIMERS[] = {
    {TIMER_SCHRIJVEN, &Venster::schrijfTaak, hoofdstukTick},
    {TIMER_NAKIJKEN, &Venster::nakijkTaak, nakijkTik},
    {TIMER_CONTROLE, &Venster::controleTaak, controleTik},
    // Het downloadvak houdt alleen eigen stappen (de download, de lijst erna).
    {TIMER_DOWNLOAD, &Venster::downloadTaak, nullptr},
};

void stopTaak(Venster& v, Taakvak& vak, int timer) {
    // Eerst uit het vak, dan het stopsein: een tik die nog in de rij staat vindt het vak leeg.
    if (auto taak = neemUitVak(v, vak, timer)) taak->seinStop();
}

std::function<void(Venster&)> neemNaDeBeurt(Venster& v) {
    auto wat = std::move(v.naDeBeurt.front());
    v.naDeBeurt.pop_front();
    return wat;
}

void voerWachtendeBeurtenUit(Venster& v) {
    while (!v.naDeBeurt.empty()) neemNaDeBeurt(v)(v);
}

void sluit(Venster& v) {
    bewaarStijlpagina(v);  // wat de schrijver bij Schrijfstijl typte, gaat niet verloren
    if (v.schrijfTaak.loopt()) {
        if (!vraag(v, "Stoppen met schrijven?",
                   "Er wordt nog geschreven. Wil je stoppen en het programma sluiten?"))
            return;
        stopSchrijvenBijSluiten(v);
    }
    if (v.nakijkTaak.loopt() || v.controleTaak.loopt()) {
        if (!vraag(v, "Stoppen?",
                   "Er wordt nog nagekeken of gecontroleerd. Wil je stoppen en het programma "
                   "sluiten? Wat al klaar is, blijft bewaard."))
            return;
        stopNakijkenBijSluiten(v);
        stopTaak(v, v.controleTaak, TIMER_CONTROLE);
    }
    if (v.downloadTaak.loopt()) {
        if (!vraag(v, "Stoppen met downloaden?",
                   "Er wordt nog een model gedownload. Wil je stoppen en het programma sluiten? "
                   "Ollama bewaart wat al binnen is en gaat de volgende keer verder."))
            return;
        stopDownloadBijSluiten(v);
    }
    vraagHoofdstukBewaren(v);
    if (!eerstOpslaan(v)) return;
    // Het venster gaat dicht in de stand waarin alles gestopt is (titel, knoppen).
    werkSchermBij(v);
    sluitVenster(v);
}

}  // namespace

void bijGebeurtenis(Venster& v, Bediening naam, Gebeurtenis g) {
    for (const Reactie& r : REACTIES) {
        if (r.naam != naam || r.gebeurtenis != g) continue;
        if (r.zonderBeurt)
            r.doe(v);
        else
            beurt(v, Kopie::Ja, [&] {
                if (r.doe) r.doe(v);
            });
    }
}

void bijTabWissel(Venster& v, int index) {
    beurt(v, Kopie::Nee, [&] { toonTabblad(v, index, false); });
}

void doeNaDeBeurt(Venster& v, std::function<void(Venster&)> wat) {
    v.naDeBeurt.push_back(std::move(wat));
    if (v.naDeBeurt.size() == 1) v.scherm.wekker(TIMER_NA_DE_BEURT)();
}

void bijSluiten(Venster& v) {
    beurt(v, Kopie::Ja, [&] {
        voerWachtendeBeurtenUit(v);
        sluit(v);
    });
}

void bijTimer(Venster& v, int id) {
    if (id == TIMER_NA_DE_BEURT) {
        if (v.naDeBeurt.empty()) return;  // sluiten deed het al
        auto wat = neemNaDeBeurt(v);
        if (!v.naDeBeurt.empty()) v.scherm.wekker(TIMER_NA_DE_BEURT)();
        beurt(v, Kopie::Nee, [&] { wat(v); });
        return;
    }
    if (id == TIMER_BESTANDEN) {
        beurt(v, Kopie::Nee, [&] { v.bestanden.meldAfgerond(); });
        return;
    }
    for (const Timerrij& r : TIMERS) {
        if (r.timer != id) continue;
        if (auto* eigen = stapIn<EigenStap>(v.*r.vak)) {
            if (!eigen->af()) {
                eigen->toon(v);
                return;
            }
            beurt(v, Kopie::Ja, [&] {
                auto stap = neemUitVak(v, v.*r.vak, r.timer);
                static_cast<EigenStap&>(*stap).rondAf(v);
            });
            return;
        }
        // De spellingcontrole in het nakijkvak is geen chatverzoek: zij heeft haar eigen blik.
        if (auto* spellen = stapIn<SpellingStap>(v.*r.vak)) {
            const SpellingBlik blik = kijkSpelling(*spellen);
            if (blik.afgerond())
                beurt(v, Kopie::Ja, [&] { spellingTik(v, blik); });
            else
                spellingTik(v, blik);
            return;
        }
        auto* stap = stapIn<ChatStap>(v.*r.vak);
        if (!stap || !r.tik) return;
        const TikBlik blik = kijk(*stap, v.klok.monotoon());
        // Een tik die alleen voortgang toont, leest het scherm niet en verandert niets aan wat het
        // scherm verder laat zien.
        if (blik.besluit == TikBesluit::Bezig)
            r.tik(v, blik);
        else
            beurt(v, Kopie::Ja, [&] { r.tik(v, blik); });
        return;
    }
}

bool onderbreekMetEscape(Venster& v) {
    if (stapIn<SpellingStap>(v.nakijkTaak)) {
        voerOpdrachtUit(v, opdracht::NakijkenStoppen);
        return true;
    }
    // Het wachten op Ollama, een download en het schrijven stoppen zoals met F8.
    if (!v.schrijfTaak.loopt() && !v.downloadTaak.loopt() && !serverwachtErgens(v)) return false;
    voerOpdrachtUit(v, opdracht::StopSchrijven);
    return true;
}

bool sneltoetsenActief(bool insertIngedrukt, bool capsLockIngedrukt) {
    return !insertIngedrukt && !capsLockIngedrukt;
}

}  // namespace venster
