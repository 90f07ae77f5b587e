#include "venster/werk/nakijken.h"

#include "gegevens/bibliotheek.h"
#include "gegevens/logboek.h"
#include "nakijken/analyse.h"
#include "nakijken/berichten.h"
#include "nakijken/lezen.h"
#include "nakijken/prompt.h"
#include "nakijken/verhaalgegevens.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/woorden.h"
#include "venster/meldingen.h"
#include "venster/modelkeuze.h"
#include "venster/nakijkpagina.h"
#include "venster/opslaan.h"
#include "venster/paginas.h"
#include "venster/personagepagina.h"
#include "venster/stijlpagina.h"
#include "venster/tabbladen.h"
#include "venster/verversen.h"
#include "venster/wachters.h"
#include "venster/werk/download.h"
#include "venster/werk/serverstap.h"
#include "venster/werk/spelling.h"
#include "venster/werk/verzoek.h"

namespace venster {

using namespace nakijken;

namespace {

constexpr std::string_view EERST_IN_HET_VAK = "Zet eerst je verhaal in het vak.";
constexpr std::string_view PERSONAGES_LATER =
    "Ik kon de personages nog niet uit je verhaal halen, omdat Ollama niet draait. Start Ollama en "
    "kies daarna Personages uit mijn verhaal halen.";

std::string getal(std::size_t n) {
    return std::to_string(n);
}

NakijkStaat& staatVan(Venster& v) {
    return v.nakijkStaat;
}

// Het bericht als een stap niet kon beginnen of mislukte, en waar de ronde dan later verder gaat.
// Een fout van het model noemt het model als de server het niet kent.
void eindigVroeg(Venster& v, int stap, bool personagesHalen, std::string_view bericht, bool fout,
                 const std::optional<std::string>& ontbrekend = std::nullopt);

void startStap(Venster& v, int stap, bool personagesHalen, const NakijkOpties& opties,
               const std::string& model, bool eerste = false) {
    NakijkStaat& staat = staatVan(v);
    if (stap == StapBijbel && staat.bijbelIndex == 0) beginBijbel(staat);
    NakijkPrompt p = bouwNakijkPrompt(stap, opties.soort, staat, v.verhaal, v.instellingen);
    auto taak = verstuurVerzoek(
        v, {"nakijken, " + std::string(FASE_NAMEN[static_cast<std::size_t>(stap)]), model,
            p.systeem, std::move(p.prompt), p.numPredict, NAKIJK_TEMPERATUUR, true});
    if (!taak) {
        eindigVroeg(v, stap, personagesHalen, taak.error(), true);
        return;
    }
    auto t = std::make_unique<NakijkTaak>(std::move(*taak), v.klok.monotoon(), MAX_STAP_SECONDEN);
    t->stap = stap;
    t->personagesHalen = personagesHalen;
    t->opties = opties;
    t->model = model;
    t->eerste = eerste;
    zetInVak(v, v.nakijkTaak, TIMER_NAKIJKEN, std::move(t));
}

// Houdt het gekozen voorstel gekozen als de lijst na een antwoord opnieuw gesorteerd is.
void verversMetZelfdeKeuze(Venster& v) {
    auto gekozen = gekozenVoorstel(v);
    std::optional<Voorstel> was;
    if (gekozen) was = staatVan(v).voorstellen[*gekozen];
    int regel = v.scherm.keuze(Bediening::Voorstellen).value_or(0);
    const auto& lijst = staatVan(v).voorstellen;
    const auto filter = gefilterd(lijst, v.scherm.keuze(Bediening::VoorstelFilter).value_or(0));
    for (std::size_t r = 0; was && r < filter.size(); ++r)
        if (lijst[filter[r]] == *was) regel = static_cast<int>(r);
    verversLijst(v, regel);
}

// De verhaalgegevens en de personages zoals de stap ze in het verhaal zette.
void toonVerhaalgegevens(Venster& v) {
    zetVerhaalveld(v, Bediening::Verhaalgegevens, gegevens::sleutel::Verhaalgegevens,
                   gegevens::tekstVan(v.verhaal, gegevens::sleutel::Verhaalgegevens));
    vulPersonagelijst(v, v.huidigPersonage.value_or(0));
}

void bewaarBibliotheekNaStap(Venster& v) {
    auto r = gegevens::bewaarBibliotheek(v.bibliotheek);
    if (r) return;
    gegevens::schrijfLog(" Bibliotheek bewaren lukte niet: " + r.error());
    staatVan(v).bibliotheekFout = r.error();
}

void rondeKlaar(Venster& v) {
    NakijkStaat& staat = staatVan(v);
    staat.fase.clear();
    sorteer(staat.voorstellen);
    const std::string bericht = eindbericht(staat);
    staat.heeftVoorstellen = !staat.voorstellen.empty();
    zetNakijkStand(v, 100, bericht);
    verversLijst(v, 0);
    autoOpslaan(v);
    maakReservekopie(v, "nakijken klaar", true);
    gegevens::schrijfLog("Nakijken klaar: " + getal(staat.voorstellen.size()) + " voorstellen");
    v.scherm.speelKlaarGeluid();
    toonMelding(v, "Nakijken klaar", bericht);
    if (!staat.analyse.empty()) toonAnalyse(v);
}

void personagesKlaar(Venster& v) {
    const std::string bericht = personagesKlaarBericht(staatVan(v));
    zetNakijkStand(v, 100, bericht);
    verversLijst(v, v.scherm.keuze(Bediening::Voorstellen).value_or(0));
    autoOpslaan(v);
    v.scherm.speelKlaarGeluid();
    toonMelding(v, "Personages gehaald", bericht);
    zetFocus(v, Bediening::NakijkTekst);
}

void eindigVroeg(Venster& v, int stap, bool personagesHalen, std::string_view bericht, bool fout,
                 const std::optional<std::string>& ontbrekend) {
    NakijkStaat& staat = staatVan(v);
    if (!personagesHalen) staat.fase = FASE_NAMEN[static_cast<std::size_t>(stap)];
    sorteer(staat.voorstellen);
    verversMetZelfdeKeuze(v);
    zetStatus(v, Bediening::NakijkStatus, bericht);
    autoOpslaan(v);
    gegevens::schrijfLog("Nakijken gestopt: " + std::string(bericht));
    if (fout)
        toonChatFout(v, bericht, ontbrekend);
    else
        toonMelding(v, "Nakijken", bericht);
}

// Het volgende verzoek, of het slot van de ronde.
void gaVerder(Venster& v, const NakijkTaak& t) {
    NakijkStaat& staat = staatVan(v);
    auto volgende = stapNaAntwoord(t.stap, staat, t.opties, t.personagesHalen);
    if (!volgende) {
        if (t.personagesHalen)
            personagesKlaar(v);
        else
            rondeKlaar(v);
        return;
    }
    v.scherm.zetVoortgang(Bediening::NakijkVoortgang,
                          voortgangBijStap(*volgende, staat, t.opties, t.personagesHalen));
    startStap(v, *volgende, t.personagesHalen, t.opties, t.model);
}

// Wat de schrijver intussen typte, staat al in het verhaal (de verdeler kopieerde het scherm);
// de stap vult alleen aan.
void verwerkVerhaalgegevens(Venster& v, std::string_view antwoord) {
    Bijbelstand stand = leesVerhaalgegevens(antwoord, staatVan(v), v.verhaal, v.bibliotheek);
    if (stand.klaar && stand.bibliotheekVeranderd) bewaarBibliotheekNaStap(v);
    toonVerhaalgegevens(v);
}

void verwerk(Venster& v, const NakijkTaak& t, std::string_view antwoord) {
    NakijkStaat& staat = staatVan(v);
    switch (t.stap) {
        case StapDelen:
            verwerkDeelAntwoord(antwoord, staat, t.opties, v.instellingen);
            kondigAan(v, "Deel " + getal(staat.deelIndex) + " van " + getal(staat.delen.size()) +
                             " is nagekeken. Tot nu toe " + getal(staat.voorstellen.size()) +
                             " voorstellen.");
            verversMetZelfdeKeuze(v);
            break;
        case StapAlgemeen:
            verwerkPlotAntwoord(antwoord, staat);
            verversMetZelfdeKeuze(v);
            break;
        case StapBijbel:
            verwerkVerhaalgegevens(v, antwoord);
            break;
        default: {
            Analyse a = maakAnalyse(antwoord, t.opties.soort, staat, v.verhaal);
            staat.analyse = std::move(a.rapport);
            if (!a.gelezen) ++staat.mislukt;
        }
    }
    gaVerder(v, t);
}

// Stopt de lopende stap en geeft hem terug; het vak is daarna leeg en timer 2 staat stil.
std::unique_ptr<NakijkTaak> haalUitVak(Venster& v) {
    auto t = neemStapUit<NakijkTaak>(v, v.nakijkTaak, TIMER_NAKIJKEN);
    if (t) t->seinStop();
    return t;
}

bool genoegWoorden(Venster& v, std::string_view tekst, std::string_view bericht) {
    if (tekst::telWoorden(tekst) >= MIN_WOORDEN) return true;
    toonMelding(v, EERST_JE_VERHAAL_TITEL, bericht);
    return false;
}

// Na de keuze van het model: de tekst zoals hij nu in het vak staat.
void begin(Venster& v, const std::string& model) {
    NakijkStaat& staat = staatVan(v);
    std::string tekst = v.scherm.tekst(Bediening::NakijkTekst);
    if (!genoegWoorden(v, tekst, EERST_JE_VERHAAL)) return;
    const std::size_t woorden = tekst::telWoorden(tekst);
    if (woorden > LANG_VERHAAL_WOORDEN &&
        !vraag(v, "Lang verhaal",
               "Je verhaal heeft " + getal(woorden) +
                   " woorden. Nakijken duurt dan lang. Wil je doorgaan?"))
        return;
    bewaarStijlpagina(v);
    maakReservekopie(v, "voor nakijken", true);
    const NakijkOpties opties = leesNakijkOpties(v);
    staat = nieuweRonde(std::move(tekst), staat.bestandsnaam);
    zetNakijkStand(v, 0,
                   "Het nakijken begint. Je verhaal heeft " + getal(woorden) +
                       " woorden en wordt in " + getal(staat.delen.size()) + " delen gelezen.");
    verversLijst(v, 0);
    gegevens::schrijfLog("Nakijken gestart: " + getal(woorden) + " woorden, " +
                         getal(staat.delen.size()) + " delen, soort " + opties.soort + ".");
    startStap(v, StapDelen, false, opties, model, true);
    if (v.nakijkTaak.loopt()) zetFocus(v, Bediening::NakijkStopKnop);
}

void gaDoor(Venster& v, const std::string& model) {
    NakijkStaat& staat = staatVan(v);
    std::string tekst = v.scherm.tekst(Bediening::NakijkTekst);
    if (!genoegWoorden(v, tekst, EERST_IN_HET_VAK)) return;
    bewaarStijlpagina(v);
    const NakijkOpties opties = leesNakijkOpties(v);
    staat.tekst = std::move(tekst);
    auto stap = hervatStap(staat, opties);
    staat.fase.clear();
    if (!stap) {
        rondeKlaar(v);
        return;
    }
    if (*stap == StapBijbel) {
        staat.bijbelIndex = 0;
        staat.bijbelDelen.clear();
    }
    zetNakijkStand(
        v, voortgangBijStap(*stap, staat, opties, false),
        "Het nakijken gaat verder bij: " + tekst::kleineLetters(stapLabel(*stap, staat, false)) +
            ". Tot nu toe " + getal(staat.voorstellen.size()) + " voorstellen.");
    startStap(v, *stap, false, opties, model, true);
    if (v.nakijkTaak.loopt()) zetFocus(v, Bediening::NakijkStopKnop);
}

void haalMetModel(Venster& v, const std::string& model) {
    const NakijkOpties opties = leesNakijkOpties(v);
    std::string tekst = v.scherm.tekst(Bediening::NakijkTekst);
    if (!genoegWoorden(v, tekst, EERST_JE_VERHAAL)) return;
    NakijkStaat& staat = staatVan(v);
    staat.tekst = std::move(tekst);
    staat.mislukt = 0;
    staat.bijbelIndex = 0;
    staat.heeftVerhaalgegevens = false;
    zetNakijkStand(v, 0, "Ik haal de personages uit je verhaal. Dat duurt even.");
    startStap(v, StapBijbel, true, opties, model, true);
}

}  // namespace

void startNakijken(Venster& v) {
    NakijkStaat& staat = staatVan(v);
    if ((!staat.fase.empty() || !staat.voorstellen.empty()) &&
        !vraag(v, "Opnieuw beginnen?",
               "Er staat al een nakijkresultaat. Wil je opnieuw beginnen? De voorstellen die er nu "
               "staan gaan dan verloren. Kies Nee en daarna Doorgaan met nakijken om verder te "
               "gaan waar je gebleven was."))
        return;
    if (!genoegWoorden(v, v.scherm.tekst(Bediening::NakijkTekst), EERST_JE_VERHAAL)) {
        toonTabblad(v, pagina::Nakijken, true);
        return;
    }
    metNakijkmodel(v, NAKIJKPLEK, bewaking::NAKIJKEN_STARTEN, begin);
    if (v.nakijkTaak.loopt()) zetFocus(v, Bediening::NakijkStopKnop);
}

void stopNakijken(Venster& v) {
    if (stopSpellingcontrole(v) || stopServerwacht(v, NAKIJKPLEK)) return;
    auto t = haalUitVak(v);
    if (!t) return;
    if (t->personagesHalen) {
        // Wat al verzameld is, komt in het verhaal; een mislukte bibliotheek zegt hier niets.
        if (pasVerhaalgegevensToe(staatVan(v), v.verhaal, v.bibliotheek))
            (void)gegevens::bewaarBibliotheek(v.bibliotheek);
        toonVerhaalgegevens(v);
    }
    eindigVroeg(v, t->stap, t->personagesHalen, stopbericht(staatVan(v), t->personagesHalen),
                false);
}

void doorgaanNakijken(Venster& v) {
    NakijkStaat& staat = staatVan(v);
    if (!faseCode(staat.fase) || staat.delen.empty()) {
        toonMelding(v, "Niets om door te gaan",
                    "Er is geen nakijken om mee door te gaan. Kies Nakijken starten.");
        return;
    }
    if (!genoegWoorden(v, v.scherm.tekst(Bediening::NakijkTekst), EERST_IN_HET_VAK)) return;
    metNakijkmodel(v, NAKIJKPLEK, bewaking::NAKIJKEN_DOORGAAN, gaDoor);
    if (v.nakijkTaak.loopt()) zetFocus(v, Bediening::NakijkStopKnop);
}

void haalPersonages(Venster& v, bool stil) {
    if (stil && !bewaak(v, bewaking::PERSONAGES_HALEN, true)) return;
    const NakijkOpties opties = leesNakijkOpties(v);
    if (opties.soort != NAKIJK_SOORTEN[0]) {
        if (!stil)
            toonMelding(v, "Alleen bij een verhaal",
                        "Personages halen kan alleen bij een verhaal. Kies bij Soort tekst de "
                        "keuze Verhaal.");
        return;
    }
    if (!genoegWoorden(v, v.scherm.tekst(Bediening::NakijkTekst), EERST_JE_VERHAAL)) {
        toonTabblad(v, pagina::Nakijken, true);
        return;
    }
    Modelkeuze k{NAKIJKPLEK,
                 bewaking::PERSONAGES_HALEN,
                 FOUT_OLLAMA_DRAAIT_NIET_NAKIJKEN,
                 haalMetModel,
                 {},
                 stil,
                 {}};
    // Na het laden van een eigen tekst: zonder Ollama geen foutmelding, maar wat er later kan.
    if (stil)
        k.zonderServer = [](Venster& v) {
            zetStatus(v, Bediening::NakijkStatus, PERSONAGES_LATER);
            toonMelding(v, "Personages", PERSONAGES_LATER);
        };
    kiesModel(v, std::move(k));
}

void nakijkTik(Venster& v, const TikBlik& blik) {
    auto* t = stapIn<NakijkTaak>(v.nakijkTaak);
    if (!t) return;
    switch (blik.besluit) {
        case TikBesluit::Bezig:
            if (t->eerste && blik.laden) {
                meldLaden(v, Bediening::NakijkStatus, t->laadGemeld);
                return;
            }
            if (t->getoond != blik.seconden) {
                t->getoond = blik.seconden;
                zetStatus(v, Bediening::NakijkStatus,
                          stapStatus(t->stap, staatVan(v), t->personagesHalen, blik.seconden));
            }
            return;
        case TikBesluit::TeLang: {
            auto stap = haalUitVak(v);
            eindigVroeg(v, stap->stap, stap->personagesHalen, NAKIJKEN_TE_LANG, true);
            return;
        }
        case TikBesluit::Fout: {
            auto stap = haalUitVak(v);
            eindigVroeg(v, stap->stap, stap->personagesHalen, *blik.toestand.fout, true,
                        blik.toestand.ontbrekendModel);
            return;
        }
        case TikBesluit::Klaar: {
            auto stap = neemStapUit<NakijkTaak>(v, v.nakijkTaak, TIMER_NAKIJKEN);
            verwerk(v, *stap, blik.toestand.tekst);
            return;
        }
    }
}

void stopNakijkenBijSluiten(Venster& v) {
    if (auto t = haalUitVak(v)) {
        if (!t->personagesHalen) staatVan(v).fase = FASE_NAMEN[static_cast<std::size_t>(t->stap)];
        return;
    }
    // Een taak van een andere soort in het vak stopt evengoed.
    if (auto taak = neemUitVak(v, v.nakijkTaak, TIMER_NAKIJKEN)) taak->seinStop();
}

}  // namespace venster
