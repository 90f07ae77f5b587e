#pragma once
// De spellingcontrole van een tekst met het woordenboek: elk onbekend woord en elk woord dat
// direct na zichzelf nog eens staat ("de de"), met de zin eromheen en de voorstellen. Nooit gemeld
// worden de eigen woorden van de schrijver (de woordenlijst en de namen van de personages),
// getallen en woorden met cijfers, web- en e-mailadressen en woorden in alleen hoofdletters.
// Hetzelfde onbekende woord wordt hoogstens vijf keer gemeld; de rest wordt alleen geteld.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "gegevens/instellingen.h"
#include "gegevens/verhaal.h"
#include "spelling/woordenboek.h"
#include "systeem/uitkomst.h"

namespace spelling {

enum class Bevindingsoort { Onbekend, Dubbel };

struct Bevinding {
    Bevindingsoort soort = Bevindingsoort::Onbekend;
    std::size_t begin = 0, eind = 0;   // bytes van woord in de tekst
    std::string woord;                 // wat er staat; bij een dubbel woord beide woorden
    std::string zin;                   // de zin eromheen, binnen zijn regel
    std::string voorstel;              // het eerste voorstel; leeg als er geen is
    std::vector<std::string> anderen;  // hoogstens vijf andere voorstellen
    bool operator==(const Bevinding&) const = default;
};

struct Spellinguitslag {
    std::vector<Bevinding> bevindingen;  // in de volgorde van de tekst
    std::size_t nietGemeld = 0;          // plekken boven de vijf per woord
    std::size_t woorden = 0;             // nagekeken woorden
};

inline constexpr std::size_t MAX_MELDINGEN_PER_WOORD = 5;

// De eigen woorden van de schrijver, in kleine letters: elk woord van elke regel van de
// woordenlijst en van elke naam van een personage.
class EigenWoorden {
  public:
    EigenWoorden() = default;
    EigenWoorden(std::string_view woordenlijst, const std::vector<std::string>& namen);
    bool bevat(std::string_view woord) const;

  private:
    void voegToe(std::string_view tekst);
    std::unordered_set<std::string> woorden_;
};
EigenWoorden eigenWoordenVan(const gegevens::Instellingen& instellingen,
                             const gegevens::Verhaal& verhaal);

// Tienden van het werk, 0 tot en met 10; alleen gemeld als het getal verandert.
using Voortgang = std::function<void(int)>;

inline constexpr std::string_view GESTOPT = "De spellingcontrole is gestopt.";

struct Controleopties {
    std::size_t draden = 1;   // hoeveel draden de voorstellen mogen maken
    bool voorstellen = true;  // zonder: alleen welke woorden gemeld worden
};

// Met stop gezet houdt de controle op en geeft GESTOPT als fout.
Uitkomst<Spellinguitslag> controleer(Woordenboek& woordenboek, std::string_view tekst,
                                     const EigenWoorden& eigen, const Controleopties& opties = {},
                                     const std::atomic<bool>* stop = nullptr,
                                     const Voortgang& voortgang = {});

// De zin waarin positie pos van tekst staat, niet verder dan de regel, bijgesneden.
std::string zinBij(std::string_view tekst, std::size_t pos);

}  // namespace spelling
