// Een hoofdstuk laten schrijven: F5, het voorstel voor een boek, de eis van een beschrijving en
// de gemeenschappelijke start van elk hoofdstukverzoek.
#include "venster/werk/hoofdstuk.h"

#include <algorithm>

#include "gegevens/logboek.h"
#include "schrijver/delen.h"
#include "schrijver/prompts.h"
#include "schrijver/systeemprompts.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"
#include "venster/gebeurtenissen.h"
#include "venster/modelkeuze.h"
#include "venster/paginas.h"
#include "venster/reservekopieen.h"
#include "venster/stijlpagina.h"
#include "venster/tabbladen.h"
#include "venster/wachters.h"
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

// Het verzoek voor het hoofdstuk is de deur uit: het tabblad, de knoppen, de balken en de status.
void toonStart(Venster& v, std::int64_t hoofdstuk) {
    toonTabblad(v, pagina::Schrijven, false);
    werkSchrijfknoppenBij(v);
    werkTitelBij(v);
    v.scherm.zetVoortgang(Bediening::HoofdstukVoortgang, 0);
    v.scherm.zetVoortgang(Bediening::VerhaalVoortgang,
                          static_cast<int>(goedgekeurdeHoofdstukken(v.verhaal) * 100 /
                                           geplandeHoofdstukken(v.verhaal)));
    zetStatus(v, Bediening::SchrijfStatus,
              "Bezig met hoofdstuk " + std::to_string(hoofdstuk) +
                  ". Het model wordt gestart. Even geduld, het kan een paar minuten duren.");
    if (!v.scherm.heeftFocus(Bediening::StopKnop)) v.scherm.focus(Bediening::StopKnop);
}

}  // namespace

void meldSchrijven(Venster& v, std::string_view tekst) {
    zetStatus(v, Bediening::SchrijfStatus, tekst);
    kondigAan(v, tekst);
}

bool heeftConcept(Venster& v) {
    return !alleenWitruimte(v.scherm.tekst(Bediening::Concept));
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
    kopieerVeldenNaarVerhaal(v);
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
    v.scherm.kies(Bediening::Soort, soortIndex(BOEK_SOORT));
    bijGebeurtenis(v, Bediening::Soort, Gebeurtenis::Keuze);
    zetVeldtekst(v, Bediening::AantalHoofdstukken, std::to_string(nieuwH));
    zetVeldtekst(v, Bediening::WoordenPerHoofdstuk, std::to_string(nieuwW));
    kopieerVeldenNaarVerhaal(v);
    werkSchrijfknoppenBij(v);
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

void deelNietVerstuurd(Venster& v, const SchrijfTaak& t, const schrijver::HoofdstukAntwoord& a,
                       std::string_view melding) {
    v.schrijfAllesActief = false;
    std::string uit(melding);
    // Zoals bij een fout: een herschrijving laat het concept staan zoals het was.
    if (!t.herschrijven) {
        zetConcept(v, t.hoofdstuk, a);
        autoOpslaan(v);
        const std::string woorden = std::to_string(tekst::telWoorden(a.tekst));
        schrijfLog("Hoofdstuk " + std::to_string(t.hoofdstuk) + ": wat al geschreven was (" +
                   woorden + " woorden) staat als concept klaar.");
        uit += "\r\n\r\nWat er al van hoofdstuk " + std::to_string(t.hoofdstuk) +
               " geschreven was (" + woorden + " woorden), staat als concept klaar.";
    }
    werkSchrijfknoppenBij(v);
    werkTitelBij(v);
    nietVerstuurd(v, uit);
    zetFocusNaSchrijven(v);
}

bool eisBeschrijving(Venster& v) {
    if (!alleenWitruimte(tekstVan(v.verhaal, sleutel::Beschrijving))) return true;
    toonMelding(v, "Eerst je verhaal beschrijven",
                "Beschrijf eerst je verhaal op het tabblad Verhaal.");
    toonTabblad(v, pagina::Verhaal, false);
    v.scherm.focus(Bediening::Beschrijving);
    return false;
}

bool startHoofdstuk(Venster& v, bool herschrijven, std::string_view vasteOpmerking) {
    if (!bewaak(v, bewaking::HOOFDSTUK_STARTEN)) return false;
    kopieerVeldenNaarVerhaal(v);
    if (!eisBeschrijving(v)) return false;
    auto model = kiesSchrijfmodel(v, v.server);
    if (!model) return false;
    // De opdracht leest de schrijfstijl; wat er op het tabblad staat, telt mee.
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
        v, {"hoofdstuk " + std::to_string(hoofdstuk), *model, schrijver::SCHRIJVER_SYSTEEM,
            schrijver::hoofdstukPrompt(v.verhaal, v.instellingen,
                                       {hoofdstuk, herschrijven, opmerking, huidig, inDelen},
                                       v.klok.lokaal()),
            schrijver::eersteAntwoordGrens(woorden, inDelen, zonderPlan),
            schrijver::HOOFDSTUK_TEMPERATUUR});
    if (!taak) {
        nietVerstuurd(v, taak.error());
        return false;
    }
    schrijfLog("Schrijven: hoofdstuk " + std::to_string(hoofdstuk) + " met " + *model +
               " (herschrijven: " + waar(herschrijven) +
               ", in delen: " + waar(gegevens && inDelen) + ").");
    startSchrijfTaak(v, {std::move(*taak), *model, hoofdstuk, verwacht, Fase::Hoofdstuk,
                         herschrijven, 0, std::move(gegevens)});
    toonStart(v, hoofdstuk);
    return true;
}

}  // namespace venster
