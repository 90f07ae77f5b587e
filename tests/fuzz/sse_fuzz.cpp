// Fuzzdoel: een gestroomd antwoord in het protocol van OpenAI (server-sent events) door dezelfde
// lezer als een echt antwoord. Het eerste byte bepaalt in hoe kleine stukjes de bytes
// binnenkomen; de uitkomst mag daar niet van afhangen. Niets mag crashen of onbegrensd groeien,
// de tekst is geldige UTF-8 en begrensd door wat er binnenkwam. Dezelfde bytes als één
// gebeurtenis moeten met de snelle lezer hetzelfde geven als met een hele JSON-boom.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gegevens/json.h"
#include "ollama/openai.h"
#include "tekst/utf8.h"

namespace {

using gegevens::Json;

std::optional<std::string> tekstIn(const Json& o, const char* sleutel) {
    auto w = o.find(sleutel);
    if (w == o.end() || !w->is_string()) return std::nullopt;
    return w->get<std::string>();
}

std::string meldingsZin(const std::optional<std::string>& melding) {
    if (!melding || melding->empty()) return std::string(ollama::FOUT_MODELSERVER_ZONDER_UITLEG);
    return ollama::metWaarde(ollama::MELDING_VAN_MODELSERVER, *melding);
}

// Hoe een gebeurtenis gelezen wordt als hele JSON-boom.
ollama::StroomRegel alsBoom(std::string_view data) {
    ollama::StroomRegel uit;
    std::string_view kern = data;
    while (!kern.empty() && (kern.front() == ' ' || kern.front() == '\t')) kern.remove_prefix(1);
    while (!kern.empty() && (kern.back() == ' ' || kern.back() == '\t' || kern.back() == '\n'))
        kern.remove_suffix(1);
    if (kern == "[DONE]") {
        uit.klaar = true;
        return uit;
    }
    std::string geldig = tekst::maakGeldigUtf8(kern);
    Json j = Json::parse(geldig, nullptr, false);
    if (!j.is_object()) return uit;
    if (auto f = j.find("error"); f != j.end() && (f->is_string() || f->is_object())) {
        uit.fout = meldingsZin(f->is_string() ? f->get<std::string>() : tekstIn(*f, "message"));
        return uit;
    }
    if (tekstIn(j, "object") == "error") {
        uit.fout = meldingsZin(tekstIn(j, "message"));
        return uit;
    }
    auto keuzes = j.find("choices");
    if (keuzes == j.end() || !keuzes->is_array() || keuzes->empty() || !(*keuzes)[0].is_object())
        return uit;
    const Json& eerste = (*keuzes)[0];
    if (auto d = eerste.find("delta"); d != eerste.end() && d->is_object())
        uit.inhoud = tekstIn(*d, "content");
    auto reden = tekstIn(eerste, "finish_reason");
    uit.klaar = reden.has_value();
    uit.afgekapt = reden == "length";
    return uit;
}

struct Gelezen {
    std::string tekst;
    bool klaar = false, afgekapt = false;
    std::optional<std::string> fout;
    bool operator==(const Gelezen&) const = default;
};

Gelezen leesStroom(const std::string& lichaam, std::size_t stuk) {
    auto a = ollama::leesKop(std::make_unique<ollama::GeheugenBron>(
        "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n" + lichaam, stuk));
    if (!a) std::abort();
    ollama::ChatGedeeld g;
    auto fout = ollama::leesStroom(g, *a, ollama::openAiProtocol());
    return {g.toestand.tekst, g.toestand.klaar, g.toestand.afgekapt, fout};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t stuk = data[0] == 0 ? 1 : data[0];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    ollama::StroomRegel snel = ollama::leesOpenAiGebeurtenis(bytes), boom = alsBoom(bytes);
    if (snel.fout != boom.fout || snel.inhoud != boom.inhoud || snel.klaar != boom.klaar ||
        snel.afgekapt != boom.afgekapt)
        std::abort();

    const Gelezen heel = leesStroom(bytes, SIZE_MAX), klein = leesStroom(bytes, stuk);
    if (!(heel == klein)) std::abort();
    // Een ongeldig byte wordt U+FFFD: drie bytes.
    if (!tekst::isGeldigUtf8(heel.tekst) || heel.tekst.size() > 3 * bytes.size()) std::abort();
    if (heel.afgekapt && !heel.klaar) std::abort();
    if (heel.fout && !tekst::isGeldigUtf8(ollama::openAiGebruikersFout(*heel.fout, true)))
        std::abort();
    return 0;
}
