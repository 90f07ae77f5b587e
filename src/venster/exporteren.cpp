#include "venster/exporteren.h"

#include "gegevens/mappen.h"
#include "tekst/tekstbestand.h"
#include "venster/meldingen.h"

namespace venster {

using namespace gegevens;

void exporteerVerhaal(Venster& v, gegevens::ExportSoort soort) {
    if (leesHoofdstukken(v.verhaal).empty()) {
        toonMelding(v, "Nog niets om te bewaren",
                    "Er is nog geen goedgekeurd hoofdstuk. Keur eerst een hoofdstuk goed met F7.");
        return;
    }
    const std::string extensie(gegevens::exportExtensie(soort));
    BestandsKeuze keuze;
    keuze.opslaan = true;
    keuze.titel = "Verhaal exporteren";
    keuze.filter = soort == gegevens::ExportSoort::Word ? "Word-document (*.docx)|*.docx"
                                                        : "Tekstbestand (*.txt)|*.txt";
    keuze.startMap = verhalenMap();
    keuze.voorgesteldeNaam = tekst::veiligeBestandsnaam(weergaveTitel(v.verhaal)) + "." + extensie;
    keuze.standaardExtensie = extensie;
    auto pad = kiesBestand(v, keuze);
    if (!pad) return;
    // Een heel boek als Word-document inpakken kost onder Wine zo een tiende seconde: dat gebeurt
    // in de bestandsrij, met het verhaal zoals het nu is. De melding komt als het klaar is.
    v.bestanden.voegToe(
        [&v, verhaal = v.verhaal, soort, pad = *pad]() -> std::function<void()> {
            auto geschreven = gegevens::schrijfExport(verhaal, soort, pad);
            return [&v, pad, geschreven] {
                if (geschreven)
                    toonMelding(v, "Geëxporteerd", "Je verhaal is bewaard als " + pad + ".");
                else
                    toonFout(v, "Het exporteren is niet gelukt. " + geschreven.error());
            };
        },
        v.scherm.wekker(TIMER_BESTANDEN));
}

}  // namespace venster
