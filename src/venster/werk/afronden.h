#pragma once
// Een klaar hoofdstuk afronden: het antwoord wordt het concept (of in Schrijf alles meteen een
// goedgekeurd hoofdstuk, waarna het volgende begint), met geluid, statusregel, aankondiging en de
// meldingen die erbij horen; en wat er van een onderbroken hoofdstuk bewaard blijft.
#include <cstdint>
#include <string_view>

#include "schrijver/antwoord.h"
#include "venster/venster.h"
#include "venster/werk/taken.h"

namespace venster {

// Een klaar hoofdstuk wordt het concept, of in Schrijf alles meteen een goedgekeurd hoofdstuk.
void rondHoofdstukAf(Venster& v, std::int64_t hoofdstuk,
                     const schrijver::HoofdstukAntwoord& antwoord, bool afgekapt,
                     std::int64_t doel);
// Zet het antwoord in het verhaal en in het venster.
void zetConcept(Venster& v, std::int64_t hoofdstuk, const schrijver::HoofdstukAntwoord& antwoord);

struct Bewaard {
    bool bewaard = false;
    std::int64_t woorden = 0;
};
// Wat er van een hoofdstuk in delen al geschreven was, wordt het concept; een eerste deel, een
// plan of een herschrijving niet.
Bewaard bewaarDeelAlsConcept(Venster& v, const SchrijfTaak& t, std::string_view antwoordTotNu);

}  // namespace venster
