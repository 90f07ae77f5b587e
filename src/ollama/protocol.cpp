// Het protocol van Ollama: /api/chat met een JSON-regel per stukje antwoord, en /api/tags.
#include "ollama/protocol.h"

#include "gegevens/json.h"
#include "ollama/chat.h"

namespace ollama {

using gegevens::Json;

namespace {

std::uint64_t grootteVan(const Json& m) {
    auto g = m.find("size");
    return g != m.end() && g->is_number_unsigned() ? g->get<std::uint64_t>() : 0;
}

std::string parametersVan(const Json& m) {
    auto d = m.find("details");
    if (d == m.end() || !d->is_object()) return {};
    auto p = d->find("parameter_size");
    return p != d->end() && p->is_string() ? p->get<std::string>() : std::string();
}

// Elke regel staat op zichzelf.
class OllamaLezer final : public StroomLezer {
  public:
    StroomRegel regel(std::string_view regel) override { return leesStroomRegel(regel); }
    std::size_t maxRegel() const override { return MAX_ANTWOORD; }
    std::string_view teLang() const override { return FOUT_LICHAAM_TE_GROOT; }
};

class OllamaProtocol final : public Protocol {
  public:
    std::string_view chatPad() const override { return "/api/chat"; }
    std::string chatLichaam(const ChatVraag& v) const override {
        return ollama::chatLichaam(v.model, v.systeem, v.gebruiker, v.numPredict, v.temperatuur,
                                   v.json);
    }
    // Een antwoord zonder stroom (JSON) komt pas als het helemaal af is.
    int chatLeestijd(const ChatVraag& v) const override {
        return v.json ? CHAT_LEESTIJD_ZONDER_STROOM_SECONDEN : CHAT_LEESTIJD_SECONDEN;
    }
    std::unique_ptr<StroomLezer> stroomLezer() const override {
        return std::make_unique<OllamaLezer>();
    }
    StatusFout statusFout(std::uint32_t status, std::string_view lichaam) const override {
        return {ollama::statusFout(status, lichaam), modelOntbreekt(status, lichaam)};
    }
    std::string gebruikersFout(std::string_view ruw, bool gestart) const override {
        return ollama::gebruikersFout(ruw, gestart);
    }
    std::string_view interneFout() const override { return FOUT_INTERN; }
    std::string_view lijstPad() const override { return "/api/tags"; }
    std::optional<std::vector<ModelInfo>> leesModellen(std::string_view lichaam) const override {
        Json j = Json::parse(lichaam.begin(), lichaam.end(), nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        std::vector<ModelInfo> uit;
        if (!j.is_object()) return uit;
        auto modellen = j.find("models");
        if (modellen == j.end() || !modellen->is_array()) return uit;
        for (const Json& m : *modellen) {
            if (!m.is_object()) continue;
            auto naam = m.find("name");
            if (naam == m.end() || !naam->is_string()) continue;
            uit.push_back({naam->get<std::string>(), grootteVan(m), parametersVan(m)});
        }
        return uit;
    }
};

}  // namespace

const Protocol& ollamaProtocol() {
    static const OllamaProtocol protocol;
    return protocol;
}

const Protocol& protocolVoor(ServerSoort soort) {
    return soort == ServerSoort::OpenAI ? openAiProtocol() : ollamaProtocol();
}

}  // namespace ollama
