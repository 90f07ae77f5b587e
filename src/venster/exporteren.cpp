/*
 * Exports the story in the chosen format: it checks that there is something to export, asks for a
 * path, writes the file and reports success or the error.
 */
#include "venster/exporteren.h"

#include "gegevens/mappen.h"
#include "tekst/tekstbestand.h"
#include "venster/meldingen.h"

namespace venster {

using namespace gegevens;

void exporteerVerhaal(Venster& v, gegevens::ExportSoort soort) {
    // This check precedes the dialog, so nobody picks a file name for an export without chapters.
    if (leesHoofdstukken(v.verhaal).empty()) {
        toonMelding(v, "Nog niets om te bewaren",
                    "Er is nog geen goedgekeurd hoofdstuk. Keur eerst een hoofdstuk goed met F7.");
        return;
    }
    // One value feeds both the suggested name and the default extension, which keeps them equal.
    // It holds no dot; the suggested name adds its own.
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
    auto geschreven = gegevens::schrijfExport(v.verhaal, soort, *pad);
    if (geschreven)
        toonMelding(v, "Geëxporteerd", "Je verhaal is bewaard als " + *pad + ".");
    else
        toonFout(v, "Het exporteren is niet gelukt. " + geschreven.error());
}

}  // namespace venster
