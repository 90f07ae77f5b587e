#pragma once
// De Ollama-server: de lijst van geïnstalleerde modellen, het programma vinden en op de
// achtergrond starten als de server niet antwoordt, en wachten tot hij er is.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ollama/http.h"

namespace ollama {

inline constexpr std::string_view SERVER_PROGRAMMA = "ollama.exe";
inline constexpr int START_POGINGEN = 15;

// Welke server en hoe er gewacht wordt; standaard die van het product en echte seconden.
struct Server {
    std::string adres{SERVER_ADRES};
    std::function<void(int milliseconden)> wacht;  // leeg: systeem::slaap
};

// Geen waarde: geen antwoord (anders dan een lege lijst).
using ModelLijst = std::optional<std::vector<std::string>>;

ModelLijst modelLijst(std::string_view adres = SERVER_ADRES);
// Vraagt de modellen; antwoordt de server niet, dan start hij het programma en probeert het
// nog vijftien keer, een seconde na elkaar.
ModelLijst zorgVoorServer(const Server& server = {});

// Het pad van het serverprogramma: eerst in de mappen van PATH, dan onder LOCALAPPDATA.
std::optional<std::string> vindServer();
// Splitst een zoekpad zoals Windows: puntkomma's scheiden, tussen aanhalingstekens niet.
std::vector<std::string> splitsZoekpad(std::string_view zoekpad);

}  // namespace ollama
