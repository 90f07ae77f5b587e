#include "ollama/sleutel.h"

#include "gegevens/mappen.h"
#include "ollama/tekstvorm.h"
#include "systeem/geheim.h"
#include "tekst/base64.h"
#include "tekst/utf8.h"

namespace ollama {

bool isBruikbareSleutel(std::string_view sleutel) {
    if (sleutel.empty() || sleutel.size() > MAX_SLEUTEL) return false;
    for (char c : sleutel)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

Uitkomst<std::string> beschermSleutel(std::string_view sleutel) {
    sleutel = tekst::bijgesneden(sleutel);
    if (sleutel.empty()) return std::string();
    if (!isBruikbareSleutel(sleutel)) return fout(std::string(FOUT_SLEUTEL_VORM));
    auto blok = systeem::beschermGeheim(sleutel, gegevens::dataMap());
    if (!blok) return fout(metWaarde(FOUT_SLEUTEL_BEWAREN, blok.error()));
    return tekst::naarBase64(*blok);
}

// Ook een bewaarde vorm die iemand anders maakte, moet een bruikbare sleutel opleveren: anders
// zou hij de kop van het verzoek kunnen veranderen.
Uitkomst<std::string> leesSleutel(std::string_view bewaard) {
    bewaard = tekst::bijgesneden(bewaard);
    if (bewaard.empty()) return std::string();
    auto blok = tekst::vanBase64(bewaard);
    if (!blok) return fout(std::string(FOUT_SLEUTEL_ONLEESBAAR));
    auto sleutel = systeem::ontsleutelGeheim(*blok, gegevens::dataMap());
    if (!sleutel || !isBruikbareSleutel(*sleutel))
        return fout(std::string(FOUT_SLEUTEL_ONLEESBAAR));
    return sleutel;
}

}  // namespace ollama
