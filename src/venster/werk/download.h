#pragma once
// Een model downloaden met Ollama als taak in het downloadvak (timer 4): de voortgang staat op de
// statusregel en de balk van het tabblad Schrijven en wordt bij elke tiende aangekondigd, nooit
// vaker. F8 en Escape stoppen; Ollama bewaart wat al binnen is. Na afloop haalt het venster de
// modellijst opnieuw, en het nieuwe model wordt het schrijfmodel als er nog geen geïnstalleerd
// schrijfmodel gekozen was.
#include <optional>
#include <string>
#include <string_view>

#include "venster/venster.h"

namespace venster {

inline constexpr std::string_view DOWNLOAD_BEGINT =
    "Het model {} wordt gedownload. Je hoort bij elke tiende hoe ver het is. Stoppen kan met F8 "
    "of Escape.";
inline constexpr std::string_view DOWNLOAD_GESTOPT =
    "Het downloaden is gestopt. Ollama bewaart wat al binnen is en gaat de volgende keer verder "
    "waar het gebleven was.";
inline constexpr std::string_view STATUS_DOWNLOAD_MISLUKT = "Het downloaden is niet gelukt.";
inline constexpr std::string_view SCHRIJFT_NU_MET = "Het programma schrijft nu met {}.";

// Start de download van dit model; false (na de melding) als er al een loopt.
bool startModelDownload(Venster& v, const std::string& model);
// F8 en Escape: true als er een download liep; die is dan gestopt.
bool stopDownload(Venster& v);
// Het venster sluit: stoppen zonder melding.
void stopDownloadBijSluiten(Venster& v);
// De fout van een chatverzoek in het ene venster dat elke taak ervoor heeft: kent de server het
// model niet, dan de vraag of het nu gedownload moet worden (Ja start de download), anders de
// foutmelding.
inline constexpr std::string_view TITEL_MODEL_ONTBREEKT = "Model ontbreekt";
void toonChatFout(Venster& v, std::string_view melding,
                  const std::optional<std::string>& ontbrekendModel);
// Of de server dit model onder deze naam kent: "gemma3" is "gemma3:latest".
bool zelfdeModel(std::string_view gevraagd, std::string_view geinstalleerd);

}  // namespace venster
