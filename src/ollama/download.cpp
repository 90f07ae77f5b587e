#include "ollama/download.h"

#include <cstring>
#include <thread>

#include "gegevens/json.h"
#include "ollama/chat.h"

namespace ollama {

namespace {

bool bevatKlein(std::string_view tekst, std::string_view stuk) {
    std::string klein(tekst);
    for (char& c : klein)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return klein.find(stuk) != std::string::npos;
}

bool bevatEen(std::string_view tekst, std::initializer_list<std::string_view> stukken) {
    for (std::string_view s : stukken)
        if (bevatKlein(tekst, s)) return true;
    return false;
}

// Wat het lezen bijhoudt buiten het gedeelde record: de laatste status en de meter.
struct Lezer {
    PullVoortgang voortgang;
    SnelheidsMeter meter;
};

// Neemt één regel op in de toestand; een foutregel geeft de melding terug.
std::optional<PullFout> verwerk(DownloadGedeeld& g, Lezer& l, std::string_view bytes) {
    PullRegel r = leesPullRegel(bytes);
    if (r.fout) return PullFout{*r.fout, true};
    l.voortgang.neemOp(r);
    l.meter.meet(std::chrono::steady_clock::now(), l.voortgang.gedaan());
    werkBij(g, [&](DownloadToestand& t) {
        t.gedaan = l.voortgang.gedaan();
        t.totaal = l.voortgang.totaal();
        t.afronden = l.voortgang.afronden();
        t.snelheid = l.meter.snelheid();
        t.resterend = t.afronden ? std::nullopt : l.meter.resterendeSeconden(t.totaal, t.gedaan);
    });
    return std::nullopt;
}

// Een regel langer dan de grens: stoppen met lezen. (In plaats ervan toewijzen: GCC 12 waarschuwt
// dan ten onrechte over de string in het optional.)
bool teLang(std::optional<PullFout>& fout) {
    fout.emplace();
    fout->tekst.assign(FOUT_REGEL_TE_LANG);
    return false;
}

// Een ruwe fout van het vervoer of van Ollama, als zin voor de schrijver. Hield de stroom na het
// begin op zonder "success" (de verbinding viel weg, of het lezen liep vast op een onleesbare
// regel), dan kan de schrijver het opnieuw proberen en gaat Ollama verder waar het was.
std::string zinVoor(std::string_view model, const PullFout& f, bool gestart) {
    if (f.vanOllama) return downloadFout(model, f.tekst);
    if (!gestart) return gebruikersFout(f.tekst, false);
    if (f.tekst == FOUT_REGEL_TE_LANG) return f.tekst;
    return std::string(FOUT_DOWNLOAD_ONDERBROKEN);
}

std::optional<PullFout> vraagPull(DownloadGedeeld& g, const std::string& model,
                                  const std::string& adres) {
    auto antwoord = verstuur("POST", "/api/pull", pullLichaam(model), DOWNLOAD_LEESTIJD_SECONDEN,
                             &g.vak, adres);
    if (!antwoord) return PullFout{antwoord.error()};
    if (antwoord->status != 200) {
        auto lichaam = leesAlles(*antwoord);
        std::string m = meldingIn(lichaam ? *lichaam : std::string());
        return PullFout{m.empty() ? "status " + std::to_string(antwoord->status) : m, true};
    }
    werkBij(g, [](DownloadToestand& t) { t.gestart = true; });
    return leesPullStroom(g, *antwoord);
}

void download(DownloadGedeeld& g, const std::string& model, const std::string& adres) {
    auto ruw = vraagPull(g, model, adres);
    werkBij(g, [&](DownloadToestand& t) {
        if (ruw)
            t.fout = zinVoor(model, *ruw, t.gestart);
        else
            t.klaar = true;
    });
}

void downloadDraad(std::shared_ptr<DownloadGedeeld> g, std::string model, std::string adres) {
    try {
        download(*g, model, adres);
    } catch (...) {
        try {
            werkBij(*g,
                    [&](DownloadToestand& t) { t.fout = metWaarde(FOUT_DOWNLOAD_MISLUKT, model); });
        } catch (...) {
        }
    }
    g->afgelopen.store(true);
}

}  // namespace

std::string pullLichaam(std::string_view model) {
    gegevens::Json j = gegevens::Json::object();
    j["model"] = model;
    j["stream"] = true;
    return j.dump(-1, ' ', false, gegevens::Json::error_handler_t::replace);
}

std::optional<PullFout> leesPullStroom(DownloadGedeeld& g, Antwoord& a) {
    Lezer l;
    std::string wachtend;
    std::optional<PullFout> fout;
    auto gelezen = leesBlokken(a, [&](std::string_view blok) {
        if (g.stop.load()) return false;
        std::size_t oud = wachtend.size();
        wachtend.append(blok);
        std::size_t begin = 0;
        const char* lf = static_cast<const char*>(
            std::memchr(wachtend.data() + oud, '\n', wachtend.size() - oud));
        while (lf) {
            std::size_t eind = static_cast<std::size_t>(lf - wachtend.data()) + 1;
            if (eind - begin > MAX_PULLREGEL) return teLang(fout);
            fout = verwerk(g, l, std::string_view(wachtend).substr(begin, eind - begin));
            if (fout) return false;
            begin = eind;
            lf = static_cast<const char*>(
                std::memchr(wachtend.data() + begin, '\n', wachtend.size() - begin));
        }
        wachtend.erase(0, begin);
        if (wachtend.size() > MAX_PULLREGEL) return teLang(fout);
        return true;
    });
    if (!gelezen) return PullFout{gelezen.error()};
    if (fout) return fout;
    if (g.stop.load()) return std::nullopt;
    if (!wachtend.empty())
        if (auto f = verwerk(g, l, wachtend)) return f;
    // Alleen "success" als laatste woord van Ollama is een gelukte download.
    if (l.voortgang.status() != "success") return PullFout{std::string(FOUT_DOWNLOAD_ONDERBROKEN)};
    return std::nullopt;
}

DownloadTaak startDownload(std::string_view model, std::string_view adres) {
    DownloadTaak taak{std::make_shared<DownloadGedeeld>()};
    taak.gedeeld->toestand.model = model;
    taak.gedeeld->toestand.begin = std::chrono::steady_clock::now();
    try {
        std::thread(downloadDraad, taak.gedeeld, std::string(model), std::string(adres)).detach();
    } catch (...) {
        std::lock_guard<std::mutex> slot(taak.gedeeld->slot);
        taak.gedeeld->toestand.fout = metWaarde(FOUT_DOWNLOAD_MISLUKT, model);
        taak.gedeeld->afgelopen.store(true);
    }
    return taak;
}

DownloadTaak startDownload(std::string_view model, const Server& server) {
    if (server.soort == ServerSoort::Ollama) return startDownload(model, server.adres);
    DownloadTaak taak{std::make_shared<DownloadGedeeld>()};
    taak.gedeeld->toestand.model = model;
    taak.gedeeld->toestand.begin = std::chrono::steady_clock::now();
    taak.gedeeld->toestand.fout = std::string(FOUT_DOWNLOAD_NIET_AANGEBODEN);
    taak.gedeeld->afgelopen.store(true);
    return taak;
}

std::string downloadFout(std::string_view model, std::string_view melding) {
    if (bevatEen(melding,
                 {"file does not exist", "not found", "manifest unknown", "invalid model name"}))
        return metWaarde(FOUT_MODEL_ONBEKEND, model);
    if (bevatEen(melding, {"no space left", "not enough space", "disk is full",
                           "insufficient disk space", "not enough disk space"}))
        return std::string(FOUT_SCHIJF_VOL);
    if (bevatEen(melding, {"dial tcp", "no such host", "i/o timeout", "tls handshake",
                           "network is unreachable", "connection refused"}))
        return std::string(FOUT_GEEN_INTERNET);
    return metWaarde(FOUT_DOWNLOAD_MISLUKT, model) + "\r\n\r\n" +
           metWaarde(MELDING_VAN_OLLAMA, melding);
}

}  // namespace ollama
