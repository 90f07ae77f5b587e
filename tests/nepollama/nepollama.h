#pragma once
// Een nagebootste Ollama-server voor de tests: spreekt het HTTP-protocol van Ollama zoals de
// echte server (/api/tags, /api/chat als chunked application/x-ndjson, /api/pull met
// voortgangsregels, /api/delete, fouten als {"error":"..."}), controleert elk verzoek byte voor
// byte, schrijft alles op en speelt scenario's: vertraging, afkappen, een foutregel, afbreken,
// blijven hangen, een trage start, een lichaam zonder chunks, sluiten zonder antwoord of met een
// reset, een download die halverwege faalt. Hij luistert op 127.0.0.1 of een ander adres van
// deze computer (127.0.0.2), desgewenst pas na een tijd. In een demostand antwoordt hij met
// plausibele Nederlandse tekst in de indeling die de vraag vraagt.
//
// In de stand OpenAI speelt hij een OpenAI-compatibele server (llama.cpp, vLLM): /v1/models,
// /v1/chat/completions met server-sent events en /props (of niet), desgewenst met een verplichte
// sleutel; met dezelfde scenario's, en verzoeken van Ollama (/api/...) gelden als afwijking.
//
// Binnen een test: NepOllama server; ... server.adres() aan de client meegeven. Als los proces:
// het programma nepollama (zie main.cpp), ook op 127.0.0.1:11434.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gegevens/json.h"

