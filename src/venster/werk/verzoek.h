#pragma once
// De enige weg waarlangs het venster het model iets vraagt: de prompt gaat door het
// contextbudget naar de modelserver van het venster (adres, soort en sleutel).
#include "ollama/chat.h"
#include "schrijver/verzoek.h"
#include "systeem/uitkomst.h"
#include "venster/venster.h"

namespace venster {

// Het lopende verzoek, of de melding voor de schrijver als de prompt niet past (dan is er niets
// verstuurd).
Uitkomst<ollama::ChatTaak> verstuurVerzoek(Venster& v, schrijver::Verzoek verzoek);

}  // namespace venster
