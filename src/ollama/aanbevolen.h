#pragma once
// De modellen die het programma aanraadt om te downloaden, met hun downloadgrootte en het
// werkgeheugen dat ze nodig hebben, en de keuze die bij deze computer past. Daarnaast de vaste
// teksten voor een schrijver die Ollama of een model nog niet heeft.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ollama/protocol.h"

namespace ollama {

inline constexpr std::uint64_t GB = 1'000'000'000;
inline constexpr std::uint64_t GIB = std::uint64_t{1} << 30;

struct AanbevolenModel {
    std::string_view naam;
    std::uint64_t download;  // bytes, zoals Ollama de grootte noemt
    std::uint64_t geheugen;  // werkgeheugen van de computer (GiB, zoals een computer het heeft)
    std::string_view soort;  // hoe groot het model is, in woorden
};

// Van klein naar groot; de eerste past op elke computer waar Ollama op draait.
inline constexpr std::array<AanbevolenModel, 4> AANBEVOLEN_MODELLEN{{
    {"gemma3:1b", 815'000'000, 4 * GIB, "heel klein, om te proberen"},
    {"gemma3:4b", 3'300'000'000, 8 * GIB, "klein"},
    {"gemma3:12b", 8'100'000'000, 16 * GIB, "groot"},
    {"gemma3:27b", 17 * GB, 32 * GIB, "heel groot"},
}};

// Of een model op een computer met zoveel geheugen past. Een computer houdt een deel van zijn
// geheugen voor zichzelf en meldt dan iets minder; tien procent minder telt nog.
bool pastIn(const AanbevolenModel& model, std::uint64_t geheugen);
// Het grootste model dat past; zonder bekend geheugen het kleine model (gemma3:4b), en bij te
// weinig geheugen het kleinste.
const AanbevolenModel& kiesAanbevolen(std::optional<std::uint64_t> geheugen);
// "gemma3:4b, klein: download 3,3 GB, nodig 8 GB werkgeheugen", met ", past bij deze computer"
// als het het gekozen model is.
std::string aanbevolenRegel(const AanbevolenModel& model, bool gekozen);
// Een geïnstalleerd model: "gemma3:4b, 3,3 GB, 4,3 miljard parameters".
std::string modelRegel(const ModelInfo& model);

inline constexpr std::string_view OLLAMA_DOWNLOADADRES = "https://ollama.com/download";
inline constexpr std::string_view OLLAMA_NIET_GEVONDEN_TITEL = "Ollama ontbreekt";
inline constexpr std::string_view OLLAMA_NIET_GEVONDEN =
    "Inktvonk schrijft met een taalmodel dat op je eigen computer draait, in het programma "
    "Ollama. Ollama is gratis, en je teksten blijven ermee in huis. Het staat nog niet op deze "
    "computer.\r\n\r\n"
    "Download Ollama van https://ollama.com/download (met de knop Adres kopiëren zet je het adres "
    "op het klembord) en installeer het. Kom daarna terug in Inktvonk en kies Opties, Modellen "
    "beheren, om een schrijfmodel te downloaden.";
// Voor de hulp bij Opties, Modelserver: hoe Ollama op een andere computer het netwerk in luistert.
inline constexpr std::string_view UITLEG_OLLAMA_IN_NETWERK =
    "Ollama op een andere computer luistert normaal alleen naar die computer zelf. Zet daar de "
    "omgevingsvariabele OLLAMA_HOST op 0.0.0.0 (in Windows: Start, typ omgevingsvariabelen, kies "
    "Omgevingsvariabelen voor je account bewerken, Nieuw), sluit Ollama af en start het opnieuw. "
    "Staat Windows Firewall het de eerste keer niet toe, kies dan Toegang toestaan voor "
    "particuliere netwerken. Vul in Inktvonk het IPv4-adres of de naam van die computer in, met "
    "poort 11434.";
// De vraag als de server nog geen enkel model heeft; {} is de regel van het aanbevolen model.
inline constexpr std::string_view GEEN_MODELLEN_TITEL = "Nog geen schrijfmodel";
inline constexpr std::string_view GEEN_MODELLEN_VRAAG =
    "Er is nog geen taalmodel gedownload. Voor deze computer raad ik {} "
    "aan. Wil je het nu downloaden? Dat kan even duren; je hoort hoe ver het is.";
std::string geenModellenVraag(const AanbevolenModel& model);

}  // namespace ollama
