#pragma once
// Wat er aan of uit staat: een kleine momentopname van de staat van het venster en de regels
// die daaruit de elementen van de tabbladen Nakijken en Controleren aan- of uitzetten.
// Zuivere functies, los te testen.
#include <optional>
#include <vector>

#include "venster/venster.h"

namespace venster {

struct Stand {
    bool schrijven = false, nakijken = false, controleren = false;  // lopende taken
    bool voltooid = false;
    int nakijkSoort = 0;  // index in NAKIJK_SOORTEN; 0 (Verhaal) als niets gekozen is
    bool eigenSfeer = false;
    bool autoOpslaan = false, meldingKlaar = false, stijlGebruiken = false, stijlVermijdAI = false;
    // De nakijkstaat: een onderbroken ronde, een analyse, de gekozen regel en het ongedaan maken.
    bool nakijkFase = false, analyse = false, ongedaan = false;
    bool voorstelGekozen = false, voorstelAanneembaar = false;
};
Stand standVan(Venster& v);

struct Schakeling {
    Bediening naam;
    bool aan;
    bool operator==(const Schakeling&) const = default;
};
std::vector<Schakeling> nakijkSchakelingen(const Stand& s);
// De knoppen van het tabblad Nakijken.
std::vector<Schakeling> nakijkKnoppen(const Stand& s);
bool nakijkTekstBewerkbaar(const Stand& s);
std::vector<Schakeling> controleSchakelingen(const Stand& s);

void werkNakijkKnoppenBij(Venster& v);
void werkControleKnoppenBij(Venster& v);

}  // namespace venster
