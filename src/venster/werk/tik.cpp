#include "venster/werk/tik.h"

#include <algorithm>

#include "gegevens/hoofdstukken.h"
#include "gegevens/logboek.h"
#include "ollama/server.h"
#include "schrijver/delen.h"
#include "schrijver/prompts.h"
#include "schrijver/systeemprompts.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"
#include "venster/meldingen.h"
#include "venster/opslaan.h"
#include "venster/werk/afronden.h"
#include "venster/werk/download.h"
#include "venster/werk/hoofdstuk.h"
#include "venster/werk/plan.h"
#include "venster/werk/verzoek.h"
#include "venster/werk/voortgang.h"

namespace venster {

using namespace gegevens;

namespace {

std::int64_t woordenIn(std::string_view t) {
    return static_cast<std::int64_t>(tekst::telWoorden(t));
}

constexpr std::string_view NIET_GELUKT = ollama::FOUT_SCHRIJVEN_MISLUKT;

void schrijfStatus(Venster& v, std::string_view tekst) {
    zetStatus(v, Bediening::SchrijfStatus, tekst);
}

// Het eerste antwoord (leeg als het er nog niet was) met de tekst van het hele hoofdstuk.
schrijver::HoofdstukAntwoord hoofdstukAntwoord(const HoofdstukGegevens& g) {
    schrijver::HoofdstukAntwoord a = g.eersteAntwoord.value_or(schrijver::HoofdstukAntwoord{});
    a.tekst = g.tekst;
    return a;
}

// Het doel dat bij een hoofdstuk zonder hoofdstukgegevens gemeld wordt: bij een herschrijving
// de lengte van de tekst die herschreven wordt, anders het gevraagde aantal woorden.
std::int64_t doelZonderGegevens(Venster& v, const SchrijfTaak& t) {
    if (!t.herschrijven) return woordenPerHoofdstuk(v.verhaal);
    return std::max<std::int64_t>(woordenIn(v.scherm.tekst(Bediening::Concept)), 1);
}

void leegAntwoord(Venster& v) {
    v.schrijfAllesActief = false;
    schrijfStatus(v, NIET_GELUKT);
    toonFout(v,
             "Er kwam geen tekst terug. Probeer het nog eens, of kies een ander model via "
             "Opties, Instellingen.");
    zetFocusNaSchrijven(v);
}

// Het vervolg van een hoofdstuk past niet: Schrijf alles stopt, en wat er al is wordt het
// concept (behalve bij een herschrijving).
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
    nietVerstuurd(v, uit);
    zetFocusNaSchrijven(v);
}

void volgendDeel(Venster& v, const SchrijfTaak& t, HoofdstukGegevens g, std::int64_t woorden) {
    ++g.deel;
    const std::int64_t ontbrekend = schrijver::ontbrekendeWoorden(g.doel, woorden);
    const std::string samenvatting = g.eersteAntwoord ? g.eersteAntwoord->samenvatting : "";
    auto taak = verstuurVerzoek(
        v, {"hoofdstuk " + std::to_string(t.hoofdstuk) + ", deel " + std::to_string(g.deel),
            t.model, schrijver::SCHRIJVER_SYSTEEM,
            schrijver::vervolgPrompt(v.verhaal, v.instellingen,
                                     {t.hoofdstuk, g.tekst, samenvatting, ontbrekend},
                                     v.klok.lokaal()),
            schrijver::vervolgAntwoordGrens(ontbrekend), schrijver::HOOFDSTUK_TEMPERATUUR});
    if (!taak) {
        deelNietVerstuurd(v, t, hoofdstukAntwoord(g), taak.error());
        return;
    }
    const bool afgekaptGemeld = g.afgekapt && (!g.inDelen || woorden * 10 >= g.doel * 9);
    schrijfLog("Hoofdstuk " + std::to_string(t.hoofdstuk) + ": deel " + std::to_string(g.deel) +
               ", nu " + std::to_string(woorden) + " van " + std::to_string(g.doel) + " woorden" +
               (afgekaptGemeld ? " (het vorige antwoord was afgekapt)" : "") + ".");
    const std::string melding = "Hoofdstuk " + std::to_string(t.hoofdstuk) + " heeft nu " +
                                std::to_string(woorden) + " van de ongeveer " +
                                std::to_string(g.doel) + " woorden. Ik schrijf verder: deel " +
                                std::to_string(g.deel) + ".";
    const std::int64_t verwacht = std::max(g.doel, woorden + 100);
    startSchrijfTaak(v, {std::move(*taak), t.model, t.hoofdstuk, verwacht, Fase::Deel,
                         t.herschrijven, woorden, std::move(g)});
    meldSchrijven(v, melding);
}

void hoofdstukGeschreven(Venster& v, const SchrijfTaak& t, HoofdstukGegevens g,
                         std::int64_t woorden) {
    schrijfLog("Hoofdstuk " + std::to_string(t.hoofdstuk) + ": klaar na " + std::to_string(g.deel) +
               " delen, " + std::to_string(woorden) + " van " + std::to_string(g.doel) +
               " woorden.");
    if (g.deel <= 1) {
        rondHoofdstukAf(v, t.hoofdstuk, hoofdstukAntwoord(g), g.afgekapt, g.doel);
        return;
    }
    auto taak = verstuurVerzoek(
        v, {"samenvatting van hoofdstuk " + std::to_string(t.hoofdstuk), t.model,
            schrijver::REDACTEUR_SYSTEEM, schrijver::samenvattingPrompt(t.hoofdstuk, g.tekst),
            schrijver::SAMENVATTING_GRENS, schrijver::SAMENVATTING_TEMPERATUUR});
    // Zonder eigen samenvatting (het logboek zegt waarom) houdt het hoofdstuk die van het begin.
    if (!taak) {
        rondHoofdstukAf(v, t.hoofdstuk, hoofdstukAntwoord(g), g.afgekapt, g.doel);
        return;
    }
    startSchrijfTaak(v, {std::move(*taak), t.model, t.hoofdstuk, 250, Fase::Samenvatting,
                         t.herschrijven, 0, std::move(g)});
    schrijfStatus(
        v, "Hoofdstuk " + std::to_string(t.hoofdstuk) + " is geschreven (" +
               std::to_string(woorden) +
               " woorden). Ik maak nog een korte samenvatting voor de volgende hoofdstukken.");
}

// Een antwoord met (een deel van) de tekst van het hoofdstuk.
void deelKlaar(Venster& v, const SchrijfTaak& t, const ollama::ChatToestand& toestand) {
    const std::string schoon = schrijver::zonderDenken(toestand.tekst);
    if (t.fase == Fase::Hoofdstuk && tekst::bijgesneden(schoon).empty()) {
        leegAntwoord(v);
        return;
    }
    if (!t.gegevens) {
        rondHoofdstukAf(v, t.hoofdstuk, schrijver::leesAntwoord(schoon), toestand.afgekapt,
                        doelZonderGegevens(v, t));
        return;
    }
    HoofdstukGegevens g = *t.gegevens;
    std::int64_t nieuw;
    if (t.fase == Fase::Hoofdstuk) {
        g.eersteAntwoord = schrijver::leesAntwoord(schoon);
        g.tekst = g.eersteAntwoord->tekst;
        nieuw = woordenIn(g.tekst);
    } else {
        const std::string deel = schrijver::tekstDeel(toestand.tekst);
        nieuw = woordenIn(deel);
        g.tekst = schrijver::plakDeel(g.tekst, deel);
    }
    g.afgekapt = toestand.afgekapt;
    const std::int64_t woorden = woordenIn(g.tekst);
    if (schrijver::nogEenDeel({nieuw, g.deel, woorden, g.doel, g.afgekapt, g.inDelen}))
        volgendDeel(v, t, std::move(g), woorden);
    else
        hoofdstukGeschreven(v, t, std::move(g), woorden);
}

void samenvattingKlaar(Venster& v, const SchrijfTaak& t, std::string_view antwoord) {
    auto [samenvatting, feiten] = schrijver::leesSamenvatting(antwoord);
    const HoofdstukGegevens g = t.gegevens.value_or(HoofdstukGegevens{});
    schrijver::HoofdstukAntwoord a = hoofdstukAntwoord(g);
    if (!samenvatting.empty()) a.samenvatting = samenvatting;
    if (!feiten.empty()) a.feiten = feiten;
    rondHoofdstukAf(v, t.hoofdstuk, a, g.afgekapt, g.doel);
}

void antwoordKlaar(Venster& v, const ollama::ChatToestand& toestand) {
    auto t = neemSchrijfTaak(v);
    switch (t->fase) {
        case Fase::Plan:
            planKlaar(v, *t, toestand.tekst);
            break;
        case Fase::Samenvatting:
            samenvattingKlaar(v, *t, toestand.tekst);
            break;
        case Fase::Hoofdstuk:
        case Fase::Deel:
            deelKlaar(v, *t, toestand);
            break;
    }
}

void toonSchrijven(Venster& v, SchrijfTaak& t, const TikBlik& blik) {
    if (!t.aangekondigd) {
        t.aangekondigd = true;
        kondigAan(
            v, "Het model begint met schrijven van hoofdstuk " + std::to_string(t.hoofdstuk) + ".");
    }
    Voortgang p =
        schrijfVoortgang(t, woordenIn(blik.toestand.tekst), blik.seconden,
                         goedgekeurdeHoofdstukken(v.verhaal), geplandeHoofdstukken(v.verhaal));
    v.scherm.zetVoortgang(Bediening::HoofdstukVoortgang, p.hoofdstukProcent);
    v.scherm.zetVoortgang(Bediening::VerhaalVoortgang, p.verhaalProcent);
    schrijfStatus(v, p.status);
    if (p.aankondiging) kondigAan(v, *p.aankondiging);
}

void toonVoortgang(Venster& v, SchrijfTaak& t, const TikBlik& blik) {
    // Acht seconden zonder tekst: het model wordt geladen; de eerste tekst vervangt de melding.
    if (blik.laden) meldLaden(v, Bediening::SchrijfStatus, t.laadGemeld);
    if (!blik.toestand.gestart) {
        toonModelStart(v, t, blik.seconden, blik.laden);
        return;
    }
    if (blik.laden) return;
    switch (t.fase) {
        case Fase::Hoofdstuk:
        case Fase::Deel:
            toonSchrijven(v, t, blik);
            break;
        case Fase::Plan:
            toonPlanVoortgang(v, t, blik);
            break;
        case Fase::Samenvatting:
            if (t.getoond != blik.seconden) {
                t.getoond = blik.seconden;
                schrijfStatus(v, "Ik maak een korte samenvatting van hoofdstuk " +
                                     std::to_string(t.hoofdstuk) + ". Dit duurt nu " +
                                     std::to_string(blik.seconden) + " seconden.");
            }
            break;
    }
}

// Een fout van het verzoek, of het duurde te lang.
void schrijvenMislukt(Venster& v, const TikBlik& blik) {
    const bool teLang = !blik.toestand.fout;
    if (teLang) seinStop(v);
    v.schrijfAllesActief = false;
    auto t = neemSchrijfTaak(v);
    const Bewaard bewaard = bewaarDeelAlsConcept(v, *t, blik.toestand.tekst);
    std::string melding = teLang ? "Het schrijven duurde te lang en is gestopt. Probeer het nog "
                                   "eens, eventueel met minder woorden per hoofdstuk of met een "
                                   "kleiner model."
                                 : *blik.toestand.fout;
    if (bewaard.bewaard)
        melding += "\r\n\r\nWat er al van hoofdstuk " + std::to_string(t->hoofdstuk) +
                   " geschreven was (" + std::to_string(bewaard.woorden) +
                   " woorden), staat als concept klaar.";
    schrijfStatus(v, teLang ? "Het schrijven duurde te lang en is gestopt." : NIET_GELUKT);
    toonChatFout(v, melding, blik.toestand.ontbrekendModel);
    zetFocusNaSchrijven(v);
}

}  // namespace

void toonModelStart(Venster& v, SchrijfTaak& t, std::int64_t seconden, bool laden) {
    if (t.getoond == seconden) return;
    t.getoond = seconden;
    if (!laden)
        schrijfStatus(v, "Het model wordt gestart. Dit duurt nu " + std::to_string(seconden) +
                             " seconden. Even geduld, het kan een minuut duren.");
    if (seconden > 0 && seconden % 20 == 0)
        kondigAan(v, "Het model wordt nog gestart. Het duurt nu " + std::to_string(seconden) +
                         " seconden.");
}

void hoofdstukTick(Venster& v, const TikBlik& blik) {
    SchrijfTaak* t = lopendeSchrijfTaak(v);
    if (!t) return;
    switch (blik.besluit) {
        case TikBesluit::Klaar:
            antwoordKlaar(v, blik.toestand);
            break;
        case TikBesluit::Bezig:
            toonVoortgang(v, *t, blik);
            break;
        case TikBesluit::Fout:
        case TikBesluit::TeLang:
            schrijvenMislukt(v, blik);
            break;
    }
}

}  // namespace venster
