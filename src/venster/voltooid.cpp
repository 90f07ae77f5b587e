#include "venster/voltooid.h"

#include "gegevens/tijdstempel.h"
#include "venster/meldingen.h"
#include "venster/opslaan.h"

namespace venster {

using namespace gegevens;

void zetVoltooid(Venster& v, bool voltooid) {
    zetWaarde(v.verhaal, sleutel::Voltooid, voltooid);
    zetTekstWaarde(v.verhaal, sleutel::VoltooidOp, voltooid ? datumTijdTekst(v.klok.lokaal()) : "");
    maakReservekopie(v, voltooid ? "voltooid" : "weer geopend", true);
    autoOpslaan(v);
    if (voltooid)
        toonMelding(v, "Verhaal voltooid",
                    "Je verhaal staat nu op voltooid. De vakken en de personages zijn vergrendeld, "
                    "zodat je er niets per ongeluk aan verandert. Met Verhaal weer openen maak je "
                    "alles weer vrij.");
    else
        toonMelding(
            v, "Verhaal weer open",
            "Je kunt weer aan je verhaal werken. Is het helemaal geschreven? Verhoog dan het "
            "aantal hoofdstukken op het tabblad Verhaal.");
}

void voltooidOpdracht(Venster& v) {
    if (isVoltooid(v)) {
        toonMelding(v, "Al voltooid", "Dit verhaal staat al op voltooid.");
        return;
    }
    if (v.schrijfTaak.loopt()) return;
    zetVoltooid(v, true);
}

void heropenOpdracht(Venster& v) {
    if (isVoltooid(v)) {
        zetVoltooid(v, false);
        return;
    }
    toonMelding(v, "Niet voltooid",
                "Dit verhaal staat niet op voltooid. Je kunt er gewoon aan verder werken.");
}

void bijVoltooidKnop(Venster& v) {
    if (isVoltooid(v)) {
        zetVoltooid(v, false);
        return;
    }
    if (v.schrijfTaak.loopt()) return;
    if (vraag(v, "Op voltooid zetten?",
              "Wil je het verhaal op voltooid zetten? Je kunt het later altijd weer openen."))
        zetVoltooid(v, true);
}

}  // namespace venster
