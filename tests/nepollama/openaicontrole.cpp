// De controle van elk verzoek in de stand OpenAI: precies de kop (met of zonder sleutel) en het
// lichaam die Inktvonk hoort te sturen, en geen enkel verzoek van Ollama. Eigen code, los van de
// client, zodat een fout daar hier opvalt.
#include <string>
#include <vector>

#include "gegevens/json.h"
#include "nepollama/controlehulp.h"
#include "nepollama/nepollama.h"

namespace nepollama {

using gegevens::Json;

namespace {

bool isSleutelTeken(char c) {
    return c >= 0x21 && c <= 0x7e;
}

// De vaste kop, met een Authorization-regel na Content-Length of zonder.
void controleerKop(const Verzoek& v, std::string_view host, std::vector<std::string>& fouten) {
    const std::string begin = v.methode + " " + v.pad + " HTTP/1.1\r\nHost: " + std::string(host) +
                              "\r\nContent-Type: application/json\r\nContent-Length: " +
                              std::to_string(v.lichaam.size()) + "\r\n";
    const std::string eind = "Connection: close\r\n\r\n";
    if (!v.kop.starts_with(begin) || !v.kop.ends_with(eind) ||
        v.kop.size() < begin.size() + eind.size()) {
        fouten.push_back("de kop wijkt af: " + v.kop);
        return;
    }
    std::string midden = v.kop.substr(begin.size(), v.kop.size() - begin.size() - eind.size());
    if (midden.empty()) return;
    const std::string voor = "Authorization: Bearer ";
    bool goed =
        midden.starts_with(voor) && midden.ends_with("\r\n") && midden.size() > voor.size() + 2;
    for (std::size_t i = voor.size(); goed && i + 2 < midden.size(); ++i)
        goed = isSleutelTeken(midden[i]);
    if (!goed) fouten.push_back("de kop heeft iets anders dan één Authorization-regel: " + midden);
}

void controleerChat(const std::string& lichaam, std::vector<std::string>& fouten) {
    Json j = Json::parse(lichaam, nullptr, false);
    if (!j.is_object()) {
        fouten.push_back("het lichaam is geen JSON-object");
        return;
    }
    if (j.dump() != lichaam) fouten.push_back("het lichaam is niet compact");
    const bool json = j.contains("response_format");
    std::vector<std::string> volgorde{"model", "messages", "stream", "max_tokens", "temperature"};
    if (json) volgorde.push_back("response_format");
    if (sleutels(j) != volgorde)
        fouten.push_back("sleutels in de verkeerde volgorde: " + samen(sleutels(j)));
    if (!j["model"].is_string()) fouten.push_back("model is geen tekst");
    if (j["stream"] != true) fouten.push_back("stream is niet true");
    if (!j["max_tokens"].is_number_integer()) fouten.push_back("max_tokens is geen geheel getal");
    if (!j["temperature"].is_number()) fouten.push_back("temperature is geen getal");
    if (json && j["response_format"] != Json{{"type", "json_object"}})
        fouten.push_back("response_format is niet {\"type\":\"json_object\"}");
    const Json& berichten = j["messages"];
    if (!berichten.is_array() || berichten.size() != 2) {
        fouten.push_back("messages heeft niet precies twee berichten");
        return;
    }
    const char* rollen[] = {"system", "user"};
    for (int i = 0; i < 2; ++i) {
        const Json& b = berichten[i];
        if (!b.is_object() || sleutels(b) != std::vector<std::string>{"role", "content"} ||
            b["role"] != rollen[i] || !b["content"].is_string())
            fouten.push_back(std::string("bericht ") + rollen[i] + " klopt niet");
    }
}

}  // namespace

std::string sleutelIn(const Verzoek& v) {
    const std::string voor = "\r\nAuthorization: Bearer ";
    auto p = v.kop.find(voor);
    if (p == std::string::npos) return {};
    p += voor.size();
    return v.kop.substr(p, v.kop.find("\r\n", p) - p);
}

std::vector<std::string> controleerOpenAiVerzoek(const Verzoek& v, std::string_view host) {
    std::vector<std::string> fouten;
    controleerKop(v, host, fouten);
    if (v.methode == "POST" && v.pad == "/v1/chat/completions")
        controleerChat(v.lichaam, fouten);
    else if (v.methode == "GET" && (v.pad == "/v1/models" || v.pad == "/props")) {
        if (!v.lichaam.empty()) fouten.push_back("GET met een lichaam");
    } else if (v.pad.starts_with("/api/"))
        fouten.push_back("een verzoek van Ollama aan een OpenAI-compatibele server");
    else
        fouten.push_back("onbekend verzoek");
    return fouten;
}

}  // namespace nepollama
