#pragma once
// Hulp voor de tests van het installatieprogramma onder Wine: waar het installeert, zijn
// vermelding bij de geïnstalleerde apps, een programma draaien en erop wachten, een Inktvonk van
// een geïnstalleerd programma vinden en sluiten, en nagaan dat elk element van een pagina een naam
// heeft voor een schermlezer.
#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "gui/bestuurder.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/uitvoerbaar.h"
#include "systeem/utf16.h"
#include "update/versie.h"

namespace gui::installatie {

inline constexpr const wchar_t* APPS_SLEUTEL =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Inktvonk";

inline std::string bekendeMap(REFKNOWNFOLDERID id) {
    PWSTR pad = nullptr;
    std::string uit;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &pad))) uit = systeem::smal(pad);
    CoTaskMemFree(pad);
    return uit;
}

inline std::string installatieMap() {
    return bekendeMap(FOLDERID_LocalAppData) + "\\Programs\\Inktvonk";
}
inline std::string geinstalleerdProgramma() {
    return installatieMap() + "\\Inktvonk.exe";
}
inline std::string snelkoppeling() {
    return bekendeMap(FOLDERID_Programs) + "\\Inktvonk.lnk";
}
// Het installatieprogramma van deze bouw, naast de tests.
inline std::string gewoneInstallatie(const std::string& versie) {
    return systeem::padSamen(programmaMap(), "Inktvonk-Installatie-" + versie + ".exe");
}

inline std::string klein(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Waar de snelkoppeling heen wijst, of niets als ze niet te lezen is.
inline std::optional<std::string> doelVanSnelkoppeling(const std::string& lnk) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return std::nullopt;
    std::optional<std::string> doel;
    IPersistFile* bestand = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&bestand)))) {
        wchar_t pad[MAX_PATH] = {};
        if (SUCCEEDED(bestand->Load(systeem::breed(lnk).c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(pad, MAX_PATH, nullptr, SLGP_RAWPATH)))
            doel = systeem::smal(pad);
        bestand->Release();
    }
    link->Release();
    return doel;
}

inline std::optional<std::string> appsTekst(const wchar_t* naam) {
    wchar_t waarde[2048];
    DWORD grootte = sizeof waarde;
    if (RegGetValueW(HKEY_CURRENT_USER, APPS_SLEUTEL, naam, RRF_RT_REG_SZ, nullptr, waarde,
                     &grootte) != ERROR_SUCCESS)
        return std::nullopt;
    return systeem::smal(waarde);
}

inline std::optional<DWORD> appsGetal(const wchar_t* naam) {
    DWORD waarde = 0, grootte = sizeof waarde;
    if (RegGetValueW(HKEY_CURRENT_USER, APPS_SLEUTEL, naam, RRF_RT_REG_DWORD, nullptr, &waarde,
                     &grootte) != ERROR_SUCCESS)
        return std::nullopt;
    return waarde;
}

// Start een opdrachtregel en wacht erop; de afsluitcode, of -1 als het niet startte of te lang
// duurde (dan wordt het gestopt: het is het eigen proces van de test).
inline int draaiEnWacht(const std::string& opdrachtregel,
                        std::chrono::milliseconds tijd = std::chrono::seconds(120)) {
    std::wstring regel = systeem::breed(opdrachtregel);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, regel.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(pi.hProcess, static_cast<DWORD>(tijd.count())) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &code);
    else
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
}

inline std::string aanhalen(const std::string& pad) {
    return "\"" + pad + "\"";
}

// De bestandsversie als "a.b.c.d", of leeg zonder versiegegevens.
inline std::string versieVan(const std::string& exe) {
    auto helften = systeem::bestandsversie(exe);
    if (!helften) return "";
    return update::versieTekst(update::versieUitHelften((*helften)[0], (*helften)[1]));
}

inline std::string procesPad(DWORD proces) {
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, proces);
    if (!h) return "";
    wchar_t pad[MAX_PATH];
    DWORD lengte = MAX_PATH;
    std::string uit;
    if (QueryFullProcessImageNameW(h, 0, pad, &lengte))
        uit = systeem::smal(std::wstring_view(pad, lengte));
    CloseHandle(h);
    return uit;
}

struct VensterZoektocht {
    std::wstring klasse;
    std::string bijschrift;  // leeg: elk
    DWORD proces = 0;        // 0: elk
    DWORD behalve = 0;
    std::string exe;  // leeg: elk
    HWND gevonden = nullptr;
};

inline BOOL CALLBACK bekijkVenster(HWND h, LPARAM l) {
    auto& z = *reinterpret_cast<VensterZoektocht*>(l);
    if (!IsWindowVisible(h)) return TRUE;
    wchar_t klasse[128];
    GetClassNameW(h, klasse, 128);
    if (z.klasse != klasse) return TRUE;
    DWORD proces = 0;
    GetWindowThreadProcessId(h, &proces);
    if ((z.proces && proces != z.proces) || proces == z.behalve) return TRUE;
    if (!z.bijschrift.empty() && Programma::tekstVan(h) != z.bijschrift) return TRUE;
    if (!z.exe.empty() && klein(procesPad(proces)) != klein(z.exe)) return TRUE;
    z.gevonden = h;
    return FALSE;
}

