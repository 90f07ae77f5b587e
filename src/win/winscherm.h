#pragma once
// Het abstracte scherm op echte Windows-elementen. Het voert uit wat de vensterlogica vraagt en
// beslist zelf niets.
#include <windows.h>

#include "venster/scherm.h"
#include "win/besturing.h"

namespace win {

// Het bericht van een wekker, met het nummer van de timer als wParam. WM_APP + 20 is van de
// updatecontrole.
inline constexpr UINT BERICHT_WEKKER = WM_APP + 21;
// Wat na het tonen van het hoofdvenster gebeurt (het startverhaal, opruimen, de updatedraad):
// als bericht, zodat het venster eerst verschijnt en antwoordt.
inline constexpr UINT BERICHT_NA_HET_TONEN = WM_APP + 22;
// Maakt de elementen van het volgende tabblad dat er nog niet is; één tabblad per bericht, zodat
// het venster tussendoor antwoordt.
inline constexpr UINT BERICHT_VERDER_BOUWEN = WM_APP + 23;

class WinScherm : public venster::Scherm {
  public:
    explicit WinScherm(Besturing& b) : b_(b) {}

    std::string tekst(venster::Bediening b) override;
    void zetTekst(venster::Bediening b, std::string_view tekst) override;
    std::optional<int> keuze(venster::Bediening b) override;
    void kies(venster::Bediening b, std::optional<int> index) override;
    void zetRegels(venster::Bediening b, const std::vector<std::string>& regels) override;
    std::vector<std::string> regels(venster::Bediening b) override;
    void zetRegel(venster::Bediening b, int index, std::string_view tekst) override;
    bool aangevinkt(venster::Bediening b) override;
    void vink(venster::Bediening b, bool aan) override;
    void schakel(venster::Bediening b, bool aan) override;
    bool ingeschakeld(venster::Bediening b) override;
    void zetAlleenLezen(venster::Bediening b, bool alleenLezen) override;
    void zetVoortgang(venster::Bediening b, int procent) override;
    void selecteer(venster::Bediening b, std::size_t begin, std::size_t eind) override;
    void focus(venster::Bediening b, bool cursorVooraan) override;
    bool heeftFocus(venster::Bediening b) override;

    int huidigTabblad() override { return b_.pagina; }
    void toonTabblad(int index, bool focus) override { toonPagina(b_, index, focus); }
    void schik() override { schikBesturing(b_, true); }
    void zetVenstertitel(std::string_view titel) override;
    void zetMenuVinkje(int opdracht, bool aan) override;
    void schakelMenu(int opdracht, bool aan) override;
    void zetRecentMenu(const std::vector<venster::MenuRegel>& regels) override;
    void vraagSluiten() override { PostMessageW(b_.venster, WM_CLOSE, 0, 0); }
    void sluit() override { DestroyWindow(b_.venster); }
    void startTimer(int id) override {
        SetTimer(b_.venster, static_cast<UINT_PTR>(id), 500, nullptr);
    }
    void stopTimer(int id) override { KillTimer(b_.venster, static_cast<UINT_PTR>(id)); }
    // Alleen het venstergetal gaat mee: een bericht aan een venster dat al weg is, gaat verloren.
    std::function<void()> wekker(int id) override {
        return
            [h = b_.venster, id] { PostMessageW(h, BERICHT_WEKKER, static_cast<WPARAM>(id), 0); };
    }

    venster::Antwoord melding(std::string_view titel, std::string_view tekst,
                              venster::Melding soort) override;
    std::optional<int> kiesUitLijst(std::string_view titel, std::string_view label,
                                    const std::vector<std::string>& regels, int voorkeuze) override;
    venster::TekstvensterAntwoord toonTekst(const venster::Tekstvenster& v) override;
    venster::LijstvensterAntwoord toonLijst(const venster::Lijstvenster& l) override;
    venster::FormulierAntwoord toonFormulier(const venster::Formulier& f) override;
    std::optional<std::string> kiesBestand(const venster::BestandsKeuze& keuze) override;

    bool naarKlembord(std::string_view tekst) override;
    void openMetVerkenner(const std::string& pad) override;
    void kondigAan(std::string_view tekst) override;
    void speelKlaarGeluid() override { MessageBeep(MB_ICONINFORMATION); }

  private:
    Besturing& b_;
    bool isKeuzelijst(venster::Bediening b) const;
    // Het element, zo nodig eerst gemaakt met de rest van zijn tabblad: voor wat geen schaduw
    // kent (de focus, een selectie).
    HWND gemaakt(venster::Bediening b);
    // Maakt het tabblad van b als dat er nog niet is; de plek van b in de elementen.
    std::optional<std::size_t> maak(venster::Bediening b);
};

}  // namespace win
