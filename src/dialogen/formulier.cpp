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

// De kinderen van het vlak staan in paren: label, veld.
std::vector<HWND> kinderenVan(HWND vlak) {
    std::vector<HWND> uit;
    for (HWND h = GetWindow(vlak, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) uit.push_back(h);
    return uit;
}

void schikVlak(HWND vlak) {
    RECT r{};
    GetClientRect(vlak, &r);
    const int dpi = vensterDpi(vlak);
    const int label = schaal(24, dpi), veld = schaal(30, dpi);
    int y = 0;
    const std::vector<HWND> kinderen = kinderenVan(vlak);
    for (std::size_t i = 0; i + 1 < kinderen.size(); i += 2) {
        MoveWindow(kinderen[i], 0, y, r.right, label, TRUE);
        y += label + schaal(4, dpi);
        MoveWindow(kinderen[i + 1], 0, y, r.right, veld, TRUE);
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
            return 0;
        case WM_SETFOCUS:
            // De focus hoort in het eerste veld, met zijn tekst geselecteerd.
            if (HWND eerste = GetDlgItem(h, EERSTE_VELD_ID)) {
                SetFocus(eerste);
                SendMessageW(eerste, EM_SETSEL, 0, -1);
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

HWND maakVeld(HWND vlak, const venster::Formulierveld& veld, int id) {
    CreateWindowExW(0, L"STATIC", breed(veld.label).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0,
                    0, 0, 0, vlak, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND h = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", breed(veld.waarde).c_str(),
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0, vlak,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr);
    SendMessageW(h, EM_LIMITTEXT, 1000, 0);
    return h;
}

std::string tekstVan(HWND h) {
    const int lengte = GetWindowTextLengthW(h);
    std::wstring tekst(static_cast<std::size_t>(lengte) + 1, L'\0');
    GetWindowTextW(h, tekst.data(), lengte + 1);
    tekst.resize(static_cast<std::size_t>(lengte));
    return systeem::smal(tekst);
}

}  // namespace

venster::FormulierAntwoord toonFormulier(HWND eigenaar, const venster::Formulier& f) {
    registreerVlak();
    venster::FormulierAntwoord antwoord;
    for (const venster::Formulierveld& veld : f.velden) antwoord.waarden.push_back(veld.waarde);
    auto maak = [&](HWND dialoog) {
        HWND vlak = CreateWindowExW(WS_EX_CONTROLPARENT, VLAK_KLASSE, L"", WS_CHILD | WS_VISIBLE, 0,
                                    0, 0, 0, dialoog, nullptr, GetModuleHandleW(nullptr), nullptr);
        for (std::size_t i = 0; i < f.velden.size(); ++i)
            maakVeld(vlak, f.velden[i], EERSTE_VELD_ID + static_cast<int>(i));
        return vlak;
    };
    auto lees = [&](HWND vlak) {
        for (std::size_t i = 0; i < f.velden.size(); ++i)
            if (HWND h = GetDlgItem(vlak, EERSTE_VELD_ID + static_cast<int>(i)))
                antwoord.waarden[i] = tekstVan(h);
    };
    antwoord.knop = toonVenster(eigenaar, f.titel, f.label, maak, f.knoppen, lees);
    return antwoord;
}

}  // namespace dialogen
