#include "venster/modellen.h"

#include <memory>

#include "gegevens/instellingen.h"
#include "gegevens/logboek.h"
#include "ollama/aanbevolen.h"
#include "ollama/download.h"
#include "ollama/verwijderen.h"
#include "tekst/utf8.h"
#include "venster/meldingen.h"
#include "venster/modeldialoog.h"
#include "venster/modelkeuze.h"
#include "venster/wachters.h"
#include "venster/werk/download.h"
#include "venster/werk/serverstap.h"

namespace venster {

namespace {

// Dubbelklikken in een lijst geeft knop 1: een model kiezen; Enter de eerste knop.
constexpr int KNOP_KIEZEN = 1, KNOP_DOWNLOADEN = 3, KNOP_VERWIJDEREN = 4;
constexpr int KNOP_DOWNLOAD_NAAM = 1;
constexpr std::size_t MAX_MODELNAAM = 200;

// DELETE /api/delete in het schrijfvak; daarna gaat het venster weer open met de nieuwe lijst.
class VerwijderStap : public EigenStap {
  public:
    explicit VerwijderStap(ollama::VerwijderTaak t) : taak_(std::move(t)) {}
    void seinStop() override { taak_.stop(); }
    bool af() const override { return taak_.lees().af(); }
    void toon(Venster&) override {}
    void rondAf(Venster& v) override {
        const ollama::VerwijderToestand t = taak_.lees();
        gegevens::schrijfLog("Model verwijderen: " + t.melding);
        zetStatus(v, Bediening::SchrijfStatus, t.melding);
        if (t.gelukt)
            toonMelding(v, "Verwijderd", t.melding);
        else
            toonFout(v, t.melding);
        beheerModellen(v);
    }