namespace nepollama {

enum class Scenario {
    Normaal,
    FoutRegel,         // na `na` stukken een regel {"error": fout}, daarna netjes klaar
    SluitHalverwege,   // na `na` stukken de verbinding dicht, zonder laatste blok
    Hangt,             // na `na` stukken niets meer, tot de client sluit of de server stopt
    NietGechunkt,      // de regels zonder chunks, het einde is het sluiten van de verbinding
    AccepteerEnSluit,  // het verzoek lezen en sluiten zonder antwoord
    Reset,             // het verzoek lezen en de verbinding met een reset verbreken
    Ruw,               // `ruw` letterlijk versturen en sluiten
};

// Hoe de server op één verzoek antwoordt.
struct Gedrag {
    std::string pad = "/api/chat";  // op welk verzoek dit gedrag wacht
    // Alleen voor een chatverzoek waarvan het systeembericht hiermee begint (leeg: elk); zo
    // krijgt elke stap van een keten het antwoord dat voor die stap bedoeld is.
    std::string systeem;
    // Alleen voor een chatverzoek waarvan het gebruikersbericht dit stuk bevat (leeg: elk); zo
    // krijgt elke stap met hetzelfde systeembericht zijn eigen antwoord.
    std::string bevat;
    std::string tekst = "Er was eens een kleine draak die bang was voor vuur.";
    std::vector<std::string> stukken;  // de inhoud per stroomregel; leeg: tekst in woorden
    std::string doneReason = "stop";
    int status = 200;  // anders: {"error": fout} met deze status
    std::string fout;  // de melding bij een andere status of een foutregel
    Scenario scenario = Scenario::Normaal;
    std::size_t na = 0;
    int stukVertragingMs = 0;
    int startVertragingMs = 0;
    std::string ruw;
};

// Korte vormen voor de gewone gevallen; het pad is /api/chat.
Gedrag metStatus(int status, std::string fout = "");
Gedrag metScenario(Scenario scenario, std::size_t na = 0);
Gedrag ruwAntwoord(std::string bytes);

gegevens::Json naarJson(const Gedrag& g);
// Onbekende of verkeerd getypte velden houden hun standaardwaarde.
Gedrag gedragUitJson(const gegevens::Json& j);

struct Verzoek {
    std::string methode, pad, kop, lichaam;  // kop: alles tot en met de lege regel
    std::vector<std::string> afwijkingen;    // waar het verzoek afwijkt van wat Inktvonk stuurt
    std::uint64_t volgnummer = 0;
    // Wanneer het antwoord helemaal verstuurd was, in microseconden sinds 1970 (de wandklok,
    // die een Windows-programma onder Wine ook leest); 0 zolang het niet zover is.
    std::int64_t klaarOpUs = 0;
};

// Hoe een download (/api/pull) verloopt.
enum class PullStoring {
    Geen,
    SchijfVol,  // bij foutNaProcent een foutregel zoals Ollama bij een volle schijf
    Verbroken,  // bij foutNaProcent de verbinding dicht, zonder laatste blok
};

struct ModelInBibliotheek {
    std::string naam;
    std::vector<std::uint64_t> delen;  // de grootte van elk deel (laag) in bytes
};

struct PullOpties {
    // Wat te downloaden is; een andere naam geeft de fout van Ollama voor een onbekend model.
    std::vector<ModelInBibliotheek> bibliotheek = standaardBibliotheek();
    std::uint64_t bytesPerSeconde = 0;  // 0: zo snel als het gaat
    int regelsPerDeel = 100;
    PullStoring storing = PullStoring::Geen;
    int storingNaProcent = 50;
    static std::vector<ModelInBibliotheek> standaardBibliotheek();
};

enum class Modus { Ollama, OpenAI };

struct OpenAiOpties {
    // /props met deze context per verzoek, zoals de server van llama.cpp; geen waarde: geen /props
    // (404), zoals vLLM en LM Studio.
    std::optional<std::int64_t> propsContext = 32768;
    // max_model_len bij elk model van /v1/models, zoals vLLM; geen waarde: niet genoemd.
    std::optional<std::int64_t> modelContext;
    // De sleutel die de server vraagt (Authorization: Bearer ...); zonder of met een andere
    // antwoordt hij 401. Leeg: geen sleutel nodig.
    std::string sleutel;
};

struct Opties {
    std::uint16_t poort = 0;       // 0: een vrije poort
    std::string ip = "127.0.0.1";  // een ander adres van deze computer kan ook: 127.0.0.2
    int startNaMs = 0;  // pas na zoveel milliseconden luisteren (de poort is wel meteen bezet)
    std::vector<std::string> modellen{"llama3:8b", "gemma3:4b"};
    bool demo = false;
    int demoVertragingMs = 15;  // tussen twee woorden in de demostand
    PullOpties pull;
    Modus modus = Modus::Ollama;
    OpenAiOpties openai{};
};

// De poort van de echte server. Wie hem gebruikt, houdt het slot hieronder: twee tests met het
// hele programma mogen niet tegelijk draaien, ook niet uit verschillende werkmappen. NepOllama
// neemt het slot zelf als het op deze poort luistert.
inline constexpr std::uint16_t PRODUCTPOORT = 11434;

class PoortSlot {
  public:
    explicit PoortSlot(std::uint16_t poort);
    ~PoortSlot();
    PoortSlot(const PoortSlot&) = delete;
    PoortSlot& operator=(const PoortSlot&) = delete;

  private:
    int fd_ = -1;
};

class NepOllama {
  public:
    explicit NepOllama(Opties opties = {});
    ~NepOllama();
    NepOllama(const NepOllama&) = delete;
    NepOllama& operator=(const NepOllama&) = delete;

    std::uint16_t poort() const { return poort_; }
    std::string adres() const;
    // De Host-kop die Inktvonk voor dit adres stuurt.
    std::string hostKop() const;

    void zetModellen(std::vector<std::string> modellen);
    std::vector<std::string> modellen() const;
    void zetPull(PullOpties pull);
    // Wisselt van stand. Een Gedrag voor /api/chat geldt in de stand OpenAI voor
    // /v1/chat/completions, een voor /api/tags voor /v1/models.
    void zetModus(Modus modus, OpenAiOpties openai = {});
    // Hoeveel bytes van een model al binnen zijn van een download die niet af kwam.
    std::uint64_t alBinnen(const std::string& model) const;
    // Voor de volgende verzoeken op gedrag.pad, in volgorde; daarna geldt het standaardgedrag.
    void voegToe(Gedrag gedrag);
    void zetStandaard(Gedrag gedrag);

