// De controle van elk verzoek dat de nagebootste server krijgt: precies de kop en het lichaam
// die Inktvonk hoort te sturen. Eigen code, los van de client, zodat een fout daar hier opvalt.
#include <string>
#include <vector>

#include "gegevens/json.h"
#include "nepollama/controlehulp.h"
#include "nepollama/nepollama.h"

namespace nepollama {

using gegevens::Json;

namespace {

// Builds the one head that counts as correct, compared byte for byte, so header order, letter case
// and spacing all matter. Content-Length is expected on a GET too: an empty body gives
// "Content-Length: 0".
std::string verwachteKop(const Verzoek& v, std::string_view host) {
    return v.methode + " " + v.pad + " HTTP/1.1\r\nHost: " + std::string(host) +
           "\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(v.lichaam.size()) + "\r\nConnection: close\r\n\r\n";
}

// {"model":naam} voor verwijderen, {"model":naam,"stream":true} voor downloaden.
void controleerModelVraag(const std::string& lichaam, bool metStroom,
                          std::vector<std::string>& fouten) {
    // With exceptions switched off, a parse error gives a discarded value, which is_object()
    // rejects, so bad JSON becomes a reported error instead of a throw.
    Json j = Json::parse(lichaam, nullptr, false);
    std::vector<std::string> volgorde{"model"};
    if (metStroom) volgorde.push_back("stream");
    // is_object() must come first, because indexing a non-object by key throws. Dumping again and
    // comparing catches stray whitespace: {"model": "x"} comes back without the space and so
    // differs.
    if (!j.is_object() || j.dump() != lichaam || sleutels(j) != volgorde ||
        !j["model"].is_string() || (metStroom && j["stream"] != true))
        fouten.push_back("het lichaam is niet " + samen(volgorde) +
                         " in compacte JSON: " + lichaam);
}

// Gathers as many errors as it can in one pass; only a body that is no object ends the check
// early, since nothing can be looked up in it.
void controleerChat(const std::string& lichaam, std::vector<std::string>& fouten) {
    Json j = Json::parse(lichaam, nullptr, false);
    if (!j.is_object()) {
        fouten.push_back("het lichaam is geen JSON-object");
        return;
    }
    if (j.dump() != lichaam) fouten.push_back("het lichaam is niet compact");
    bool json = j.contains("format");
    std::vector<std::string> volgorde{"model", "stream", "keep_alive", "messages", "options"};
    if (json) volgorde.push_back("format");
    // Compare the keys before any j["..."] below: on a non-const object that lookup inserts a
    // missing key as null, which would change the list. The inserted null then fails its own
    // check, so a missing field is reported by name as well.
    if (sleutels(j) != volgorde)
        fouten.push_back("sleutels in de verkeerde volgorde: " + samen(sleutels(j)));
    if (!j["model"].is_string()) fouten.push_back("model is geen tekst");
    // With format present stream must be false, without it true, so equal values are the error.
    // The type test goes first because get<bool>() throws on anything else.
    if (!j["stream"].is_boolean() || j["stream"].get<bool>() == json)
        fouten.push_back("stream hoort false te zijn precies als format er is");
    if (json && j["format"] != "json") fouten.push_back("format is niet \"json\"");
    if (j["keep_alive"] != "30m") fouten.push_back("keep_alive is niet \"30m\"");
    const Json& berichten = j["messages"];
    if (!berichten.is_array() || berichten.size() != 2) {
        fouten.push_back("messages heeft niet precies twee berichten");
    } else {
        const char* rollen[] = {"system", "user"};
        for (int i = 0; i < 2; ++i) {
            const Json& b = berichten[i];
            // b is const, so looking up an absent key is not allowed. The exact key comparison has
            // to stay ahead of b["role"] and b["content"].
            if (!b.is_object() || sleutels(b) != std::vector<std::string>{"role", "content"} ||
                b["role"] != rollen[i] || !b["content"].is_string())
                fouten.push_back(std::string("bericht ") + rollen[i] + " klopt niet");
        }
    }
    const Json& opties = j["options"];
    if (!opties.is_object() ||
        sleutels(opties) != std::vector<std::string>{"num_ctx", "num_predict", "temperature"}) {
        fouten.push_back("options heeft niet num_ctx, num_predict, temperature");
    } else {
        if (opties["num_ctx"] != 16384) fouten.push_back("num_ctx is niet 16384");
        if (!opties["num_predict"].is_number_integer())
            fouten.push_back("num_predict is geen geheel getal");
        if (!opties["temperature"].is_number()) fouten.push_back("temperature is geen getal");
    }
}

}  // namespace

// An empty result means the request is correct. Head and body are judged separately, so a wrong
// head does not hide errors in the body.
std::vector<std::string> controleerVerzoek(const Verzoek& v, std::string_view host) {
    std::vector<std::string> fouten;
    if (v.kop != verwachteKop(v, host)) fouten.push_back("de kop wijkt af: " + v.kop);
    if (v.methode == "POST" && v.pad == "/api/chat")
        controleerChat(v.lichaam, fouten);
    else if (v.methode == "GET" && v.pad == "/api/tags") {
        if (!v.lichaam.empty()) fouten.push_back("GET met een lichaam");
    } else if (v.methode == "POST" && v.pad == "/api/pull")
        controleerModelVraag(v.lichaam, true, fouten);
    else if (v.methode == "DELETE" && v.pad == "/api/delete")
        controleerModelVraag(v.lichaam, false, fouten);
    else
        fouten.push_back("onbekend verzoek");
    return fouten;
}

}  // namespace nepollama