  private:
    ollama::VerwijderTaak taak_;
};

void verwijder(Venster& v, const std::string& model) {
    ollama::VerwijderTaak taak = ollama::startVerwijderen(model, v.server);
    zetInVak(v, v.schrijfTaak, TIMER_SCHRIJVEN, std::make_unique<VerwijderStap>(taak), taak);
    zetStatus(v, Bediening::SchrijfStatus, "Ik verwijder het model " + model + "...");
}

// Een naam die de schrijver zelf typt; bij een onbruikbare naam opnieuw, met wat er stond.
void typNaam(Venster& v) {
    Formulier f;
    f.titel = "Model downloaden";
    f.label = "Typ de naam van het model zoals Ollama hem noemt, bijvoorbeeld gemma3:4b.";
    f.velden = {{"Naam van het model", ""}};
    f.knoppen = {{KNOP_DOWNLOAD_NAAM, "Downloaden"}, {KNOP_SLUITEN, "Annuleren"}};
    for (;;) {
        FormulierAntwoord a = toonFormulier(v, f);
        if (a.knop != KNOP_DOWNLOAD_NAAM || a.waarden.empty()) return;
        if (auto naam = getypteModelnaam(a.waarden[0])) {
            startModelDownload(v, *naam);
            return;
        }
        toonMelding(v, "Geen goede naam", FOUT_MODELNAAM);
        f.velden[0].waarde = a.waarden[0];
    }
}

// De aangeraden modellen, met het model dat bij deze computer past vooraan gekozen, en een regel
// om zelf een naam te typen.
void kiesDownload(Venster& v) {
    const ollama::AanbevolenModel& past = ollama::kiesAanbevolen(v.werkgeheugen());
    std::vector<std::string> regels;
    int voorkeuze = 0;
    for (const ollama::AanbevolenModel& m : ollama::AANBEVOLEN_MODELLEN) {
        if (&m == &past) voorkeuze = static_cast<int>(regels.size());
        regels.push_back(ollama::aanbevolenRegel(m, &m == &past));
    }
    regels.emplace_back(ZELF_EEN_NAAM);
    auto keuze = kiesUitLijst(v, "Model downloaden",
                              "Welk model wil je downloaden? Kies met de pijltjes en druk op Enter",
                              regels, voorkeuze);
    if (!keuze || *keuze < 0) return;
    const auto i = static_cast<std::size_t>(*keuze);
    if (i < ollama::AANBEVOLEN_MODELLEN.size())
        startModelDownload(v, std::string(ollama::AANBEVOLEN_MODELLEN[i].naam));
    else if (i == ollama::AANBEVOLEN_MODELLEN.size())
        typNaam(v);
}

Lijstvenster lijstVan(Venster& v, const std::vector<ollama::ModelInfo>& modellen) {
    Lijstvenster w;
    w.titel = "Modellen beheren";
    const bool bijOllama = v.server.soort == ollama::ServerSoort::Ollama;
    if (modellen.empty())
        w.label = bijOllama ? GEEN_MODELLEN_LABEL : GEEN_MODELLEN_LABEL_SERVER;
    else
        w.label = bijOllama ? MODELLEN_LABEL : MODELLEN_LABEL_SERVER;
    const std::string schrijfmodel = gegevens::gekozenModel(v.instellingen);
    for (std::size_t i = 0; i < modellen.size(); ++i) {
        std::string regel = ollama::modelRegel(modellen[i]);
        if (modellen[i].naam == schrijfmodel) {
            regel += SCHRIJFMODEL_ACHTER;
            w.voorkeuze = static_cast<int>(i);
        }
        w.regels.push_back(std::move(regel));
    }
    w.knoppen = {{KNOP_DOWNLOADEN, "Downloaden"},
                 {KNOP_VERWIJDEREN, "Verwijderen"},
                 {KNOP_KIEZEN, "Als schrijfmodel kiezen"},
                 {KNOP_SLUITEN, "Sluiten"}};
    return w;
}

// Het venster; een knop die zonder model niets kan, zegt dat en laat het venster weer zien.
void toonModellen(Venster& v, const std::vector<ollama::ModelInfo>& modellen) {
    const Lijstvenster w = lijstVan(v, modellen);
    for (;;) {
        const LijstvensterAntwoord a = toonLijst(v, w);
        const ollama::ModelInfo* model = nullptr;
        if (a.gekozen && *a.gekozen >= 0 && static_cast<std::size_t>(*a.gekozen) < modellen.size())
            model = &modellen[static_cast<std::size_t>(*a.gekozen)];
        const bool alleenOllama = v.server.soort != ollama::ServerSoort::Ollama;
        if (a.knop == KNOP_DOWNLOADEN && alleenOllama) {
            toonMelding(v, "Niet bij deze server", ollama::FOUT_DOWNLOAD_NIET_AANGEBODEN);
            continue;
        }
        if (a.knop == KNOP_DOWNLOADEN) return kiesDownload(v);
        if (a.knop != KNOP_VERWIJDEREN && a.knop != KNOP_KIEZEN) return;
        if (a.knop == KNOP_VERWIJDEREN && alleenOllama) {
            toonMelding(v, "Niet bij deze server", ollama::FOUT_VERWIJDEREN_NIET_AANGEBODEN);
            continue;
        }
        if (!model) {
            const std::string_view leeg =
                alleenOllama ? GEEN_MODEL_OM_TE_KIEZEN_SERVER : GEEN_MODEL_OM_TE_KIEZEN;
            toonMelding(v, "Geen model", modellen.empty() ? leeg : EERST_EEN_MODEL_KIEZEN);
            continue;
        }
        if (a.knop == KNOP_KIEZEN) return kiesAlsSchrijfmodel(v, model->naam);
        if (vraag(v, "Model verwijderen?", ollama::verwijderVraag(model->naam, model->grootte)))
            return verwijder(v, model->naam);
    }
}

}  // namespace

void beheerModellen(Venster& v) {
    metModellen(v, bewaking::MODELLEN, FOUT_OLLAMA_DRAAIT_NIET_LIJST, toonModellen);
}

std::optional<std::string> getypteModelnaam(std::string_view tekst) {
    const std::string_view naam = tekst::bijgesneden(tekst);
    if (naam.empty() || naam.size() > MAX_MODELNAAM) return std::nullopt;
    for (unsigned char c : naam)
        if (c <= ' ' || c == 0x7F) return std::nullopt;
    return std::string(naam);
}

}  // namespace venster
