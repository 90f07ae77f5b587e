// Fuzzdoel: een antwoord van de server uit het geheugen door dezelfde lezer als een echt
// antwoord: statusregel, koppen, (chunked) lichaam en stroomregels. Het eerste byte bepaalt in
// hoe kleine stukjes de bytes binnenkomen. Niets mag crashen of onbegrensd groeien, en wat in de
// toestand terechtkomt is geldige UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ollama/chat.h"
#include "tekst/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ollama;
    if (size == 0) return 0;
    std::size_t stuk = data[0] == 0 ? SIZE_MAX : data[0];
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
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
