// Benchmark: antwoordt het venster terwijl het op Ollama wacht? Inktvonk.exe draait als eigen
// proces en wordt van buitenaf bediend; een peildraad stuurt ondertussen steeds WM_NULL naar het
// venster en houdt elke rondgang bij, met het moment waarop hij begon. Gemeten: het stille
// venster; F5 terwijl de nagebootste server vijf seconden nodig heeft om te luisteren (een
// ollama.exe in PATH wordt gestart, daarna wacht het venster), gesplitst in het wachten (elke
// rondgang die begon voordat de server de modellijst gaf) en het beginnen van het hoofdstuk; en een
// model downloaden op de volle snelheid van de lus, gesplitst in het begin (tot de eerste
// voortgang) en de download zelf. De mediaan en de langste rondgang staan naast die van de bouw
// van voor deze verandering (INKTVONK_VORIGE_EXE, gebouwd door bench/draai.sh), in dezelfde run.
// Die bouw kent geen download in het venster en geen instelling Modelserver: hij praat altijd met
// 127.0.0.1:11434, dus de server luistert hier voor beide op die poort.
// Doel: de langste rondgang onder 100 ms tijdens het wachten en het downloaden.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "gegevens/json.h"
#include "gui/bestuurder.h"
#include "gui/losseserver.h"
#include "gui/peiler.h"
#include "ollama/aanbevolen.h"
#include "ollama/download.h"
#include "ollama/tekstvorm.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "venster/meldingen.h"

