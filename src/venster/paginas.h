#pragma once
// De acht tabbladen en hun besturingselementen als gegevens: per element het tabblad, de soort,
// de tekst, het id, het gewicht bij het schikken en de naam waarmee de logica het aanspreekt.
// De Win32-schil maakt de elementen in deze volgorde; die volgorde is ook de tabvolgorde, en
// een label vlak voor zijn veld geeft dat veld zijn naam voor schermlezers.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "venster/scherm.h"

namespace venster {

inline constexpr std::array<std::string_view, 8> PAGINA_NAMEN{
    "Verhaal",   "Personages", "Aantekeningen", "Schrijfstijl",
    "Schrijven", "Lezen",      "Nakijken",      "Controleren"};
inline constexpr int AANTAL_PAGINAS = static_cast<int>(PAGINA_NAMEN.size());
namespace pagina {
inline constexpr int Verhaal = 0, Personages = 1, Aantekeningen = 2, Schrijfstijl = 3,
                     Schrijven = 4, Lezen = 5, Nakijken = 6, Controleren = 7;
}

// "Verhaal (Ctrl+1)"
std::string tabbladTekst(int pagina);

// Soort element: bepaalt klasse en stijl in de schil en de indeling hieronder.
enum class Element {
    Label,
    Regel,         // tekstregel
    Getal,         // tekstregel voor een getal, smal
    Status,        // alleen-lezen statusregel
    Tekstvak,      // meer regels
    LeesTekstvak,  // meer regels, alleen lezen
    Keuzelijst,
    Lijst,
    BredeLijst,  // lijst met horizontale schuifbalk
    Knop,
    Vinkje,
    Voortgang,
};

// De indelingssoorten 0 tot en met 7.
enum class Indeling { Label, Regel, Keuzelijst, Tekstvak, Lijst, Knop, Vinkje, Voortgang };
Indeling indelingVan(Element e);

struct Besturingsrij {
    int pagina;
    Element element;
    std::string tekst;  // van een label, knop of vinkje; leeg bij velden
    int id = -1;
    int gewicht = 0;  // bij tekstvakken en lijsten
    Bediening naam = Bediening::Geen;
    std::vector<std::string> regels = {};  // vaste regels van een keuzelijst
};

// Alle elementen van alle tabbladen, in maakvolgorde.
const std::vector<Besturingsrij>& besturingen();
const Besturingsrij* zoekBesturing(Bediening naam);

// Het element waar de focus heen gaat als een tabblad getoond wordt: het eerste ingeschakelde
// element van indelingssoort 1 tot en met 6. Geeft een index in besturingen(), of -1.
int eersteFocus(int pagina, const std::function<bool(const Besturingsrij&)>& isIngeschakeld);

// De namen van de lijsten op de tabbladen.
inline constexpr std::array<std::string_view, 5> STIJL_SOORT_NAMEN{"Verhalen", "Columns", "Brieven",
                                                                   "Gedichten", "Radioteksten"};

}  // namespace venster
