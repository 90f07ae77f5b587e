#pragma once
// Het menu Opties: de eigen sfeer, de aan/uit-instellingen en de woordenlijst. Het vinkje "Ik kies
// zelf de sfeer" op het tabblad Verhaal gaat met de kopie van het scherm mee; het bijwerken van
// het scherm zet dan de sfeerlijst en het menu.
#include "gegevens/instellingen.h"
#include "venster/venster.h"

namespace venster {

void eigenSfeerOpdracht(Venster& v);
// Zet een van de instellingen AutoOpslaan, MeldingKlaar, StijlGebruiken of StijlVermijdAI om.
void wisselInstelling(Venster& v, gegevens::Schakelaar schakelaar);
void woordenlijstOpdracht(Venster& v);

}  // namespace venster
