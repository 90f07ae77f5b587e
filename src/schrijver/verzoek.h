#pragma once
// Eén vraag aan het model versturen: de prompt gaat door het contextbudget en alleen wat past gaat
// als chatverzoek weg. Elke prompt van het programma gaat langs deze weg naar startGesprek.
#include <cstdint>
#include <string>
#include <string_view>

#include "ollama/chat.h"
#include "ollama/http.h"
#include "ollama/server.h"
#include "schrijver/budget.h"
#include "systeem/uitkomst.h"

namespace schrijver {

struct Verzoek {
    std::string omschrijving;  // voor het logboek, bijvoorbeeld "hoofdstuk 3"
    std::string model;
    std::string_view systeem;
    Prompt prompt;
    std::int64_t numPredict = 0;
    double temperatuur = 0;
    bool json = false;
};

// Een prompt die als geheel meegaat of niet: één vast blok.
Prompt heleTekst(std::string_view naam, std::string tekst);

// Past de prompt in, schrijft één logboekregel als er iets kromp of niet paste, en start het
// chatverzoek naar de hele server: adres, soort en sleutel. Past de prompt ook gekrompen niet, dan
// gaat er niets weg en is de fout de melding voor de schrijver.
Uitkomst<ollama::ChatTaak> verstuur(Verzoek verzoek, const ollama::Server& server = {});

}  // namespace schrijver
