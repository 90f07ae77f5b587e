#include "venster/reservekopieen.h"

#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaalbestand.h"
#include "systeem/paden.h"
#include "venster/meldingen.h"
#include "venster/opslaan.h"
#include "venster/vullen.h"

namespace venster {

using namespace gegevens;

void maakReservekopieNu(Venster& v) {
    if (!heeftInhoud(v.verhaal)) {
        toonMelding(v, "Niets om te bewaren", "Je verhaal is nog leeg.");
        return;
    }
    // Deze meldt of het lukte, dus hij wordt hier geschreven, na de kopieën die nog in de rij
    // staan.
    v.bestanden.wacht();
    zetNakijkstaatInVerhaal(v);
    auto kopie = schrijfReservekopie(v.verhaal, "zelf gemaakt", v.klok.lokaal(), reservekopieMap());
    if (kopie)
        toonMelding(v, "Reservekopie gemaakt", "Er is een reservekopie van je verhaal gemaakt.");
    else
        toonFout(v, "De reservekopie kon niet worden gemaakt. " + kopie.error());
}

void zetReservekopieTerug(Venster& v) {
    v.bestanden.wacht();
    std::string stam = reservekopieStam(v.verhaal);
    auto kopieen = reservekopieenVan(reservekopieMap(), stam);
    if (kopieen.empty()) {
        toonMelding(v, "Geen reservekopieën", "Er zijn nog geen reservekopieën van dit verhaal.");
        return;
    }
    std::vector<std::string> labels;
    for (const std::string& pad : kopieen)
        labels.push_back(reservekopieLabel(systeem::bestandsnaam(pad), stam));
    auto keuze = kiesUitLijst(v, "Reservekopie terugzetten",
                              "Kies een reservekopie, de nieuwste staat bovenaan", labels, 0);
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= kopieen.size()) return;
    const std::string gekozen = kopieen[static_cast<std::size_t>(*keuze)];
    const std::string& label = labels[static_cast<std::size_t>(*keuze)];
    if (!vraag(v, "Reservekopie terugzetten?",
               "Wil je de reservekopie van " + label +
                   " terugzetten? Wat je nu hebt, bewaar ik eerst als reservekopie."))
        return;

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
    v.bestanden.wacht();
    std::string map = reservekopieMap();
    (void)systeem::maakMappen(map);
    v.scherm.openMetVerkenner(map);
}

}  // namespace venster
