#pragma once
// De keuze van het model voor een taak: de server nagaan op een werkdraad (werk/serverstap.h), de
// schrijver zeggen wat er ontbreekt (Ollama staat er niet op, de server antwoordt niet, er is nog
// geen model: dan de vraag om het aangeraden model te downloaden), het gekozen schrijfmodel
// bewaren, en dan verder met de opdracht in een nieuwe beurt.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ollama/server.h"
#include "venster/venster.h"
#include "venster/wachters.h"
#include "venster/werk/serverstap.h"

namespace venster {

inline constexpr std::string_view FOUT_OLLAMA_DRAAIT_NIET_SCHRIJVEN =
    "Ollama draait niet. Ollama is het gratis programma dat op je eigen computer het verhaal "
    "schrijft. Is het al geïnstalleerd, start het dan via het Startmenu en probeer het opnieuw. "
    "Is het nog niet geïnstalleerd, lees dan de handleiding, onderdeel Voordat je begint.";
inline constexpr std::string_view FOUT_OLLAMA_DRAAIT_NIET_NAKIJKEN =
    "Ollama draait niet. Ollama is het gratis programma dat op je eigen computer meeleest. Is "
    "het al geïnstalleerd, start het dan via het Startmenu en probeer het opnieuw. Is het nog "
    "niet geïnstalleerd, lees dan de handleiding, onderdeel Voordat je begint.";
inline constexpr std::string_view FOUT_OLLAMA_DRAAIT_NIET_LIJST =
    "Ollama draait niet. Start Ollama via het Startmenu en probeer het opnieuw.";
// Een modelserver op een andere computer: daar start dit programma niets.
inline constexpr std::string_view FOUT_MODELSERVER_ANTWOORDT_NIET =
    "De modelserver op {} antwoordt niet. Staat die computer aan en draait Ollama daar? Ollama "
    "moet daar ook naar het netwerk luisteren; hoe dat moet, staat in de handleiding, onderdeel "
    "Een modelserver in huis.";
// Een OpenAI-compatibele server start dit programma nooit, ook niet op deze computer.
inline constexpr std::string_view FOUT_OPENAI_ANTWOORDT_NIET =
    "De modelserver op {} antwoordt niet. Draait de server (bijvoorbeeld die van llama.cpp, LM "
    "Studio of vLLM), en luistert hij op dit adres en deze poort? Hoe dat moet, staat in de "
    "handleiding, onderdeel Een modelserver in huis.";
// Een OpenAI-compatibele server zonder model: downloaden kan daar niet vanuit dit programma.
inline constexpr std::string_view GEEN_MODELLEN_OPENAI_TITEL = "Geen modellen";
inline constexpr std::string_view GEEN_MODELLEN_OPENAI =
    "De modelserver op {} heeft nog geen model. Zet er een model op met de eigen middelen van die "
    "server en probeer het daarna opnieuw.";
inline constexpr std::string_view KNOP_ADRES_KOPIEREN = "Adres kopiëren";
inline constexpr std::string_view ADRES_GEKOPIEERD =
    "Het adres {} staat op het klembord. Plak het in je webbrowser met Ctrl+V.";

using MetModel = std::function<void(Venster&, const std::string& model)>;
using MetModellen = std::function<void(Venster&, const std::vector<ollama::ModelInfo>&)>;
using Terug = std::function<void(Venster&)>;

struct Modelkeuze {
    Wachtplek plek = SCHRIJFPLEK;
    Bewaking bewaking;  // opnieuw nagegaan als de server antwoordt
    std::string_view geenServer = FOUT_OLLAMA_DRAAIT_NIET_SCHRIJVEN;
    MetModel verder;
    // Er komt geen model: de schrijver heeft de melding al gehad, of stopte het wachten.
    Terug mislukt;
    // Stil: de bewaking zegt niets over een lopende taak, en als de server niet antwoordt, zegt
    // zonderServer (als die er is) het in plaats van de gewone melding.
    bool stil = false;
    Terug zonderServer;
};
void kiesModel(Venster& v, Modelkeuze k);
// Voor elke schrijftaak: in het schrijfvak, met de meldingen van het schrijven.
void metSchrijfmodel(Venster& v, Bewaking b, MetModel verder, Terug mislukt = {});
// Voor nakijken en controleren, in hun eigen vak.
void metNakijkmodel(Venster& v, const Wachtplek& plek, Bewaking b, MetModel verder);
// De geïnstalleerde modellen met hun grootte, voor de dialogen (in het schrijfvak); de
// statusregel staat daarna weer zoals hij was.
void metModellen(Venster& v, Bewaking b, std::string_view geenServer, MetModellen verder);

// De server antwoordde niet: de statusregel en de melding die bij de uitslag hoort.
void meldServerUitslag(Venster& v, Bediening status, const ollama::ServerToestand& t,
                       std::string_view geenServer, const ollama::Server& server);
// Ollama staat niet op deze computer: wat het is, waar het te halen is, met een knop die het
// adres op het klembord zet.
void toonOllamaNietGevonden(Venster& v);
// Er is nog geen enkel model: de vraag om het model te downloaden dat bij deze computer past.
// Een server die geen downloads aanbiedt, krijgt in plaats daarvan de zin wat er wel kan.
void vraagEersteModel(Venster& v);

// Het opgeslagen model als de server het nog kent, anders het eerste gemma3-model of het eerste
// van de lijst. Geen waarde bij een lege lijst.
std::optional<std::string> voorkeursmodel(std::string_view opgeslagen,
                                          const std::vector<std::string>& namen);

}  // namespace venster
