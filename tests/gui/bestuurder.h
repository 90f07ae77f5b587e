#pragma once
// De bestuurder van de venstertests: start Inktvonk.exe als eigen proces met eigen mappen,
// zoekt zijn venster op klasse, en bekijkt en bedient het van buitenaf met vensterberichten,
// zoals een schermlezer of een gebruiker met het toetsenbord dat zou doen.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "venster/paginas.h"

namespace gui {

// Een element zoals het van buiten te zien is.
struct Kind {
    HWND h;
    std::string klasse, tekst;
    int id;
    bool zichtbaar;
};

class Programma {
  public:
    // Start Inktvonk.exe (naast de testbestuurder) met deze argumenten en wacht op zijn venster.
    explicit Programma(const std::vector<std::string>& argumenten = {});
    // Start een ander programma met een opdrachtregel zoals die is (parameters niet tussen
    // aanhalingstekens gezet) en wacht op zijn eerste zichtbare venster van deze klasse.
    Programma(const std::string& exe, const std::string& parameters, const std::wstring& klasse);
    DWORD procesId() const { return proces_.dwProcessId; }
    ~Programma();
    Programma(const Programma&) = delete;
    Programma& operator=(const Programma&) = delete;

    HWND venster() const { return venster_; }
    bool draait() const;
    // Wacht tot het proces stopt; true als het binnen de tijd stopte.
    bool wachtOpEinde(std::chrono::milliseconds tijd = std::chrono::seconds(15));

    std::vector<Kind> kinderen() const;
    // Het eerste kind met deze klasse en dit id, of nullptr.
    HWND kind(int id) const;
    // Het element met deze naam: de kinderen staan in de volgorde van de tabel, na de tabs.
    HWND element(venster::Bediening naam) const;
    std::vector<std::string> tabTeksten() const;
    int tabblad() const;
    HWND focus() const;

    // Een opdracht zoals een menu-item die geeft; komt pas aan als het venster er tijd voor heeft.
    void opdracht(int id) const;
    // Een toets met Ctrl, Shift of Alt, als echte toetsaanslagen naar het voorste venster.
    void toets(WORD virtueleToets, bool ctrl, bool shift = false, bool alt = false) const;
    // Wacht tot het venster alle berichten tot nu toe verwerkt heeft.
    void wachtStil() const;

    // Een meldingvenster van dit proces met dit bijschrift; nullptr na de wachttijd.
    HWND wachtOpVenster(const std::wstring& klasse, const std::string& bijschrift,
                        std::chrono::milliseconds tijd = std::chrono::seconds(10)) const;
    HWND wachtOpMelding(const std::string& bijschrift) const {
        return wachtOpVenster(L"#32770", bijschrift);
    }
    // Klikt een knop van een dialoog (IDYES, IDNO, IDOK, IDCANCEL of een eigen id).
    static void klik(HWND dialoog, int knop);
    static std::string tekstVan(HWND h);
    // De regels van een lijst (LISTBOX), van boven naar beneden.
    static std::vector<std::string> lijstregels(HWND lijst);
    // De tekst in een meldingvenster.
    static std::string meldingTekst(HWND melding);

    // Een schermafdruk van het venster als PNG.
    bool schermafdruk(const std::string& pad) const;
    // Dezelfde onder build/schermafdrukken/{dpi van het venster}/naam.
    bool schermafdrukBijDpi(const std::string& naam) const;
    // Zet een pad in het naamvak van een echte open- of opslaandialoog (de Edit in het vak met
    // id 1148) en kiest OK; false als het naamvak er niet is.
    static bool kiesInDialoog(HWND dialoog, const std::string& pad);

  private:
    PROCESS_INFORMATION proces_{};
    HWND venster_ = nullptr;
};

std::string programmaMap();
// Een schermafdruk van een venster als PNG: van het scherm van Xvfb als dat er is.
bool schermafdrukVan(HWND venster, const std::string& pad);
// Wacht tot voorwaarde waar is of de tijd om is.
template <typename F>
bool wachtTot(F voorwaarde, std::chrono::milliseconds tijd = std::chrono::seconds(10)) {
    auto einde = std::chrono::steady_clock::now() + tijd;
    while (!voorwaarde()) {
        if (std::chrono::steady_clock::now() > einde) return false;
        Sleep(50);
    }
    return true;
}

}  // namespace gui
