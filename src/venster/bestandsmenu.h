#pragma once
// Het menu Bestand vanuit het venster: nieuw, openen, opslaan, opslaan als, de recente
// verhalen en afsluiten.
#include <cstddef>
#include <vector>

#include "gegevens/instellingen.h"
#include "venster/venster.h"

namespace venster {

inline constexpr int EERSTE_RECENT = 1900;

void nieuwVerhaalOpdracht(Venster& v);
void openOpdracht(Venster& v);
void opslaanOpdracht(Venster& v);
void opslaanAlsOpdracht(Venster& v);
// Opent recent verhaal nummer index (0 tot 8) uit de lijst in de instellingen.
void openRecent(Venster& v, std::size_t index);
void afsluitenOpdracht(Venster& v);

// De regels van het menu Recente verhalen: "&1 Titel" met opdracht 1900 + plaats.
std::vector<MenuRegel> recentMenuRegels(const gegevens::Instellingen& instellingen);
void vulRecentMenu(Venster& v);

}  // namespace venster
