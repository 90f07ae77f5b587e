#pragma once
// Welke soort tekst de schrijver laadt om na te kijken, geraden uit de bestandsnaam en de eerste
// regel: een gedicht, column, radiotekst, brief of anders een verhaal.
#include <string_view>

namespace nakijken {

// Een van de soorten in NAKIJK_SOORTEN.
std::string_view raadSoort(std::string_view bestandsnaam, std::string_view tekst);

}  // namespace nakijken
