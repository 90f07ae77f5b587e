#include "venster/bestandsmenu.h"

#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gegevens/verhaalbestand.h"
#include "systeem/paden.h"
#include "tekst/tekstbestand.h"
#include "venster/lezen.h"
#include "venster/meldingen.h"
#include "venster/opslaan.h"
#include "venster/paginas.h"
#include "venster/tabbladen.h"
#include "venster/vullen.h"
#include "venster/wachters.h"

namespace venster {

using namespace gegevens;

namespace {

// De stappen voor het huidige verhaal plaats maakt voor een ander: aangepaste hoofdstuktekst
// niet stilletjes kwijt, en de vraag om eerst op te slaan. Een lopende taak heeft de bewaking
// al geweigerd.
bool magVerhaalVerlaten(Venster& v) {
    // The chapter question comes before the save question, so its outcome is settled by the time
    // the story may be saved. A false result means the caller must leave the current story alone.
    vraagHoofdstukBewaren(v);
    return eerstOpslaan(v);
}

void bewaarMetMelding(Venster& v, const std::string& pad) {
    auto bewaard = slaVerhaalOp(v, pad);
    if (!bewaard) {
        toonFout(v, std::string(NIET_OPGESLAGEN) + bewaard.error());
        return;
    }
    toonMelding(v, "Opgeslagen", "Je verhaal is opgeslagen in " + pad + ".");
}

}  // namespace

// Asks nothing about unsaved work, so callers run magVerhaalVerlaten first.
void openVerhaal(Venster& v, const std::string& pad) {
    auto gelezen = leesVerhaal(pad);
    if (!gelezen) {
        toonFout(v, "Dit verhaal kon niet worden geopend. " + gelezen.error());
        return;
    }
    // The title is taken here because the next line moves the story out of gelezen.
    std::string titel = weergaveTitel(*gelezen);
    vervangVerhaal(v, std::move(*gelezen));
    zetLaatsteProject(v.instellingen, pad);
    voegRecentToe(v.instellingen, titel, pad);
    bewaarInstellingen(v.instellingen);
    vulVensterUitVerhaal(v);
    toonTabblad(v, pagina::Verhaal, true);
    schrijfLog("Geopend: " + pad);
}

void nieuwVerhaalOpdracht(Venster& v) {
    if (!magVerhaalVerlaten(v)) return;
    vervangVerhaal(v, nieuwVerhaal());
    vulVensterUitVerhaal(v);
    toonTabblad(v, pagina::Verhaal, true);
}

void kiesEnOpen(Venster& v) {
    BestandsKeuze keuze;
    keuze.titel = "Verhaal openen";
    keuze.filter = "Verhalen (*.verhaal)|*.verhaal|Alle bestanden (*.*)|*.*";
    keuze.startMap = verhalenMap();
    if (auto pad = kiesBestand(v, keuze))
        doeNaDeBeurt(v, [gekozen = *pad](Venster& w) { openVerhaal(w, gekozen); });
}

void openOpdracht(Venster& v) {
    if (!magVerhaalVerlaten(v)) return;
    // Bewaren, de dialoog en het inlezen van het gekozen verhaal krijgen elk een eigen beurt: bij
    // een boek hielden ze het venster samen te lang bezig.
    doeNaDeBeurt(v, kiesEnOpen);
}

void opslaanOpdracht(Venster& v) {
    bewaarMetMelding(v, verhaalPad(v));
}

void opslaanAlsOpdracht(Venster& v) {
    BestandsKeuze keuze;
    keuze.opslaan = true;
    keuze.titel = "Verhaal opslaan als";
    keuze.filter = "Verhalen (*.verhaal)|*.verhaal";
    keuze.startMap = verhalenMap();
    keuze.voorgesteldeNaam = tekst::veiligeBestandsnaam(weergaveTitel(v.verhaal)) + ".verhaal";
    keuze.standaardExtensie = "verhaal";
    if (auto pad = kiesBestand(v, keuze)) bewaarMetMelding(v, *pad);
}

// An index past the end is ignored: with three recent stories, 3 does nothing.
void openRecent(Venster& v, std::size_t index) {
    auto recent = recenteVerhalen(v.instellingen);
    if (index >= recent.size()) return;
    // This refers into the local list, so the path stays valid while openVerhaal changes the
    // recent stories in the settings.
    const std::string& pad = recent[index].pad;
    if (!systeem::bestaat(pad)) {
        toonMelding(v, "Niet gevonden", "Dit verhaal staat niet meer op die plek.");
        return;
    }
    openAnderVerhaal(v, pad);
}

void openAnderVerhaal(Venster& v, const std::string& pad) {
    if (systeem::zelfdePad(pad, verhaalPad(v))) {
        toonMelding(v, "Al open", "Dit verhaal staat al open.");
        return;
    }
    // The guard runs first: if it refuses, the user gets no questions about saving.
    if (!bewaak(v, bewaking::VERHAAL_UIT_LIJST) || !magVerhaalVerlaten(v)) return;
    openVerhaal(v, pad);
}

void afsluitenOpdracht(Venster& v) {
    // Closing is merely requested here; the questions about running tasks and unsaved work are
    // asked by bijSluiten.
    v.scherm.vraagSluiten();
}

}  // namespace venster
