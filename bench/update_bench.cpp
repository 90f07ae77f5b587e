// "--proef-update" onder Wine op een updatemap van ruim 200 MB met twee ondertekende
// installatieprogramma's van 100 MB, naast curl -k dat dezelfde map in dezelfde run ophaalt.
// Doel: de download stroomt (piekgeheugen onder het grootste programma plus 32 MB) en duurt
// hoogstens twee keer zo lang als curl. Draait vanuit de bronmap (bench/draai.sh update) en
// heeft build/win nodig (tools/bouw.sh win).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "e2e/updateopzet.h"

namespace {

constexpr std::size_t MB = 1 << 20;
constexpr std::size_t PROGRAMMA = 100 * MB;

struct Meting {
    double seconden;
    long piekKb;
};

// Start een programma, wacht erop en meet tijd en het grootste werkgeheugen van zijn kinderen.
Meting meet(std::vector<std::string> opdracht) {
    auto begin = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : opdracht) argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("WINEDEBUG", "-all", 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage gebruik{};
    wait4(pid, &status, 0, &gebruik);
    std::chrono::duration<double> duur = std::chrono::steady_clock::now() - begin;
    return {duur.count(), gebruik.ru_maxrss};
}

// Een installatieprogramma met versiegegevens, tot 100 MB aangevuld met willekeurige bytes, en
// zijn handtekening.
void zetProgramma(const e2e::UpdateOpzet& o, const std::string& versie, const std::string& naam) {
    std::string bytes = testhulp::leesBestand(o.programma(versie));
    std::mt19937_64 toeval(versie.size() * 7919 + versie.back());
    while (bytes.size() < PROGRAMMA) {
        auto w = toeval();
        bytes.append(reinterpret_cast<const char*>(&w), sizeof w);
    }
    testhulp::schrijfBestand(o.map / naam, bytes);
    testhulp::schrijfBestand(o.map / (naam + ".sig"), o.paar->onderteken(bytes));
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    const std::string bron = std::filesystem::current_path().string();
    if (!systeem::bestaat(bron + "/build/win/build.ninja")) {
        std::fprintf(stderr, "eerst tools/bouw.sh win\n");
        return 1;
    }
    e2e::UpdateOpzet o(bron);
    o.maakSleutels();
    o.bouwProgramma("0.2.1.0");
    o.bouwProgramma("0.2.0.9");
    zetProgramma(o, "0.2.1.0", "inktvonk-installatie-0.2.1.0.exe");
    zetProgramma(o, "0.2.0.9", "inktvonk-installatie-0.2.0.9.exe");
    o.startServer();
    // Opgeslagen, niet ingepakt: willekeurige bytes worden toch niet kleiner.
    testhulp::draai(
        "cd '" + o.map.pad() +
        "' && python3 -c \"import zipfile,sys; z=zipfile.ZipFile('feed/map.zip','w');"
        " [z.write(n) for n in sys.argv[1:]]; z.close()\" inktvonk-installatie-0.2.1.0.exe "
        "inktvonk-installatie-0.2.1.0.exe.sig inktvonk-installatie-0.2.0.9.exe "
        "inktvonk-installatie-0.2.0.9.exe.sig");
    o.bouwProefkopie();
    const std::string feed = "https://127.0.0.1:" + std::to_string(o.poort) + "/map.zip";
    const auto grootte = *systeem::bestandsgrootte(o.feedmap() + "/map.zip");
    setenv("WINEPREFIX", (bron + "/build/wine").c_str(), 1);

    const std::string rapport = o.map / "update.txt";
    std::vector<double> inktvonk, curl;
    long piek = 0;
    meet({"wine", o.proefkopie(), "--proef-update", "Z:" + rapport});  // Wine opwarmen
    for (int i = 0; i < 3; ++i) {
        Meting m = meet({"wine", o.proefkopie(), "--proef-update", "Z:" + rapport});
        inktvonk.push_back(m.seconden);
        piek = std::max(piek, m.piekKb);
        curl.push_back(meet({"curl", "-k", "-s", "-o", o.map / "curl.zip", feed}).seconden);
    }
    std::string uitslag = testhulp::leesBestand(rapport);
    std::printf("updatemap: %.0f MB, twee installatieprogramma's van %zu MB\n",
                static_cast<double>(grootte) / MB, PROGRAMMA / MB);
    std::printf("rapport: %s\n", uitslag.substr(0, uitslag.find(' ', 6)).c_str());
    std::printf("Inktvonk --proef-update (Wine): %.2f s (mediaan van 3), piekgeheugen %.0f MB\n",
                mediaan(inktvonk), piek / 1024.0);
    std::printf("curl -k:                        %.2f s (mediaan van 3)\n", mediaan(curl));
    std::printf("verhouding tijd: %.2f (doel <= 2); piek tegen doel: %.0f / %zu MB\n",
                mediaan(inktvonk) / mediaan(curl), piek / 1024.0, (PROGRAMMA + 32 * MB) / MB);
    return 0;
}
