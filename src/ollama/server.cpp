#include "ollama/server.h"

#include "gegevens/json.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace ollama {

using gegevens::Json;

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

ModelLijst modelLijst(std::string_view adres) {
    auto antwoord = verstuur("GET", "/api/tags", "", LIJST_LEESTIJD_SECONDEN, nullptr, adres);
    if (!antwoord || antwoord->status != 200) return std::nullopt;
    auto lichaam = leesAlles(*antwoord);
    if (!lichaam) return std::nullopt;
    Json j = Json::parse(*lichaam, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    std::vector<std::string> namen;
    if (!j.is_object()) return namen;
    auto modellen = j.find("models");
    if (modellen == j.end() || !modellen->is_array()) return namen;
    for (const Json& m : *modellen) {
        if (!m.is_object()) continue;
        auto naam = m.find("name");
        if (naam != m.end() && naam->is_string()) namen.push_back(naam->get<std::string>());
    }
    return namen;
}

ModelLijst zorgVoorServer(const Server& server) {
    if (auto lijst = modelLijst(server.adres)) return lijst;
    auto programma = vindServer();
    if (!programma) return std::nullopt;
    (void)systeem::startProces(*programma, "serve");
    ModelLijst lijst;
    for (int poging = 0; poging < START_POGINGEN; ++poging) {
        if (server.wacht)
            server.wacht(1000);
        else
            systeem::slaap(1000);
        lijst = modelLijst(server.adres);
        if (lijst) break;
    }
    return lijst;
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
