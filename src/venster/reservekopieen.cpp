#include "venster/reservekopieen.h"

#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaalbestand.h"
#include "systeem/paden.h"

namespace venster {

using namespace gegevens;

namespace {

bool autoOpslaanAan(const Venster& v) {
    return waarheidVan(v.instellingen, instelling::AutoOpslaan).value_or(false);
}

// Bewaart onder het eigen Pad; een fout komt in een melding. Geeft true bij succes.
bool bewaarOfMeld(Venster& v, std::string_view foutbegin) {
    auto bewaard = slaVerhaalOp(v, verhaalPad(v));
    if (!bewaard) toonFout(v, std::string(foutbegin) + bewaard.error());
    return bewaard.has_value();
}

}  // namespace

void maakReservekopie(Venster& v, std::string_view reden, bool geforceerd) {
    if (!heeftInhoud(v.verhaal)) return;
    auto nu = v.klok.monotoon();
    if (!reservekopieNodig(v.laatsteReservekopie, nu, geforceerd)) return;
    v.laatsteReservekopie = nu;
    auto kopie = schrijfReservekopie(v.verhaal, reden, v.klok.lokaal(), reservekopieMap());
    if (!kopie) schrijfLog("Reservekopie maken is niet gelukt: " + kopie.error());
}

void autoOpslaan(Venster& v) {
    kopieerVeldenNaarVerhaal(v);
    if (!autoOpslaanAan(v) || !heeftInhoud(v.verhaal)) return;
    bewaarOfMeld(v, "Het verhaal kon niet automatisch worden opgeslagen. ");
}

bool eerstOpslaan(Venster& v) {
    kopieerVeldenNaarVerhaal(v);
    if (!heeftInhoud(v.verhaal)) return true;
    if (!autoOpslaanAan(v)) {
        Antwoord a = v.scherm.melding("Verhaal opslaan?", "Wil je je verhaal eerst opslaan?",
                                      Melding::VraagMetAnnuleren);
        if (a == Antwoord::Nee) return true;
        if (a != Antwoord::Ja) return false;
    }
    return bewaarOfMeld(v, NIET_OPGESLAGEN);
}

void maakReservekopieNu(Venster& v) {
    kopieerVeldenNaarVerhaal(v);
    if (!heeftInhoud(v.verhaal)) {
        toonMelding(v, "Niets om te bewaren", "Je verhaal is nog leeg.");
        return;
    }
    auto kopie = schrijfReservekopie(v.verhaal, "zelf gemaakt", v.klok.lokaal(), reservekopieMap());
    if (kopie)
        toonMelding(v, "Reservekopie gemaakt", "Er is een reservekopie van je verhaal gemaakt.");
    else
        toonFout(v, "De reservekopie kon niet worden gemaakt. " + kopie.error());
}

void zetReservekopieTerug(Venster& v) {
    std::string stam = reservekopieStam(v.verhaal);
    auto kopieen = reservekopieenVan(reservekopieMap(), stam);
    if (kopieen.empty()) {
        toonMelding(v, "Geen reservekopieën", "Er zijn nog geen reservekopieën van dit verhaal.");
        return;
    }
    std::vector<std::string> labels;
    for (const std::string& pad : kopieen)
        labels.push_back(reservekopieLabel(systeem::bestandsnaam(pad), stam));
    auto keuze = v.scherm.kiesUitLijst(
        "Reservekopie terugzetten", "Kies een reservekopie, de nieuwste staat bovenaan", labels, 0);
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= kopieen.size()) return;
    const std::string gekozen = kopieen[static_cast<std::size_t>(*keuze)];
    const std::string& label = labels[static_cast<std::size_t>(*keuze)];
    if (!vraag(v, "Reservekopie terugzetten?",
               "Wil je de reservekopie van " + label +
                   " terugzetten? Wat je nu hebt, bewaar ik eerst als reservekopie."))
        return;

    kopieerVeldenNaarVerhaal(v);
    maakReservekopie(v, "voor terugzetten", true);
    auto terug = leesVerhaal(gekozen);
    if (!terug) {
        toonFout(v, "De reservekopie kon niet worden geopend. " + terug.error());
        return;
    }
    // Het teruggezette verhaal neemt de plaats in van het verhaalbestand, niet van de kopie.
    zetTekstWaarde(*terug, sleutel::Pad, verhaalPad(v));
    auto laatste = v.laatsteReservekopie;
    vervangVerhaal(v, std::move(*terug));
    v.laatsteReservekopie = laatste;
    vulVensterUitVerhaal(v);
    autoOpslaan(v);
    toonMelding(v, "Teruggezet", "De reservekopie is teruggezet.");
}

void openReservekopieMap(Venster& v) {
    std::string map = reservekopieMap();
    (void)systeem::maakMappen(map);
    v.scherm.openMetVerkenner(map);
}

}  // namespace venster
