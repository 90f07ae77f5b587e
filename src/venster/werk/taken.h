#pragma once
// De schrijftaak: het record in het schrijfvak (timer 1) dat een hoofdstuk, zijn delen, het plan
// en de samenvatting van verzoek naar verzoek meeneemt. Het vak volgt het taakprotocol; zijn tik
// staat in werk/tik.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ollama/chat.h"
#include "schrijver/antwoord.h"
#include "venster/venster.h"
#include "venster/werk/taakprotocol.h"

namespace venster {

inline constexpr std::int64_t SCHRIJF_LIMIET = 7200;

// Wat een verzoek van de schrijftaak maakt.
enum class Fase { Hoofdstuk = 0, Deel = 1, Plan = 2, Samenvatting = 3 };

// Wat een hoofdstuk van verzoek naar verzoek meeneemt.
struct HoofdstukGegevens {
    std::string tekst;  // het hoofdstuk tot nu toe, de delen aan elkaar
    std::optional<schrijver::HoofdstukAntwoord> eersteAntwoord;
    std::int64_t doel = 0;
    std::int64_t deel = 1;
    bool inDelen = false;
    bool afgekapt = false;
};

struct SchrijfTaak : ChatStap {
    using ChatStap::ChatStap;
    std::string model;
    Fase fase = Fase::Hoofdstuk;
    std::int64_t hoofdstuk = 1;  // bij het plan: het hoofdstuk dat erna komt
    bool herschrijven = false;
    std::int64_t verwacht = 0;            // woorden als het verzoek klaar is
    std::int64_t woordenAl = 0;           // woorden van eerdere verzoeken
    std::optional<std::int64_t> getoond;  // seconden in de statusregel
    std::int64_t gemeldTiende = 0;
    bool aangekondigd = false;
    bool laadGemeld = false;  // "Het model wordt geladen" is voor dit verzoek gezegd
    std::optional<std::pair<std::int64_t, std::int64_t>> anker;  // seconden, woorden
    std::optional<HoofdstukGegevens> gegevens;
};

struct SchrijfVerzoek {
    ollama::ChatTaak taak;
    std::string model;
    std::int64_t hoofdstuk = 1;
    std::int64_t verwacht = 0;
    Fase fase = Fase::Hoofdstuk;
    bool herschrijven = false;
    std::int64_t woordenAl = 0;
    std::optional<HoofdstukGegevens> gegevens;
};

// Zet een nieuw record in het schrijfvak (wat er zat vervalt zonder stopsein), start timer 1 en
// de wekker.
void startSchrijfTaak(Venster& v, SchrijfVerzoek verzoek);
// Timer 1 uit en het vak leeg.
void eindigSchrijfTaak(Venster& v);
// Vraagt het lopende verzoek te stoppen; het record blijft in het vak.
void seinStop(Venster& v);
// Het record in het schrijfvak, of nullptr.
SchrijfTaak* lopendeSchrijfTaak(Venster& v);
// Haalt het record uit het vak en stopt timer 1; nullptr als er geen schrijftaak in zat.
std::unique_ptr<SchrijfTaak> neemSchrijfTaak(Venster& v);

}  // namespace venster
