#pragma once
// De modelserver kiezen (Opties, Modelserver): een formulier met het adres (een naam of een
// IPv4-adres) en de poort. Modellen opvragen vraagt die server op een werkdraad welke modellen hij
// heeft en zegt het; Bewaren past de regel toe (alleen deze computer of een computer thuis), zegt
// bij een andere computer dat de teksten daarheen gaan en vraagt het, en bewaart de instelling.
// Het formulier komt na elke melding terug met wat er getypt was.
#include <string>
#include <string_view>

#include "ollama/server.h"
#include "venster/venster.h"

namespace venster {

inline constexpr std::string_view MODELSERVER_LABEL = "Op welke computer draait de modelserver?";
// Boven de velden; daarna volgt wat een OpenAI-compatibele server aan context nodig heeft.
inline constexpr std::string_view MODELSERVER_UITLEG =
    "Voor Ollama op deze computer: adres 127.0.0.1, poort 11434. Meestal is de modelserver "
    "Ollama. Een OpenAI-compatibele server, zoals die van llama.cpp, "
    "LM Studio of vLLM, kan ook: kies dan die soort, en vraagt de server een sleutel, vul die dan "
    "in bij API-sleutel. De sleutel bewaart Inktvonk beschermd voor jou alleen.";
inline constexpr std::string_view VELD_ADRES = "Adres", VELD_POORT = "Poort",
                                  VELD_SOORT = "Soort server",
                                  VELD_SLEUTEL = "API-sleutel (alleen als de server er een vraagt)";
// {} is het adres, daarna de soort server.
inline constexpr std::string_view MODELSERVER_BEWAARD =
    "Inktvonk gebruikt nu de modelserver op {} ({}).";
inline constexpr std::string_view VRAAG_ANDERE_COMPUTER = "Wil je deze modelserver gebruiken?";
inline constexpr std::string_view MODELLEN_GEVONDEN_GEEN =
    "De modelserver op {} antwoordt, maar er staat nog geen model. Na het bewaren kun je er een "
    "downloaden met Opties, Modellen beheren.";
inline constexpr std::string_view MODELLEN_GEVONDEN_EEN =
    "De modelserver op {} antwoordt. Er staat 1 model: {}.";
inline constexpr std::string_view MODELLEN_GEVONDEN =
    "De modelserver op {} antwoordt. Er staan {} modellen: {}.";

void kiesModelserver(Venster& v);
// Wat het venster zegt als een server antwoordt met deze modellen.
std::string gevondenTekst(std::string_view adres, const std::vector<ollama::ModelInfo>& modellen);

}  // namespace venster
