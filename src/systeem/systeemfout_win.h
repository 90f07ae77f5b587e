#pragma once
// De tekst van een Windows-foutcode met de code erachter, bijvoorbeeld "... (os error 5)".
#include <string>

namespace systeem {

std::string windowsFoutTekst(unsigned long code);

}  // namespace systeem
