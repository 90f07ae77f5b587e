/*
 * Runs programs under Wine as child processes and reports how they ended. Each run passes through
 * voerUit, which builds the environment, spawns the command and polls until it exits or its time
 * is up. The same route creates the Wine prefix before the first test and stops the wineserver
 * after the last, so both depend on the global test environment registered during static
 * initialisation.
 */
#include "e2e/wine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "systeem/systeem.h"

extern char** environ;

namespace e2e {

namespace {

std::string winePrefix() {
    return std::string(INKTVONK_BRON) + "/build/wine";
}

// De omgeving voor Wine: eigen prefix, geen debuguitvoer, UTF-8 voor de argumenten.
std::vector<std::string> wineOmgeving() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string s = *e;
        // Inherited values are dropped first, since a duplicate name could let the old one win.
        // DISPLAY is not set again, so Wine gets no X display from the caller.
        if (s.rfind("WINEPREFIX=", 0) == 0 || s.rfind("WINEDEBUG=", 0) == 0 ||
            s.rfind("LC_ALL=", 0) == 0 || s.rfind("DISPLAY=", 0) == 0)
            continue;
        env.push_back(s);
    }
    env.push_back("WINEPREFIX=" + winePrefix());
    env.push_back("WINEDEBUG=-all");
    env.push_back("LC_ALL=C.UTF-8");
    // The empty value after = disables both DLLs, which keeps wineboot from offering to install
    // Mono or Gecko.
    env.push_back("WINEDLLOVERRIDES=mscoree,mshtml=");
    return env;
}

Run voerUit(const std::vector<std::string>& opdracht, int tijdslimiet, const std::string& werkmap) {
    std::vector<std::string> env = wineOmgeving();
    std::vector<char*> argv, envp;
    // The pointers refer into opdracht and env, so both must stay alive and unchanged until the
    // spawn.
    for (auto& a : opdracht) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    if (!werkmap.empty()) posix_spawn_file_actions_addchdir_np(&acties, werkmap.c_str());
    posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid;
    int r = posix_spawnp(&pid, argv[0], &acties, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acties);
    Run run;
    if (r != 0) return run;
    auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(tijdslimiet);
    for (;;) {
        int status = 0;
        // Checked before the deadline, so a process that has already finished keeps its exit code
        // even when time is up.
        pid_t klaar = waitpid(pid, &status, WNOHANG);
        if (klaar == pid) {
            // Death by a signal gives -1 with teLang still false, the same result as a failed
            // start.
            run.afsluitcode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return run;
        }
        if (std::chrono::steady_clock::now() > einde) {
            kill(pid, SIGKILL);
            // Reaps the killed child, which would otherwise remain a zombie.
            waitpid(pid, &status, 0);
            run.teLang = true;
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Eén keer per testproces: de prefix aanmaken als hij er nog niet is, en aan het eind de
// wineserver stoppen.
class WineOmgeving : public testing::Environment {
  public:
    void SetUp() override {
        if (!systeem::bestaat(winePrefix() + "/system.reg")) voerUit({"wineboot", "-i"}, 180, "");
    }
    void TearDown() override { voerUit({"wineserver", "-k"}, 30, ""); }
};

// GoogleTest takes ownership of the object and deletes it.
[[maybe_unused]] testing::Environment* const omgeving =
    testing::AddGlobalTestEnvironment(new WineOmgeving);

}  // namespace

std::string winePad(const std::string& unixPad) {
    std::string uit = "Z:";
    // For example, /tmp/a.txt becomes Z:\tmp\a.txt.
    for (char c : unixPad) uit += c == '/' ? '\\' : c;
    return uit;
}

std::string inktvonkExe() {
    return std::string(INKTVONK_BRON) + "/build/win/Inktvonk.exe";
}

Run draaiOnderWine(const std::string& exe, const std::vector<std::string>& argumenten,
                   int tijdslimiet, const std::string& werkmap) {
    std::vector<std::string> opdracht{"wine", exe};
    opdracht.insert(opdracht.end(), argumenten.begin(), argumenten.end());
    return voerUit(opdracht, tijdslimiet, werkmap);
}

}  // namespace e2e
