// Het installatieprogramma: zijn grootte naast die van Inktvonk.exe (en van Inktvonk.exe ingepakt
// met xz -9, wat een los archief zou zijn), en onder Wine de tijd van stil installeren in een lege
// map en van stil bijwerken over een bestaande installatie, naast het kale kopiëren van het
// programma met cmd /c copy in dezelfde Wine-omgeving. Doel: het installatieprogramma hoogstens
// 10 % groter dan het programma, bijwerken onder 2 s. Draait vanuit de bronmap
// (bench/draai.sh installatie) en heeft build/win nodig (tools/bouw.sh win).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gegevens/versie.h"

namespace {

namespace fs = std::filesystem;
constexpr int KEER = 5;

// Start een programma, wacht erop en geeft de tijd in seconden (negatief als het mislukte).
double meet(std::vector<std::string> opdracht) {
    auto begin = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : opdracht) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::chrono::duration<double> duur = std::chrono::steady_clock::now() - begin;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? duur.count() : -1;
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string winePad(const std::string& pad) {
    std::string uit = "Z:";
    for (char c : pad) uit += c == '/' ? '\\' : c;
    return uit;
}

double mb(std::uintmax_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

}  // namespace

int main() {
    const std::string bron = fs::current_path().string();
    const std::string versie(gegevens::programmaVersie());
    const std::string exe = bron + "/build/win/Inktvonk.exe";
    const std::string installatie = bron + "/build/win/Inktvonk-Installatie-" + versie + ".exe";
    if (!fs::exists(exe) || !fs::exists(installatie)) {
        std::fprintf(stderr, "eerst tools/bouw.sh win\n");
        return 1;
    }
    const std::string prefix = bron + "/build/wine-bench-installatie";
    setenv("WINEPREFIX", prefix.c_str(), 1);
    setenv("WINEDEBUG", "-all", 1);
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
    if (!fs::exists(prefix + "/system.reg")) meet({"wineboot", "-i"});
    // Eén wineserver voor de hele meting: geen van de metingen betaalt zijn opstart.
    meet({"wineserver", "-k"});
    if (fork() == 0) {
        execlp("wineserver", "wineserver", "-p", "-f", nullptr);
        _exit(127);
    }
    meet({"wine", "cmd", "/c", "exit"});

    fs::path gebruikers = prefix + "/drive_c/users";
    fs::path programmas;
    for (const auto& g : fs::directory_iterator(gebruikers))
        if (fs::exists(g.path() / "AppData/Local"))
            programmas = g.path() / "AppData/Local/Programs";
    const std::string kopieDoel = prefix + "/drive_c/kopie";

    std::vector<double> kopie, nieuw, bijwerken;
    for (int i = 0; i < KEER; ++i) {
        fs::remove_all(kopieDoel);
        fs::create_directories(kopieDoel);
        kopie.push_back(
            meet({"wine", "cmd", "/c", "copy", "/y", winePad(exe), "C:\\kopie\\Inktvonk.exe"}));
        fs::remove_all(programmas / "Inktvonk");
        nieuw.push_back(meet({"wine", installatie, "/S"}));
        bijwerken.push_back(meet({"wine", installatie, "/S"}));
    }
    meet({"wineserver", "-k"});

    const std::string xz = bron + "/build/Inktvonk.exe.xz";
    std::system(("xz -9 -T1 -c '" + exe + "' >'" + xz + "'").c_str());
    const auto grootteExe = fs::file_size(exe), grootteInstallatie = fs::file_size(installatie);
    std::printf("Inktvonk.exe:                                 %6.2f MB\n", mb(grootteExe));
    std::printf(
        "Inktvonk-Installatie-%s.exe:            %6.2f MB  (%+.1f %% tegen het programma; "
        "doel <= +10 %%)\n",
        versie.c_str(), mb(grootteInstallatie),
        100.0 * (static_cast<double>(grootteInstallatie) / grootteExe - 1));
    std::printf("xz -9 van Inktvonk.exe (vergelijker):         %6.2f MB\n", mb(fs::file_size(xz)));
    fs::remove(xz);
    std::printf("Onder Wine, mediaan van %d:\n", KEER);
    std::printf("  cmd /c copy van Inktvonk.exe (vergelijker): %6.2f s\n", mediaan(kopie));
    std::printf("  stil installeren (/S) in een lege map:      %6.2f s\n", mediaan(nieuw));
    std::printf("  stil bijwerken (/S) over de installatie:    %6.2f s  (doel < 2 s)\n",
                mediaan(bijwerken));
    return 0;
}
