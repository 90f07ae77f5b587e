#pragma once
// Het menu Bestand vanuit het venster: nieuw, openen, opslaan, opslaan als, de recente
// verhalen en afsluiten.
#include <cstddef>
#include <string>
#include <vector>

#include "gegevens/instellingen.h"
#include "venster/venster.h"

namespace venster {

void nieuwVerhaalOpdracht(Venster& v);
void openOpdracht(Venster& v);
void opslaanOpdracht(Venster& v);
void opslaanAlsOpdracht(Venster& v);
// Opent recent verhaal nummer index (0 tot 8) uit de lijst in de instellingen.
void openRecent(Venster& v, std::size_t index);
// Opent een verhaal dat in een lijst gekozen is (een recent verhaal, een zoekresultaat), met
// "Al open" voor het verhaal dat al open staat en dezelfde bewaking als het menu Recente verhalen.
void openAnderVerhaal(Venster& v, const std::string& pad);
void afsluitenOpdracht(Venster& v);

// De regels van het menu Recente verhalen: "&1 Titel" met de opdracht van die plaats.
std::vector<MenuRegel> recentMenuRegels(const gegevens::Instellingen& instellingen);
void vulRecentMenu(Venster& v);

}  // namespace venster
