#pragma once
// Inktvonk.exe onder Wine starten zonder op het einde te wachten, zodat een test het proces op
// een gekozen moment hard kan beëindigen: een SIGKILL van het Wine-proces, voor het programma
// hetzelfde als TerminateProcess. De prefix is die van de andere Wine-tests (build/wine).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "systeem/systeem.h"

extern char** environ;

namespace testhulp {

inline std::string winePrefix() {
    return std::string(INKTVONK_BRON) + "/build/wine";
}

inline std::string inktvonkExe() {
    return std::string(INKTVONK_BRON) + "/build/win/Inktvonk.exe";
}

// Het testprogramma dat met de echte bewaarfuncties in een lus bewaart
// (tests/fouten/bewaarlus_win.cpp).
inline std::string bewaarlusExe() {
    return std::string(INKTVONK_BRON) + "/build/win/bewaarlus.exe";
}

// Een pad op Linux zoals Wine het ziet: de schijf Z: is de wortel.
inline std::string opZ(const std::string& unixPad) {
    std::string uit = "Z:";
    for (char c : unixPad) uit += c == '/' ? '\\' : c;
    return uit;
}

// De omgeving van dit proces met de prefix van de tests, zonder debuguitvoer en zonder scherm.
inline std::vector<std::string> wineOmgeving() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string s = *e;
        if (!s.starts_with("WINEPREFIX=") && !s.starts_with("WINEDEBUG=") &&
            !s.starts_with("DISPLAY="))
            env.push_back(s);
    }
    env.push_back("WINEPREFIX=" + winePrefix());
    env.push_back("WINEDEBUG=-all");
    env.push_back("WINEDLLOVERRIDES=mscoree,mshtml=");
    return env;
}

class WineProces {
  public:
    explicit WineProces(const std::vector<std::string>& argumenten,
                        const std::string& programma = inktvonkExe()) {
        std::vector<std::string> opdracht{"wine", programma};
        opdracht.insert(opdracht.end(), argumenten.begin(), argumenten.end());
        std::vector<std::string> env = wineOmgeving();
        std::vector<char*> argv, envp;
        for (auto& a : opdracht) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
    }
    ~WineProces() {
        if (pid_ > 0) dood();
    }
    WineProces(const WineProces&) = delete;
    WineProces& operator=(const WineProces&) = delete;

    bool gestart() const { return pid_ > 0; }
    bool loopt() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
        return false;
    }
    // Hard beëindigen, zonder het programma nog iets te laten doen.
    void dood() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // De afsluitcode, of -1 na de tijdslimiet (dan is het proces beëindigd).
    int wacht(int tijdslimietSeconden = 120) {
        auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(tijdslimietSeconden);
        while (loopt()) {
            if (std::chrono::steady_clock::now() > einde) {
                dood();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return code_;
    }

  private:
    pid_t pid_ = -1;
    int code_ = -1;
};

// Start een hulpprogramma van Wine met de prefix van de tests en wacht erop.
inline void wineHulp(std::vector<std::string> argumenten) {
    pid_t pid;
    std::vector<std::string> env = wineOmgeving();
    std::vector<char*> argv, envp;
    for (auto& a : argumenten) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0)
        waitpid(pid, nullptr, 0);
}

// De Wine-omgeving klaarzetten als die er nog niet is.
inline void zorgVoorWinePrefix() {
    if (!systeem::bestaat(winePrefix() + "/system.reg")) wineHulp({"wineboot", "-i"});
}

// De wineserver van de prefix stoppen, zodat er na de tests niets blijft draaien.
inline void stopWine() {
    wineHulp({"wineserver", "-k"});
}

}  // namespace testhulp