inline HWND wachtOpVenster(VensterZoektocht z,
                           std::chrono::milliseconds tijd = std::chrono::seconds(60)) {
    wachtTot(
        [&] {
            EnumWindows(bekijkVenster, reinterpret_cast<LPARAM>(&z));
            return z.gevonden != nullptr;
        },
        tijd);
    return z.gevonden;
}

// Het hoofdvenster van een Inktvonk dat uit exe draait (niet van proces behalve).
inline HWND wachtOpInktvonk(const std::string& exe, DWORD behalve = 0,
                            std::chrono::milliseconds tijd = std::chrono::seconds(90)) {
    return wachtOpVenster({L"InktvonkHoofdvenster", "", 0, behalve, exe}, tijd);
}

// Voor een melding als een venster niet komt: de zichtbare vensters met hun klasse, titel en
// programma.
inline BOOL CALLBACK noteerVenster(HWND h, LPARAM l) {
    if (!IsWindowVisible(h)) return TRUE;
    DWORD proces = 0;
    GetWindowThreadProcessId(h, &proces);
    wchar_t klasse[128];
    GetClassNameW(h, klasse, 128);
    *reinterpret_cast<std::string*>(l) +=
        systeem::smal(klasse) + " \"" + Programma::tekstVan(h) + "\" " + procesPad(proces) + "\n";
    return TRUE;
}
inline std::string zichtbareVensters() {
    std::string uit;
    EnumWindows(noteerVenster, reinterpret_cast<LPARAM>(&uit));
    return uit;
}

inline DWORD procesVan(HWND h) {
    DWORD proces = 0;
    GetWindowThreadProcessId(h, &proces);
    return proces;
}

// Sluit een venster zoals de gebruiker dat doet en wacht tot zijn proces stopt.
inline bool sluitEnWacht(HWND venster) {
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, procesVan(venster));
    PostMessageW(venster, WM_CLOSE, 0, 0);
    bool gestopt = h && WaitForSingleObject(h, 20000) == WAIT_OBJECT_0;
    if (h) CloseHandle(h);
    return gestopt;
}

inline std::string klasseVan(HWND h) {
    wchar_t klasse[128];
    int n = GetClassNameW(h, klasse, 128);
    return systeem::smal(std::wstring_view(klasse, static_cast<std::size_t>(std::max(n, 0))));
}

// Tekst zoals een schermlezer hem uitspreekt: zonder het & van de sneltoets.
inline std::string naamVan(HWND h) {
    std::string tekst = Programma::tekstVan(h), uit;
    for (char c : tekst)
        if (c != '&') uit += c;
    return uit;
}

inline bool isLabel(HWND h) {
    std::string klasse = klein(klasseVan(h));
    LONG stijl = GetWindowLongW(h, GWL_STYLE);
    if (klasse == "static") {
        LONG soort = stijl & SS_TYPEMASK;
        if (soort == SS_BITMAP || soort == SS_ICON || soort == SS_ETCHEDHORZ ||
            soort == SS_ETCHEDVERT || soort == SS_ETCHEDFRAME)
            return false;
    } else if (klasse != "button" || (stijl & BS_TYPEMASK) != BS_GROUPBOX) {
        return false;
    }
    return !naamVan(h).empty();
}

// Elk zichtbaar element dat iets doet, heeft een naam: een knop of vinkje zijn eigen tekst, een
// veld, lijst of voortgangsbalk het label vlak ervoor (zo vindt een schermlezer het onder Win32).
inline void elkElementHeeftEenNaam(HWND dialoog) {
    HWND vorige = nullptr;
    for (HWND h = GetWindow(dialoog, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h)) continue;
        std::string klasse = klein(klasseVan(h));
        SCOPED_TRACE(klasse + " " + std::to_string(GetDlgCtrlID(h)) + " \"" + naamVan(h) + "\"");
        if (klasse == "#32770") {
            elkElementHeeftEenNaam(h);
        } else if (klasse == "button") {
            EXPECT_FALSE(naamVan(h).empty());
        } else if (klasse == "edit" || klasse == "combobox" || klasse == "listbox" ||
                   klasse == "syslistview32" || klasse == "systreeview32" ||
                   klasse == "msctls_progress32" || klasse.starts_with("richedit")) {
            EXPECT_TRUE(vorige && isLabel(vorige))
                << "vlak ervoor: "
                << (vorige ? klasseVan(vorige) + " \"" + naamVan(vorige) + "\""
                           : std::string("niets"));
        }
        vorige = h;
    }
}

}  // namespace gui::installatie