namespace {

using gui::Peiler;
using gui::Programma;
using venster::Bediening;

constexpr double DOEL_MS = 100;
constexpr int RONDES = 3;
constexpr std::uint16_t POORT = 11434;
constexpr std::uint64_t DOWNLOAD_BYTES = 8'000'000'000;
constexpr int DOWNLOAD_REGELS = 200'000;

struct Uitslag {
    std::vector<double> rondgangen;
    bool gelukt = true;
    std::string waarom;
    void voegToe(const std::vector<double>& r) {
        rondgangen.insert(rondgangen.end(), r.begin(), r.end());
    }
    void mislukt(std::string w) {
        gelukt = false;
        if (waarom.empty()) waarom = std::move(w);
    }
    double mediaan() const {
        if (rondgangen.empty()) return 0;
        std::vector<double> r = rondgangen;
        std::nth_element(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(r.size() / 2), r.end());
        return r[r.size() / 2];
    }
    double langste() const {
        return rondgangen.empty() ? 0 : *std::max_element(rondgangen.begin(), rondgangen.end());
    }
};

struct Bouw {
    std::string naam, exe;
    Uitslag stil, wachten, hoofdstuk, downloadBegin, download;
    bool kanDownloaden;
};

std::string tekstVan(const Programma& p, Bediening b) {
    return Programma::tekstVan(p.element(b));
}

void sluit(Programma& p) {
    PostMessageW(p.venster(), WM_CLOSE, 0, 0);
    // Zonder automatisch opslaan vraagt het venster nog; alles mag weg.
    if (HWND vraag =
            p.wachtOpVenster(L"#32770", "Verhaal opslaan? - Inktvonk", std::chrono::seconds(5)))
        Programma::klik(vraag, IDNO);
    p.wachtOpEinde();
}

// Elke ronde begint zonder instellingen: zonder gekozen model, zoals bij de eerste start.
void nieuweGegevens(const std::string& data) {
    DeleteFileW(systeem::breed(data + "\\Inktvonk\\instellingen.json").c_str());
}

void beschrijf(const Programma& p) {
    SendMessageW(p.element(Bediening::Beschrijving), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Een vos zoekt een nieuw hol in het bos."));
}

// Wanneer de server de eerste modellijst gaf (microseconden, wandklok); 0 als dat er niet is.
double eersteLijst(const gui::LosseServer& server) {
    const auto j = gegevens::Json::parse(server.besturing("/nep/verzoeken"), nullptr, false);
    if (!j.is_array()) return 0;
    for (const auto& v : j)
        if (v.value("pad", "") == "/api/tags") return v.value("klaarOpUs", 0.0);
    return 0;
}

// Verdeelt de peilingen: wat begon voor het moment, en wat erna.
void verdeel(const std::vector<gui::Peiling>& peilingen, double moment, Uitslag& voor,
             Uitslag& na) {
    for (const gui::Peiling& p : peilingen)
        (p.beginUs < moment ? voor : na).rondgangen.push_back(p.ms);
}

// Het stille venster, en F5 terwijl de server vijf seconden nodig heeft om te luisteren: elke
// rondgang die begon voordat de server de modellijst gaf, hoort bij het wachten; wat daarna tot
// de eerste tekst van het hoofdstuk komt, bij het begin van het hoofdstuk (het tabblad Schrijven).
void meetStart(Bouw& b, const std::string& data) {
    nieuweGegevens(data);
    Programma p(b.exe, "", L"InktvonkHoofdvenster");
    if (!p.venster()) return b.wachten.mislukt("het venster verscheen niet");
    beschrijf(p);
    p.wachtStil();
    Sleep(1000);
    Peiler peiler(p.venster());
    peiler.neem();
    Sleep(1500);
    b.stil.voegToe(peiler.neemRondgangen());
    {
        gui::LosseServer traag(
            gui::programmaMap(), "127.0.0.1",
            {"--start-na", "5", "--modellen", "gemma3:4b", "--demo", "--vertraging", "5"}, POORT);
        if (!traag.gestart()) return b.wachten.mislukt("de server startte niet");
        peiler.neem();
        p.toets(VK_F5, false);
        const bool schrijft = gui::wachtTot(
            [&] {
                const std::string s = tekstVan(p, Bediening::SchrijfStatus);
                return s.find("procent geschreven") != std::string::npos ||
                       s.starts_with("Het concept van hoofdstuk");
            },
            std::chrono::seconds(40));
        const auto peilingen = peiler.neemPeilingen();
        const double antwoord = eersteLijst(traag);
        if (!schrijft || antwoord == 0)
            b.wachten.mislukt("geen hoofdstuk: " + tekstVan(p, Bediening::SchrijfStatus));
        else
            verdeel(peilingen, antwoord, b.wachten, b.hoofdstuk);
        if (HWND klaar =
                p.wachtOpVenster(L"#32770", "Hoofdstuk klaar - Inktvonk", std::chrono::seconds(40)))
            Programma::klik(klaar, IDOK);
    }
    sluit(p);
}

// F5 zonder model, Ja op de vraag, en het downloaden op volle snelheid tot het klaar is. Wat
// begon voordat de statusregel de eerste voortgang liet zien, hoort bij het begin (de vraag weg,
// het tabblad Schrijven).
void meetDownload(Bouw& b, const std::string& data) {
    nieuweGegevens(data);
    const std::string model(ollama::kiesAanbevolen(systeem::totaalGeheugen()).naam);
    gui::LosseServer server(gui::programmaMap(), "127.0.0.1", {"--modellen", "\"\""}, POORT);
    if (!server.gestart() || !server.wachtTotHijLuistert(20000))
        return b.download.mislukt("de server startte niet");
    server.besturing("/nep/pull", gegevens::Json{{"bibliotheek",
                                                  {{{"naam", model}, {"delen", {DOWNLOAD_BYTES}}}}},
                                                 {"bytesPerSeconde", 0},
                                                 {"regelsPerDeel", DOWNLOAD_REGELS}}
                                      .dump());
    Programma p(b.exe, "", L"InktvonkHoofdvenster");
    if (!p.venster()) return b.download.mislukt("het venster verscheen niet");
    beschrijf(p);
    p.wachtStil();
    p.toets(VK_F5, false);
    HWND vraag = p.wachtOpMelding(venster::meldingBijschrift(ollama::GEEN_MODELLEN_TITEL));
    if (!vraag) {
        sluit(p);
        return b.download.mislukt("geen vraag om te downloaden");
    }
    Peiler peiler(p.venster());
    peiler.neem();
    Programma::klik(vraag, IDYES);
    double eersteVoortgang = 0;
    const std::string klaar = ollama::metWaarde(ollama::DOWNLOAD_KLAAR, model);
    const bool gelukt = gui::wachtTot(
        [&] {
            const std::string s = tekstVan(p, Bediening::SchrijfStatus);
            if (eersteVoortgang == 0 && s.find(" %, ") != std::string::npos)
                eersteVoortgang = Peiler::wandklokUs();
            return s.starts_with(klaar);
        },
        std::chrono::seconds(120));
    const auto peilingen = peiler.neemPeilingen();
    if (!gelukt || eersteVoortgang == 0)
        b.download.mislukt("niet klaar: " + tekstVan(p, Bediening::SchrijfStatus));
    else
        verdeel(peilingen, eersteVoortgang, b.downloadBegin, b.download);
    sluit(p);
}

std::string cel(const Uitslag& u, bool kan) {
    if (!kan) return "kan niet (geen download)";
    if (!u.gelukt) return "MISLUKT (" + u.waarom + ")";
    char t[64];
    std::snprintf(t, sizeof t, "%8.1f / %8.1f ms", u.mediaan(), u.langste());
    return t;
}

std::string windowsPad(std::string pad) {
    if (pad.empty() || pad[0] != '/') return pad;
    for (char& c : pad)
        if (c == '/') c = '\\';
    return "Z:" + pad;
}

}  // namespace

int main() {
    wchar_t tijdelijk[MAX_PATH];
    GetTempPathW(MAX_PATH, tijdelijk);
    const std::wstring map = std::wstring(tijdelijk) + L"inktvonk-wachtbench";
    CreateDirectoryW(map.c_str(), nullptr);
    for (const wchar_t* sub :
         {L"\\AppData", L"\\AppData\\Inktvonk", L"\\Profiel", L"\\Verhalen", L"\\Ollama"})
        CreateDirectoryW((map + sub).c_str(), nullptr);
    SetEnvironmentVariableW(L"APPDATA", (map + L"\\AppData").c_str());
    SetEnvironmentVariableW(L"USERPROFILE", (map + L"\\Profiel").c_str());
    SetEnvironmentVariableW(L"INKTVONK_DOCUMENTEN", (map + L"\\Verhalen").c_str());
    // Een ollama.exe dat meteen stopt: beide bouwen starten het en wachten dan op de server.
    CopyFileW(L"Z:\\bin\\true", (map + L"\\Ollama\\ollama.exe").c_str(), FALSE);
    SetEnvironmentVariableW(L"PATH", (map + L"\\Ollama;C:\\windows\\system32;C:\\windows").c_str());
    const std::string data = systeem::smal(map + L"\\AppData");

    std::vector<Bouw> bouwen{{"deze bouw",
                              systeem::padSamen(gui::programmaMap(), "Inktvonk.exe"),
                              {},
                              {},
                              {},
                              {},
                              {},
                              true}};
    if (auto vorige = systeem::omgevingsVariabele("INKTVONK_VORIGE_EXE"))
        bouwen.push_back(
            {"bouw ervoor (" + systeem::omgevingsVariabele("INKTVONK_VORIGE").value_or("?") + ")",
             windowsPad(*vorige),
             {},
             {},
             {},
             {},
             {},
             false});
    std::printf(
        "Rondgang van WM_NULL naar het venster, van buitenaf gemeten: mediaan / langste over %d "
        "rondes,\nvoor deze bouw en de bouw ervoor in dezelfde run. Doel: de langste onder %.0f "
        "ms.\n",
        RONDES, DOEL_MS);
    for (int r = 0; r < RONDES; ++r)
        for (Bouw& b : bouwen) {
            meetStart(b, data);
            if (b.kanDownloaden) meetDownload(b, data);
        }
    std::printf("\n%-44s", "situatie");
    for (const Bouw& b : bouwen) std::printf(" %-30s", b.naam.c_str());
    std::printf("\n");
    const struct {
        const char* naam;
        Uitslag Bouw::*uitslag;
        bool download, doel;
    } rijen[] = {
        {"stil venster", &Bouw::stil, false, true},
        {"F5: wachten tot Ollama luistert (5 s)", &Bouw::wachten, false, true},
        {"F5: daarna het hoofdstuk beginnen", &Bouw::hoofdstuk, false, false},
        {"download: Ja, het tabblad Schrijven", &Bouw::downloadBegin, true, false},
        {"download: volle snelheid tot het eind", &Bouw::download, true, true},
    };
    bool gehaald = true;
    for (const auto& rij : rijen) {
        std::printf("%-44s", rij.naam);
        for (const Bouw& b : bouwen) {
            const bool kan = !rij.download || b.kanDownloaden;
            std::printf(" %-30s", cel(b.*rij.uitslag, kan).c_str());
            if (&b == &bouwen.front() && rij.doel)
                gehaald =
                    gehaald && (b.*rij.uitslag).gelukt && (b.*rij.uitslag).langste() < DOEL_MS;
        }
        std::printf("\n");
    }
    std::printf("\n(download: %llu bytes in %d voortgangsregels)\n",
                static_cast<unsigned long long>(DOWNLOAD_BYTES), DOWNLOAD_REGELS);
    std::printf(
        "doel voor deze bouw, de langste rondgang onder %.0f ms tijdens het wachten en het "
        "downloaden: %s\n(het beginnen van het hoofdstuk en van de download wisselt naar het "
        "tabblad Schrijven, in beide bouwen)\n",
        DOEL_MS, gehaald ? "gehaald" : "niet gehaald");
    return 0;
}
