#include "venster/werk/hoofdstuk.h"

#include <algorithm>

#include "gegevens/hoofdstukken.h"
#include "gegevens/logboek.h"
#include "schrijver/delen.h"
#include "schrijver/prompts.h"
#include "schrijver/systeemprompts.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"
#include "venster/beschikbaar.h"
#include "venster/meldingen.h"
#include "venster/modelkeuze.h"
#include "venster/paginas.h"
#include "venster/stijlpagina.h"
#include "venster/tabbladen.h"
#include "venster/verhaalpagina.h"
#include "venster/verversen.h"
#include "venster/wachters.h"
#include "venster/werk/taken.h"
#include "venster/werk/verzoek.h"

namespace venster {

using namespace gegevens;

namespace {

constexpr std::string_view BOEK_SOORT = SOORT_BOEK.naam;

std::string waar(bool b) {
    return b ? "true" : "false";
}

bool alleenWitruimte(std::string_view t) {
    return tekst::bijgesneden(t).empty();
}

// De opmerking bij het verzoek: een vaste opmerking met wat de schrijver er zelf bij zette.
std::string opmerkingVoor(std::string_view vast, const std::string& vak) {
    if (vast.empty()) return vak;
    std::string_view eigen = tekst::bijgesneden(vak);
    if (eigen.empty()) return std::string(vast);
    return std::string(vast) + " Extra opmerking van de schrijver: " + std::string(eigen);
}

// Het verzoek voor het hoofdstuk is de deur uit: het tabblad (met de knoppen), de balken en de
// status.
void toonStart(Venster& v, std::int64_t hoofdstuk) {
    toonTabblad(v, pagina::Schrijven, false);
    v.scherm.zetVoortgang(Bediening::HoofdstukVoortgang, 0);
    v.scherm.zetVoortgang(Bediening::VerhaalVoortgang,
                          static_cast<int>(goedgekeurdeHoofdstukken(v.verhaal) * 100 /
                                           geplandeHoofdstukken(v.verhaal)));
    zetStatus(v, Bediening::SchrijfStatus,
              "Bezig met hoofdstuk " + std::to_string(hoofdstuk) +
                  ". Het model wordt gestart. Even geduld, het kan een paar minuten duren.");
    if (!v.scherm.heeftFocus(Bediening::StopKnop)) zetFocus(v, Bediening::StopKnop);
}

void stuurHoofdstuk(Venster& v, const std::string& model, bool herschrijven,
                    std::string_view vasteOpmerking);

}  // namespace

void meldSchrijven(Venster& v, std::string_view tekst) {
    zetStatus(v, Bediening::SchrijfStatus, tekst);
    kondigAan(v, tekst);
}

void meldAllesGeschreven(Venster& v) {
    toonMelding(v, "Alles is geschreven",
                "Alle hoofdstukken zijn al geschreven. Wil je er nog een bij, verhoog dan het "
                "aantal hoofdstukken op het tabblad Verhaal.");
}

void schrijfVolgende(Venster& v) {
    if (heeftConcept(v)) {
        toonMelding(v, "Er staat al een concept",
                    "Er staat al een concept. Keur het goed met F7, of laat het opnieuw schrijven "
                    "met F6.");
        toonTabblad(v, pagina::Schrijven, true);
        return;
    }
    boekVoorstel(v);
    if (goedgekeurdeHoofdstukken(v.verhaal) >= geplandeHoofdstukken(v.verhaal)) {
        meldAllesGeschreven(v);
        return;
    }
    startHoofdstuk(v, false, "");
}

void boekVoorstel(Venster& v) {
    const std::string soort = tekstVan(v.verhaal, sleutel::Soort);
    if (goedgekeurdeHoofdstukken(v.verhaal) != 0 || v.boekGevraagd) return;
    if (soort != SOORT_SPROOKJE.naam && soort != SOORT_KORT_VERHAAL.naam) return;
    if (!schrijver::noemtBoek(tekstVan(v.verhaal, sleutel::Titel) + " " +
                              tekstVan(v.verhaal, sleutel::Beschrijving)))
        return;
    v.boekGevraagd = true;
    const std::int64_t hoofdstukken = geplandeHoofdstukken(v.verhaal);
    const std::int64_t woorden = woordenPerHoofdstuk(v.verhaal);
    const std::int64_t nieuwH = std::max<std::int64_t>(hoofdstukken, SOORT_BOEK.hoofdstukken);
    const std::int64_t nieuwW = std::max<std::int64_t>(woorden, SOORT_BOEK.woordenPerHoofdstuk);
    if (!vraag(
            v, "Een boek schrijven?",
            "In je beschrijving staat dat je een boek wilt schrijven. Maar het soort tekst staat "
            "op " +
                soort + ": " + std::to_string(hoofdstukken) + " hoofdstukken van ongeveer " +
                std::to_string(woorden) +
                " woorden. Dan wordt het een kort verhaal.\r\n\r\nWil je het "
                "soort tekst veranderen in " +
                std::string(BOEK_SOORT) + "? Dan wordt het " + std::to_string(nieuwH) +
                " hoofdstukken van ongeveer " + std::to_string(nieuwW) +
                " woorden. Je kunt dit later altijd aanpassen op het tabblad Verhaal.")) {
        schrijfLog("Boek voorgesteld, maar niet gekozen.");
        return;
    }
    kiesSoort(v, soortIndex(BOEK_SOORT));
    zetAantallen(v, nieuwH, nieuwW);
    const std::string melding = "Het soort tekst is nu " + std::string(BOEK_SOORT) + ": " +
                                std::to_string(nieuwH) + " hoofdstukken van ongeveer " +
                                std::to_string(nieuwW) + " woorden.";
    schrijfLog(melding);
    meldSchrijven(v, melding);
}

void nietVerstuurd(Venster& v, std::string_view melding) {
    zetStatus(v, Bediening::SchrijfStatus, ollama::FOUT_SCHRIJVEN_MISLUKT);
    toonFout(v, melding);
}

bool eisBeschrijving(Venster& v) {
    if (!alleenWitruimte(tekstVan(v.verhaal, sleutel::Beschrijving))) return true;
    toonMelding(v, "Eerst je verhaal beschrijven",
                "Beschrijf eerst je verhaal op het tabblad Verhaal.");
    toonTabblad(v, pagina::Verhaal, false);
    zetFocus(v, Bediening::Beschrijving);
    return false;
}

bool startHoofdstuk(Venster& v, bool herschrijven, std::string_view vasteOpmerking) {
    if (!bewaak(v, bewaking::HOOFDSTUK_STARTEN)) return false;
    if (!eisBeschrijving(v)) return false;
    metSchrijfmodel(
        v, bewaking::HOOFDSTUK_STARTEN,
        [herschrijven, opmerking = std::string(vasteOpmerking)](Venster& v,
                                                                const std::string& model) {
            stuurHoofdstuk(v, model, herschrijven, opmerking);
        },
        [](Venster& v) { v.schrijfAllesActief = false; });
    return true;
}

namespace {

// Het verzoek zelf, nadat het model gekozen is: wat de schrijver intussen typte, telt mee.
void stuurHoofdstuk(Venster& v, const std::string& model, bool herschrijven,
                    std::string_view vasteOpmerking) {
    // De opdracht leest de schrijfstijl zoals die op het tabblad staat; die gaat ook op schijf.
    bewaarStijlpagina(v);

    const std::string huidig = v.scherm.tekst(Bediening::Concept);
    const std::string opmerking =
        opmerkingVoor(vasteOpmerking, v.scherm.tekst(Bediening::Opmerking));
    const std::int64_t hoofdstuk = goedgekeurdeHoofdstukken(v.verhaal) + 1;
    const std::string soort = tekstVan(v.verhaal, sleutel::Soort);
    const std::int64_t woorden = woordenPerHoofdstuk(v.verhaal);
    std::int64_t doel = woorden;
    bool inDelen = false;
    if (vasteOpmerking.empty()) {
        inDelen = schrijver::inDelen(soort, doel);
    } else if (auto n = static_cast<std::int64_t>(tekst::telWoorden(huidig)); n > 50) {
        doel = n;
    }
    const bool zonderPlan = alleenWitruimte(tekstVan(v.verhaal, sleutel::Plan));
    const std::int64_t aantal = geplandeHoofdstukken(v.verhaal);
    const std::int64_t verwacht =
        std::max<std::int64_t>(doel + 120 + (zonderPlan && aantal >= 2 ? 25 * aantal : 0), 100);
    std::optional<HoofdstukGegevens> gegevens;
    if (vasteOpmerking.empty() && !schrijver::isLosStuk(soort)) {
        gegevens.emplace();
        gegevens->doel = doel;
        gegevens->inDelen = inDelen;
    }

    auto taak = verstuurVerzoek(
        v, {"hoofdstuk " + std::to_string(hoofdstuk), model, schrijver::SCHRIJVER_SYSTEEM,
            schrijver::hoofdstukPrompt(v.verhaal, v.instellingen,
                                       {hoofdstuk, herschrijven, opmerking, huidig, inDelen},
                                       v.klok.lokaal()),
            schrijver::eersteAntwoordGrens(woorden, inDelen, zonderPlan),
            schrijver::HOOFDSTUK_TEMPERATUUR});
    if (!taak) {
        v.schrijfAllesActief = false;
        nietVerstuurd(v, taak.error());
        return;
    }
    schrijfLog("Schrijven: hoofdstuk " + std::to_string(hoofdstuk) + " met " + model +
               " (herschrijven: " + waar(herschrijven) +
               ", in delen: " + waar(gegevens && inDelen) + ").");
    startSchrijfTaak(v, {std::move(*taak), model, hoofdstuk, verwacht, Fase::Hoofdstuk,
                         herschrijven, 0, std::move(gegevens)});
    toonStart(v, hoofdstuk);
}

}  // namespace

void zetFocusNaSchrijven(Venster& v) {
    werkSchermBij(v);
    if (heeftConcept(v))
        v.scherm.focus(Bediening::Concept, true);
    else if (v.scherm.ingeschakeld(Bediening::SchrijfKnop))
        v.scherm.focus(Bediening::SchrijfKnop);
    else
        v.scherm.focus(Bediening::Concept);
}

void hoeVerIsHet(Venster& v) {
    std::string tekst;
    if (v.controleTaak.loopt())
        tekst = v.scherm.tekst(Bediening::ControleStatus);
    else if (v.nakijkTaak.loopt())
        tekst = v.scherm.tekst(Bediening::NakijkStatus);
    else if (v.schrijfTaak.loopt() || v.downloadTaak.loopt())
        tekst = v.scherm.tekst(Bediening::SchrijfStatus);
    else
        tekst = "Er wordt nu niet geschreven. " + v.scherm.tekst(Bediening::SchrijfStatus);
    toonMelding(v, "Hoe ver is het?", tekst);
}

}  // namespace venster
