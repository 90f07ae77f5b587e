#include "nepollama/openailijnen.h"

#include "gegevens/json.h"
#include "nepollama/lijnen.h"

namespace nepollama {

using gegevens::Json;

namespace {

std::string compact(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string gebeurtenis(const Json& j) {
    return "data: " + compact(j) + "\n\n";
}

Json stuk(std::string_view model, Json delta, Json reden) {
    return Json{{"id", "chatcmpl-nepollama"},
                {"object", "chat.completion.chunk"},
                {"created", 1744450267},
                {"model", model},
                {"system_fingerprint", "b5000-nepollama"},
                {"choices", Json::array({Json{{"index", 0},
                                              {"delta", std::move(delta)},
                                              {"logprobs", nullptr},
                                              {"finish_reason", std::move(reden)}}})}};
}

const char* foutSoort(int status) {
    switch (status) {
        case 400:
            return "invalid_request_error";
        case 401:
            return "authentication_error";
        case 404:
            return "not_found_error";
        default:
            return status >= 500 ? "server_error" : "invalid_request_error";
    }
}

}  // namespace

std::string sseKop(bool chunks) {
    std::string kop = stroomKop(chunks);
    const std::string_view ollamaSoort = "application/x-ndjson";
    kop.replace(kop.find(ollamaSoort), ollamaSoort.size(), "text/event-stream");
    return kop.insert(kop.find("\r\n") + 2, "Cache-Control: no-cache\r\n");
}

std::string sseStuk(std::string_view model, std::string_view inhoud) {
    return gebeurtenis(stuk(model, Json{{"content", inhoud}}, nullptr));
}

std::string sseRolStuk(std::string_view model) {
    return gebeurtenis(stuk(model, Json{{"role", "assistant"}, {"content", nullptr}}, nullptr));
}

std::string sseSlot(std::string_view model, std::string_view reden) {
    return gebeurtenis(stuk(model, Json::object(), reden));
}

std::string sseKlaar() {
    return "data: [DONE]\n\n";
}

std::string sseFout(std::string_view fout) {
    return gebeurtenis(
        Json{{"error", Json{{"code", 500}, {"message", fout}, {"type", "server_error"}}}});
}

std::string openAiFoutAntwoord(int status, std::string_view fout) {
    return jsonAntwoord(
        status,
        compact(Json{
            {"error", Json{{"code", status}, {"message", fout}, {"type", foutSoort(status)}}}}));
}

std::string openAiModellenLichaam(const std::vector<std::string>& modellen,
                                  std::optional<std::int64_t> modelContext) {
    Json lijst = Json::array();
    for (const std::string& naam : modellen) {
        Json m{
            {"id", naam}, {"object", "model"}, {"created", 1744450267}, {"owned_by", "nepollama"}};
        if (modelContext) m["max_model_len"] = *modelContext;
        lijst.push_back(std::move(m));
    }
    return compact(Json{{"object", "list"}, {"data", std::move(lijst)}});
}

std::string propsLichaam(std::int64_t context) {
    return compact(
        Json{{"default_generation_settings",
              Json{{"id", 0}, {"n_ctx", context}, {"params", Json{{"temperature", 0.8}}}}},
             {"total_slots", 1},
             {"model_path", "/modellen/nepmodel.gguf"},
             {"build_info", "b5000-nepollama"}});
}

std::string openAiStroomBytes(std::string_view model, const std::vector<std::string>& stukken,
                              std::string_view reden) {
    std::string uit = sseKop(true);
    uit += alsChunk(sseRolStuk(model));
    for (const std::string& s : stukken) uit += alsChunk(sseStuk(model, s));
    uit += alsChunk(sseSlot(model, reden));
    uit += alsChunk(sseKlaar());
    uit += "0\r\n\r\n";
    return uit;
}

}  // namespace nepollama
