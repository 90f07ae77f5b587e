#include "dialogen/formulier.h"

#include <vector>

#include "dialogen/lettertype.h"
#include "dialogen/modaalvenster.h"
#include "systeem/utf16.h"
#include "venster/indeling.h"

namespace dialogen {

using systeem::breed;
using venster::schaal;

namespace {

constexpr wchar_t VLAK_KLASSE[] = L"InktvonkFormulier";
constexpr int EERSTE_VELD_ID = 200;
constexpr int UITLEG_ID = 199;

std::vector<HWND> kinderenVan(HWND vlak) {
    std::vector<HWND> uit;
    for (HWND h = GetWindow(vlak, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) uit.push_back(h);
    return uit;
}

bool isKeuzelijst(HWND h) {
    wchar_t klasse[16] = {};
    GetClassNameW(h, klasse, 16);
    return lstrcmpiW(klasse, L"ComboBox") == 0;
}

// De hoogte die de uitleg nodig heeft op deze breedte, met zijn eigen lettertype.
int uitlegHoogte(HWND uitleg, int breedte) {
    const int lengte = GetWindowTextLengthW(uitleg);
    std::wstring tekst(static_cast<std::size_t>(lengte) + 1, L'\0');
    GetWindowTextW(uitleg, tekst.data(), lengte + 1);
    HDC dc = GetDC(uitleg);
    HGDIOBJ oud =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(uitleg, WM_GETFONT, 0, 0)));
    RECT r{0, 0, breedte, 0};
    DrawTextW(dc, tekst.c_str(), lengte, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, oud);
    ReleaseDC(uitleg, dc);
    return r.bottom;
}

// Bovenaan de uitleg (als die er is), dan per veld zijn label en daaronder het veld.
void schikVlak(HWND vlak) {
    RECT r{};
    GetClientRect(vlak, &r);
    const int dpi = vensterDpi(vlak);
    const int label = schaal(24, dpi), veld = schaal(30, dpi);
    int y = 0;
    std::vector<HWND> kinderen = kinderenVan(vlak);
    std::size_t eerste = 0;
    if (!kinderen.empty() && GetDlgCtrlID(kinderen[0]) == UITLEG_ID) {
        const int hoogte = uitlegHoogte(kinderen[0], r.right);
        MoveWindow(kinderen[0], 0, 0, r.right, hoogte, TRUE);
        y = hoogte + schaal(12, dpi);
        eerste = 1;
    }
    for (std::size_t i = eerste; i + 1 < kinderen.size(); i += 2) {
        MoveWindow(kinderen[i], 0, y, r.right, label, TRUE);
        y += label + schaal(4, dpi);
        // Bij een keuzelijst is de hoogte die van het open lijstje erbij.
        const bool keuze = isKeuzelijst(kinderen[i + 1]);
        MoveWindow(kinderen[i + 1], 0, y, r.right, keuze ? veld + schaal(160, dpi) : veld, TRUE);
        y += veld + schaal(12, dpi);
    }
}

LRESULT CALLBACK vlakProc(HWND h, UINT bericht, WPARAM w, LPARAM l) {
    switch (bericht) {
        case WM_SIZE:
            schikVlak(h);
            return 0;
        case WM_SETFONT:
            for (HWND k : kinderenVan(h)) SendMessageW(k, WM_SETFONT, w, l);
            schikVlak(h);
            return 0;
        case WM_SETFOCUS:
            // De focus hoort in het eerste veld, bij een tekstregel met zijn tekst geselecteerd.
            if (HWND eerste = GetDlgItem(h, EERSTE_VELD_ID)) {
                SetFocus(eerste);
                if (!isKeuzelijst(eerste)) SendMessageW(eerste, EM_SETSEL, 0, -1);
            }
            return 0;
        default:
            return DefWindowProcW(h, bericht, w, l);
    }
}

void registreerVlak() {
    static bool klaar = false;
    if (klaar) return;
    WNDCLASSEXW k{};
    k.cbSize = sizeof k;
    k.lpfnWndProc = vlakProc;
    k.hInstance = GetModuleHandleW(nullptr);
    k.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    k.lpszClassName = VLAK_KLASSE;
    klaar = RegisterClassExW(&k) != 0;
}

HMENU alsId(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

HWND maakKeuzelijst(HWND vlak, const venster::Formulierveld& veld, int id) {
    HWND h = CreateWindowExW(0, L"COMBOBOX", L"",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                             0, 0, 0, vlak, alsId(id), GetModuleHandleW(nullptr), nullptr);
    int gekozen = 0;
    for (std::size_t i = 0; i < veld.keuzes.size(); ++i) {
        SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(breed(veld.keuzes[i]).c_str()));
        if (veld.keuzes[i] == veld.waarde) gekozen = static_cast<int>(i);
    }
    SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(gekozen), 0);
    return h;
}

