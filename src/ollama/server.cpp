#include "ollama/server.h"

#include <thread>

#include "ollama/http.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace ollama {

namespace {

constexpr int LIJST_LEESTIJD_SECONDEN = 4;

// Alleen volledige paden: een lege of relatieve map wijst naar de huidige map, en die verandert
// met elk bestandsvenster. Daar hoort geen programma vandaan te komen.
bool isVolledigPad(std::string_view pad) {
#ifdef _WIN32
    if (pad.size() >= 3 && pad[1] == ':' && systeem::isScheider(pad[2])) return true;
    return pad.size() >= 2 && systeem::isScheider(pad[0]) && systeem::isScheider(pad[1]);
#else
    return !pad.empty() && pad[0] == '/';
#endif
}

bool isProgramma(const std::string& pad) {
    return systeem::bestaat(pad) && !systeem::isMap(pad);
}

}  // namespace

ModelDetails modelDetails(std::string_view adres, SocketVak* vak) {
    const Protocol& p = ollamaProtocol();
    auto antwoord = verstuur("GET", p.lijstPad(), "", LIJST_LEESTIJD_SECONDEN, vak, adres);
    if (!antwoord || antwoord->status != 200) return std::nullopt;
    auto lichaam = leesAlles(*antwoord);
    if (!lichaam) return std::nullopt;
    return p.leesModellen(*lichaam);
}

std::vector<std::string> namenVan(const std::vector<ModelInfo>& modellen) {
    std::vector<std::string> namen;
    for (const ModelInfo& m : modellen) namen.push_back(m.naam);
    return namen;
}

ModelLijst modelLijst(std::string_view adres) {
    auto details = modelDetails(adres);
    if (!details) return std::nullopt;
    return namenVan(*details);
}

namespace {

using ServerGedeeld = Gedeeld<ServerToestand>;

void zet(ServerGedeeld& g, ServerFase fase, int poging = 0) {
    werkBij(g, [&](ServerToestand& t) {
        t.fase = fase;
        t.poging = poging;
    });
}

void eindig(ServerGedeeld& g, ServerUitslag uitslag, ModelDetails modellen = std::nullopt,
            std::optional<std::string> fout = std::nullopt) {
    werkBij(g, [&](ServerToestand& t) {
        t.fase = ServerFase::Klaar;
        t.uitslag = uitslag;
        t.modellen = std::move(modellen);
        t.fout = std::move(fout);
    });
}

// Een seconde tussen twee pogingen; true als er gestopt is.
bool wachtEven(ServerGedeeld& g, const Server& server) {
    if (!server.wacht) return wachtOfStop(g, START_WACHT_MS);
    server.wacht(START_WACHT_MS);
    return g.stop.load();
}

// Het werk zelf, op de draad die het krijgt. Na een stop legt het niets meer vast.
void controleer(ServerGedeeld& g, const Server& server) {
    auto doel = bepaalDoel(server.adres);
    if (!doel) return eindig(g, ServerUitslag::Geweigerd, std::nullopt, doel.error().tekst);
    werkBij(g, [&](ServerToestand& t) { t.lokaal = doel->lokaal; });
    if (auto lijst = modelDetails(server.adres, &g.vak))
        return eindig(g, ServerUitslag::Antwoordt, std::move(lijst));
    if (g.stop.load()) return;
    // Een andere computer start dit programma niet; daar moet Ollama zelf draaien.
    if (!doel->lokaal) return eindig(g, ServerUitslag::GeenAntwoord);
    zet(g, ServerFase::Starten);
    auto programma = vindServer();
    if (!programma) return eindig(g, ServerUitslag::NietGevonden);
    bool gestart = systeem::startProces(*programma, "serve");
    werkBij(g, [&](ServerToestand& t) { t.gestart = gestart; });
    for (int poging = 1; poging <= START_POGINGEN; ++poging) {
        zet(g, ServerFase::Wachten, poging);
        if (wachtEven(g, server)) return;
        if (auto lijst = modelDetails(server.adres, &g.vak))
            return eindig(g, ServerUitslag::Antwoordt, std::move(lijst));
        if (g.stop.load()) return;
    }
    eindig(g, ServerUitslag::GeenAntwoord);
}

void serverDraad(std::shared_ptr<ServerGedeeld> g, Server server) {
    try {
        controleer(*g, server);
    } catch (...) {
        try {
            eindig(*g, ServerUitslag::GeenAntwoord);
        } catch (...) {
        }
    }
    g->afgelopen.store(true);
}

}  // namespace

ServerTaak startServerTaak(Server server) {
    ServerTaak taak{std::make_shared<ServerGedeeld>()};
    try {
        std::thread(serverDraad, taak.gedeeld, std::move(server)).detach();
    } catch (...) {
        std::lock_guard<std::mutex> slot(taak.gedeeld->slot);
        taak.gedeeld->toestand.fase = ServerFase::Klaar;
        taak.gedeeld->toestand.uitslag = ServerUitslag::GeenAntwoord;
        taak.gedeeld->afgelopen.store(true);
    }
    return taak;
}

ModelLijst zorgVoorServer(const Server& server) {
    ServerGedeeld g;
    controleer(g, server);
    if (g.toestand.uitslag != ServerUitslag::Antwoordt || !g.toestand.modellen) return std::nullopt;
    return namenVan(*g.toestand.modellen);
}

std::vector<std::string> splitsZoekpad(std::string_view zoekpad) {
    std::vector<std::string> delen;
    std::string deel;
    bool tussenAanhalingstekens = false, nogEen = false;
    for (char c : zoekpad) {
        if (c == '"') {
            tussenAanhalingstekens = !tussenAanhalingstekens;
        } else if (c == ';' && !tussenAanhalingstekens) {
            delen.push_back(std::move(deel));
            deel.clear();
            nogEen = true;
        } else {
            deel += c;
        }
    }
    if (nogEen || !deel.empty()) delen.push_back(std::move(deel));
    return delen;
}

std::optional<std::string> vindServer() {
    if (auto zoekpad = systeem::omgevingsVariabele("PATH")) {
        for (const std::string& map : splitsZoekpad(*zoekpad)) {
            if (!isVolledigPad(map)) continue;
            std::string pad = systeem::padSamen(map, SERVER_PROGRAMMA);
            if (isProgramma(pad)) return pad;
        }
    }
    auto lokaal = systeem::omgevingsVariabele("LOCALAPPDATA");
    if (lokaal && isVolledigPad(*lokaal)) {
        std::string pad = systeem::padSamen(
            systeem::padSamen(systeem::padSamen(*lokaal, "Programs"), "Ollama"), SERVER_PROGRAMMA);
        if (isProgramma(pad)) return pad;
    }
    return std::nullopt;
}

}  // namespace ollama
