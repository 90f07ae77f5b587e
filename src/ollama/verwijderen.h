#pragma once
// Een model van de server verwijderen (DELETE /api/delete) op een werkdraad; de uitkomst is een
// zin voor de schrijver.
#include <string>
#include <string_view>

#include "ollama/achtergrond.h"
#include "ollama/adres.h"
#include "ollama/server.h"

namespace ollama {

inline constexpr std::string_view MODEL_VERWIJDERD = "Het model {} is verwijderd.";
inline constexpr std::string_view FOUT_VERWIJDEREN_ONBEKEND =
    "Het model {} staat niet (meer) op de computer met Ollama; er is niets verwijderd.";
inline constexpr std::string_view FOUT_VERWIJDEREN_MISLUKT =
    "Het model {} kon niet worden verwijderd.";
inline constexpr std::string_view FOUT_VERWIJDEREN_NIET_AANGEBODEN =
    "Deze modelserver biedt niet aan om modellen te verwijderen: alleen bij Ollama kan Inktvonk "
    "een model verwijderen. Haal het model met de eigen middelen van de modelserver weg.";
// De vraag vooraf: de naam en de grootte op de schijf.
inline constexpr std::string_view VRAAG_VERWIJDEREN =
    "Wil je het model {} ({}) verwijderen? Het verdwijnt dan van de schijf; je kunt het later "
    "opnieuw downloaden.";

struct VerwijderToestand {
    bool klaar = false;
    bool gelukt = false;
    std::string melding;  // de zin voor de schrijver
    bool af() const { return klaar; }
};
using VerwijderTaak = Taak<VerwijderToestand>;

// Het lichaam van het verzoek: {"model":naam}.
std::string verwijderLichaam(std::string_view model);
VerwijderTaak startVerwijderen(std::string_view model, std::string_view adres = SERVER_ADRES);
// Naar de server van de instellingen. Een server die niet aanbiedt om te verwijderen (alles
// behalve Ollama), krijgt niets: de taak is meteen af met FOUT_VERWIJDEREN_NIET_AANGEBODEN.
VerwijderTaak startVerwijderen(std::string_view model, const Server& server);
// Hetzelfde op de draad die het aanroept.
VerwijderToestand verwijderModel(std::string_view model, std::string_view adres = SERVER_ADRES,
                                 SocketVak* vak = nullptr);
// De vraag vooraf, met de grootte als die bekend is.
std::string verwijderVraag(std::string_view model, std::uint64_t grootte);

}  // namespace ollama
