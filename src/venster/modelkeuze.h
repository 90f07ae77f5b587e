#pragma once
// De keuze van het model voor een taak: kijken of Ollama draait (en het zo nodig starten), de
// gebruiker melden wat er ontbreekt, en het gekozen schrijfmodel in de instellingen bewaren.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ollama/server.h"
#include "venster/venster.h"

namespace venster {

inline constexpr std::string_view STATUS_KIJK_OF_OLLAMA_DRAAIT = "Ik kijk of Ollama draait...";
inline constexpr std::string_view STATUS_OLLAMA_DRAAIT_NIET = "Ollama draait niet.";
inline constexpr std::string_view FOUT_OLLAMA_DRAAIT_NIET_SCHRIJVEN =
    "Ollama draait niet. Ollama is het gratis programma dat op je eigen computer het verhaal "
    "schrijft. Is het al geïnstalleerd, start het dan via het Startmenu en probeer het opnieuw. "
    "Is het nog niet geïnstalleerd, lees dan de handleiding, onderdeel Voordat je begint.";
inline constexpr std::string_view FOUT_OLLAMA_DRAAIT_NIET_NAKIJKEN =
    "Ollama draait niet. Ollama is het gratis programma dat op je eigen computer meeleest. Is "
    "het al geïnstalleerd, start het dan via het Startmenu en probeer het opnieuw. Is het nog "
    "niet geïnstalleerd, lees dan de handleiding, onderdeel Voordat je begint.";
inline constexpr std::string_view TITEL_NOG_GEEN_SCHRIJFMODEL = "Nog geen schrijfmodel";
inline constexpr std::string_view TEKST_NOG_GEEN_SCHRIJFMODEL =
    "Er is nog geen schrijfmodel gedownload. Download er een met Ollama (bijvoorbeeld gemma3:4b "
    "of gemma3:12b) en probeer het daarna opnieuw.";

// Voor elke schrijftaak; geen waarde als er geen model is (de gebruiker kreeg dan een melding).
std::optional<std::string> kiesSchrijfmodel(Venster& v, const ollama::Server& server);
// Voor nakijken en controleren; hetzelfde zonder statusregel.
std::optional<std::string> kiesNakijkmodel(Venster& v, const ollama::Server& server);

// Het opgeslagen model als de server het nog kent, anders het eerste gemma3-model of het eerste
// van de lijst. Geen waarde bij een lege lijst.
std::optional<std::string> voorkeursmodel(std::string_view opgeslagen,
                                          const std::vector<std::string>& namen);

}  // namespace venster
