#pragma once
// Het venster om het schrijfmodel te kiezen (Opties, Instellingen): de modellen van de server
// in een lijst, het gekozen model in de instellingen.
#include "ollama/server.h"
#include "venster/venster.h"

namespace venster {

void kiesModelDialoog(Venster& v, const ollama::Server& server);

}  // namespace venster
