#include "venster/opstart.h"

#include "gegevens/bibliotheek.h"
#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaalbestand.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "venster/bestandsmenu.h"
#include "venster/beurt.h"
#include "venster/meldingen.h"
#include "venster/updatedraad.h"
#include "venster/vullen.h"

namespace venster {

using namespace gegevens;

void laadStartgegevens(Venster& v) {
    v.bibliotheek = laadBibliotheek();
}

void zetBeginstand(Venster& v) {
    beurt(v, Kopie::Nee, [&] {
        v.scherm.kies(Bediening::VoorstelFilter, 0);
        v.scherm.kies(Bediening::ControleBron, 0);
        vulVensterUitVerhaal(v);
    });
}

void openStartverhaal(Venster& v, const std::optional<std::string>& bestand) {
    if (bestand) {
        openVerhaal(v, *bestand);
        return;
    }
    std::string vorig = laatsteProject(v.instellingen);
    if (vorig.empty() || !systeem::isGewoonBestand(vorig)) return;
    // Alleen voor de titel in de vraag; een onleesbaar verhaal geeft een lege titel.
    auto gelezen = leesVerhaal(vorig);
    std::string titel = gelezen ? weergaveTitel(*gelezen) : "";
    if (vraag(v, "Verder met je vorige verhaal?",
              "Wil je verder met je vorige verhaal: " + titel + "?"))
        openVerhaal(v, vorig);
}

std::optional<std::string> startbestand(const std::vector<std::string>& argumenten) {
    for (std::size_t i = 1; i < argumenten.size(); ++i)
        if (systeem::isGewoonBestand(argumenten[i])) return argumenten[i];
    return std::nullopt;
}

void ruimUpdateRestenOp(const std::string& programmaPad) {
    (void)systeem::verwijderMapBoom(systeem::padSamen(systeem::tijdelijkeMap(), "Inktvonk update"));
    if (!programmaPad.empty())
        (void)systeem::verwijderBestand(systeem::metExtensie(programmaPad, "exe.oud"));
}

void beginNaHetTonen(Venster& v, const std::vector<std::string>& argumenten) {
    auto bestand = startbestand(argumenten);
    ruimUpdateRestenOp(systeem::programmaPad());
    if (std::size_t weg = ruimReservekopieRestenOp(reservekopieMap()); weg > 0)
        schrijfLog("Tijdelijke bestanden van afgebroken reservekopieën opgeruimd: " +
                   std::to_string(weg) + ".");
    startUpdateDraad(false);
    beurt(v, Kopie::Nee, [&] { openStartverhaal(v, bestand); });
}

}  // namespace venster