    std::vector<Verzoek> verzoeken() const;
    std::vector<std::string> afwijkingen() const;
    void wis();
    // Wacht tot er minstens n verzoeken binnen zijn; false na de tijdslimiet.
    bool wachtOpVerzoeken(std::size_t n, int tijdslimietMs) const;
    // Het aantal verbindingen dat nu openstaat.
    std::size_t openVerbindingen() const;

    void stop();

  private:
    // Hoe een gestroomd antwoord eruitziet: de kop, een eerste regel (of niet), een regel per
    // stukje, de foutregel van het scenario en de regels van het slot.
    struct Stroomvorm {
        std::function<std::string(bool chunks)> kop;
        std::string begin;
        std::function<std::string(std::string_view stuk)> stuk;
        std::string fout;
        std::vector<std::string> slot;
    };

    void startLuisteren();
    void luister();
    void bedien(int fd);
    void beantwoord(int fd, const Verzoek& verzoek);
    void stuurChat(int fd, const gegevens::Json& vraag, const Gedrag& g);
    void stuurPull(int fd, const gegevens::Json& vraag);
    void verwijder(int fd, const gegevens::Json& vraag);
    void beantwoordOpenAi(int fd, const Verzoek& verzoek, const gegevens::Json& vraag,
                          const Gedrag& g);
    void stuurOpenAiChat(int fd, const gegevens::Json& vraag, const Gedrag& g);
    // De stukken met de storing van het scenario, in chunks of tot het sluiten.
    void stuurStroom(int fd, const Gedrag& g, const std::vector<std::string>& stukken,
                     const Stroomvorm& vorm);
    bool modelBekend(const std::string& model) const;
    bool bediendBesturing(int fd, const Verzoek& verzoek);
    Gedrag volgendGedrag(const std::string& pad, const gegevens::Json* vraag);
    bool wacht(int ms);  // false als de server stopt
    void hangTotSluiten(int fd);

    Opties opties_;
    std::unique_ptr<PoortSlot> slot_;
    int luisterFd_ = -1;
    int wekPijp_[2] = {-1, -1};
    std::uint16_t poort_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable veranderd_;
    bool stoppen_ = false;
    std::vector<Verzoek> verzoeken_;
    std::uint64_t volgende_ = 0;
    std::deque<Gedrag> wachtrij_;
    std::optional<Gedrag> standaard_;
    std::map<std::string, std::uint64_t> binnen_;  // van downloads die niet af kwamen
    std::size_t open_ = 0;
    std::vector<std::thread> draden_;
    std::thread luisteraar_;
    std::thread starter_;
};

// De controle van een verzoek, los te gebruiken: de afwijkingen van kop en lichaam. host is de
// Host-kop die bij de server hoort.
std::vector<std::string> controleerVerzoek(const Verzoek& verzoek,
                                           std::string_view host = "localhost:11434");

// Hetzelfde in de stand OpenAI: een Authorization-regel mag erbij, verzoeken van Ollama niet.
std::vector<std::string> controleerOpenAiVerzoek(const Verzoek& verzoek, std::string_view host);
// De sleutel uit de Authorization-kop van een verzoek; leeg als die er niet is.
std::string sleutelIn(const Verzoek& verzoek);

gegevens::Json naarJson(const PullOpties& p);
PullOpties pullUitJson(const gegevens::Json& j);
// De stand voor /nep/modus: {"modus": "openai" of "ollama", "propsContext": getal of null,
// "modelContext": getal of null, "sleutel": tekst}.
gegevens::Json naarJson(Modus modus, const OpenAiOpties& o);
std::pair<Modus, OpenAiOpties> modusUitJson(const gegevens::Json& j);

}  // namespace nepollama
