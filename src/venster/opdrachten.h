#pragma once
// Eén tabel van opdrachten: nummer, menutekst, menu, sneltoetsen, afhandeling en bewaking. De
// schil bouwt er de menubalk en de sneltoetstabel uit; knoppen dragen dezelfde nummers. De
// verdeler voert de bewaking uit en daarna, als beurt (beurt.h), de afhandeling: het scherm naar
// het model, de afhandeling, het scherm bijwerken. Een latere opdracht komt erbij als een regel in
// de tabel met zijn afhandeling en zijn bewaking.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "venster/opdrachtnummers.h"
#include "venster/venster.h"
#include "venster/wachters.h"

namespace venster {

enum class Menu { Bestand, Verhaal, Personages, Nakijken, Controleren, GaNaar, Opties, Help };
inline constexpr std::array<std::string_view, 8> MENU_NAMEN{
    "&Bestand",     "&Verhaal", "&Personages", "&Nakijken",
    "&Controleren", "&Ga naar", "&Opties",     "&Help"};

// Virtuele toetscodes zoals Windows ze kent; letters en cijfers zijn hun ASCII-hoofdletter.
namespace toets {
inline constexpr std::uint16_t Tab = 0x09, Escape = 0x1B, PageUp = 0x21, PageDown = 0x22, F1 = 0x70,
                               F4 = 0x73, F5 = 0x74, F6 = 0x75, F7 = 0x76, F8 = 0x77, F9 = 0x78;
}

struct Sneltoets {
    std::uint16_t toets;
    bool ctrl = false;
    bool shift = false;
    bool operator==(const Sneltoets&) const = default;
};
// "Ctrl+Shift+S", "F5", "Ctrl+Page Down".
std::string sneltoetsTekst(const Sneltoets& s);

using Afhandeling = void (*)(Venster&, int opdracht);

struct Opdracht {
    int id;
    std::string tekst;         // van het menu-item, "&" voor de toegangsletter
    std::optional<Menu> menu;  // geen menu: alleen een knop of een sneltoets
    int groep = 0;             // tussen groepen van een menu staat een scheidingslijn
    std::vector<Sneltoets> sneltoetsen = {};
    Afhandeling voerUit = nullptr;
    Bewaking bewaking = {};   // de verdeler weigert hiermee voor de afhandeling
    bool recentMenu = false;  // de plaats van het submenu met recente verhalen
    // Of de afhandeling het model leest: dan neemt de verdeler eerst het scherm over. Een ander
    // tabblad tonen of een hulptekst lezen hoeft dat niet.
    bool leestModel = true;
};

inline constexpr std::string_view RECENT_MENU_TEKST = "&Recente verhalen";

const std::vector<Opdracht>& opdrachten();
const Opdracht* zoekOpdracht(int id);
// Of de schil een nummer aan de verdeler moet geven.
bool isOpdracht(int id);
// De tekst in het menu: de tekst van de opdracht, een tab en de eerste sneltoets.
std::string menutekst(const Opdracht& o);

// De verdeler: voert opdracht id uit; een onbekend nummer doet niets.
void voerOpdrachtUit(Venster& v, int id);

}  // namespace venster
