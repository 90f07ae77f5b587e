#pragma once
// Een model downloaden met Ollama (POST /api/pull) op een werkdraad, zoals een chatverzoek: de
// voortgangsregels van Ollama komen in een gedeeld record dat het venster leest (procent, bytes,
// snelheid en resterende tijd). Stoppen sluit de verbinding; Ollama bewaart wat al binnen is en
// gaat de volgende keer verder. Daarnaast de zuivere delen: een voortgangsregel lezen, de delen
// optellen, de snelheid meten, en de zinnen voor de schrijver.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ollama/achtergrond.h"
#include "ollama/adres.h"
#include "ollama/http.h"
#include "ollama/server.h"

namespace ollama {

inline constexpr int DOWNLOAD_LEESTIJD_SECONDEN = 1200;
// Grenzen tegen een server die onzin stuurt.
inline constexpr std::size_t MAX_PULLREGEL = 64 * 1024;
inline constexpr std::size_t MAX_LAGEN = 256;
inline constexpr std::size_t MAX_DIGEST = 128;
// Groter dan dit is geen model maar onzin (een petabyte); zo'n getal telt niet.
inline constexpr std::uint64_t MAX_LAAGGROOTTE = std::uint64_t{1} << 50;

inline constexpr std::string_view DOWNLOAD_KLAAR = "Het model {} is gedownload.";
inline constexpr std::string_view FOUT_MODEL_ONBEKEND =
    "Ollama kent geen model met de naam {}. Controleer de naam, bijvoorbeeld gemma3:4b, en probeer "
    "het opnieuw.";
inline constexpr std::string_view FOUT_SCHIJF_VOL =
    "Er is niet genoeg ruimte op de schijf voor dit model. Maak ruimte vrij, bijvoorbeeld door een "
    "model te verwijderen dat je niet meer gebruikt, en probeer het opnieuw. Wat al binnen is, "
    "blijft bewaard.";
inline constexpr std::string_view FOUT_GEEN_INTERNET =
    "Ollama kon het model niet van internet halen. Controleer de internetverbinding van de "
    "computer met Ollama en probeer het opnieuw. Wat al binnen is, blijft bewaard.";
inline constexpr std::string_view FOUT_DOWNLOAD_ONDERBROKEN =
    "De verbinding met Ollama werd verbroken tijdens het downloaden. Probeer het opnieuw: Ollama "
    "gaat dan verder waar het gebleven was.";
inline constexpr std::string_view FOUT_DOWNLOAD_MISLUKT = "Het downloaden van {} is niet gelukt.";
// Alleen Ollama downloadt modellen vanuit Inktvonk; andere servers krijgen hun modellen op hun
// eigen manier.
inline constexpr std::string_view FOUT_DOWNLOAD_NIET_AANGEBODEN =
    "Deze modelserver biedt geen downloads aan: alleen bij Ollama kan Inktvonk een model "
    "downloaden. Zet het model met de eigen middelen van de modelserver op die server en kies het "
    "daarna via Opties, Instellingen.";

// Wat één voortgangsregel van Ollama zegt. Velden die ontbreken of onleesbaar zijn, hebben
// geen waarde.
struct PullRegel {
    std::optional<std::string> fout;  // de melding van Ollama, onvertaald
    std::string status;
    std::string digest;
    std::optional<std::uint64_t> totaal, gedaan;
};
// Een lege regel of een regel die geen JSON-object is, zegt niets.
PullRegel leesPullRegel(std::string_view regel);

// De voortgang over alle delen (lagen) van een model. De delen verschijnen een voor een en hun
// totalen komen er dus bij terwijl het downloaden loopt; per digest telt de laatste regel.
class PullVoortgang {
  public:
    void neemOp(const PullRegel& regel);
    std::uint64_t totaal() const { return totaal_; }
    std::uint64_t gedaan() const { return gedaan_; }
    const std::string& status() const { return status_; }
    // Alles is binnen; Ollama controleert het model en zet het klaar.
    bool afronden() const;

  private:
    struct Laag {
        std::string digest;
        std::uint64_t totaal = 0, gedaan = 0;
    };
    std::vector<Laag> lagen_;
    std::size_t laatste_ = 0;
    std::uint64_t totaal_ = 0, gedaan_ = 0;
    std::string status_;
};

// De snelheid over de laatste twintig seconden en wat die zegt over de resterende tijd.
class SnelheidsMeter {
  public:
    using Moment = std::chrono::steady_clock::time_point;
    void meet(Moment nu, std::uint64_t gedaan);
    // Bytes per seconde; pas na drie seconden meten.
    std::optional<double> snelheid() const;
    std::optional<std::int64_t> resterendeSeconden(std::uint64_t totaal,
                                                   std::uint64_t gedaan) const;

  private:
    std::deque<std::pair<Moment, std::uint64_t>> punten_;
};

struct DownloadToestand {
    std::string model;
    bool gestart = false;  // Ollama antwoordde met status 200
    std::uint64_t gedaan = 0, totaal = 0;
    std::optional<double> snelheid;         // bytes per seconde
    std::optional<std::int64_t> resterend;  // seconden
    bool afronden = false;                  // alles binnen; Ollama zet het model klaar
    bool klaar = false;                     // Ollama zei "success" als laatste
    std::optional<std::string> fout;        // de zin voor de schrijver
    std::chrono::steady_clock::time_point begin{};

    bool af() const { return klaar || fout.has_value(); }
};

using DownloadGedeeld = Gedeeld<DownloadToestand>;
using DownloadTaak = Taak<DownloadToestand>;

// Het lichaam van het verzoek: {"model":naam,"stream":true}.
std::string pullLichaam(std::string_view model);
// Start de download op een eigen draad en keert meteen terug; elke fout komt later in fout.
DownloadTaak startDownload(std::string_view model, std::string_view adres = SERVER_ADRES);
// Naar de server van de instellingen. Een server die geen downloads aanbiedt (alles behalve
// Ollama), krijgt niets: de taak is meteen af met FOUT_DOWNLOAD_NIET_AANGEBODEN.
DownloadTaak startDownload(std::string_view model, const Server& server);
// Waarom het lezen ophield: een melding van Ollama (onvertaald), of een fout van het lezen zelf
// (FOUT_DOWNLOAD_ONDERBROKEN als de stroom eindigt zonder "success").
struct PullFout {
    std::string tekst;
    bool vanOllama = false;
};
// Leest de voortgangsregels van een antwoord met status 200 in de toestand.
std::optional<PullFout> leesPullStroom(DownloadGedeeld& gedeeld, Antwoord& antwoord);

// De zin voor de schrijver bij een melding van Ollama over het downloaden van model.
std::string downloadFout(std::string_view model, std::string_view melding);

// --- wat het venster laat zien en zegt ---
// Naar beneden afgerond, hoogstens 100; 0 zolang het totaal onbekend is.
int downloadProcent(std::uint64_t gedaan, std::uint64_t totaal);
// "Model downloaden: 37 %, 1,2 van 3,3 GB, nog ongeveer 4 minuten".
std::string downloadTekst(const DownloadToestand& toestand);
// "minder dan een minuut", "ongeveer 1 minuut", "ongeveer {} minuten", vanaf anderhalf uur
// "ongeveer {} uur".
std::string resterendeTijdTekst(std::int64_t seconden);
// De tiende (1 tot en met 9) die nu aangekondigd hoort: hoger dan de laatst gemelde. Een sprong
// over meer tienden geeft alleen de hoogste; teruglopen (een nieuw deel) geeft niets.
std::optional<int> tiendeOmTeMelden(int procent, int gemeldTiende);

}  // namespace ollama
