#include "dialogen/modaalvenster.h"

#include <algorithm>

#include "dialogen/lettertype.h"
#include "dialogen/tekstvak.h"
#include "systeem/utf16.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "venster/indeling.h"

namespace dialogen {

using systeem::breed;
using venster::schaal;

namespace {

struct Dialoog {
    HWND venster = nullptr, label = nullptr, midden = nullptr;
    HFONT lettertype = nullptr;
    int dpi = 96;
    std::vector<std::pair<int, HWND>> knoppen;
    bool klaar = false;
    int id = venster::KNOP_SLUITEN;
};
thread_local Dialoog* huidige = nullptr;

void sluitMet(Dialoog& d, int id) {
    d.klaar = true;
    d.id = id;
}

// Een knop is 150 breed, of breder als zijn tekst dat nodig heeft: een afgekapte tekst leest een
// ziende schrijver niet.
int knopBreedte(const Dialoog& d, HWND knop) {
    const int lengte = GetWindowTextLengthW(knop);
    std::wstring tekst(static_cast<std::size_t>(lengte) + 1, L'\0');
    GetWindowTextW(knop, tekst.data(), lengte + 1);
    HDC dc = GetDC(knop);
    HGDIOBJ oud = SelectObject(dc, d.lettertype);
    SIZE maat{};
    GetTextExtentPoint32W(dc, tekst.c_str(), lengte, &maat);
    SelectObject(dc, oud);
    ReleaseDC(knop, dc);
    return std::max(schaal(150, d.dpi), static_cast<int>(maat.cx) + schaal(28, d.dpi));
}

void schik(Dialoog& d) {
    RECT r{};
    GetClientRect(d.venster, &r);
    const int m = schaal(12, d.dpi), labelHoogte = schaal(24, d.dpi);
    const int knopHoogte = schaal(34, d.dpi), breedte = r.right - 2 * m;
    MoveWindow(d.label, m, m, breedte, labelHoogte, TRUE);
    int midden = std::max(schaal(40, d.dpi), static_cast<int>(r.bottom) - labelHoogte - knopHoogte -
                                                 schaal(4, d.dpi) - 3 * m);
    MoveWindow(d.midden, m, labelHoogte + schaal(4, d.dpi) + m, breedte, midden, TRUE);
    int x = m;
    for (auto& [id, knop] : d.knoppen) {
        const int b = knopBreedte(d, knop);
        MoveWindow(knop, x, r.bottom - knopHoogte - m, b, knopHoogte, TRUE);
        x += b + schaal(8, d.dpi);
    }
}

LRESULT CALLBACK dialoogProc(HWND h, UINT bericht, WPARAM w, LPARAM l) {
    Dialoog* d = huidige;
    if (!d || d->venster != h) return DefWindowProcW(h, bericht, w, l);
    switch (bericht) {
        case WM_SIZE:
            schik(*d);
            return 0;
        case WM_CLOSE:
            sluitMet(*d, venster::KNOP_SLUITEN);
            return 0;
        case DM_GETDEFID:
            // Enter drukt de eerste knop in.
            return d->knoppen.empty() ? 0 : MAKELRESULT(d->knoppen.front().first, DC_HASDEFID);
        case WM_COMMAND: {
            const int id = LOWORD(w);
            if (id == LIJST_ID && HIWORD(w) == LBN_DBLCLK) {
                sluitMet(*d, 1);
                return 0;
            }
            for (auto& [knopId, knop] : d->knoppen)
                if (id == knopId && (reinterpret_cast<HWND>(l) == knop || l == 0)) {
                    sluitMet(*d, knopId);
                    return 0;
                }
            if (id == IDCANCEL) sluitMet(*d, venster::KNOP_SLUITEN);
            return 0;
        }
        default:
            return DefWindowProcW(h, bericht, w, l);
    }
}

void registreerKlasse() {
    static bool klaar = false;
    if (klaar) return;
    WNDCLASSEXW k{};
    k.cbSize = sizeof k;
    k.lpfnWndProc = dialoogProc;
    k.hInstance = GetModuleHandleW(nullptr);
    k.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    k.lpszClassName = DIALOOG_KLASSE;
    klaar = RegisterClassExW(&k) != 0;
}

// Gecentreerd op de eigenaar; is die kleiner, dan op zijn linkerbovenhoek.
RECT plaatsing(HWND eigenaar, int dpi) {
    const int b = schaal(820, dpi), h = schaal(600, dpi);
    RECT e{0, 0, b, h};
    if (eigenaar) GetWindowRect(eigenaar, &e);
    int x = e.left + std::max(0, static_cast<int>(e.right - e.left - b) / 2);
    int y = e.top + std::max(0, static_cast<int>(e.bottom - e.top - h) / 2);
    return {x, y, x + b, y + h};
}

HWND maakKnop(HWND dialoog, const venster::Knop& k, bool standaard, HFONT lettertype) {
    DWORD stijl =
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | (standaard ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    HWND h = CreateWindowExW(0, L"BUTTON", breed(k.tekst).c_str(), stijl, 0, 0, 0, 0, dialoog,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(k.id)),
                             GetModuleHandleW(nullptr), nullptr);
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(lettertype), FALSE);
    return h;
}

// De eigen berichtenlus; false als het programma intussen stopt.
bool wachtTotKlaar(Dialoog& d) {
    MSG bericht;
    while (!d.klaar) {
        BOOL r = GetMessageW(&bericht, nullptr, 0, 0);
        if (r <= 0) {
            PostQuitMessage(static_cast<int>(bericht.wParam));
            return false;
        }
        if (IsDialogMessageW(d.venster, &bericht)) continue;
        TranslateMessage(&bericht);
        DispatchMessageW(&bericht);
    }
    return true;
}

}  // namespace

