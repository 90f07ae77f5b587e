#pragma once
// Nagaan of de modelserver antwoordt, en Ollama zo nodig starten, als stap in een taakvak: de
// werkdraad doet het werk, de tik van het vak zegt op de statusregel van het tabblad wat er
// gebeurt, en zodra de server antwoordt (of niet) gaat de opdracht verder in een nieuwe beurt.
// Omdat de stap in het vak staat, weigeren de bewakingen intussen zoals bij elke taak. Escape, F8
// en de stopopdracht van het tabblad stoppen het wachten.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ollama/server.h"
#include "venster/venster.h"
#include "venster/werk/taakprotocol.h"

namespace venster {

inline constexpr std::string_view STATUS_KIJK_OF_OLLAMA_DRAAIT = "Ik kijk of Ollama draait...";
inline constexpr std::string_view STATUS_OLLAMA_DRAAIT_NIET = "Ollama draait niet.";
inline constexpr std::string_view STATUS_WACHTEN_GESTOPT =
    "Het wachten op Ollama is gestopt. Er is niets veranderd.";
// Hetzelfde voor een OpenAI-compatibele server: daar is Ollama niet de naam.
inline constexpr std::string_view STATUS_KIJK_OF_MODELSERVER_DRAAIT =
    "Ik kijk of de modelserver draait...";
inline constexpr std::string_view STATUS_MODELSERVER_ANTWOORDT_NIET =
    "De modelserver antwoordt niet.";
inline constexpr std::string_view STATUS_WACHTEN_OP_MODELSERVER_GESTOPT =
    "Het wachten op de modelserver is gestopt. Er is niets veranderd.";

// De statusregels die bij deze soort server horen.
std::string_view kijkStatus(const ollama::Server& server);
std::string_view draaitNietStatus(const ollama::Server& server);

// Waar een stap wacht: het vak, zijn timer en de statusregel van het tabblad.
struct Wachtplek {
    Taakvak Venster::*vak;
    int timer;
    Bediening status;
};
inline constexpr Wachtplek SCHRIJFPLEK{&Venster::schrijfTaak, TIMER_SCHRIJVEN,
                                       Bediening::SchrijfStatus};
inline constexpr Wachtplek NAKIJKPLEK{&Venster::nakijkTaak, TIMER_NAKIJKEN,
                                      Bediening::NakijkStatus};
inline constexpr Wachtplek CONTROLEPLEK{&Venster::controleTaak, TIMER_CONTROLE,
                                        Bediening::ControleStatus};
inline constexpr Wachtplek DOWNLOADPLEK{&Venster::downloadTaak, TIMER_DOWNLOAD,
                                        Bediening::SchrijfStatus};

struct Serverwacht {
    Wachtplek plek = SCHRIJFPLEK;
    ollama::Server server;
    // De statusregel zolang er gekeken wordt; geen waarde: die van kijkStatus bij deze server;
    // leeg laat de statusregel met rust (ook bij het starten van Ollama).
    std::optional<std::string> status;
    // In een nieuwe beurt, met de uitslag; de stap staat dan niet meer in het vak.
    std::function<void(Venster&, const ollama::ServerToestand&)> verder;
    // Na een stop; de statusregel zegt het al.
    std::function<void(Venster&)> gestopt;
};

// Zet de stap in zijn vak (wat er zat vervalt), start de timer en de wekker.
void wachtOpServer(Venster& v, Serverwacht w);
// Stopt een stap die in dit vak op de server wacht; true als er een was.
bool stopServerwacht(Venster& v, const Wachtplek& plek);
// Hetzelfde voor elk vak (Escape en F8).
bool stopServerwacht(Venster& v);
// Of er in dit vak een stap op de server wacht, of in welk vak ook.
bool serverwachtIn(Venster& v, const Wachtplek& plek);
bool serverwachtErgens(Venster& v);

}  // namespace venster
