#include "venster/modelkeuze.h"

#include "gegevens/instellingen.h"
#include "gegevens/logboek.h"
#include "ollama/aanbevolen.h"
#include "ollama/chat.h"
#include "ollama/tekstvorm.h"
#include "venster/meldingen.h"
#include "venster/werk/download.h"

namespace venster {

namespace {

constexpr int KNOP_KOPIEER = 1;

bool antwoordt(const ollama::ServerToestand& t) {
    return t.uitslag == ollama::ServerUitslag::Antwoordt && t.modellen.has_value();
}

// Het model uit de lijst; een ander dan het opgeslagen wordt bewaard.
std::optional<std::string> kiesUit(Venster& v, const std::vector<std::string>& namen) {
    const std::string opgeslagen = gegevens::gekozenModel(v.instellingen);
    auto model = voorkeursmodel(opgeslagen, namen);
    if (model && *model != opgeslagen) {
        gegevens::zetGekozenModel(v.instellingen, *model);
        gegevens::bewaarInstellingen(v.instellingen);
    }
    return model;
}

}  // namespace

std::optional<std::string> voorkeursmodel(std::string_view opgeslagen,
                                          const std::vector<std::string>& namen) {
    if (namen.empty()) return std::nullopt;
    for (const std::string& naam : namen)
        if (!opgeslagen.empty() && naam == opgeslagen) return naam;
    for (const std::string& naam : namen)
        if (naam.starts_with("gemma3")) return naam;
    return namen.front();
}

void kiesModel(Venster& v, Modelkeuze k) {
    // Wat er stond voor het kijken, komt terug als de opdracht zelf niets meer zegt.
    const std::string vorige = v.scherm.tekst(k.plek.status);
    Serverwacht w;
    w.plek = k.plek;
    w.server = v.server;
    w.gestopt = k.mislukt;
    w.verder = [k, vorige](Venster& v, const ollama::ServerToestand& t) {
        auto mislukt = [&] {
            if (k.mislukt) k.mislukt(v);
        };
        if (!bewaak(v, k.bewaking, k.stil)) {
            zetStatus(v, k.plek.status, vorige);
            return mislukt();
        }
        if (!antwoordt(t)) {
            if (k.zonderServer)
                k.zonderServer(v);
            else
                meldServerUitslag(v, k.plek.status, t, k.geenServer, v.server);
            return mislukt();
        }
        auto model = kiesUit(v, ollama::namenVan(*t.modellen));
        if (!model) {
            zetStatus(v, k.plek.status, vorige);
            mislukt();
            vraagEersteModel(v);
            return;
        }
        k.verder(v, *model);
    };
    wachtOpServer(v, std::move(w));
}

void metSchrijfmodel(Venster& v, Bewaking b, MetModel verder, Terug mislukt) {
    kiesModel(v, {SCHRIJFPLEK,
                  b,
                  FOUT_OLLAMA_DRAAIT_NIET_SCHRIJVEN,
                  std::move(verder),
                  std::move(mislukt),
                  false,
                  {}});
}

void metNakijkmodel(Venster& v, const Wachtplek& plek, Bewaking b, MetModel verder) {
    kiesModel(v, {plek, b, FOUT_OLLAMA_DRAAIT_NIET_NAKIJKEN, std::move(verder), {}, false, {}});
}

void metModellen(Venster& v, Bewaking b, std::string_view geenServer, MetModellen verder) {
    const std::string vorige = v.scherm.tekst(SCHRIJFPLEK.status);
    Serverwacht w;
    w.server = v.server;
    w.verder = [=](Venster& v, const ollama::ServerToestand& t) {
        if (!bewaak(v, b)) {
            zetStatus(v, SCHRIJFPLEK.status, vorige);
            return;
        }
        if (!antwoordt(t)) {
            meldServerUitslag(v, SCHRIJFPLEK.status, t, geenServer, v.server);
            return;
        }
        zetStatus(v, SCHRIJFPLEK.status, vorige);
        verder(v, *t.modellen);
    };
    wachtOpServer(v, std::move(w));
}

void meldServerUitslag(Venster& v, Bediening status, const ollama::ServerToestand& t,
                       std::string_view geenServer, const ollama::Server& server) {
    switch (t.uitslag) {
        case ollama::ServerUitslag::Geweigerd:
        case ollama::ServerUitslag::Onbruikbaar: {
            const std::string fout = t.fout.value_or(std::string(ollama::FOUT_ADRES_INSTELLING));
            zetStatus(v, status, fout);
            toonFout(v, fout);
            return;
        }
        case ollama::ServerUitslag::NietGevonden:
            zetStatus(v, status, STATUS_OLLAMA_DRAAIT_NIET);
            toonOllamaNietGevonden(v);
            return;
        default:
            zetStatus(v, status, draaitNietStatus(server));
            if (server.soort == ollama::ServerSoort::OpenAI)
                toonFout(v, ollama::metWaarde(FOUT_OPENAI_ANTWOORDT_NIET, server.adres));
            else
                toonFout(v, t.lokaal
                                ? std::string(geenServer)
                                : ollama::metWaarde(FOUT_MODELSERVER_ANTWOORDT_NIET, server.adres));
    }
}

void toonOllamaNietGevonden(Venster& v) {
    gegevens::schrijfLog("Melding: Ollama staat niet op deze computer.");
    Tekstvenster w;
    w.titel = ollama::OLLAMA_NIET_GEVONDEN_TITEL;
    w.label = "Ollama staat nog niet op deze computer. Lees de uitleg en kies dan een knop.";
    w.tekst = ollama::OLLAMA_NIET_GEVONDEN;
    w.knoppen = {{KNOP_KOPIEER, std::string(KNOP_ADRES_KOPIEREN)}, {KNOP_SLUITEN, "Sluiten"}};
    if (toonTekst(v, w).knop == KNOP_KOPIEER && v.scherm.naarKlembord(ollama::OLLAMA_DOWNLOADADRES))
        toonMelding(v, "Gekopieerd",
                    ollama::metWaarde(ADRES_GEKOPIEERD, ollama::OLLAMA_DOWNLOADADRES));
}

void vraagEersteModel(Venster& v) {
    if (v.server.soort == ollama::ServerSoort::OpenAI) {
        toonMelding(v, GEEN_MODELLEN_OPENAI_TITEL,
                    ollama::metWaarde(GEEN_MODELLEN_OPENAI, v.server.adres));
        return;
    }
    const ollama::AanbevolenModel& m = ollama::kiesAanbevolen(v.werkgeheugen());
    if (vraag(v, ollama::GEEN_MODELLEN_TITEL, ollama::geenModellenVraag(m)))
        startModelDownload(v, std::string(m.naam));
}

}  // namespace venster
