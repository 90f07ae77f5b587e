#pragma once
// Het eerste verhaal na het starten: het bestand van de opdrachtregel, of na een vraag het
// verhaal waar de gebruiker de vorige keer aan werkte.
#include <optional>
#include <string>

#include "venster/venster.h"

namespace venster {

void openStartverhaal(Venster& v, const std::optional<std::string>& bestand);

}  // namespace venster
