#include "venster/werk/download.h"

#include <algorithm>
#include <memory>

#include "gegevens/instellingen.h"
#include "gegevens/logboek.h"
#include "ollama/chat.h"
#include "ollama/download.h"
#include "ollama/tekstvorm.h"
#include "venster/meldingen.h"
#include "venster/paginas.h"
#include "venster/tabbladen.h"
#include "venster/verversen.h"
#include "venster/wachters.h"
#include "venster/werk/hoofdstuk.h"
#include "venster/werk/serverstap.h"
#include "venster/werk/taakprotocol.h"

namespace venster {

using ollama::metWaarde;

namespace {

int procentVan(const ollama::DownloadToestand& t) {
    return t.afronden ? 100 : ollama::downloadProcent(t.gedaan, t.totaal);
}

class DownloadStap : public EigenStap {
  public:
    DownloadStap(ollama::DownloadTaak t, std::string m) : taak(std::move(t)), model(std::move(m)) {}
    void seinStop() override { taak.stop(); }
    bool af() const override { return taak.lees().af(); }
    void toon(Venster& v) override;
    void rondAf(Venster& v) override;

    ollama::DownloadTaak taak;
    std::string model;

  private:
    int gemeldTiende_ = 0;
    int getoondProcent_ = -1;
};

// De statusregel bij elke tik (alleen herschreven als hij verandert), de balk, en bij een nieuwe
// tiende de statusregel als aankondiging.
void DownloadStap::toon(Venster& v) {
    const ollama::DownloadToestand t = taak.lees();
    const std::string tekst = ollama::downloadTekst(t);
    zetStatus(v, Bediening::SchrijfStatus, tekst);
    const int procent = procentVan(t);
    if (procent != getoondProcent_) {
        getoondProcent_ = procent;
        v.scherm.zetVoortgang(Bediening::HoofdstukVoortgang, procent);
    }
    if (auto tiende = ollama::tiendeOmTeMelden(procent, gemeldTiende_)) {
        gemeldTiende_ = *tiende;
        kondigAan(v, tekst);
    }
}

// Het model is er: wordt het het schrijfmodel, dan zegt het venster dat erbij.
void naLijst(Venster& v, const std::string& model, const ollama::ServerToestand& s) {
    std::string tekst = metWaarde(ollama::DOWNLOAD_KLAAR, model);
    if (s.uitslag == ollama::ServerUitslag::Antwoordt && s.modellen) {
        const auto namen = ollama::namenVan(*s.modellen);
        const std::string opgeslagen = gegevens::gekozenModel(v.instellingen);
        auto nieuw = std::find_if(namen.begin(), namen.end(),
                                  [&](const std::string& n) { return zelfdeModel(model, n); });
        const bool schrijfmodelEr =
            !opgeslagen.empty() && std::find(namen.begin(), namen.end(), opgeslagen) != namen.end();
        if (nieuw != namen.end() && !schrijfmodelEr) {
            gegevens::zetGekozenModel(v.instellingen, *nieuw);
            gegevens::bewaarInstellingen(v.instellingen);
            gegevens::schrijfLog("Schrijfmodel na het downloaden: " + *nieuw + ".");
            tekst += " " + metWaarde(SCHRIJFT_NU_MET, *nieuw);
        }
    }
    zetStatus(v, Bediening::SchrijfStatus, tekst);
    kondigAan(v, tekst);
    v.scherm.speelKlaarGeluid();
}

void DownloadStap::rondAf(Venster& v) {
    const ollama::DownloadToestand t = taak.lees();
    if (t.fout) {
        gegevens::schrijfLog("Downloaden van " + model + " mislukt.");
        zetStatus(v, Bediening::SchrijfStatus, STATUS_DOWNLOAD_MISLUKT);
        toonFout(v, *t.fout);
        return;
    }
    gegevens::schrijfLog("Model gedownload: " + model + ".");
    zetStatus(v, Bediening::SchrijfStatus, ollama::downloadTekst(t));
    // De lijst op een werkdraad, zoals elke vraag aan de server; de statusregel blijft staan.
    Serverwacht w;
    w.plek = DOWNLOADPLEK;
    w.server = v.server;
    w.status = "";
    w.verder = [m = model](Venster& v, const ollama::ServerToestand& s) { naLijst(v, m, s); };
    wachtOpServer(v, std::move(w));
}

}  // namespace

void toonChatFout(Venster& v, std::string_view melding,
                  const std::optional<std::string>& ontbrekendModel) {
    if (!ontbrekendModel) {
        toonFout(v, melding);
        return;
    }
    gegevens::schrijfLog("Melding: " + std::string(melding));
    if (vraag(v, TITEL_MODEL_ONTBREEKT,
              metWaarde(ollama::VRAAG_MODEL_DOWNLOADEN, *ontbrekendModel)))
        startModelDownload(v, *ontbrekendModel);
}

bool zelfdeModel(std::string_view gevraagd, std::string_view geinstalleerd) {
    if (gevraagd == geinstalleerd) return true;
    return gevraagd.find(':') == std::string_view::npos &&
           geinstalleerd == std::string(gevraagd) + ":latest";
}

bool startModelDownload(Venster& v, const std::string& model) {
    if (!bewaak(v, bewaking::DOWNLOADEN)) return false;
    ollama::DownloadTaak taak = ollama::startDownload(model, v.server);
    zetInVak(v, v.downloadTaak, TIMER_DOWNLOAD, std::make_unique<DownloadStap>(taak, model), taak);
    gegevens::schrijfLog("Downloaden: " + model + ".");
    toonTabblad(v, pagina::Schrijven, false);
    v.scherm.zetVoortgang(Bediening::HoofdstukVoortgang, 0);
    zetStatus(v, Bediening::SchrijfStatus, ollama::downloadTekst(taak.lees()));
    kondigAan(v, metWaarde(DOWNLOAD_BEGINT, model));
    zetFocus(v, Bediening::StopKnop);
    return true;
}

bool stopDownload(Venster& v) {
    auto* stap = stapIn<DownloadStap>(v.downloadTaak);
    if (!stap) return false;
    const std::string model = stap->model;
    neemUitVak(v, v.downloadTaak, TIMER_DOWNLOAD)->seinStop();
    gegevens::schrijfLog("Downloaden van " + model + " gestopt.");
    zetStatus(v, Bediening::SchrijfStatus, DOWNLOAD_GESTOPT);
    toonMelding(v, "Gestopt", DOWNLOAD_GESTOPT);
    zetFocusNaSchrijven(v);
    return true;
}

void stopDownloadBijSluiten(Venster& v) {
    if (auto taak = neemUitVak(v, v.downloadTaak, TIMER_DOWNLOAD)) taak->seinStop();
}

}  // namespace venster
