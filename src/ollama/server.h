#pragma once
// De modelserver: de lijst van geïnstalleerde modellen (met hun grootte), het programma vinden en
// op de achtergrond starten als de server op deze computer niet antwoordt, en wachten tot hij er
// is. Het kijken en starten loopt als taak op een werkdraad (startServerTaak), die het venster
// volgt zoals een chatverzoek; de zelftests wachten op hun eigen draad (zorgVoorServer).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/instellingen.h"
#include "ollama/achtergrond.h"
#include "ollama/adres.h"
#include "ollama/protocol.h"
#include "ollama/serversoort.h"

namespace ollama {

inline constexpr std::string_view SERVER_PROGRAMMA = "ollama.exe";
inline constexpr int START_POGINGEN = 15;
inline constexpr int START_WACHT_MS = 1000;

// De statusregel terwijl het programma Ollama start en erop wacht.
inline constexpr std::string_view STATUS_OLLAMA_START = "Ollama wordt gestart…";

// Welke server en hoe er gewacht wordt; standaard die van het product en echte seconden.
struct Server {
    std::string adres{SERVER_ADRES};
    // Leeg: echt wachten, zo kort als een stop vraagt. Tests geven een eigen wachter.
    std::function<void(int milliseconden)> wacht;
    ServerSoort soort = ServerSoort::Ollama;
    // De sleutel zoals hij bewaard is (sleutel.h); alleen een OpenAI-compatibele server krijgt
    // hem, en pas op de werkdraad wordt hij gelezen. Leeg: geen sleutel.
    std::string sleutel{};
};

// De server van de instellingen: Modelserver, ModelserverSoort en ModelserverSleutel.
Server serverUitInstellingen(const gegevens::Instellingen& instellingen);

// Geen waarde: geen antwoord (anders dan een lege lijst).
using ModelLijst = std::optional<std::vector<std::string>>;
using ModelDetails = std::optional<std::vector<ModelInfo>>;

ModelLijst modelLijst(std::string_view adres = SERVER_ADRES);
ModelLijst modelLijst(const Server& server);
// De modellen met hun grootte op de schijf en hun aantal parameters (/api/tags).
ModelDetails modelDetails(std::string_view adres = SERVER_ADRES, SocketVak* vak = nullptr);
// Van elke soort server: bij Ollama /api/tags, anders /v1/models (zonder grootte en parameters).
ModelDetails modelDetails(const Server& server, SocketVak* vak = nullptr);
std::vector<std::string> namenVan(const std::vector<ModelInfo>& modellen);

enum class ServerFase { Kijken, Starten, Wachten, Klaar };
enum class ServerUitslag {
    Bezig,
    Antwoordt,     // modellen heeft de lijst
    NietGevonden,  // de server antwoordt niet en ollama.exe staat niet op deze computer
    GeenAntwoord,  // gestart maar na vijftien pogingen stil, of een andere computer die zwijgt
    Geweigerd,     // het adres mag niet (fout zegt waarom)
    // De server antwoordt, maar zo is hij niet te gebruiken (fout zegt waarom): de sleutel
    // ontbreekt of klopt niet, de context is te klein, of het is geen OpenAI-compatibele server.
    Onbruikbaar,
};

struct ServerToestand {
    ServerFase fase = ServerFase::Kijken;
    ServerUitslag uitslag = ServerUitslag::Bezig;
    bool gestart = false;  // dit programma heeft ollama.exe gestart
    bool lokaal = false;   // het adres is deze computer (anders een computer in huis)
    int poging = 0;        // de pogingen na het starten, 1 tot en met START_POGINGEN
    ModelDetails modellen;
    std::optional<std::string> fout;

    bool af() const { return fase == ServerFase::Klaar; }
    // Het venster zegt "Ollama wordt gestart…" zolang dit waar is.
    bool wachtOpStart() const { return fase == ServerFase::Starten || fase == ServerFase::Wachten; }
};

using ServerTaak = Taak<ServerToestand>;

// Kijkt of de server antwoordt en start hem zo nodig (alleen Ollama op deze computer), op een
// eigen draad; keert meteen terug. Stoppen (ServerTaak::stop) beëindigt ook het wachten meteen.
// Een OpenAI-compatibele server start het programma nooit: het vraagt /v1/models en /props (de
// context, als de server die meldt).
ServerTaak startServerTaak(Server server);
// Hetzelfde op de draad die het aanroept: de modelnamen, of geen antwoord.
ModelLijst zorgVoorServer(const Server& server = {});

// Het pad van het serverprogramma: eerst in de mappen van PATH, dan onder LOCALAPPDATA.
std::optional<std::string> vindServer();
// Splitst een zoekpad zoals Windows: puntkomma's scheiden, tussen aanhalingstekens niet.
std::vector<std::string> splitsZoekpad(std::string_view zoekpad);

}  // namespace ollama
