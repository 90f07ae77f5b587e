// Benchmark: de opstarttijd van Inktvonk.exe, van het starten van het proces tot het hoofdvenster
// zichtbaar is en de berichtenlus loopt, naast een kaal Win32-programma met één venster
// (kaal_venster.exe) in dezelfde run. Beide om en om, met een lege eigen datamap.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Klok = std::chrono::steady_clock;

struct Zoek {
    DWORD proces;
    const wchar_t* klasse;
    HWND gevonden = nullptr;
};

BOOL CALLBACK zoek(HWND h, LPARAM l) {
    Zoek& z = *reinterpret_cast<Zoek*>(l);
    DWORD proces = 0;
    GetWindowThreadProcessId(h, &proces);
    wchar_t klasse[64];
    GetClassNameW(h, klasse, 64);
    if (proces == z.proces && IsWindowVisible(h) && std::wstring(klasse) == z.klasse) {
        z.gevonden = h;
        return FALSE;
    }
    return TRUE;
}

std::wstring naast(const wchar_t* naam) {
    wchar_t pad[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, pad, MAX_PATH);
    std::wstring map(pad, n);
    return map.substr(0, map.find_last_of(L"\\/") + 1) + naam;
}

// Milliseconden tot het venster zichtbaar is en een bericht beantwoordt; -1 als het mislukt.
double meet(const std::wstring& exe, const wchar_t* klasse) {
    std::wstring regel = L"\"" + exe + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    auto begin = Klok::now();
    if (!CreateProcessW(nullptr, regel.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
        return -1;
    Zoek z{pi.dwProcessId, klasse};
    while (!z.gevonden && Klok::now() - begin < std::chrono::seconds(60)) {
        EnumWindows(zoek, reinterpret_cast<LPARAM>(&z));
        if (!z.gevonden) Sleep(1);
    }
    double ms = -1;
    // Een bericht dat pas beantwoord wordt als de berichtenlus draait.
    if (z.gevonden && SendMessageTimeoutW(z.gevonden, WM_NULL, 0, 0, SMTO_BLOCK, 60000, nullptr))
        ms = std::chrono::duration<double, std::milli>(Klok::now() - begin).count();
    if (z.gevonden) PostMessageW(z.gevonden, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 15000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return ms;
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    // Een lege datamap en documentenmap: geen vraag naar een vorig verhaal, geen oude instellingen.
    wchar_t tijdelijk[MAX_PATH];
    GetTempPathW(MAX_PATH, tijdelijk);
    std::wstring map = std::wstring(tijdelijk) + L"inktvonk-opstartbench";
    CreateDirectoryW(map.c_str(), nullptr);
    SetEnvironmentVariableW(L"APPDATA", map.c_str());
    SetEnvironmentVariableW(L"USERPROFILE", map.c_str());

    const int rondes = 10;
    std::vector<double> inktvonk, kaal;
    meet(naast(L"Inktvonk.exe"), L"InktvonkHoofdvenster");  // opwarmen: DLL's in de cache
    meet(naast(L"kaal_venster.exe"), L"KaalVenster");
    for (int i = 0; i < rondes; ++i) {
        inktvonk.push_back(meet(naast(L"Inktvonk.exe"), L"InktvonkHoofdvenster"));
        kaal.push_back(meet(naast(L"kaal_venster.exe"), L"KaalVenster"));
    }
    if (std::count(inktvonk.begin(), inktvonk.end(), -1.0) ||
        std::count(kaal.begin(), kaal.end(), -1.0)) {
        std::puts("Meting mislukt: een venster verscheen niet.");
        return 1;
    }
    double a = mediaan(inktvonk), b = mediaan(kaal);
    std::printf("Opstarten tot het venster zichtbaar is en berichten afhandelt (mediaan van %d):\n",
                rondes);
    std::printf("  Inktvonk.exe      %8.1f ms\n", a);
    std::printf("  kaal_venster.exe  %8.1f ms\n", b);
    std::printf("  verhouding        %8.2f x\n", a / b);
    return 0;
}
