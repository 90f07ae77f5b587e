#pragma once
// De taken die het venster het model laat doen: elk antwoord is één chatverzoek op een eigen
// draad, en een timer van het venster kijkt elke halve seconde hoe ver het is. Hier de stap van
// een taak, het tikprotocol dat elke taak met een timer volgt, en het vak van de schrijftaak met
// zijn record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ollama/chat.h"
#include "schrijver/antwoord.h"
#include "venster/venster.h"

namespace venster {

// Eén chatverzoek dat in een taakvak loopt, met het moment waarop het begon.
class ChatStap : public LopendeTaak {
  public:
    ChatStap(ollama::ChatTaak t, Klok::Moment b) : taak(std::move(t)), begin(b) {}
    void seinStop() override { ollama::stopVerzoek(taak); }

    ollama::ChatTaak taak;
    Klok::Moment begin;
};

// Wat een tik ziet: een kopie van de gedeelde toestand en de hele seconden sinds het begin.
struct TikBlik {
    ollama::ChatToestand toestand;
    std::int64_t seconden = 0;
};
// Kopieert de toestand onder zijn slot en laat het slot meteen weer los.
TikBlik kijk(const ChatStap& stap, Klok::Moment nu);

enum class TikBesluit { Klaar, Bezig, Fout, TeLang };
// Een fout gaat voor, dan de tijdslimiet, dan een compleet antwoord.
TikBesluit besluit(const TikBlik& blik, std::int64_t limietSeconden);

// Haalt de taak uit het vak en stopt de timer: een tik die nog in de rij staat, vindt het vak
// leeg. Geeft wat er in het vak zat.
std::unique_ptr<LopendeTaak> neemUitVak(Venster& v, Taakvak& vak, int timer);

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

// Zet een nieuw record in het schrijfvak (wat er zat vervalt zonder stopsein) en start timer 1.
void startSchrijfTaak(Venster& v, SchrijfVerzoek verzoek);
// Timer 1 uit, het vak leeg, de schrijfknoppen en de venstertitel bijgewerkt.
void eindigSchrijfTaak(Venster& v);
// Vraagt het lopende verzoek te stoppen; het record blijft in het vak.
void seinStop(Venster& v);
// Het record in het schrijfvak, of nullptr.
SchrijfTaak* lopendeSchrijfTaak(Venster& v);
// Haalt het record uit het vak en stopt timer 1; nullptr als er geen schrijftaak in zat.
std::unique_ptr<SchrijfTaak> neemSchrijfTaak(Venster& v);

}  // namespace venster
