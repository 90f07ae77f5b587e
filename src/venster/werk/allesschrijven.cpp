#include "venster/werk/allesschrijven.h"

#include "gegevens/hoofdstukken.h"
#include "gegevens/logboek.h"
#include "tekst/utf8.h"
#include "venster/beschikbaar.h"
#include "venster/meldingen.h"
#include "venster/modelkeuze.h"
#include "venster/wachters.h"
#include "venster/werk/afronden.h"
#include "venster/werk/goedkeuren.h"
#include "venster/werk/hoofdstuk.h"
#include "venster/werk/plan.h"
#include "venster/werk/serverstap.h"
#include "venster/werk/taken.h"

namespace venster {

using namespace gegevens;

namespace {

std::string startvraag(Venster& v, bool metPlan, std::int64_t klaar, std::int64_t totaal) {
    const std::string bereik = klaar + 1 == totaal
                                   ? "hoofdstuk " + std::to_string(totaal)
                                   : "hoofdstuk " + std::to_string(klaar + 1) + " tot en met " +
                                         std::to_string(totaal) + " achter elkaar";
    const bool opslaan = staatAan(v.instellingen, Schakelaar::AutoOpslaan);
    return "Ik schrijf nu " + std::string(metPlan ? "eerst een hoofdstukplan en daarna " : "") +
           bereik + ", elk ongeveer " + std::to_string(woordenPerHoofdstuk(v.verhaal)) +
           " woorden.\r\n\r\nElk hoofdstuk keur ik zelf goed" + (opslaan ? " en sla ik op" : "") +
           ". Na elk hoofdstuk hoor je hoe ver ik ben. Dit kan lang duren: een boek kan uren "
           "kosten.\r\n\r\nStoppen kan altijd met F8 of Escape. Wat al klaar is, blijft "
           "bewaard.\r\n\r\nWil je beginnen?";
}

// Haalt de taak uit het vak en bewaart wat er van het hoofdstuk al geschreven was.
Bewaard stopEnBewaar(Venster& v) {
    seinStop(v);
    v.schrijfAllesActief = false;
    Bewaard bewaard;
    if (auto t = neemSchrijfTaak(v)) bewaard = bewaarDeelAlsConcept(v, *t, t->taak.lees().tekst);
    eindigSchrijfTaak(v);
    return bewaard;
}

}  // namespace

void schrijfAlles(Venster& v) {
    if (!eisBeschrijving(v)) return;
    boekVoorstel(v);
    if (heeftConcept(v)) {
        if (!vraag(
                v, "Er staat al een concept",
                "Er staat al een concept van hoofdstuk " +
                    std::to_string(goedgekeurdeHoofdstukken(v.verhaal) + 1) +
                    ". Wil je dat concept goedkeuren en daarna verder schrijven? Kies Nee als je "
                    "het concept eerst zelf wilt lezen."))
            return;
        keurConceptGoed(v);
    }
    const std::int64_t klaar = goedgekeurdeHoofdstukken(v.verhaal);
    const std::int64_t totaal = geplandeHoofdstukken(v.verhaal);
    if (klaar >= totaal) {
        meldAllesGeschreven(v);
        return;
    }
    const bool metPlan =
        totaal > 1 && tekst::bijgesneden(tekstVan(v.verhaal, sleutel::Plan)).empty();
    if (!vraag(v, "Schrijf alles", startvraag(v, metPlan, klaar, totaal))) return;
    schrijfLog("Schrijf alles: van hoofdstuk " + std::to_string(klaar + 1) + " tot en met " +
               std::to_string(totaal) + ", " + std::to_string(woordenPerHoofdstuk(v.verhaal)) +
               " woorden per hoofdstuk.");
    v.schrijfAllesActief = true;
    if (!metPlan) {
        if (!startHoofdstuk(v, false, "")) v.schrijfAllesActief = false;
        return;
    }
    metSchrijfmodel(
        v, bewaking::SCHRIJF_ALLES,
        [](Venster& v, const std::string& model) { startPlan(v, model); },
        [](Venster& v) { v.schrijfAllesActief = false; });
}

void stopSchrijven(Venster& v) {
    if (!v.schrijfTaak.loopt()) return;
    if (stopServerwacht(v, SCHRIJFPLEK)) return;
    // Een korte stap van een modelvenster (een model verwijderen, een adres nagaan) loopt af; er
    // is niets geschreven om te stoppen.
    if (stapIn<EigenStap>(v.schrijfTaak)) return;
    const bool schrijfAlles = v.schrijfAllesActief;
    const Bewaard bewaard = stopEnBewaar(v);
    std::string melding =
        schrijfAlles
            ? "Schrijf alles is gestopt. Er zijn nu " +
                  std::to_string(goedgekeurdeHoofdstukken(v.verhaal)) +
                  " hoofdstukken goedgekeurd; die blijven bewaard. Met Ctrl+F5 ga je later "
                  "verder."
            : "Het schrijven is gestopt.";
    if (bewaard.bewaard)
        melding += " Wat er van het hoofdstuk al geschreven was (" +
                   std::to_string(bewaard.woorden) + " woorden), staat als concept klaar.";
    zetStatus(v, Bediening::SchrijfStatus, melding);
    schrijfLog("Schrijven gestopt.");
    toonMelding(v, "Gestopt", melding);
    zetFocusNaSchrijven(v);
}

void stopSchrijvenBijSluiten(Venster& v) {
    if (v.schrijfTaak.loopt()) stopEnBewaar(v);
}

}  // namespace venster
