#pragma once
// Een kleine HTTP/1.1-client voor de modelserver: één verzoek per verbinding, een vaste kop, een
// statusregel en koppen die net genoeg gelezen worden, en een lichaam dat blok voor blok of in
// zijn geheel wordt doorgegeven. Een andere draad kan een wachtend verzoek afbreken. Het adres
// gaat eerst langs de regel van adres.h: alleen deze computer of een computer thuis.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "ollama/adres.h"
#include "systeem/socket.h"
#include "systeem/uitkomst.h"

namespace ollama {

inline constexpr std::size_t BLOKGROOTTE = 8192;
// Grenzen tegen een server die onzin stuurt: geen regel, blok of lichaam groeit onbeperkt.
inline constexpr std::size_t MAX_REGEL = 64 * 1024;
inline constexpr std::size_t MAX_LICHAAM = std::size_t{64} << 20;

inline constexpr std::string_view FOUT_ADRES = "adres";
inline constexpr std::string_view FOUT_GEEN_VERBINDING = "geen verbinding met Ollama";
inline constexpr std::string_view FOUT_REGEL_TE_LANG =
    "Het antwoord van Ollama is niet te lezen: een regel is te lang.";
inline constexpr std::string_view FOUT_REGEL_GEEN_UTF8 =
    "Het antwoord van Ollama is niet te lezen: een regel is geen geldige UTF-8.";
inline constexpr std::string_view FOUT_BLOK_TE_GROOT =
    "Het antwoord van Ollama is niet te lezen: een blok is te groot.";
inline constexpr std::string_view FOUT_LICHAAM_TE_GROOT = "Het antwoord van Ollama is te groot.";
inline constexpr std::string_view FOUT_AFGEBROKEN =
    "De verbinding met Ollama werd verbroken voordat het antwoord klaar was.";

// Waar de bytes van een antwoord vandaan komen: de verbinding, of geheugen bij het fuzzen.
// Een gelezen 0 is het einde van de stroom.
class Bron {
  public:
    virtual ~Bron() = default;
    virtual Uitkomst<std::size_t> lees(char* buffer, std::size_t ruimte) = 0;
    // Het einde kwam van een stop van onze kant, niet van de server.
    virtual bool gestopt() const { return false; }
};

// Bytes uit het geheugen, desgewenst in stukjes van hoogstens `stuk` bytes per lezing.
class GeheugenBron : public Bron {
  public:
    explicit GeheugenBron(std::string bytes, std::size_t stuk = SIZE_MAX)
        : bytes_(std::move(bytes)), stuk_(stuk) {}
    Uitkomst<std::size_t> lees(char* buffer, std::size_t ruimte) override;

  private:
    std::string bytes_;
    std::size_t stuk_, plek_ = 0;
};

// Het vak dat een werkdraad en de vensterdraad delen: leeg of een tweede handvat op de socket
// van het lopende verzoek. Afsluiten laat een wachtende ontvangst in de werkdraad terugkeren.
class SocketVak {
  public:
    // Vervangt (en sluit) wat er in zat. Is het vak al afgesloten, dan ook deze meteen: een
    // stop die komt voordat de socket er is, mag niet verloren gaan.
    void plaats(systeem::Socket duplicaat);
    void sluitAf();
    bool isAfgesloten();

  private:
    std::mutex slot_;
    systeem::Socket socket_;
    bool afgesloten_ = false;
};

// Het antwoord op één verzoek; de verbinding gaat dicht als het wordt opgeruimd.
class Antwoord {
  public:
    explicit Antwoord(std::unique_ptr<Bron> bron);

    std::uint32_t status = 0;  // 0 als de statusregel niet te lezen is
    bool chunked = false;

    // Eén regel tot en met de regelopvoer, leeg aan het einde van de stroom.
    Uitkomst<std::string> leesRegel();
    // Wat er al in de leesbuffer staat, of anders één ontvangst; leeg aan het einde.
    Uitkomst<std::string_view> leesBlok(std::size_t hoogstens);
    bool gestopt() const { return bron_->gestopt(); }

  private:
    Uitkomst<bool> vulBij();

    std::unique_ptr<Bron> bron_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0, eind_ = 0;
};

// Geeft true om door te gaan, false om te stoppen (dat is geen fout).
using BlokVerwerker = std::function<bool(std::string_view blok)>;

// Een onleesbaar adres geeft "adres"; een adres dat de regel weigert, of een naam die niet
// gevonden wordt, geeft de zin die zegt waarom. Met een sleutel gaat er een kop
// "Authorization: Bearer {sleutel}" mee (alleen voor een server die er een vraagt; de aanroeper
// zorgt dat het een bruikbare sleutel is).
Uitkomst<Antwoord> verstuur(std::string_view methode, std::string_view pad,
                            std::string_view lichaam, int leesTijdslimietSeconden,
                            SocketVak* vak = nullptr, std::string_view adres = SERVER_ADRES,
                            std::string_view sleutel = {});
// De statusregel en de koppen van een antwoord dat uit bron komt.
Uitkomst<Antwoord> leesKop(std::unique_ptr<Bron> bron);
Uitkomst<void> leesBlokken(Antwoord& antwoord, const BlokVerwerker& verwerk);
Uitkomst<std::string> leesAlles(Antwoord& antwoord);
Uitkomst<std::string> leesRegel(Antwoord& antwoord);

// Het verzoek zoals het over de lijn gaat: kop en lichaam. De Host-kop noemt de gekozen server;
// voor de server van het product is dat "localhost:11434". Zonder sleutel zijn het de bytes van
// altijd.
std::string verzoekBytes(std::string_view methode, std::string_view pad, std::string_view lichaam,
                         std::string_view host = "localhost:11434", std::string_view sleutel = {});

}  // namespace ollama
