#pragma once
// Wat per soort modelserver verschilt: hoe een chatvraag eruitziet, hoe de regels van het
// gestroomde antwoord gelezen worden, wat een foutstatus betekent, welke zinnen de schrijver
// hoort en hoe de lijst van modellen binnenkomt. Het vervoer (http.h) en het gedeelde record
// (achtergrond.h) weten daar niets van. Twee uitvoeringen: Ollama (/api/chat met JSON-regels) en
// het protocol van OpenAI (/v1/chat/completions met server-sent events, openai.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ollama/serversoort.h"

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
    std::optional<std::string> fout;  // "Melding van Ollama: ..." of van de modelserver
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

// Leest de regels van één gestroomd antwoord, in volgorde; houdt bij wat tussen regels bewaard
// moet blijven (bij server-sent events: een gebeurtenis over meer regels, en of het einde kwam).
class StroomLezer {
  public:
    virtual ~StroomLezer() = default;
    // Eén regel tot en met zijn regelopvoer (de laatste van de stroom misschien zonder). Een lege
    // regel of een regel die niets zegt, geeft een lege StroomRegel.
    virtual StroomRegel regel(std::string_view regel) = 0;
    // Nadat de stroom gewoon ophield: wat er dan nog te zeggen is.
    virtual StroomRegel einde() { return {}; }
    // Langer mag een regel niet worden; dan stopt het lezen met deze fout.
    virtual std::size_t maxRegel() const = 0;
    virtual std::string_view teLang() const = 0;
};

class Protocol {
  public:
    virtual ~Protocol() = default;
    virtual std::string_view chatPad() const = 0;
    virtual std::string chatLichaam(const ChatVraag& vraag) const = 0;
    // Hoe lang de client op het volgende stuk van het antwoord wacht, in seconden.
    virtual int chatLeestijd(const ChatVraag& vraag) const = 0;
    virtual std::unique_ptr<StroomLezer> stroomLezer() const = 0;
    virtual StatusFout statusFout(std::uint32_t status, std::string_view lichaam) const = 0;
    // De zin voor de schrijver bij een ruwe fout van het vervoer of van de stroom.
    virtual std::string gebruikersFout(std::string_view ruw, bool gestart) const = 0;
    // De zin als er onverwacht iets misging bij het verwerken.
    virtual std::string_view interneFout() const = 0;
    virtual std::string_view lijstPad() const = 0;
    // Geen waarde als het lichaam niet te lezen is (anders dan een lege lijst).
    virtual std::optional<std::vector<ModelInfo>> leesModellen(std::string_view lichaam) const = 0;
};

// Ollama: /api/chat met JSON-regels, /api/tags.
const Protocol& ollamaProtocol();
// Het protocol van OpenAI: /v1/chat/completions met server-sent events, /v1/models.
const Protocol& openAiProtocol();
const Protocol& protocolVoor(ServerSoort soort);

}  // namespace ollama
