#pragma once
// De bytes die de nagebootste server in de stand OpenAI verstuurt, zoals de server van llama.cpp
// en vLLM: server-sent events met chat.completion.chunk-objecten, het slot met finish_reason en
// "data: [DONE]", foutlichamen met een error-object, de modellenlijst en /props.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nepollama {

std::string sseKop(bool chunks);
// Eén gebeurtenis met een stukje antwoord, met de lege regel erachter.
std::string sseStuk(std::string_view model, std::string_view inhoud);
// De eerste gebeurtenis: alleen de rol, nog geen tekst.
std::string sseRolStuk(std::string_view model);
// De laatste gebeurtenis met finish_reason ("stop" of "length"), zonder inhoud.
std::string sseSlot(std::string_view model, std::string_view reden);
std::string sseKlaar();
// Een fout midden in de stroom, zoals llama.cpp hem stuurt.
std::string sseFout(std::string_view fout);
std::string openAiFoutAntwoord(int status, std::string_view fout);
// /v1/models; met modelContext ook max_model_len bij elk model, zoals vLLM.
std::string openAiModellenLichaam(const std::vector<std::string>& modellen,
                                  std::optional<std::int64_t> modelContext);
// /props van llama.cpp met de context per verzoek.
std::string propsLichaam(std::int64_t context);
// Een volledig chunked antwoord als server-sent events, om vooraf klaar te zetten (benchmark).
std::string openAiStroomBytes(std::string_view model, const std::vector<std::string>& stukken,
                              std::string_view reden);

}  // namespace nepollama
