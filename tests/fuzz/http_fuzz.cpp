// Fuzzdoel: de HTTP-antwoordlezer alleen: statusregel, koppen en het lichaam, gewoon of in
// chunks. Het eerste byte bepaalt in hoe kleine stukjes de bytes binnenkomen; de uitkomst mag daar
// niet van afhangen, want het netwerk kiest de stukjes. Het lichaam is nooit groter dan wat er
// binnenkwam, en leesAlles geeft geldige UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ollama/http.h"
#include "tekst/utf8.h"

namespace {

struct Gelezen {
    std::uint32_t status = 0;
    bool chunked = false;
    bool kopGelezen = false;
    std::string lichaam;
    std::optional<std::string> fout;
};

Gelezen lees(const std::string& bytes, std::size_t stuk) {
    Gelezen uit;
    auto antwoord = ollama::leesKop(std::make_unique<ollama::GeheugenBron>(bytes, stuk));
    if (!antwoord) {
        uit.fout = antwoord.error();
        return uit;
    }
    uit.kopGelezen = true;
    uit.status = antwoord->status;
    uit.chunked = antwoord->chunked;
    auto r = ollama::leesBlokken(*antwoord, [&](std::string_view blok) {
        if (blok.empty() || blok.size() > ollama::MAX_LICHAAM) std::abort();
        uit.lichaam.append(blok);
        return true;
    });
    if (!r) uit.fout = r.error();
    return uit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t stuk = data[0] == 0 ? 1 : data[0];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Gelezen heel = lees(bytes, SIZE_MAX), klein = lees(bytes, stuk);
    if (heel.kopGelezen != klein.kopGelezen || heel.status != klein.status ||
        heel.chunked != klein.chunked || heel.lichaam != klein.lichaam || heel.fout != klein.fout)
        std::abort();
    if (heel.lichaam.size() > bytes.size()) std::abort();

    auto antwoord = ollama::leesKop(std::make_unique<ollama::GeheugenBron>(bytes, stuk));
    if (antwoord) {
        auto alles = ollama::leesAlles(*antwoord);
        if (alles && (!tekst::isGeldigUtf8(*alles) || heel.fout)) std::abort();
    }
    return 0;
}
