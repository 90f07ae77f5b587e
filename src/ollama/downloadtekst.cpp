// Wat het venster bij een download laat zien en zegt.
#include "ollama/download.h"
#include "ollama/tekstvorm.h"

namespace ollama {

int downloadProcent(std::uint64_t gedaan, std::uint64_t totaal) {
    if (totaal == 0) return 0;
    if (gedaan >= totaal) return 100;
    // In 128 bits: honderd keer een totaal van 64 bits past niet altijd in 64.
    return static_cast<int>(static_cast<unsigned __int128>(gedaan) * 100 / totaal);
}

std::string resterendeTijdTekst(std::int64_t seconden) {
    if (seconden < 60) return "minder dan een minuut";
    std::int64_t minuten = (seconden + 59) / 60;
    if (minuten == 1) return "ongeveer 1 minuut";
    if (minuten < 90) return "ongeveer " + std::to_string(minuten) + " minuten";
    return "ongeveer " + std::to_string((minuten + 30) / 60) + " uur";
}

std::string downloadTekst(const DownloadToestand& t) {
    const std::string begin = "Model downloaden: ";
    if (t.afronden) return begin + "100 %, Ollama zet het model klaar.";
    if (t.totaal == 0) return begin + "Ollama zoekt het model op.";
    Eenheid e = eenheidVoor(t.totaal);
    std::string tekst = begin + std::to_string(downloadProcent(t.gedaan, t.totaal)) + " %, " +
                        getalIn(t.gedaan, e) + " van " + getalIn(t.totaal, e) + " " +
                        std::string(naamVan(e));
    if (t.resterend) tekst += ", nog " + resterendeTijdTekst(*t.resterend);
    return tekst;
}

std::optional<int> tiendeOmTeMelden(int procent, int gemeldTiende) {
    int tiende = std::min(procent / 10, 9);
    if (tiende <= gemeldTiende || tiende < 1) return std::nullopt;
    return tiende;
}

}  // namespace ollama
