#pragma once
// Eén vraag aan het taalmodel: een chatverzoek met een systeem- en een gebruikersbericht, op een
// eigen werkdraad, waarvan het antwoord binnenstroomt in een gedeeld record dat het venster leest
// terwijl het model nog schrijft. Elke fout wordt één Nederlandse zin voor de gebruiker.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ollama/achtergrond.h"
#include "ollama/adres.h"
#include "ollama/http.h"
#include "ollama/protocol.h"
#include "ollama/server.h"
#include "ollama/tekstvorm.h"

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
inline constexpr std::string_view FOUT_ADRES_INSTELLING =
    "Het adres van de modelserver in de instellingen is niet goed. Kies Opties, Modelserver, en "
    "vul het opnieuw in.";
inline constexpr std::string_view FOUT_INTERN =
    "Er ging iets mis bij het verwerken van het antwoord van Ollama.";

inline constexpr std::string_view FOUT_TE_LANG_GEEN_ANTWOORD =
    "Ollama gaf te lang geen antwoord. Probeer het nog eens, of kies een kleiner model via "
    "Opties, Instellingen.";

inline constexpr int CHAT_LEESTIJD_SECONDEN = 1200;
// Een antwoord zonder stroom (JSON) komt pas als het helemaal af is. Een stap van het nakijken of
// controleren mag vier uur duren; de leestijd is iets langer, zodat de eigen tijdslimiet van de
// taak eerst spreekt.
inline constexpr int CHAT_LEESTIJD_ZONDER_STROOM_SECONDEN = 14400 + 60;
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
    // De server kent het gevraagde model niet (status 404 met "not found"): de naam, zodat het
    // venster kan aanbieden het te downloaden. fout heeft dan de gewone zin.
    std::optional<std::string> ontbrekendModel;
    // Wanneer het verzoek begon (monotoon), en of er al tekst van het model binnen is.
    std::chrono::steady_clock::time_point begin{};
    bool eersteToken = false;

    bool af() const { return klaar || fout.has_value(); }
};

using ChatGedeeld = Gedeeld<ChatToestand>;
using ChatTaak = Taak<ChatToestand>;

// Het lichaam van een chatverzoek: compacte JSON met de sleutels in vaste volgorde.
std::string chatLichaam(std::string_view model, std::string_view systeem,
                        std::string_view gebruiker, std::int64_t numPredict, double temperatuur,
                        bool json);

// Start het verzoek op een eigen (losgelaten) draad en keert meteen terug. Faalt nooit zelf;
// elke fout komt later in toestand.fout.
ChatTaak startGesprek(std::string_view model, std::string_view systeem, std::string_view gebruiker,
                      std::int64_t numPredict, double temperatuur, bool json,
                      std::string_view adres = SERVER_ADRES);
// Naar de server van de instellingen: zijn adres, zijn soort (dus zijn protocol) en zijn sleutel.
ChatTaak startGesprek(const Server& server, const ChatVraag& vraag);
// Zet de stopvlag en sluit de socket af; keert meteen terug. Daarna legt de werkdraad niets meer
// vast en wekt hij niet meer.
void stopVerzoek(const ChatTaak& taak);
// Geeft het verzoek zijn wekker.
void zetWekker(const ChatTaak& taak, Wekker wekker);

// Leest het lichaam van een antwoord met status 200 regel voor regel in de gedeelde toestand;
// geeft de ruwe fout als die er is.
std::optional<std::string> leesStroom(ChatGedeeld& gedeeld, Antwoord& antwoord,
                                      const Protocol& protocol = ollamaProtocol());

// Een regel van Ollama. Een lege regel of een regel die geen JSON is, zegt niets. Ongeldige UTF-8
// wordt vervangen.
StroomRegel leesStroomRegel(std::string_view regel);

// Na zoveel seconden zonder tekst van het model zegt het venster dat het model geladen wordt.
inline constexpr int LAADMELDING_NA_SECONDEN = 8;
inline constexpr std::string_view LAADMELDING =
    "Het model wordt geladen. De eerste keer na het starten duurt dat even.";
// Of de laadmelding nu hoort: nog geen tekst van het model, en het verzoek loopt al acht
// seconden of langer.
bool laadmeldingNodig(std::chrono::steady_clock::time_point begin,
                      std::chrono::steady_clock::time_point nu, bool eersteToken);

// De vraag als het model niet op de server staat; {} is de naam.
inline constexpr std::string_view VRAAG_MODEL_DOWNLOADEN =
    "Het model {} staat niet op deze computer. Wil je het nu downloaden?";

// De zin voor de gebruiker bij een antwoord van Ollama met een andere status dan 200.
std::string statusFout(std::uint32_t status, std::string_view lichaam);
// Of dat antwoord zegt dat het model er niet is: status 404 met "not found" in de melding.
bool modelOntbreekt(std::uint32_t status, std::string_view lichaam);
// De melding van Ollama in een foutlichaam ({"error": "..."}); leeg als die er niet is.
std::string meldingIn(std::string_view lichaam);
// Maakt van een ruwe fout de zin voor de gebruiker.
std::string gebruikersFout(std::string_view ruw, bool gestart);

}  // namespace ollama
