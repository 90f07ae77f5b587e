// De zelftest "--proef-open": een verhaal lezen, opnieuw bewaren en vertellen wat erin staat.
#include "gegevens/verhaalbestand.h"
#include "main/opdrachtregel.h"
#include "tekst/woorden.h"

namespace hoofd {

// Returns 1 when the story can't be read, with the error in the report, and 0 otherwise. Both the
// report and the saved copy take their place from basisnaam.
int proefOpen(const std::string& verhaalPad, const std::string& basisnaam) {
    using namespace gegevens;
    const std::string rapport = basisnaam + ".txt";
    auto gelezen = leesVerhaal(verhaalPad);
    if (!gelezen) {
        schrijfRapport(rapport, "FOUT: " + gelezen.error());
        return 1;
    }
    // A reference into gelezen, so no copy of the story is made and gelezen has to outlive it.
    Verhaal& verhaal = *gelezen;
    std::size_t woorden = 0;
    auto hoofdstukken = leesHoofdstukken(verhaal);
    for (const Hoofdstuk& h : hoofdstukken) woorden += tekst::telWoorden(h.tekst);

    std::string tekst = "Titel: " + weergaveTitel(verhaal) + "\r\n" +
                        "Soort: " + tekstVan(verhaal, sleutel::Soort) + "\r\n" +
                        "Personages: " + std::to_string(leesPersonages(verhaal).size()) + "\r\n" +
                        "Hoofdstukken: " + std::to_string(hoofdstukken.size()) + "\r\n" +
                        "Woorden: " + std::to_string(woorden) + "\r\n" +
                        "Velden: " + std::to_string(verhaal.size()) + "\r\n";
    (void)bewaarVerhaal(verhaal, basisnaam);
    // The counts were taken from the story as it was read, not from the copy saved just before
    // this.
    schrijfRapport(rapport, tekst);
    return 0;
}

}  // namespace hoofd
