// Benchmark: wat het programma bovenop het model kost. De nagebootste server (als los proces op
// 127.0.0.1:11434, zie bench/draai.sh) stroomt een hoofdstuk van 2500 woorden zo snel als de
// lus-verbinding toelaat; gemeten wordt, van buitenaf, de tijd van het laatste woord van het model
// tot het concept in het venster staat, en in dezelfde ronde het eigen werk van de tik die het
// antwoord leest en het concept zet. Het doel: de mediaan binnen anderhalf keer dat werk, ook in
// de reeks waarin het laatste woord op een willekeurig moment van de timerperiode valt.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gegevens/json.h"
#include "gui/bestuurder.h"
#include "ollama/http.h"
#include "systeem/utf16.h"

namespace {

using gegevens::Json;

constexpr int RONDES = 11;
constexpr double TIMERPERIODE_MS = 500;
constexpr double DOEL = 1.5;

// De wandklok in microseconden sinds 1970, zoals de server zijn tijden ook schrijft.
std::int64_t nuUs() {
    FILETIME ft;
    GetSystemTimePreciseAsFileTime(&ft);
    const auto t = (static_cast<std::int64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    return (t - 116444736000000000LL) / 10;
}

std::string besturing(const char* pad, const std::string& lichaam) {
    auto a = ollama::verstuur("POST", pad, lichaam, 10);
    if (!a) return {};
    return ollama::leesAlles(*a).value_or("");
}

LRESULT tekstLengte(HWND h) {
    DWORD_PTR lengte = 0;
    SendMessageTimeoutW(h, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 10000, &lengte);
    return static_cast<LRESULT>(lengte);
}

// Eén ronde: het antwoord van de server tot het concept, en het werk van de tik daartussen.
struct Ronde {
    double wachtEnWerkMs;  // laatste woord van de server tot het concept zichtbaar is
    double werkMs;         // de tik zelf
};

std::string hoofdstuk() {
    std::string tekst = "HOOFDSTUKTITEL: Meting\n===TEKST===\n";
    for (int i = 1; i <= 2500; ++i) tekst += (i % 12 == 0 ? "woord.\n" : "woord ");
    return tekst + "\n===SAMENVATTING===\nEen meting.\n===FEITEN===\nGeen.\n";
}

// Wanneer de server het laatste antwoord helemaal verstuurd had; 0 als het er (nog) niet is.
std::int64_t klaarOpLaatsteChat() {
    Json lijst = Json::parse(besturing("/nep/verzoeken", "{}"), nullptr, false);
    std::int64_t klaar = 0;
    if (lijst.is_array())
        for (const Json& v : lijst)
            if (v.value("pad", "") == "/api/chat") klaar = v.value("klaarOpUs", std::int64_t{0});
    return klaar;
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Vraagt elke milliseconde de lengte van het concept tot het er staat. Het venster beantwoordt
// die vraag pas als zijn draad vrij is: zolang de tik het antwoord leest en het concept zet,
// blijft de vraag hangen. Het werk van de tik is dus de tijd van het laatste vlotte antwoord (of
// het laatste woord van de server, als dat later was) tot het concept te zien is; hooguit één
// wachtronde van de lus te veel.
std::optional<std::pair<std::int64_t, std::int64_t>> wachtOpConcept(HWND conceptVak) {
    const std::int64_t begin = nuUs();
    std::int64_t vorigAntwoord = begin;
    while (nuUs() - begin < 60'000'000) {
        const LRESULT lengte = tekstLengte(conceptVak);
        const std::int64_t nu = nuUs();
        if (lengte > 0) return std::pair{vorigAntwoord, nu};
        vorigAntwoord = nu;
        Sleep(1);
    }
    return std::nullopt;
}

}  // namespace

int main() {
    if (besturing("/nep/wis", "{}").empty()) {
        std::puts("Geen nagebootste server op 127.0.0.1:11434 (draai via bench/draai.sh).");
        return 1;
    }
    wchar_t tijdelijk[MAX_PATH];
    GetTempPathW(MAX_PATH, tijdelijk);
    const std::wstring map = std::wstring(tijdelijk) + L"inktvonk-schrijfbench";
    CreateDirectoryW(map.c_str(), nullptr);
    CreateDirectoryW((map + L"\\Inktvonk").c_str(), nullptr);
    SetEnvironmentVariableW(L"APPDATA", map.c_str());
    SetEnvironmentVariableW(L"USERPROFILE", map.c_str());
    // Geen melding en geen opslaan na het hoofdstuk: gemeten wordt tot het concept er staat.
    const std::wstring instellingen = map + L"\\Inktvonk\\instellingen.json";
    const std::string inhoud =
        R"({"MeldingKlaar": false, "AutoOpslaan": false, "Model": "gemma3:4b"})";
    HANDLE f =
        CreateFileW(instellingen.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD geschreven = 0;
    WriteFile(f, inhoud.data(), static_cast<DWORD>(inhoud.size()), &geschreven, nullptr);
    CloseHandle(f);
    const std::wstring verhaal = map + L"\\Meting.verhaal";
    const std::string json = R"({"Titel": "Meting", "Beschrijving": "Een vos zoekt een hol.",
        "Soort": "Manuscript voor een boek", "AantalHoofdstukken": 2, "WoordenPerHoofdstuk": 2500,
        "Plan": "Hoofdstuk 1: meten\r\nHoofdstuk 2: nog eens"})";
    f = CreateFileW(verhaal.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    WriteFile(f, json.data(), static_cast<DWORD>(json.size()), &geschreven, nullptr);
    CloseHandle(f);

    gui::Programma p({systeem::smal(verhaal)});
    HWND conceptVak = p.venster() ? p.element(venster::Bediening::Concept) : nullptr;
    // Twee reeksen: het hoofdstuk meteen na de start, zodat het laatste woord vlak na de start van
    // de timer valt; en met een wisselende wachttijd ervoor, zodat het laatste woord op een
    // willekeurig moment van de periode valt, zoals bij een echt model.
    auto meetReeks = [&](bool wisselend) {
        std::vector<Ronde> rondes;
        for (int ronde = 0; conceptVak && ronde < RONDES; ++ronde) {
            Json gedrag{{"tekst", hoofdstuk()}};
            if (wisselend) gedrag["startVertragingMs"] = (ronde * 211) % 500;
            SendMessageW(conceptVak, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
            besturing("/nep/wis", "{}");
            besturing("/nep/gedrag", gedrag.dump());
            p.opdracht(1101);
            const auto getoond = wachtOpConcept(conceptVak);
            const std::int64_t klaar = klaarOpLaatsteChat();
            if (!getoond || !klaar) break;
            const auto [vrij, zichtbaar] = *getoond;
            rondes.push_back({static_cast<double>(zichtbaar - klaar) / 1000.0,
                              static_cast<double>(zichtbaar - std::max(vrij, klaar)) / 1000.0});
        }
        // De eerste ronde warmt op; die telt niet mee.
        if (!rondes.empty()) rondes.erase(rondes.begin());
        return rondes;
    };
    const std::vector<Ronde> direct = meetReeks(false), wisselend = meetReeks(true);
    if (p.venster()) PostMessageW(p.venster(), WM_CLOSE, 0, 0);
    p.wachtOpEinde();
    if (direct.size() != RONDES - 1 || wisselend.size() != RONDES - 1) {
        std::puts("Meting mislukt: het concept verscheen niet.");
        return 1;
    }
    std::printf(
        "Van het laatste woord van het model tot het concept in het venster\n"
        "(hoofdstuk van 2500 woorden, %d rondes per reeks, van buitenaf gemeten),\n"
        "naast het eigen werk van de tik in dezelfde rondes:\n",
        RONDES - 1);
    std::printf(
        "                                         mediaan    hoogste   werk tik   mediaan/werk\n");
    bool gehaald = true;
    for (auto [naam, reeks] : {std::pair{"stroom meteen na de start", &direct},
                               std::pair{"laatste woord op willekeurig moment", &wisselend}}) {
        std::vector<double> totaal, werk;
        for (const Ronde& r : *reeks) {
            totaal.push_back(r.wachtEnWerkMs);
            werk.push_back(r.werkMs);
        }
        const double m = mediaan(totaal), w = mediaan(werk);
        const double hoogst = *std::max_element(totaal.begin(), totaal.end());
        std::printf("  Inktvonk, %-36s %7.1f ms %7.1f ms %7.1f ms  %5.2f x\n", naam, m, hoogst, w,
                    m / w);
        gehaald = gehaald && m <= DOEL * w;
    }
    std::printf("  periode van timer 1 (ter vergelijking)  %7.1f ms\n", TIMERPERIODE_MS);
    std::printf("  doel: mediaan binnen %.1f x het werk van de tik in elke reeks: %s\n", DOEL,
                gehaald ? "gehaald" : "niet gehaald");
    return 0;
}
