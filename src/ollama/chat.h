#pragma once
// Eén vraag aan het taalmodel: een chatverzoek met een systeem- en een gebruikersbericht, op een
// eigen werkdraad, waarvan het antwoord binnenstroomt in een gedeeld record dat het venster leest
// terwijl het model nog schrijft. Elke fout wordt één Nederlandse zin voor de gebruiker.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "ollama/http.h"

namespace ollama {

inline constexpr std::string_view FOUT_NIET_GEDOWNLOAD =
    "Het gekozen model is niet gedownload. Download het met Ollama, of kies een ander model via "
    "Opties, Instellingen.";
inline constexpr std::string_view FOUT_SCHRIJVEN_MISLUKT = "Het schrijven is niet gelukt.";
inline constexpr std::string_view FOUT_MODEL_KAN_NIET_DRAAIEN =
    "Het model kon niet draaien. Waarschijnlijk heeft je computer te weinig geheugen. Kies een "
    "kleiner model via Opties, Instellingen, of sluit andere programma's.";
inline constexpr std::string_view FOUT_GEEN_VERBINDING_GEBRUIKER =
    "Er kon geen verbinding worden gemaakt met Ollama. Controleer of Ollama draait.";
inline constexpr std::string_view FOUT_ONDERBROKEN =
    "De verbinding met Ollama is onderbroken. Probeer het nog eens.\r\n\r\n({})";
inline constexpr std::string_view MELDING_VAN_OLLAMA = "Melding van Ollama: {}";
inline constexpr std::string_view FOUT_INTERN =
    "Er ging iets mis bij het verwerken van het antwoord van Ollama.";

inline constexpr int CHAT_LEESTIJD_SECONDEN = 1200;
// num_ctx van elk verzoek: systeembericht, prompt en antwoord samen, in tokens.
inline constexpr std::int64_t CONTEXT_GROOTTE = 16384;
// Het antwoord in ChatToestand groeit niet onbeperkt, ook niet als de server blijft sturen.
inline constexpr std::size_t MAX_ANTWOORD = std::size_t{64} << 20;

struct ChatToestand {
    std::string tekst;
    std::optional<std::string> fout;
    bool gestart = false;
    bool klaar = false;
    bool afgekapt = false;
};

// Wat de werkdraad aanroept zodra het antwoord compleet of mislukt in de toestand staat, zodat
// het venster niet op zijn timer hoeft te wachten. Komt van de werkdraad en keert meteen terug.
using Wekker = std::function<void()>;

// Wat de werkdraad en het venster delen. Wie het laatst klaar is, ruimt het op.
struct ChatGedeeld {
    std::mutex slot;
    ChatToestand toestand;
    Wekker wekker;        // onder het slot
    bool gewekt = false;  // onder het slot: één keer wekken per verzoek
    std::atomic<bool> stop{false};
    SocketVak vak;
    std::atomic<bool> afgelopen{false};  // de werkdraad is helemaal klaar
};

struct ChatTaak {
    std::shared_ptr<ChatGedeeld> gedeeld;

    // Een kopie van de toestand, genomen onder het slot.
    ChatToestand lees() const;
    // De werkdraad heeft zijn laatste stap gedaan en raakt niets meer aan.
    bool afgelopen() const;
};

// Het lichaam van een chatverzoek: compacte JSON met de sleutels in vaste volgorde.
std::string chatLichaam(std::string_view model, std::string_view systeem,
                        std::string_view gebruiker, std::int64_t numPredict, double temperatuur,
                        bool json);

// Start het verzoek op een eigen (losgelaten) draad en keert meteen terug. Faalt nooit zelf;
// elke fout komt later in toestand.fout.
ChatTaak startGesprek(std::string_view model, std::string_view systeem, std::string_view gebruiker,
                      std::int64_t numPredict, double temperatuur, bool json,
                      std::string_view adres = SERVER_ADRES);
// Zet de stopvlag en sluit de socket af; keert meteen terug. Daarna legt de werkdraad niets meer
// vast en wekt hij niet meer.
void stopVerzoek(const ChatTaak& taak);
// Geeft het verzoek zijn wekker.
void zetWekker(const ChatTaak& taak, Wekker wekker);

// Leest het lichaam van een antwoord met status 200 regel voor regel in de gedeelde toestand;
// geeft de ruwe fout als die er is.
std::optional<std::string> leesStroom(ChatGedeeld& gedeeld, Antwoord& antwoord);

// Wat één regel van de stroom zegt.
struct StroomRegel {
    std::optional<std::string> fout;  // "Melding van Ollama: ..."
    std::optional<std::string> inhoud;
    bool klaar = false;
    bool afgekapt = false;
};
// Een lege regel of een regel die geen JSON is, zegt niets. Ongeldige UTF-8 wordt vervangen.
StroomRegel leesStroomRegel(std::string_view regel);

// Vult "{}" in een vaste tekst.
std::string metWaarde(std::string_view sjabloon, std::string_view waarde);

// De zin voor de gebruiker bij een antwoord met een andere status dan 200.
std::string statusFout(std::uint32_t status, std::string_view lichaam);
// Maakt van een ruwe fout de zin voor de gebruiker.
std::string gebruikersFout(std::string_view ruw, bool gestart);

}  // namespace ollama
