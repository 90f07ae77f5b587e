#include "ollama/server.h"

#include <algorithm>
#include <thread>

#include "ollama/http.h"
#include "ollama/openai.h"
#include "ollama/sleutel.h"
#include "ollama/tekstvorm.h"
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

// Een GET met de sleutel: de status en het lichaam, of geen waarde als er geen antwoord kwam.
struct Opgehaald {
    std::uint32_t status = 0;
    std::string lichaam;
};

std::optional<Opgehaald> haalOp(std::string_view pad, const std::string& adres,
                                std::string_view sleutel, SocketVak* vak) {
    auto antwoord = verstuur("GET", pad, "", LIJST_LEESTIJD_SECONDEN, vak, adres, sleutel);
    if (!antwoord) return std::nullopt;
    auto lichaam = leesAlles(*antwoord);
    if (!lichaam) return std::nullopt;
    return Opgehaald{antwoord->status, std::move(*lichaam)};
}

}  // namespace

Server serverUitInstellingen(const gegevens::Instellingen& instellingen) {
    Server s;
    s.adres = gegevens::modelServer(instellingen);
    s.soort = gegevens::modelServerSoort(instellingen);
    s.sleutel = gegevens::modelServerSleutel(instellingen);
    return s;
}

ModelDetails modelDetails(const Server& server, SocketVak* vak) {
    if (server.soort == ServerSoort::Ollama) return modelDetails(server.adres, vak);
    auto sleutel = leesSleutel(server.sleutel);
    if (!sleutel) return std::nullopt;
    auto lijst = haalOp(OPENAI_LIJST_PAD, server.adres, *sleutel, vak);
    if (!lijst || lijst->status != 200) return std::nullopt;
    return openAiProtocol().leesModellen(lijst->lichaam);
}

ModelLijst modelLijst(const Server& server) {
    auto details = modelDetails(server);
    if (!details) return std::nullopt;
    return namenVan(*details);
}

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

// Een OpenAI-compatibele server: de sleutel, de modellen en de context. Zo'n server start dit
// programma nooit; hij draait of niet.
void controleerOpenAi(ServerGedeeld& g, const Server& server) {
    auto sleutel = leesSleutel(server.sleutel);
    if (!sleutel) return eindig(g, ServerUitslag::Onbruikbaar, std::nullopt, sleutel.error());
    auto lijst = haalOp(OPENAI_LIJST_PAD, server.adres, *sleutel, &g.vak);
    if (g.stop.load()) return;
    if (!lijst) return eindig(g, ServerUitslag::GeenAntwoord);
    if (lijst->status == 401 || lijst->status == 403)
        return eindig(g, ServerUitslag::Onbruikbaar, std::nullopt,
                      std::string(FOUT_SLEUTEL_GEWEIGERD));
    auto modellen = lijst->status == 200 ? leesOpenAiModellen(lijst->lichaam) : std::nullopt;
    if (!modellen)
        return eindig(g, ServerUitslag::Onbruikbaar, std::nullopt,
                      metWaarde(FOUT_GEEN_OPENAI_SERVER, server.adres));
    // Een server zonder /props (alles behalve llama.cpp) is goed; alleen een gemelde context telt.
    std::optional<std::int64_t> context = modellen->context;
    if (auto props = haalOp(OPENAI_PROPS_PAD, server.adres, *sleutel, &g.vak);
        props && props->status == 200)
        if (auto c = contextUitProps(props->lichaam)) context = std::min(context.value_or(*c), *c);
    if (g.stop.load()) return;
    if (context && *context < CONTEXT_GROOTTE)
        return eindig(g, ServerUitslag::Onbruikbaar, std::nullopt, contextTeKlein(*context));
    eindig(g, ServerUitslag::Antwoordt, std::move(modellen->modellen));
}

// Het werk zelf, op de draad die het krijgt. Na een stop legt het niets meer vast.
void controleer(ServerGedeeld& g, const Server& server) {
    auto doel = bepaalDoel(server.adres);
    if (!doel) return eindig(g, ServerUitslag::Geweigerd, std::nullopt, doel.error().tekst);
    werkBij(g, [&](ServerToestand& t) { t.lokaal = doel->lokaal; });
    if (server.soort == ServerSoort::OpenAI) return controleerOpenAi(g, server);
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