HWND maakVeld(HWND vlak, const venster::Formulierveld& veld, int id) {
    CreateWindowExW(0, L"STATIC", breed(veld.label).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0,
                    0, 0, 0, vlak, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (veld.soort == venster::Veldsoort::Keuze) return maakKeuzelijst(vlak, veld, id);
    // Een geheim veld laat alleen stippen zien; Windows geeft zijn tekst ook niet aan een ander
    // programma.
    const DWORD geheim = veld.soort == venster::Veldsoort::Geheim ? ES_PASSWORD : 0;
    HWND h = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", breed(veld.waarde).c_str(),
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | geheim, 0, 0, 0,
                             0, vlak, alsId(id), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(h, EM_LIMITTEXT, 8192, 0);
    return h;
}

std::string tekstVan(HWND h) {
    const int lengte = GetWindowTextLengthW(h);
    std::wstring tekst(static_cast<std::size_t>(lengte) + 1, L'\0');
    GetWindowTextW(h, tekst.data(), lengte + 1);
    tekst.resize(static_cast<std::size_t>(lengte));
    return systeem::smal(tekst);
}

std::string waardeVan(HWND h, const venster::Formulierveld& veld) {
    if (veld.soort != venster::Veldsoort::Keuze) return tekstVan(h);
    const LRESULT i = SendMessageW(h, CB_GETCURSEL, 0, 0);
    if (i < 0 || static_cast<std::size_t>(i) >= veld.keuzes.size()) return veld.waarde;
    return veld.keuzes[static_cast<std::size_t>(i)];
}

}  // namespace

venster::FormulierAntwoord toonFormulier(HWND eigenaar, const venster::Formulier& f) {
    registreerVlak();
    venster::FormulierAntwoord antwoord;
    for (const venster::Formulierveld& veld : f.velden) antwoord.waarden.push_back(veld.waarde);
    auto maak = [&](HWND dialoog) {
        HWND vlak = CreateWindowExW(WS_EX_CONTROLPARENT, VLAK_KLASSE, L"", WS_CHILD | WS_VISIBLE, 0,
                                    0, 0, 0, dialoog, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!f.uitleg.empty())
            CreateWindowExW(0, L"STATIC", breed(f.uitleg).c_str(),
                            WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_LEFT, 0, 0, 0, 0, vlak,
                            alsId(UITLEG_ID), GetModuleHandleW(nullptr), nullptr);
        for (std::size_t i = 0; i < f.velden.size(); ++i)
            maakVeld(vlak, f.velden[i], EERSTE_VELD_ID + static_cast<int>(i));
        return vlak;
    };
    auto lees = [&](HWND vlak) {
        for (std::size_t i = 0; i < f.velden.size(); ++i)
            if (HWND h = GetDlgItem(vlak, EERSTE_VELD_ID + static_cast<int>(i)))
                antwoord.waarden[i] = waardeVan(h, f.velden[i]);
    };
    antwoord.knop = toonVenster(eigenaar, f.titel, f.label, maak, f.knoppen, lees);
    return antwoord;
}

}  // namespace dialogen
