#pragma once
// Modellen beheren (Opties): de modellen van Ollama met hun grootte in een lijst met knoppen om er
// een te downloaden, te verwijderen of als schrijfmodel te kiezen. De lijst en het verwijderen
// lopen op een werkdraad; het venster gaat pas open als de server geantwoord heeft.
#include <optional>
#include <string>
#include <string_view>

#include "venster/venster.h"

namespace venster {

inline constexpr std::string_view GEEN_MODELLEN_LABEL =
    "Er staan nog geen modellen bij Ollama. Kies Downloaden om er een te halen.";
inline constexpr std::string_view MODELLEN_LABEL =
    "Modellen bij Ollama: kies er een met de pijltjes, en dan een knop.";
inline constexpr std::string_view GEEN_MODEL_OM_TE_KIEZEN =
    "Er staat nog geen model bij Ollama. Kies eerst Downloaden.";
// Dezelfde drie voor een OpenAI-compatibele server, waar dit programma niets downloadt.
inline constexpr std::string_view GEEN_MODELLEN_LABEL_SERVER =
    "Er staan nog geen modellen op de modelserver. Zet er een op met de eigen middelen van die "
    "server.";
inline constexpr std::string_view MODELLEN_LABEL_SERVER =
    "Modellen op de modelserver: kies er een met de pijltjes, en dan een knop.";
inline constexpr std::string_view GEEN_MODEL_OM_TE_KIEZEN_SERVER =
    "Er staat nog geen model op de modelserver.";
inline constexpr std::string_view EERST_EEN_MODEL_KIEZEN = "Kies eerst een model in de lijst.";
inline constexpr std::string_view ZELF_EEN_NAAM = "Een ander model: zelf de naam typen";
inline constexpr std::string_view FOUT_MODELNAAM =
    "Een modelnaam is één woord zonder spaties, bijvoorbeeld gemma3:4b of llama3.2:3b. Typ de naam "
    "opnieuw.";
inline constexpr std::string_view SCHRIJFMODEL_ACHTER = ", nu het schrijfmodel";

void beheerModellen(Venster& v);
// Een modelnaam die de schrijver typte, zonder witruimte eromheen; leeg, met witruimte of een
// stuurteken erin, of onredelijk lang geeft niets.
std::optional<std::string> getypteModelnaam(std::string_view tekst);

}  // namespace venster
