#include "venster/werk/controle.h"

#include <memory>
#include <utility>

#include "controleren/resultaten.h"
#include "controleren/tegenstrijdigheden.h"
#include "controleren/tijdlijn.h"
#include "gegevens/logboek.h"
#include "venster/controlepagina.h"
#include "venster/meldingen.h"
#include "venster/modelkeuze.h"
#include "venster/paginas.h"
#include "venster/tabbladen.h"
#include "venster/verversen.h"
#include "venster/wachters.h"
#include "venster/werk/download.h"
#include "venster/werk/serverstap.h"
#include "venster/werk/verzoek.h"

namespace venster {

using namespace controleren;

namespace {

std::string getal(std::size_t n) {
    return std::to_string(n);
}

void rondeKlaar(Venster& v) {
    const std::string bericht = eindbericht(v.controleRun);
    zetControleStand(v, 100, bericht);
    verversResultaten(v, v.scherm.keuze(Bediening::Resultaten).value_or(0));
    gegevens::schrijfLog("Controle klaar: " + bericht);
    v.scherm.speelKlaarGeluid();
    toonMelding(v, "Controleren", bericht);
    if (!v.controleRun.regels.empty()) zetFocus(v, Bediening::Resultaten);
}

void startStap(Venster& v, const ControleStap& stap, Stapdoel doel, bool eerste = false) {
    auto taak = verstuurVerzoek(v, {"controle, " + stap.label, doel.model, stap.systeem,
                                    stap.prompt, stap.limiet, CONTROLE_TEMPERATUUR, true});
    if (!taak) {
        eindigControleVroeg(v, taak.error(), true);
        return;
    }
    auto t =
        std::make_unique<ControleTaak>(std::move(*taak), v.klok.monotoon(), MAX_CONTROLE_SECONDEN);
    t->doel = std::move(doel);
    t->label = stap.label;
    t->eerste = eerste;
    zetInVak(v, v.controleTaak, TIMER_CONTROLE, std::move(t));
}

void startRunStap(Venster& v, const std::string& model, bool eerste = false) {
    const ControleRun& run = v.controleRun;
    startStap(v, run.stappen[run.stapIndex],
              {model, run.stapIndex + 1, run.stappen.size(), std::nullopt}, eerste);
}

// Een schermlezer hoort de voortgang op het tabblad waar hij staat, met de focus op Stoppen.
void toonLopend(Venster& v) {
    toonTabblad(v, pagina::Controleren, false);
    zetFocus(v, Bediening::ControleStopKnop);
}

// Een controle over de delen van het verhaal; zonder genoeg tekst alleen de melding.
template <typename MaakStappen>
void startOverDelen(Venster& v, std::string_view soort, std::string_view geenTekst,
                    MaakStappen maakStappen) {
    auto delen = controleDelen(v);
    if (!genoegTekst(delen)) {
        toonMelding(v, "Nog geen tekst", geenTekst);
        return;
    }
    auto stappen = maakStappen(delen);
    if (startControle(v, nieuweRun(soort, std::move(stappen), std::move(delen),
                                   gegevens::weergaveTitel(v.verhaal))))
        toonLopend(v);
}

}  // namespace

void eindigControleVroeg(Venster& v, std::string_view bericht, bool fout,
                         const std::optional<std::string>& ontbrekend) {
    maakRegels(v.controleRun);
    verversResultaten(v, v.scherm.keuze(Bediening::Resultaten).value_or(0));
    zetStatus(v, Bediening::ControleStatus, bericht);
    gegevens::schrijfLog("Controle gestopt: " + std::string(bericht));
    if (fout)
        toonChatFout(v, bericht, ontbrekend);
    else
        toonMelding(v, "Controleren", bericht);
}

std::string controleStatus(Venster& v, const ControleTaak& t, std::int64_t seconden) {
    std::string s = "Bezig met stap " + getal(t.doel.nummer) + " van " + getal(t.doel.aantal) +
                    ": " + t.label + ". Het duurt nu " + std::to_string(seconden) + " seconden.";
    if (!t.doel.samenvatting)
        s += " Tot nu toe " + getal(v.controleRun.regels.size()) + " resultaten.";
    return s;
}

void verwerkControlestap(Venster& v, const ControleTaak& t, std::string_view antwoord) {
    ControleRun& run = v.controleRun;
    verwerkAntwoord(run, antwoord);
    if (run.stapIndex == run.stappen.size()) voegVolgordeStapToe(run);
    const std::size_t n = std::max<std::size_t>(run.stappen.size(), 1);
    v.scherm.zetVoortgang(Bediening::ControleVoortgang, static_cast<int>(run.stapIndex * 100 / n));
    verversResultaten(v, v.scherm.keuze(Bediening::Resultaten).value_or(0));
    if (run.stapIndex >= run.stappen.size()) {
        rondeKlaar(v);
        return;
    }
    kondigAan(v,
              "Stap " + getal(run.stapIndex) + " van " + getal(run.stappen.size()) + " is klaar.");
    startRunStap(v, t.doel.model);
}

bool startControle(Venster& v, ControleRun run) {
    auto nieuw = std::make_shared<ControleRun>(std::move(run));
    metNakijkmodel(
        v, CONTROLEPLEK, bewaking::CONTROLEREN, [nieuw](Venster& v, const std::string& model) {
            v.controleRun = std::move(*nieuw);
            zetControleStand(
                v, 0,
                "De controle begint. Er zijn " + getal(v.controleRun.stappen.size()) + " stappen.");
            verversResultaten(v, 0);
            startRunStap(v, model, true);
        });
    return v.controleTaak.loopt();
}

bool startSamenvattingStap(Venster& v, ControleStap stap, SamenvattingDoel doel) {
    auto wat = std::make_shared<std::pair<ControleStap, SamenvattingDoel>>(std::move(stap),
                                                                           std::move(doel));
    metNakijkmodel(v, CONTROLEPLEK, bewaking::SAMENVATTING,
                   [wat](Venster& v, const std::string& model) {
                       // De lijst houdt de resultaten van de vorige controle, met hun eigen
                       // rapporttitel.
                       zetControleStand(v, 0, "De controle begint. Er zijn 1 stappen.");
                       startStap(v, wat->first, {model, 1, 1, std::move(wat->second)}, true);
                   });
    return v.controleTaak.loopt();
}

void startTegenstrijdigheden(Venster& v) {
    startOverDelen(v, SOORT_TEGENSTRIJDIGHEDEN,
                   "Er is nog geen tekst om te controleren. Laat eerst een hoofdstuk goedkeuren, "
                   "of kies bij Wat wil je controleren de tekst bij Nakijken.",
                   [&](const auto& delen) { return tegenstrijdighedenStappen(v.verhaal, delen); });
}

void startTijdlijn(Venster& v) {
    startOverDelen(v, SOORT_TIJDLIJN,
                   "Er is nog geen tekst voor een tijdlijn. Laat eerst een hoofdstuk goedkeuren, "
                   "of kies bij Wat wil je controleren de tekst bij Nakijken.",
                   [](const auto& delen) { return tijdlijnStappen(delen); });
}

void stopControle(Venster& v) {
    if (stopServerwacht(v, CONTROLEPLEK)) return;
    // Zonder lopende controle: niets, en geen melding.
    auto t = neemStapUit<ControleTaak>(v, v.controleTaak, TIMER_CONTROLE);
    if (!t) return;
    t->seinStop();
    eindigControleVroeg(v, stopbericht(v.controleRun), false);
}

}  // namespace venster
