/*
 * Turns a path or a file dialog into the text of the user's file. An empty result means either
 * that the user cancelled, which passes in silence, or that reading failed, after a message.
 */
#include "venster/bestanden.h"

#include "gegevens/mappen.h"
#include "tekst/tekstbestand.h"
#include "venster/meldingen.h"

namespace venster {

std::optional<std::string> leesBestand(Venster& v, const std::string& pad) {
    // The kind is tested before reading, so an unsupported file gets advice on which formats work
    // instead of a bare read error.
    if (tekst::bestandsSoort(pad) == tekst::BestandsSoort::Onbekend) {
        toonMelding(v, ONLEESBAAR_TITEL, ONLEESBAAR_TEKST);
        return std::nullopt;
    }
    auto gelezen = tekst::leesDocument(pad);
    if (!gelezen) {
        toonFout(v, std::string(LEESFOUT) + gelezen.error());
        return std::nullopt;
    }
    return std::move(*gelezen);
}

BestandsKeuze eigenTekstKeuze(std::string titel) {
    BestandsKeuze keuze;
    keuze.titel = std::move(titel);
    keuze.filter = WORD_OF_TEKST_FILTER;
    keuze.startMap = gegevens::documentenMap();
    return keuze;
}

std::optional<std::string> kiesEnLeesEigenTekst(Venster& v, std::string titel) {
    const auto pad = kiesBestand(v, eigenTekstKeuze(std::move(titel)));
    if (!pad) return std::nullopt;
    return leesBestand(v, *pad);
}

}  // namespace venster
