#pragma once
// De besturingselementen van het hoofdvenster op Windows: gemaakt uit de tabel van de
// tabbladen, met één lettertype, geschikt met de indelingsregel en getoond per tabblad. Ook
// de menubalk en de sneltoetsen, gebouwd uit de opdrachtentabel.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "venster/indeling.h"
#include "venster/paginas.h"
#include "venster/schaduw.h"

namespace win {

inline constexpr int TABBESTURING_ID = 200;
inline constexpr wchar_t HOOFDVENSTER_KLASSE[] = L"InktvonkHoofdvenster";
// Zet een lange tekst die wachtte tot het venster klaar was met zijn beurt, in zijn tekstvak;
// één per bericht.
inline constexpr UINT BERICHT_WACHTENDE_TEKST = WM_APP + 24;

struct Besturing {
    HWND venster = nullptr;
    HWND tab = nullptr;
    HFONT lettertype = nullptr;
    int dpi = 96;
    std::vector<HWND> elementen;  // in de volgorde van venster::besturingen(); nullptr: nog niet
                                  // gemaakt, dan houdt schaduw zijn stand bij
    std::vector<venster::Schaduw> schaduw;
    // Per element een lange tekst die nog in zijn tekstvak moet (venster::tekstMagWachten); tot
    // dan leest het scherm hem hier.
    std::vector<std::optional<std::string>> wachtend;
    bool wachtBericht = false;  // het bericht dat de wachtende teksten zet, staat al klaar
    // Een element met een wachtende tekst dat de focus moet krijgen: die gaat erheen zodra de
    // tekst erin staat, zodat een schermlezer bij de focus meteen de tekst vindt. Met
    // cursorVooraan gaat de cursor daarna naar het begin.
    struct WachtendeFocus {
        std::size_t element;
        bool cursorVooraan;
    };
    std::optional<WachtendeFocus> wachtendeFocus;
    std::vector<bool> paginaGemaakt;
    // Het venster zet zelf iets op de elementen (een nieuw tabblad, een wachtende tekst): hun
    // meldingen zijn geen handeling van de gebruiker.
    bool zetZelf = false;
    HMENU menu = nullptr;
    HMENU recentMenu = nullptr;
    HACCEL sneltoetsen = nullptr;
    int pagina = 0;
    // Voor welke maat elk tabblad geschikt is; een andere tekst op een knop maakt zijn tabblad
    // ongeldig.
    venster::Schikgeheugen schikgeheugen;

    HWND element(venster::Bediening naam) const;
    std::optional<std::size_t> index(venster::Bediening naam) const;
    // De stand van een element dat nog niet gemaakt is; nullptr als het bestaat of onbekend is.
    venster::Schaduw* schaduwVan(venster::Bediening naam);
    // De rij van een element, of nullptr als het niet van ons is.
    const venster::Besturingsrij* rijVan(HWND h) const;
};

// Maakt het lettertype, de tabbesturing, de elementen van tabblad eerste (verborgen), de
// menubalk en de sneltoetsen. De andere tabbladen volgen met maakPagina.
void bouwBesturing(Besturing& b, HWND venster, int eerste);
// Maakt de elementen van een tabblad (verborgen) met de stand uit hun schaduw; niets als ze er al
// zijn.
void maakPagina(Besturing& b, int pagina);
// Het eerste tabblad waarvan de elementen nog niet gemaakt zijn, of -1.
int ontbrekendePagina(const Besturing& b);
// Zet de wachtende tekst van element i in zijn tekstvak; niets als er geen wacht.
void zetWachtendeTekst(Besturing& b, std::size_t i);
// Zet één wachtende tekst, die van het element dat de focus krijgt en anders die van het
// getoonde tabblad eerst; true als er daarna nog een wacht.
bool zetEenWachtendeTekst(Besturing& b);
// Geeft element i de focus; wacht er nog een tekst op, dan pas als die erin staat.
void geefFocus(Besturing& b, std::size_t i, bool cursorVooraan);
// Zorgt dat het bericht komt dat de wachtende teksten zet.
void meldWachtendeTekst(Besturing& b);
void ruimBesturingOp(Besturing& b);
// Schikt het huidige tabblad naar de grootte van het venster. Zolang het venster niet zichtbaar
// is, wacht dat tot het getoond wordt; alleenAlsAnders slaat een schikking over die al zo staat.
void schikBesturing(Besturing& b, bool alleenAlsAnders = false);
// Toont tabblad index en verbergt dat van daarnet; met focus gaat de focus naar het eerste
// ingeschakelde veld.
void toonPagina(Besturing& b, int index, bool focus);
// Na een andere DPI: nieuw lettertype op alle elementen, daarna opnieuw schikken.
void wisselDpi(Besturing& b, int dpi);

HMENU maakMenu(Besturing& b);
HACCEL maakSneltoetsen();

}  // namespace win
