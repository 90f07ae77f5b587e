#pragma once
// De besturingselementen van het hoofdvenster op Windows: gemaakt uit de tabel van de
// tabbladen, met één lettertype, geschikt met de indelingsregel en getoond per tabblad. Ook
// de menubalk en de sneltoetsen, gebouwd uit de opdrachtentabel.
#include <windows.h>

#include <vector>

#include "venster/paginas.h"

namespace win {

inline constexpr int TABBESTURING_ID = 200;
inline constexpr wchar_t HOOFDVENSTER_KLASSE[] = L"InktvonkHoofdvenster";

struct Besturing {
    HWND venster = nullptr;
    HWND tab = nullptr;
    HFONT lettertype = nullptr;
    int dpi = 96;
    std::vector<HWND> elementen;  // in de volgorde van venster::besturingen()
    HMENU menu = nullptr;
    HMENU recentMenu = nullptr;
    HACCEL sneltoetsen = nullptr;
    int pagina = 0;

    HWND element(venster::Bediening naam) const;
    // De rij van een element, of nullptr als het niet van ons is.
    const venster::Besturingsrij* rijVan(HWND h) const;
};

// Maakt het lettertype, de tabbesturing, alle elementen (verborgen), de menubalk en de
// sneltoetsen.
void bouwBesturing(Besturing& b, HWND venster);
void ruimBesturingOp(Besturing& b);
// Schikt het huidige tabblad naar de grootte van het venster.
void schikBesturing(Besturing& b);
// Toont tabblad index en verbergt de rest; met focus gaat de focus naar het eerste
// ingeschakelde veld.
void toonPagina(Besturing& b, int index, bool focus);
// Na een andere DPI: nieuw lettertype op alle elementen, daarna opnieuw schikken.
void wisselDpi(Besturing& b, int dpi);

HMENU maakMenu(Besturing& b);
HACCEL maakSneltoetsen();

}  // namespace win
