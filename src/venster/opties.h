#pragma once
// Het menu Opties: de eigen sfeer, de aan/uit-instellingen en de woordenlijst.
#include <string_view>

#include "venster/venster.h"

namespace venster {

void eigenSfeerOpdracht(Venster& v);
// Het vinkje "Ik kies zelf de sfeer" is aangeklikt.
void bijEigenSfeer(Venster& v);
// Zet een van de instellingen AutoOpslaan, MeldingKlaar, StijlGebruiken of StijlVermijdAI om.
void wisselInstelling(Venster& v, std::string_view sleutel);
void woordenlijstOpdracht(Venster& v);

}  // namespace venster
