#pragma once
// Het menu Bestand vanuit het venster: nieuw, openen, opslaan, opslaan als, de recente
// verhalen en afsluiten.
#include <cstddef>
#include <string>

#include "venster/venster.h"

namespace venster {

void nieuwVerhaalOpdracht(Venster& v);
void openOpdracht(Venster& v);
void opslaanOpdracht(Venster& v);
void opslaanAlsOpdracht(Venster& v);
// Opent een verhaal uit een bestand; bij een fout blijft het huidige verhaal staan.
void openVerhaal(Venster& v, const std::string& pad);
// Opent recent verhaal nummer index (0 tot 8) uit de lijst in de instellingen.
void openRecent(Venster& v, std::size_t index);
// Opent een verhaal dat in een lijst gekozen is (een recent verhaal, een zoekresultaat), met
// "Al open" voor het verhaal dat al open staat en dezelfde bewaking als het menu Recente verhalen.
void openAnderVerhaal(Venster& v, const std::string& pad);
void afsluitenOpdracht(Venster& v);

}  // namespace venster
