#pragma once
// De opgeslagen schrijfstijl zoals het programma hem gebruikt: één plek die de vier stijlteksten
// van een soort tekst leest, voor de schrijfopdrachten, het herschrijven in eigen stijl en het
// stijlblok van het nakijken.
#include <optional>
#include <string_view>

#include "gegevens/instellingen.h"

namespace stijl {

// De vier stijlteksten van de stijlsoort die bij deze Soort hoort, elk bijgesneden.
gegevens::StijlTeksten opgeslagenStijl(const gegevens::Instellingen& instellingen,
                                       std::string_view soort);
bool isLeeg(const gegevens::StijlTeksten& stijl);
// De stijl om mee te schrijven: alleen als "Schrijf in mijn eigen stijl" aan staat en er bij deze
// soort iets is ingevuld.
std::optional<gegevens::StijlTeksten> stijlVoorSchrijven(const gegevens::Instellingen& instellingen,
                                                         std::string_view soort);

}  // namespace stijl
