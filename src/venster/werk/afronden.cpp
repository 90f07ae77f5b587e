#include "venster/werk/afronden.h"

#include "gegevens/hoofdstukken.h"
#include "gegevens/logboek.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"
#include "venster/meldingen.h"
#include "venster/opslaan.h"
#include "venster/werk/goedkeuren.h"
#include "venster/werk/hoofdstuk.h"

namespace venster {

using namespace gegevens;

namespace {

// In Schrijf alles: keur het hoofdstuk goed en begin aan het volgende, of sluit af.
void verderMetSchrijfAlles(Venster& v, std::int64_t woorden, std::int64_t doel) {
    auto [goedgekeurd, totaal] = keurConceptGoed(v);
    const std::string klaar = "Hoofdstuk " + std::to_string(goedgekeurd) + " van " +
                              std::to_string(totaal) + " is klaar: " + std::to_string(woorden) +
                              " woorden, het doel was ongeveer " + std::to_string(doel) + ".";
    if (goedgekeurd < totaal) {
        meldSchrijven(v,
                      klaar + " Ik begin aan hoofdstuk " + std::to_string(goedgekeurd + 1) + ".");
        if (startHoofdstuk(v, false, "")) return;
        v.schrijfAllesActief = false;
        return;
    }
    v.schrijfAllesActief = false;
    meldSchrijven(v,
                  klaar + " Alle hoofdstukken zijn geschreven en goedgekeurd. Je verhaal is af!");
    doeNaDeBeurt(v, verhaalAf);
}

}  // namespace

void zetConcept(Venster& v, std::int64_t hoofdstuk, const schrijver::HoofdstukAntwoord& a) {
    zetTekstWaarde(
        v.verhaal, sleutel::ConceptTitel,
        a.hoofdstukTitel.empty() ? "Hoofdstuk " + std::to_string(hoofdstuk) : a.hoofdstukTitel);
    zetTekstWaarde(v.verhaal, sleutel::ConceptSamenvatting, a.samenvatting);
    zetTekstWaarde(v.verhaal, sleutel::ConceptFeiten, a.feiten);
    if (!a.plan.empty() && tekst::bijgesneden(tekstVan(v.verhaal, sleutel::Plan)).empty())
        zetTekstWaarde(v.verhaal, sleutel::Plan, a.plan);
    // Een titel die de schrijver intussen zelf typte, blijft staan.
    if (!a.verhaalTitel.empty() && tekstVan(v.verhaal, sleutel::Titel).empty() &&
        v.scherm.tekst(Bediening::Titel).empty())
        zetVerhaalveld(v, Bediening::Titel, sleutel::Titel, a.verhaalTitel);
    zetVerhaalveld(v, Bediening::Concept, sleutel::Concept, a.tekst);
    zetVeldtekst(v, Bediening::Opmerking, "");
}

void rondHoofdstukAf(Venster& v, std::int64_t hoofdstuk, const schrijver::HoofdstukAntwoord& a,
                     bool afgekapt, std::int64_t doel) {
    v.scherm.zetVoortgang(Bediening::HoofdstukVoortgang, 100);
    v.scherm.zetVoortgang(Bediening::VerhaalVoortgang,
                          static_cast<int>(goedgekeurdeHoofdstukken(v.verhaal) * 100 /
                                           geplandeHoofdstukken(v.verhaal)));
    zetConcept(v, hoofdstuk, a);
    const auto woorden = static_cast<std::int64_t>(tekst::telWoorden(a.tekst));
    schrijfLog("Hoofdstuk " + std::to_string(hoofdstuk) + " is klaar (" + std::to_string(woorden) +
               " woorden, doel " + std::to_string(doel) +
               ", afgekapt: " + (afgekapt ? "true" : "false") + ").");
    v.scherm.speelKlaarGeluid();
    if (v.schrijfAllesActief) {
        verderMetSchrijfAlles(v, woorden, doel);
        return;
    }
    autoOpslaan(v);
    const std::string deel = "Het heeft " + std::to_string(woorden) +
                             " woorden; het doel was ongeveer " + std::to_string(doel) +
                             " woorden.";
    const std::string klaar =
        "Het concept van hoofdstuk " + std::to_string(hoofdstuk) + " is klaar. " + deel;
    zetStatus(
        v, Bediening::SchrijfStatus,
        klaar + " Lees het door. Keur het goed met F7, of vul in wat er anders moet en kies F6.");
    kondigAan(v, klaar);
    if (staatAan(v.instellingen, Schakelaar::MeldingKlaar))
        toonMelding(v, "Hoofdstuk klaar",
                    "Hoofdstuk " + std::to_string(hoofdstuk) + " is klaar. " + deel +
                        " Je kunt het nu lezen.");
    if (afgekapt)
        toonMelding(v, "Hoofdstuk misschien niet af",
                    "Let op: het hoofdstuk werd erg lang en is waarschijnlijk niet helemaal af. "
                    "Laat het opnieuw schrijven met een opmerking, bijvoorbeeld: houd het korter.");
    zetFocusNaSchrijven(v);
}

Bewaard bewaarDeelAlsConcept(Venster& v, const SchrijfTaak& t, std::string_view antwoordTotNu) {
    if (!t.gegevens || t.herschrijven || t.fase == Fase::Hoofdstuk || t.fase == Fase::Plan)
        return {};
    const HoofdstukGegevens& g = *t.gegevens;
    if (tekst::bijgesneden(g.tekst).empty()) return {};
    schrijver::HoofdstukAntwoord a = g.eersteAntwoord.value_or(schrijver::HoofdstukAntwoord{});
    a.tekst = t.fase == Fase::Deel
                  ? schrijver::plakDeel(g.tekst, schrijver::tekstDeel(antwoordTotNu))
                  : g.tekst;
    zetConcept(v, t.hoofdstuk, a);
    autoOpslaan(v);
    const auto woorden = static_cast<std::int64_t>(tekst::telWoorden(a.tekst));
    schrijfLog("Hoofdstuk " + std::to_string(t.hoofdstuk) + ": wat al geschreven was (" +
               std::to_string(woorden) + " woorden) staat als concept klaar.");
    return {true, woorden};
}

}  // namespace venster
