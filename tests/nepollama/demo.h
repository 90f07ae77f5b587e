#pragma once
// De demostand van de nagebootste server: geen taalmodel, maar plausibele Nederlandse tekst in
// de indeling die de vraag vraagt (hoofdstuk met titel, samenvatting en feiten; plan;
// vervolg; samenvatting; JSON in de vorm die het systeembericht voorschrijft). Bedoeld om het
// programma zonder Ollama te kunnen proberen.
#include <string>

#include "gegevens/json.h"

namespace nepollama {

// Het antwoord op een chatverzoek (het lichaam als JSON).
std::string demoAntwoord(const gegevens::Json& vraag);

}  // namespace nepollama
