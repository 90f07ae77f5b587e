// Het protocol van OpenAI: het lichaam van een vraag, de zinnen bij een foutstatus of een
// verbroken verbinding, de lijst van modellen en de context uit /props.
#include "ollama/openai.h"

#include <algorithm>
#include <array>
#include <utility>

#include "gegevens/json.h"
#include "ollama/tekstvorm.h"

namespace ollama {

using gegevens::Json;

namespace {

bool bevat(std::string_view tekst, std::string_view stuk) {
    return tekst.find(stuk) != std::string_view::npos;
}

// De zinnen van het vervoer en van de client, in hun vorm voor deze server.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> VOOR_DEZE_SERVER{{
    {FOUT_REGEL_TE_LANG, FOUT_REGEL_TE_LANG_MODELSERVER},
    {FOUT_REGEL_GEEN_UTF8, FOUT_REGEL_GEEN_UTF8_MODELSERVER},
    {FOUT_BLOK_TE_GROOT, FOUT_BLOK_TE_GROOT_MODELSERVER},
    {FOUT_LICHAAM_TE_GROOT, FOUT_LICHAAM_TE_GROOT_MODELSERVER},
    {FOUT_AFGEBROKEN, FOUT_AFGEBROKEN_MODELSERVER},
    {FOUT_INTERN, FOUT_INTERN_MODELSERVER},
}};

std::optional<std::string_view> voorDezeServer(std::string_view ruw) {
    for (auto [ollama, hier] : VOOR_DEZE_SERVER)
        if (ruw == ollama) return hier;
    return std::nullopt;
}

std::optional<std::int64_t> positiefGetal(const Json& j, const char* sleutel) {
    if (!j.is_object()) return std::nullopt;
    auto w = j.find(sleutel);
    if (w == j.end() || !w->is_number_integer() || w->get<std::int64_t>() <= 0) return std::nullopt;
    return w->get<std::int64_t>();
}

class OpenAiProtocol final : public Protocol {
  public:
    std::string_view chatPad() const override { return OPENAI_CHAT_PAD; }
    std::string chatLichaam(const ChatVraag& v) const override { return openAiChatLichaam(v); }
    // Ook een vraag om JSON stroomt: er komt steeds weer iets binnen.
    int chatLeestijd(const ChatVraag&) const override { return CHAT_LEESTIJD_SECONDEN; }
    std::unique_ptr<StroomLezer> stroomLezer() const override { return maakOpenAiLezer(); }
    // Het model ontbreekt wel eens, maar downloaden kan deze server niet: geen vraag daarnaar.
    StatusFout statusFout(std::uint32_t status, std::string_view lichaam) const override {
        return {openAiStatusFout(status, lichaam), false};
    }
    std::string gebruikersFout(std::string_view ruw, bool gestart) const override {
        return openAiGebruikersFout(ruw, gestart);
    }
    std::string_view interneFout() const override { return FOUT_INTERN_MODELSERVER; }
    std::string_view lijstPad() const override { return OPENAI_LIJST_PAD; }
    std::optional<std::vector<ModelInfo>> leesModellen(std::string_view lichaam) const override {
        auto m = leesOpenAiModellen(lichaam);
        if (!m) return std::nullopt;
        return std::move(m->modellen);
    }
};

}  // namespace

const Protocol& openAiProtocol() {
    static const OpenAiProtocol protocol;
    return protocol;
}

std::string openAiChatLichaam(const ChatVraag& v) {
    Json lichaam = Json::object();
    lichaam["model"] = v.model;
    lichaam["messages"] = Json::array({Json{{"role", "system"}, {"content", v.systeem}},
                                       Json{{"role", "user"}, {"content", v.gebruiker}}});
    lichaam["stream"] = true;
    lichaam["max_tokens"] = v.numPredict;
    lichaam["temperature"] = v.temperatuur;
    if (v.json) lichaam["response_format"] = Json{{"type", "json_object"}};
    return lichaam.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string openAiMelding(std::string_view lichaam) {
    Json j = Json::parse(lichaam.begin(), lichaam.end(), nullptr, false);
    if (!j.is_object()) return {};
    auto tekstIn = [](const Json& o, const char* sleutel) {
        auto w = o.find(sleutel);
        return w != o.end() && w->is_string() ? w->get<std::string>() : std::string();
    };
    if (auto f = j.find("error"); f != j.end()) {
        if (f->is_string()) return f->get<std::string>();
        if (f->is_object()) return tekstIn(*f, "message");
    }
    if (tekstIn(j, "object") == "error") return tekstIn(j, "message");
    return {};
}

std::string openAiStatusFout(std::uint32_t status, std::string_view lichaam) {
    std::string zin;
    if (status == 404)
        zin = FOUT_MODEL_NIET_OP_SERVER;
    else if (status == 401 || status == 403)
        zin = FOUT_SLEUTEL_GEWEIGERD;
    else if (status >= 500)
        zin = FOUT_MODEL_KAN_NIET_DRAAIEN;
    else
        zin = FOUT_SCHRIJVEN_MISLUKT;
    std::string melding = openAiMelding(lichaam);
    if (!melding.empty()) zin += "\r\n\r\n" + metWaarde(MELDING_VAN_MODELSERVER, melding);
    return zin;
}

// Dezelfde regels als bij Ollama. Een eigen zin (met "modelserver" erin, of een zin van het
// vervoer) blijft wat hij is; alleen een tekst van het systeem na het begin van het antwoord wordt
// "onderbroken".
std::string openAiGebruikersFout(std::string_view ruw, bool gestart) {
    if (ruw == FOUT_ADRES) return std::string(FOUT_ADRES_INSTELLING);
    if (bevat(ruw, "geen verbinding")) return std::string(FOUT_GEEN_VERBINDING_MODELSERVER);
    if (!gestart && bevat(ruw, "10054")) return std::string(FOUT_GEEN_VERBINDING_MODELSERVER);
    if (!gestart && bevat(ruw, "10060")) return std::string(FOUT_TE_LANG_GEEN_ANTWOORD_MODELSERVER);
    if (auto hier = voorDezeServer(ruw)) return std::string(*hier);
    if (!gestart || bevat(ruw, "modelserver")) return std::string(ruw);
    return metWaarde(FOUT_ONDERBROKEN_MODELSERVER, ruw);
}

std::optional<OpenAiModellen> leesOpenAiModellen(std::string_view lichaam) {
    Json j = Json::parse(lichaam.begin(), lichaam.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    OpenAiModellen uit;
    if (!j.is_object()) return uit;
    auto data = j.find("data");
    if (data == j.end() || !data->is_array()) return uit;
    for (const Json& m : *data) {
        if (!m.is_object()) continue;
        auto id = m.find("id");
        if (id == m.end() || !id->is_string()) continue;
        uit.modellen.push_back({id->get<std::string>(), 0, ""});
        if (auto c = positiefGetal(m, "max_model_len"))
            uit.context = std::min(uit.context.value_or(*c), *c);
    }
    return uit;
}

std::optional<std::int64_t> contextUitProps(std::string_view lichaam) {
    Json j = Json::parse(lichaam.begin(), lichaam.end(), nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto instellingen = j.find("default_generation_settings");
    if (instellingen == j.end()) return std::nullopt;
    return positiefGetal(*instellingen, "n_ctx");
}

std::string contextTeKlein(std::int64_t context) {
    return metWaarde(FOUT_CONTEXT_TE_KLEIN, std::to_string(context)) + " " +
           std::string(EIS_CONTEXT);
}

}  // namespace ollama
