#include "venster/werk/plan.h"

#include <algorithm>

#include "gegevens/hoofdstukken.h"
#include "gegevens/logboek.h"
#include "schrijver/antwoord.h"
#include "schrijver/prompts.h"
#include "schrijver/systeemprompts.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"
#include "venster/meldingen.h"
#include "venster/opslaan.h"
#include "venster/paginas.h"
#include "venster/stijlpagina.h"
#include "venster/tabbladen.h"
#include "venster/verversen.h"
#include "venster/werk/hoofdstuk.h"
#include "venster/werk/verzoek.h"

namespace venster {

using namespace gegevens;

namespace {

constexpr int KNOP_BEWAREN = 1;

}  // namespace

void startPlan(Venster& v, const std::string& model) {
    bewaarStijlpagina(v);
    const std::int64_t totaal = geplandeHoofdstukken(v.verhaal);
    auto taak =
        verstuurVerzoek(v, {"het hoofdstukplan", model, schrijver::SCHRIJVER_SYSTEEM,
                            schrijver::planPrompt(v.verhaal, v.instellingen, v.klok.lokaal()),
                            schrijver::planGrens(totaal), schrijver::PLAN_TEMPERATUUR});
    if (!taak) {
        v.schrijfAllesActief = false;
        nietVerstuurd(v, taak.error());
        return;
    }
    schrijfLog("Schrijf alles: hoofdstukplan voor " + std::to_string(totaal) +
               " hoofdstukken met " + model + ".");
    startSchrijfTaak(
        v, {std::move(*taak), model, goedgekeurdeHoofdstukken(v.verhaal) + 1,
            std::max<std::int64_t>(25 * totaal, 100), Fase::Plan, false, 0, std::nullopt});
    toonTabblad(v, pagina::Schrijven, false);
    zetFocus(v, Bediening::StopKnop);
    meldSchrijven(v, "Ik maak eerst een hoofdstukplan voor " + std::to_string(totaal) +
                         " hoofdstukken. Daarna schrijf ik de hoofdstukken.");
}

void toonPlanVoortgang(Venster& v, SchrijfTaak& t, const TikBlik& blik) {
    if (t.getoond == blik.seconden) return;
    t.getoond = blik.seconden;
    zetStatus(
        v, Bediening::SchrijfStatus,
        "Het hoofdstukplan wordt geschreven. Er zijn nu " +
            std::to_string(static_cast<std::int64_t>(tekst::telWoorden(blik.toestand.tekst))) +
            " woorden. Dit duurt nu " + std::to_string(blik.seconden) + " seconden.");
}

void planKlaar(Venster& v, const SchrijfTaak& t, std::string_view antwoord) {
    const std::string plan = schrijver::leesPlan(antwoord);
    std::string melding;
    if (!plan.empty()) {
        const auto regels = std::count(plan.begin(), plan.end(), '\n') + 1;
        zetTekstWaarde(v.verhaal, sleutel::Plan, plan);
        autoOpslaan(v);
        schrijfLog("Schrijf alles: hoofdstukplan klaar (" + std::to_string(regels) +
                   " regels) met " + t.model + ".");
        melding =
            "Het hoofdstukplan is klaar. Je kunt het later bekijken via het menu Verhaal, Plan. "
            "Ik begin aan hoofdstuk " +
            std::to_string(t.hoofdstuk) + ".";
    } else {
        schrijfLog("Schrijf alles: het model gaf geen hoofdstukplan.");
        melding = "Het hoofdstukplan is niet gelukt. Ik begin toch aan hoofdstuk " +
                  std::to_string(t.hoofdstuk) + "; het plan komt dan bij dat hoofdstuk.";
    }
    meldSchrijven(v, melding);
    if (v.schrijfAllesActief && startHoofdstuk(v, false, "")) return;
    v.schrijfAllesActief = false;
}

void toonPlan(Venster& v) {
    Tekstvenster venster;
    venster.titel = "Hoofdstukplan";
    venster.label =
        "Het hoofdstukplan: een regel per hoofdstuk. Je kunt het aanpassen. Kies daarna Bewaren.";
    venster.tekst = tekstVan(v.verhaal, sleutel::Plan);
    venster.bewerkbaar = true;
    venster.knoppen = {{KNOP_BEWAREN, "Bewaren"}, {KNOP_SLUITEN, "Annuleren"}};
    TekstvensterAntwoord antwoord = toonTekst(v, venster);
    if (antwoord.knop != KNOP_BEWAREN) return;
    zetTekstWaarde(v.verhaal, sleutel::Plan, std::string(tekst::bijgesneden(antwoord.tekst)));
    autoOpslaan(v);
}

}  // namespace venster