int toonVenster(HWND eigenaar, std::string_view titel, std::string_view label,
                const MaakMidden& maak, const std::vector<venster::Knop>& knoppen,
                const LeesMidden& lees) {
    registreerKlasse();
    Dialoog d;
    d.dpi = eigenaar ? vensterDpi(eigenaar) : 96;
    RECT p = plaatsing(eigenaar, d.dpi);
    d.venster = CreateWindowExW(
        WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME, DIALOOG_KLASSE, breed(titel).c_str(),
        WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, p.left, p.top, p.right - p.left,
        p.bottom - p.top, eigenaar, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!d.venster) return venster::KNOP_SLUITEN;
    Dialoog* vorige = huidige;
    huidige = &d;
    d.dpi = vensterDpi(d.venster);
    d.lettertype = maakLettertype(d.dpi);
    d.label =
        CreateWindowExW(0, L"STATIC", breed(label).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0,
                        0, 0, 0, d.venster, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(d.label, WM_SETFONT, reinterpret_cast<WPARAM>(d.lettertype), FALSE);
    d.midden = maak(d.venster);
    SendMessageW(d.midden, WM_SETFONT, reinterpret_cast<WPARAM>(d.lettertype), FALSE);
    for (std::size_t i = 0; i < knoppen.size(); ++i)
        d.knoppen.emplace_back(knoppen[i].id,
                               maakKnop(d.venster, knoppen[i], i == 0, d.lettertype));
    schik(d);
    if (eigenaar) EnableWindow(eigenaar, FALSE);
    ShowWindow(d.venster, SW_SHOW);
    SetFocus(d.midden);

    if (!wachtTotKlaar(d)) d.id = venster::KNOP_SLUITEN;
    lees(d.midden);
    if (eigenaar) EnableWindow(eigenaar, TRUE);
    DestroyWindow(d.venster);
    if (eigenaar) SetForegroundWindow(eigenaar);
    DeleteObject(d.lettertype);
    huidige = vorige;
    return d.id;
}

venster::TekstvensterAntwoord toonTekst(HWND eigenaar, const venster::Tekstvenster& t) {
    venster::TekstvensterAntwoord antwoord;
    auto maak = [&](HWND dialoog) {
        DWORD stijl = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
                      ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL;
        if (!t.bewerkbaar) stijl |= ES_READONLY;
        HWND h = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", stijl, 0, 0, 0, 0, dialoog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(TEKST_ID)),
                                 GetModuleHandleW(nullptr), nullptr);
        SendMessageW(h, EM_LIMITTEXT, 0, 0);
        SetWindowTextW(h, breed(tekst::metCrLf(t.tekst)).c_str());
        onderscheptTab(h);
        SendMessageW(h, EM_SETSEL, 0, 0);
        return h;
    };
    auto lees = [&](HWND midden) {
        int lengte = GetWindowTextLengthW(midden);
        std::wstring tekst(static_cast<std::size_t>(lengte) + 1, L'\0');
        GetWindowTextW(midden, tekst.data(), lengte + 1);
        tekst.resize(static_cast<std::size_t>(lengte));
        antwoord.tekst = systeem::smal(tekst);
    };
    antwoord.knop = toonVenster(eigenaar, t.titel, t.label, maak, t.knoppen, lees);
    return antwoord;
}

venster::LijstvensterAntwoord toonLijst(HWND eigenaar, const venster::Lijstvenster& l) {
    int gekozen = -1;
    auto maak = [&](HWND dialoog) {
        HWND h = CreateWindowExW(
            WS_EX_CLIENTEDGE, L"LISTBOX", L"",
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
            0, 0, 0, dialoog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(LIJST_ID)),
            GetModuleHandleW(nullptr), nullptr);
        for (const std::string& r : l.regels)
            SendMessageW(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(breed(r).c_str()));
        if (!l.regels.empty()) {
            int laatste = static_cast<int>(l.regels.size()) - 1;
            SendMessageW(h, LB_SETCURSEL, static_cast<WPARAM>(std::clamp(l.voorkeuze, 0, laatste)),
                         0);
        }
        return h;
    };
    auto lees = [&](HWND midden) {
        gekozen = static_cast<int>(SendMessageW(midden, LB_GETCURSEL, 0, 0));
    };
    venster::LijstvensterAntwoord antwoord;
    antwoord.knop = toonVenster(eigenaar, l.titel, l.label, maak, l.knoppen, lees);
    if (gekozen >= 0) antwoord.gekozen = gekozen;
    return antwoord;
}

std::optional<int> kiesUitLijst(HWND eigenaar, std::string_view titel, std::string_view label,
                                const std::vector<std::string>& regels, int voorkeuze) {
    if (regels.empty()) return std::nullopt;
    venster::Lijstvenster l{std::string(titel),
                            std::string(label),
                            regels,
                            voorkeuze,
                            {{1, "OK"}, {venster::KNOP_SLUITEN, "Annuleren"}}};
    venster::LijstvensterAntwoord a = toonLijst(eigenaar, l);
    if (a.knop != 1) return std::nullopt;
    return a.gekozen;
}

}  // namespace dialogen
