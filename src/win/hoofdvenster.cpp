#include "win/hoofdvenster.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <exception>

#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gegevens/versie.h"
#include "venster/gebeurtenissen.h"
#include "venster/opdrachten.h"
#include "venster/opstart.h"
#include "venster/paginas.h"
#include "venster/tabbladen.h"
#include "venster/updatebericht.h"
#include "venster/updatedraad.h"
#include "win/besturing.h"
#include "win/winscherm.h"

namespace win {

namespace {

// De staat van het hoofdvenster; leeft op de draad van het venster zolang de lus draait.
struct Hoofdvenster {
    // Keep this order: members are constructed as declared, scherm needs besturing, and venster
    // needs scherm.
    Besturing besturing;
    WinScherm scherm{besturing};
    venster::Venster venster;
    std::vector<std::string> argumenten;
    Hoofdvenster(gegevens::Verhaal v, gegevens::Instellingen i, std::vector<std::string> a)
        : venster(scherm, std::move(v), std::move(i)), argumenten(std::move(a)) {}
};
thread_local Hoofdvenster* huidig = nullptr;

// The type of element has to be known first, because notification codes overlap: CBN_SELCHANGE and
// LBN_SELCHANGE are both 1. Codes and element types without a case here yield nothing.
std::optional<venster::Gebeurtenis> gebeurtenisVan(venster::Element e, WORD code) {
    using venster::Element;
    using venster::Gebeurtenis;
    switch (e) {
        case Element::Keuzelijst:
            if (code == CBN_SELCHANGE) return Gebeurtenis::Keuze;
            break;
        case Element::Lijst:
        case Element::BredeLijst:
            if (code == LBN_SELCHANGE) return Gebeurtenis::Keuze;
            break;
        case Element::Knop:
        case Element::Vinkje:
            if (code == BN_CLICKED) return Gebeurtenis::Klik;
            break;
        case Element::Regel:
        case Element::Getal:
        case Element::Tekstvak:
            if (code == EN_CHANGE) return Gebeurtenis::Wijziging;
            break;
        default:
            break;
    }
    return std::nullopt;
}

void bijCommando(Hoofdvenster& hv, WPARAM w, LPARAM l) {
    const int id = LOWORD(w);
    HWND element = reinterpret_cast<HWND>(l);
    if (!element) {
        venster::voerOpdrachtUit(hv.venster, id);
        return;
    }
    const WORD code = HIWORD(w);
    if (code == BN_CLICKED && venster::isOpdracht(id) &&
        GetParent(element) == hv.besturing.venster) {
        venster::voerOpdrachtUit(hv.venster, id);
        return;
    }
    if (hv.besturing.zetZelf) return;
    const venster::Besturingsrij* rij = hv.besturing.rijVan(element);
    if (!rij || rij->naam == venster::Bediening::Geen) return;
    if (auto g = gebeurtenisVan(rij->element, code))
        venster::bijGebeurtenis(hv.venster, rij->naam, *g);
}

LRESULT CALLBACK hoofdvensterProc(HWND h, UINT bericht, WPARAM w, LPARAM l) {
    Hoofdvenster* hv = huidig;
    if (!hv || hv->besturing.venster != h) return DefWindowProcW(h, bericht, w, l);
    venster::Venster& v = hv->venster;
    switch (bericht) {
        case WM_CLOSE:
            venster::bijSluiten(v);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_SIZE:
            schikBesturing(hv->besturing, true);
            return 0;
        case WM_DPICHANGED: {
            const RECT* voorstel = reinterpret_cast<const RECT*>(l);
            wisselDpi(hv->besturing, HIWORD(w));
            SetWindowPos(h, nullptr, voorstel->left, voorstel->top,
                         voorstel->right - voorstel->left, voorstel->bottom - voorstel->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_NOTIFY: {
            const NMHDR* n = reinterpret_cast<const NMHDR*>(l);
            if (n->idFrom == TABBESTURING_ID && n->code == static_cast<UINT>(TCN_SELCHANGE))
                venster::bijTabWissel(
                    v, static_cast<int>(SendMessageW(hv->besturing.tab, TCM_GETCURSEL, 0, 0)));
            return 0;
        }
        case WM_COMMAND:
            bijCommando(*hv, w, l);
            return 0;
        case WM_TIMER:
        case BERICHT_WEKKER:
            venster::bijTimer(v, static_cast<int>(w));
            return 0;
        case venster::BERICHT_UPDATE:
            venster::bijUpdateBericht(v);
            return 0;
        case BERICHT_NA_HET_TONEN:
            venster::beginNaHetTonen(v, hv->argumenten);
            return 0;
        case BERICHT_WACHTENDE_TEKST:
            hv->besturing.wachtBericht = false;
            if (zetEenWachtendeTekst(hv->besturing)) meldWachtendeTekst(hv->besturing);
            return 0;
        case BERICHT_VERDER_BOUWEN:
            maakPagina(hv->besturing, ontbrekendePagina(hv->besturing));
            if (ontbrekendePagina(hv->besturing) >= 0) PostMessageW(h, BERICHT_VERDER_BOUWEN, 0, 0);
            return 0;
        default:
            return DefWindowProcW(h, bericht, w, l);
    }
}

// Only logs the code and address. EXCEPTION_CONTINUE_SEARCH then leaves the crash to the normal
// handling by Windows.
LONG WINAPI crashHaak(EXCEPTION_POINTERS* info) {
    char tekst[96];
    std::snprintf(tekst, sizeof tekst, "FOUT: uitzondering 0x%08lX op adres %p",
                  static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                  info->ExceptionRecord->ExceptionAddress);
    gegevens::schrijfLog(tekst);
    return EXCEPTION_CONTINUE_SEARCH;
}

void zetCrashHaken() {
    SetUnhandledExceptionFilter(crashHaak);
    std::set_terminate([] {
        std::string tekst = "FOUT: onverwachte fout";
        try {
            // Throwing the current exception again is the way to reach its what(). Without an
            // exception, or with one of another type, the general text remains. A terminate
            // handler may not return, hence the abort below.
            if (auto e = std::current_exception()) std::rethrow_exception(e);
        } catch (const std::exception& e) {
            tekst += std::string(": ") + e.what();
        } catch (...) {
        }
        gegevens::schrijfLog(tekst);
        std::abort();
    });
}

bool registreerKlasse() {
    WNDCLASSEXW k{};
    k.cbSize = sizeof k;
    k.style = CS_HREDRAW | CS_VREDRAW;
    k.lpfnWndProc = hoofdvensterProc;
    k.hInstance = GetModuleHandleW(nullptr);
    k.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    k.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // Windows expects a system colour plus one here, so that no colour is confused with an empty
    // brush.
    k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    k.lpszClassName = HOOFDVENSTER_KLASSE;
    return RegisterClassExW(&k) != 0;
}

bool ingedrukt(int toets) {
    // The high bit means held down and the low bit means switched on. Caps Lock that is on but not
    // held gives 1, and 1 & 0x8000 is 0.
    return (GetKeyState(toets) & 0x8000) != 0;
}

void berichtenlus(Hoofdvenster& hv) {
    MSG m;
    // The result is 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        // Escape is looked at first, because IsDialogMessageW would otherwise turn it into a
        // cancel command. If there is nothing to interrupt, the key goes through the usual steps.
        if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE &&
            venster::onderbreekMetEscape(hv.venster))
            continue;
        if (venster::sneltoetsenActief(ingedrukt(VK_INSERT), ingedrukt(VK_CAPITAL)) &&
            TranslateAcceleratorW(hv.besturing.venster, hv.besturing.sneltoetsen, &m))
            continue;
        // Handles Tab and other navigation between the controls. A message it has processed must
        // not be translated or dispatched again, hence the continue.
        if (IsDialogMessageW(hv.besturing.venster, &m)) continue;
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

}  // namespace

int draaiVenster(const std::vector<std::string>& argumenten) {
    zetCrashHaken();
    gegevens::schrijfLog("Start Inktvonk " + std::string(gegevens::programmaVersie()));
    // Alleen aangemaakt en vastgehouden; een tweede exemplaar draait gewoon.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"InktvonkDraait");
    INITCOMMONCONTROLSEX icc{sizeof icc,
                             ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    (void)systeem::maakMappen(gegevens::verhalenMap());
    registreerKlasse();

    Hoofdvenster hv(gegevens::nieuwVerhaal(), gegevens::laadInstellingen(), argumenten);
    venster::laadStartgegevens(hv.venster);
    huidig = &hv;
    HWND h = CreateWindowExW(WS_EX_CONTROLPARENT, HOOFDVENSTER_KLASSE, L"Inktvonk",
                             WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                             1100, 800, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!h) {
        huidig = nullptr;
        return 0;
    }
    // Alleen het eerste tabblad meteen; de andere volgen zodra het venster antwoordt.
    bouwBesturing(hv.besturing, h, venster::pagina::Verhaal);
    venster::zetBeginstand(hv.venster);
    ShowWindow(h, SW_SHOWMAXIMIZED);
    venster::toonTabblad(hv.venster, venster::pagina::Verhaal, true);

    venster::zetUpdateMelder([h] { PostMessageW(h, venster::BERICHT_UPDATE, 0, 0); });
    PostMessageW(h, BERICHT_VERDER_BOUWEN, 0, 0);
    PostMessageW(h, BERICHT_NA_HET_TONEN, 0, 0);

    berichtenlus(hv);
    // Wat nog op de achtergrond geschreven werd, staat op de schijf voor het programma stopt.
    hv.venster.bestanden.wacht();
    gegevens::schrijfLog("Afgesloten.");
    ruimBesturingOp(hv.besturing);
    huidig = nullptr;
    if (mutex) CloseHandle(mutex);
    return 0;
}

}  // namespace win
