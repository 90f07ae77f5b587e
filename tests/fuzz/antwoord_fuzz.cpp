// Fuzzdoel: een antwoord van de server uit het geheugen door dezelfde lezer als een echt
// antwoord: statusregel, koppen, (chunked) lichaam en stroomregels. Het eerste byte bepaalt in
// hoe kleine stukjes de bytes binnenkomen. Niets mag crashen of onbegrensd groeien, en wat in de
// toestand terechtkomt is geldige UTF-8. Dezelfde bytes als één stroomregel moeten met de snelle
// regellezer hetzelfde geven als met een hele JSON-boom.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gegevens/json.h"
#include "ollama/chat.h"
#include "tekst/utf8.h"

namespace {

// Hoe een stroomregel gelezen wordt als hele JSON-boom: de snelle lezer moet hetzelfde zeggen.
ollama::StroomRegel alsBoom(std::string_view regel) {
    using gegevens::Json;
    ollama::StroomRegel uit;
    std::string geldig = tekst::maakGeldigUtf8(regel);
    std::string_view kern = tekst::bijgesneden(geldig);
    Json j = Json::parse(kern.begin(), kern.end(), nullptr, false);
    if (!j.is_object()) return uit;
    if (auto f = j.find("error"); f != j.end() && f->is_string()) {
        uit.fout = ollama::metWaarde(ollama::MELDING_VAN_OLLAMA, f->get<std::string>());
        return uit;
    }
    if (auto m = j.find("message"); m != j.end() && m->is_object())
        if (auto c = m->find("content"); c != m->end() && c->is_string())
            uit.inhoud = c->get<std::string>();
    if (auto d = j.find("done"); d != j.end() && d->is_boolean() && d->get<bool>()) {
        uit.klaar = true;
        auto r = j.find("done_reason");
        uit.afgekapt = r != j.end() && r->is_string() && r->get<std::string>() == "length";
    }
    return uit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ollama;
    if (size == 0) return 0;
    std::size_t stuk = data[0] == 0 ? SIZE_MAX : data[0];
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    ollama::StroomRegel snel = ollama::leesStroomRegel(bytes), boom = alsBoom(bytes);
    if (snel.fout != boom.fout || snel.inhoud != boom.inhoud || snel.klaar != boom.klaar ||
        snel.afgekapt != boom.afgekapt)
        std::abort();
    auto antwoord = leesKop(std::make_unique<GeheugenBron>(bytes, stuk));
    if (!antwoord) return 0;
    ChatGedeeld gedeeld;
    std::optional<std::string> fout;
    if (antwoord->status == 200) {
        fout = leesStroom(gedeeld, *antwoord);
    } else {
        auto lichaam = leesAlles(*antwoord);
        if (lichaam && !tekst::isGeldigUtf8(*lichaam)) std::abort();
        fout = statusFout(antwoord->status, lichaam.value_or(""));
    }
    const ChatToestand& t = gedeeld.toestand;
    if (!tekst::isGeldigUtf8(t.tekst) || t.tekst.size() > MAX_ANTWOORD) std::abort();
    if (t.afgekapt && !t.klaar) std::abort();
    if (fout && !tekst::isGeldigUtf8(gebruikersFout(*fout, true))) std::abort();
    return 0;
}
