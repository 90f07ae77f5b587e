#include "venster/gebeurtenissen.h"

#include "venster/beschikbaar.h"
#include "venster/controlepagina.h"
#include "venster/lezen.h"
#include "venster/nakijkpagina.h"
#include "venster/opdrachten.h"
#include "venster/opties.h"
#include "venster/personagepagina.h"
#include "venster/reservekopieen.h"
#include "venster/stijlpagina.h"
#include "venster/voltooid.h"
#include "venster/werk/allesschrijven.h"
#include "venster/werk/nakijken.h"
#include "venster/werk/taken.h"

namespace venster {

using namespace gegevens;

namespace {

// Een andere soort tekst: de standaardaantallen van die soort en de stijl die erbij hoort.
void bijSoortKeuze(Venster& v) {
    auto keuze = v.scherm.keuze(Bediening::Soort);
    if (!keuze || *keuze < 0 || *keuze >= static_cast<int>(SOORTEN.size())) return;
    const SoortTekst& soort = SOORTEN[static_cast<std::size_t>(*keuze)];
    zetTekstWaarde(v.verhaal, sleutel::Soort, std::string(soort.naam));
    zetVeldtekst(v, Bediening::AantalHoofdstukken, std::to_string(soort.hoofdstukken));
    zetVeldtekst(v, Bediening::WoordenPerHoofdstuk, std::to_string(soort.woordenPerHoofdstuk));
    volgSoortVanVerhaal(v);
}

struct Reactie {
    Bediening naam;
    Gebeurtenis gebeurtenis;
    void (*doe)(Venster&);
};

constexpr Reactie REACTIES[] = {
    {Bediening::Soort, Gebeurtenis::Keuze, bijSoortKeuze},
    {Bediening::EigenSfeer, Gebeurtenis::Klik, bijEigenSfeer},
    {Bediening::VoltooidKnop, Gebeurtenis::Klik, bijVoltooidKnop},
    {Bediening::PersonageLijst, Gebeurtenis::Keuze, bijPersonageKeuze},
    {Bediening::StijlSoort, Gebeurtenis::Keuze, bijStijlsoortKeuze},
    {Bediening::StijlGebruiken, Gebeurtenis::Klik, bewaarStijlpagina},
    {Bediening::StijlVermijdAI, Gebeurtenis::Klik, bewaarStijlpagina},
    {Bediening::HoofdstukKeuze, Gebeurtenis::Keuze, bijHoofdstukKeuze},
    {Bediening::HoofdstukTekst, Gebeurtenis::Wijziging, bijHoofdstukBewerkt},
    {Bediening::NakijkSoort, Gebeurtenis::Keuze, werkNakijkKnoppenBij},
    {Bediening::NakijkPlot, Gebeurtenis::Klik, bewaarNakijkVinkjes},
    {Bediening::NakijkPersonages, Gebeurtenis::Klik, bewaarNakijkVinkjes},
    {Bediening::NakijkAnalyse, Gebeurtenis::Klik, bewaarNakijkVinkjes},
    {Bediening::VoorstelFilter, Gebeurtenis::Keuze, filterVeranderd},
    {Bediening::Voorstellen, Gebeurtenis::Keuze, toonUitleg},
    {Bediening::Resultaten, Gebeurtenis::Keuze, toonResultaatUitleg},
};

void stopTaak(Venster& v, Taakvak& vak, int timer) {
    // Eerst uit het vak, dan het stopsein: een tik die nog in de rij staat vindt het vak leeg.
    if (auto taak = neemUitVak(v, vak, timer)) taak->seinStop();
}

}  // namespace

void bijGebeurtenis(Venster& v, Bediening naam, Gebeurtenis g) {
    for (const Reactie& r : REACTIES)
        if (r.naam == naam && r.gebeurtenis == g) r.doe(v);
}

void bijSluiten(Venster& v) {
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
    vraagHoofdstukBewaren(v);
    if (eerstOpslaan(v)) v.scherm.sluit();
}

void bijTimer(Venster& v, int id) {
    Taakvak* vak = id == TIMER_SCHRIJVEN  ? &v.schrijfTaak
                   : id == TIMER_NAKIJKEN ? &v.nakijkTaak
                   : id == TIMER_CONTROLE ? &v.controleTaak
                                          : nullptr;
    if (vak && vak->loopt() && vak->tik) vak->tik(v);
}

bool onderbreekMetEscape(Venster& v) {
    if (!v.schrijfTaak.loopt()) return false;
    voerOpdrachtUit(v, opdracht::StopSchrijven);
    return true;
}

bool sneltoetsenActief(bool insertIngedrukt, bool capsLockIngedrukt) {
    return !insertIngedrukt && !capsLockIngedrukt;
}

}  // namespace venster
