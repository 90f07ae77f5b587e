#pragma once
// Een eigen nagebootste server voor één venstertest of meting: het Linux-programma nepollama,
// gestart vanuit het Windows-programma (Wine start een Linux-programma gewoon), op een vrije poort
// van een adres van deze computer (127.0.0.1 of 127.0.0.2), desgewenst pas na een tijd luisterend.
// Wine kan een Linux-proces niet beëindigen: de server draait zolang een eigen tijdelijk bestand
// bestaat, en het opruimen haalt dat weg.
// INKTVONK_NEPOLLAMA_PROGRAMMA kiest een ander programma dan build/native/nepollama.
#include <windows.h>
#include <winsock2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ollama/http.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"

namespace gui {

// Een poort die nu vrij is op dit adres: het systeem kiest er een, de socket gaat weer dicht.
inline std::uint16_t vrijePoort(const char* ip) {
    WSADATA w;
    WSAStartup(MAKEWORD(2, 2), &w);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = inet_addr(ip);
    std::uint16_t poort = 0;
    int lengte = sizeof a;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &lengte) == 0)
        poort = ntohs(a.sin_port);
    closesocket(s);
    return poort;
}

// Het Linux-pad van een pad onder Wine (Z:\work\... wordt /work/...).
inline std::string linuxPad(std::string pad) {
    if (pad.size() >= 2 && (pad[0] == 'Z' || pad[0] == 'z') && pad[1] == ':') pad.erase(0, 2);
    for (char& c : pad)
        if (c == '\\') c = '/';
    return pad;
}

inline std::string nepollamaProgramma(const std::string& programmaMap) {
    if (auto p = systeem::omgevingsVariabele("INKTVONK_NEPOLLAMA_PROGRAMMA")) return *p;
    return linuxPad(systeem::padSamen(systeem::ouderMap(programmaMap), "native/nepollama"));
}

class LosseServer {
  public:
    // Op een vrije poort van dit adres, of op deze poort.
    LosseServer(const std::string& programmaMap, std::string ip,
                const std::vector<std::string>& opties, std::uint16_t poort = 0)
        : ip_(std::move(ip)), poort_(poort ? poort : vrijePoort(ip_.c_str())) {
        // De server draait zolang dit bestand bestaat, en nooit langer dan twee minuten.
        // In /tmp, want het Linux-programma moet het pad kennen.
        wchar_t naam[MAX_PATH];
        GetTempFileNameW(L"Z:\\tmp", L"nep", 0, naam);
        merkteken_ = naam;
        const std::string programma = nepollamaProgramma(programmaMap);
        std::string regel = programma + " --adres " + ip_ + " --poort " + std::to_string(poort_);
        for (const std::string& o : opties) regel += " " + o;
        regel += " -- /bin/sh -c \"i=0; while [ -e '" + linuxPad(systeem::smal(merkteken_)) +
                 "' ] && [ $i -lt 1200 ]; do sleep 0.1; i=$((i+1)); done\"";
        std::wstring breed = systeem::breed(regel);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi{};
        gestart_ = CreateProcessW(systeem::breed("Z:" + programma).c_str(), breed.data(), nullptr,
                                  nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != FALSE;
        if (gestart_) {
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        }
    }
    // Stopt de server en wacht tot de poort weer vrij is.
    ~LosseServer() {
        DeleteFileW(merkteken_.c_str());
        if (!gestart_) return;
        for (int i = 0; i < 50 && !besturing("/nep/verzoeken").empty(); ++i) Sleep(100);
    }
    LosseServer(const LosseServer&) = delete;
    LosseServer& operator=(const LosseServer&) = delete;

    bool gestart() const { return gestart_ && poort_ != 0; }
    std::uint16_t poort() const { return poort_; }
    std::string adres() const { return ip_ + ":" + std::to_string(poort_); }
    // Een besturingsverzoek (/nep/...); leeg als de server (nog) niet antwoordt.
    std::string besturing(const char* pad, const std::string& lichaam = "{}") const {
        auto a = ollama::verstuur("POST", pad, lichaam, 10, nullptr, adres());
        if (!a) return {};
        return ollama::leesAlles(*a).value_or("");
    }
    // Wacht tot de server luistert (een start van een paar seconden, of een trage start).
    bool wachtTotHijLuistert(int tijdslimietMs) const {
        const DWORD einde = GetTickCount() + static_cast<DWORD>(tijdslimietMs);
        while (GetTickCount() < einde) {
            if (!besturing("/nep/verzoeken").empty()) return true;
            Sleep(100);
        }
        return false;
    }

  private:
    std::string ip_;
    std::uint16_t poort_;
    std::wstring merkteken_;
    bool gestart_ = false;
};

}  // namespace gui
