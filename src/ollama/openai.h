#pragma once
// Het protocol van OpenAI, zoals de server van llama.cpp, LM Studio, vLLM en andere het spreken:
// POST /v1/chat/completions met "stream": true, het antwoord als server-sent events
// ("data: {...}", tot "data: [DONE]"), de modellen met GET /v1/models en, bij de server van
// llama.cpp, de context met GET /props. De zuivere delen staan hier; het protocol zelf is
// openAiProtocol() (protocol.h). De zinnen zijn die van Ollama, met "de modelserver" waar
// "Ollama" niet klopt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ollama/chat.h"
#include "ollama/protocol.h"

namespace ollama {

inline constexpr std::string_view OPENAI_CHAT_PAD = "/v1/chat/completions";
inline constexpr std::string_view OPENAI_LIJST_PAD = "/v1/models";
inline constexpr std::string_view OPENAI_PROPS_PAD = "/props";
// Een regel van de stroom is hoogstens zo lang (een stukje antwoord is er maar een paar honderd).
inline constexpr std::size_t MAX_SSE_REGEL = std::size_t{1} << 20;

inline constexpr std::string_view MELDING_VAN_MODELSERVER = "Melding van de modelserver: {}";
inline constexpr std::string_view FOUT_MODELSERVER_ZONDER_UITLEG =
    "De modelserver meldde een fout, zonder uitleg.";
inline constexpr std::string_view FOUT_MODEL_NIET_OP_SERVER =
    "Het gekozen model staat niet op de modelserver. Kies een ander model via Opties, "
    "Instellingen.";
inline constexpr std::string_view FOUT_SLEUTEL_GEWEIGERD =
    "De modelserver weigert de vraag: de sleutel ontbreekt of is niet goed. Vul de sleutel van de "
    "server in via Opties, Modelserver.";
inline constexpr std::string_view FOUT_GEEN_VERBINDING_MODELSERVER =
    "Er kon geen verbinding worden gemaakt met de modelserver. Controleer of de modelserver "
    "draait.";
inline constexpr std::string_view FOUT_ONDERBROKEN_MODELSERVER =
    "De verbinding met de modelserver is onderbroken. Probeer het nog eens.\r\n\r\n({})";
inline constexpr std::string_view FOUT_TE_LANG_GEEN_ANTWOORD_MODELSERVER =
    "De modelserver gaf te lang geen antwoord. Probeer het nog eens, of kies een kleiner model via "
    "Opties, Instellingen.";
inline constexpr std::string_view FOUT_INTERN_MODELSERVER =
    "Er ging iets mis bij het verwerken van het antwoord van de modelserver.";
// De zinnen van het vervoer (http.h), voor deze server.
inline constexpr std::string_view FOUT_REGEL_TE_LANG_MODELSERVER =
    "Het antwoord van de modelserver is niet te lezen: een regel is te lang.";
inline constexpr std::string_view FOUT_REGEL_GEEN_UTF8_MODELSERVER =
    "Het antwoord van de modelserver is niet te lezen: een regel is geen geldige UTF-8.";
inline constexpr std::string_view FOUT_BLOK_TE_GROOT_MODELSERVER =
    "Het antwoord van de modelserver is niet te lezen: een blok is te groot.";
inline constexpr std::string_view FOUT_LICHAAM_TE_GROOT_MODELSERVER =
    "Het antwoord van de modelserver is te groot.";
inline constexpr std::string_view FOUT_AFGEBROKEN_MODELSERVER =
    "De verbinding met de modelserver werd verbroken voordat het antwoord klaar was.";

// Wat de server moet kunnen; ook het instellingenvenster zegt dit.
inline constexpr std::string_view EIS_CONTEXT =
    "Start de modelserver met een context van minstens 16384 tokens per verzoek: de server van "
    "llama.cpp met --ctx-size 16384 (met --parallel voor meer verzoeken tegelijk: 16384 keer dat "
    "aantal), vLLM met --max-model-len 16384.";
static_assert(CONTEXT_GROOTTE == 16384, "EIS_CONTEXT noemt de context van elk verzoek");
// {} is de context die de server meldt; daarna volgt EIS_CONTEXT.
inline constexpr std::string_view FOUT_CONTEXT_TE_KLEIN =
    "De modelserver werkt met een context van {} tokens. Dat is te klein voor Inktvonk.";
// {} is het adres.
inline constexpr std::string_view FOUT_GEEN_OPENAI_SERVER =
    "De server op {} antwoordt wel, maar niet als een OpenAI-compatibele modelserver: hij geeft "
    "geen lijst van modellen (/v1/models). Controleer het adres en de poort, of kies de soort "
    "Ollama.";

// Het lichaam: compacte JSON met de sleutels in vaste volgorde (model, messages, stream,
// max_tokens, temperature, en response_format bij een vraag om JSON).
std::string openAiChatLichaam(const ChatVraag& vraag);

// Wat één gebeurtenis ("data: ...") zegt: een stukje antwoord, het einde (finish_reason, of
// [DONE]), of een fout van de server.
StroomRegel leesOpenAiGebeurtenis(std::string_view data);
// De lezer van een gestroomd antwoord: regels naar gebeurtenissen, gebeurtenissen naar wat ze
// zeggen. Eindigt de stroom zonder finish_reason en zonder [DONE], dan was het antwoord niet af.
std::unique_ptr<StroomLezer> maakOpenAiLezer();

// De melding in een foutlichaam: {"error":{"message":...}}, {"error":"..."} of, zoals vLLM,
// {"object":"error","message":...}; leeg als die er niet is.
std::string openAiMelding(std::string_view lichaam);
std::string openAiStatusFout(std::uint32_t status, std::string_view lichaam);
std::string openAiGebruikersFout(std::string_view ruw, bool gestart);

struct OpenAiModellen {
    std::vector<ModelInfo> modellen;
    // De kleinste context die een model meldt (vLLM: max_model_len); geen waarde als geen model
    // iets meldt.
    std::optional<std::int64_t> context;
};
// Geen waarde als het lichaam geen JSON is.
std::optional<OpenAiModellen> leesOpenAiModellen(std::string_view lichaam);
// De context per verzoek uit /props van llama.cpp (default_generation_settings.n_ctx).
std::optional<std::int64_t> contextUitProps(std::string_view lichaam);
// De zin als de gemelde context te klein is.
std::string contextTeKlein(std::int64_t context);

}  // namespace ollama
