#pragma once
// Wat per soort modelserver verschilt: hoe een chatvraag eruitziet, hoe een regel van het
// gestroomde antwoord gelezen wordt, wat een foutstatus betekent en hoe de lijst van modellen
// binnenkomt. Het vervoer (http.h) en het gedeelde record (achtergrond.h) weten daar niets van;
// een tweede soort server (bijvoorbeeld een die /v1/chat/completions met server-sent events
// spreekt) is een tweede uitvoering van Protocol.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ollama {

struct ChatVraag {
    std::string model;
    std::string_view systeem, gebruiker;
    std::int64_t numPredict = 0;
    double temperatuur = 0;
    bool json = false;
};

// Wat één regel van de stroom zegt.
struct StroomRegel {
    std::optional<std::string> fout;  // "Melding van Ollama: ..."
    std::optional<std::string> inhoud;
    bool klaar = false;
    bool afgekapt = false;
};

// De zin voor de schrijver bij een antwoord met een andere status dan 200.
struct StatusFout {
    std::string zin;
    bool modelOntbreekt = false;  // de server kent het gevraagde model niet
};

// Eén geïnstalleerd model, zoals de server het noemt.
struct ModelInfo {
    std::string naam;
    std::uint64_t grootte = 0;  // bytes op de schijf; 0 als de server het niet zegt
    std::string parameters;     // bijvoorbeeld "4.3B"; leeg als de server het niet zegt
    bool operator==(const ModelInfo&) const = default;
};

class Protocol {
  public:
    virtual ~Protocol() = default;
    virtual std::string_view chatPad() const = 0;
    virtual std::string chatLichaam(const ChatVraag& vraag) const = 0;
    // Een lege regel of een regel die niets zegt, geeft een lege StroomRegel.
    virtual StroomRegel leesStroomRegel(std::string_view regel) const = 0;
    virtual StatusFout statusFout(std::uint32_t status, std::string_view lichaam) const = 0;
    virtual std::string_view lijstPad() const = 0;
    // Geen waarde als het lichaam niet te lezen is (anders dan een lege lijst).
    virtual std::optional<std::vector<ModelInfo>> leesModellen(std::string_view lichaam) const = 0;
};

// Ollama: /api/chat met JSON-regels, /api/tags.
const Protocol& ollamaProtocol();

}  // namespace ollama
