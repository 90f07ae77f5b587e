// De nagebootste server in de stand OpenAI: de sleutel, /v1/models, /props en
// /v1/chat/completions als server-sent events, met de scenario's van de stand Ollama.
#include <sys/socket.h>

#include <cerrno>

#include "nepollama/lijnen.h"
#include "nepollama/nepollama.h"
#include "nepollama/openailijnen.h"

namespace nepollama {

using gegevens::Json;

namespace {

bool stuurAlles(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::optional<std::int64_t> getalOfNiets(const Json& j, const char* sleutel,
                                         std::optional<std::int64_t> standaard) {
    auto w = j.find(sleutel);
    if (w == j.end()) return standaard;
    if (w->is_number_integer()) return w->get<std::int64_t>();
    return std::nullopt;
}

}  // namespace

Json naarJson(Modus modus, const OpenAiOpties& o) {
    Json j{{"modus", modus == Modus::OpenAI ? "openai" : "ollama"}, {"sleutel", o.sleutel}};
    j["propsContext"] = o.propsContext ? Json(*o.propsContext) : Json(nullptr);
    j["modelContext"] = o.modelContext ? Json(*o.modelContext) : Json(nullptr);
    return j;
}

std::pair<Modus, OpenAiOpties> modusUitJson(const Json& j) {
    OpenAiOpties o;
    if (!j.is_object()) return {Modus::Ollama, o};
    Modus modus = j.value("modus", "") == "openai" ? Modus::OpenAI : Modus::Ollama;
    o.propsContext = getalOfNiets(j, "propsContext", o.propsContext);
    o.modelContext = getalOfNiets(j, "modelContext", o.modelContext);
    if (auto s = j.find("sleutel"); s != j.end() && s->is_string())
        o.sleutel = s->get<std::string>();
    return {modus, o};
}

void NepOllama::beantwoordOpenAi(int fd, const Verzoek& verzoek, const Json& vraag,
                                 const Gedrag& g) {
    OpenAiOpties o;
    std::vector<std::string> modellen;
    {
        std::lock_guard<std::mutex> slot(mutex_);
        o = opties_.openai;
        modellen = opties_.modellen;
    }
    if (!o.sleutel.empty() && sleutelIn(verzoek) != o.sleutel) {
        stuurAlles(fd, openAiFoutAntwoord(401, "Invalid API Key"));
        return;
    }
    if (!verzoek.afwijkingen.empty()) {
        stuurAlles(fd, openAiFoutAntwoord(400, "nepollama: " + verzoek.afwijkingen.front()));
        return;
    }
    if (g.status != 200) {
        stuurAlles(fd, openAiFoutAntwoord(g.status, g.fout));
        return;
    }
    if (verzoek.methode == "GET" && verzoek.pad == "/v1/models") {
        stuurAlles(fd, jsonAntwoord(200, openAiModellenLichaam(modellen, o.modelContext)));
        return;
    }
    if (verzoek.methode == "GET" && verzoek.pad == "/props" && o.propsContext) {
        stuurAlles(fd, jsonAntwoord(200, propsLichaam(*o.propsContext)));
        return;
    }
    if (verzoek.methode == "POST" && verzoek.pad == "/v1/chat/completions") {
        std::string model = vraag.value("model", "");
        if (!modelBekend(model)) {
            stuurAlles(fd, openAiFoutAntwoord(404, "The model `" + model + "` does not exist."));
            return;
        }
        stuurOpenAiChat(fd, vraag, g);
        return;
    }
    stuurAlles(fd, openAiFoutAntwoord(404, "File Not Found"));
}

void NepOllama::stuurOpenAiChat(int fd, const Json& vraag, const Gedrag& g) {
    const std::string model = vraag.value("model", "");
    Stroomvorm vorm;
    vorm.kop = sseKop;
    vorm.begin = sseRolStuk(model);
    vorm.stuk = [&](std::string_view stuk) { return sseStuk(model, stuk); };
    vorm.fout = sseFout(g.fout);
    vorm.slot = {sseSlot(model, g.doneReason), sseKlaar()};
    stuurStroom(fd, g, g.stukken.empty() ? inWoorden(g.tekst) : g.stukken, vorm);
}

}  // namespace nepollama
