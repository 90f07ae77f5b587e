// nepollama als los programma: de nagebootste Ollama-server op 127.0.0.1 (standaard poort 11434),
// voor de tests onder Wine en om Inktvonk zonder Ollama te proberen (--demo).
//
//   nepollama [--poort N] [--adres IP] [--start-na seconden] [--demo] [--modellen a,b]
//             [--vertraging ms] [--pull-snelheid MB/s] [--pull-regels N]
//             [--pull-storing schijfvol|verbroken] [--pull-storing-na procent]
//             [--openai] [--props-context N] [--zonder-props] [--model-context N] [--sleutel S]
//             [-- opdracht ...]
//
// --adres laat hem op een ander adres van deze computer luisteren (127.0.0.2); --start-na laat
// hem pas na zoveel seconden luisteren, zoals een Ollama die nog opstart; --modellen zonder namen
// geeft een server zonder modellen. De --pull-opties bepalen hoe snel een download gaat (0: zo
// snel als het gaat) en of hij halverwege faalt. --openai laat hem een OpenAI-compatibele server
// spelen (llama.cpp, vLLM): /props met --props-context tokens (standaard 32768) of, met
// --zonder-props, geen /props; --model-context zet max_model_len bij de modellen, --sleutel maakt
// een sleutel verplicht.
//
// Met een opdracht na "--" draait de server zolang die opdracht loopt en eindigt hij met haar
// afsluitcode; zonder opdracht tot Ctrl+C. Tests sturen hem via /nep/gedrag, /nep/modellen,
// /nep/pull, /nep/modus, /nep/verzoeken en /nep/wis.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "nepollama/nepollama.h"

extern char** environ;

namespace {

volatile sig_atomic_t gestopt = 0;
void opSignaal(int) {
    gestopt = 1;
}

std::vector<std::string> splitsKomma(const std::string& s) {
    std::vector<std::string> uit;
    std::size_t begin = 0;
    for (std::size_t p; (p = s.find(',', begin)) != std::string::npos; begin = p + 1)
        uit.push_back(s.substr(begin, p - begin));
    if (begin < s.size()) uit.push_back(s.substr(begin));
    return uit;
}

int draaiOpdracht(std::vector<std::string> opdracht, const std::string& adres) {
    setenv("INKTVONK_NEPOLLAMA", adres.c_str(), 1);
    std::vector<char*> argv;
    for (auto& a : opdracht) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "nepollama: kan %s niet starten\n", argv[0]);
        return 127;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (gestopt) kill(pid, SIGTERM);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
    nepollama::Opties opties;
    opties.poort = 11434;
    std::vector<std::string> opdracht;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto waarde = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--poort")
            opties.poort = static_cast<std::uint16_t>(std::atoi(waarde().c_str()));
        else if (a == "--demo")
            opties.demo = true;
        else if (a == "--modellen")
            opties.modellen = splitsKomma(waarde());
        else if (a == "--vertraging")
            opties.demoVertragingMs = std::atoi(waarde().c_str());
        else if (a == "--adres")
            opties.ip = waarde();
        else if (a == "--start-na")
            opties.startNaMs = std::atoi(waarde().c_str()) * 1000;
        else if (a == "--pull-snelheid")
            opties.pull.bytesPerSeconde = std::strtoull(waarde().c_str(), nullptr, 10) * 1000000;
        else if (a == "--pull-regels")
            opties.pull.regelsPerDeel = std::max(1, std::atoi(waarde().c_str()));
        else if (a == "--pull-storing") {
            std::string soort = waarde();
            opties.pull.storing = soort == "schijfvol"   ? nepollama::PullStoring::SchijfVol
                                  : soort == "verbroken" ? nepollama::PullStoring::Verbroken
                                                         : nepollama::PullStoring::Geen;
        } else if (a == "--pull-storing-na")
            opties.pull.storingNaProcent = std::atoi(waarde().c_str());
        else if (a == "--openai")
            opties.modus = nepollama::Modus::OpenAI;
        else if (a == "--props-context")
            opties.openai.propsContext = std::atoll(waarde().c_str());
        else if (a == "--zonder-props")
            opties.openai.propsContext.reset();
        else if (a == "--model-context")
            opties.openai.modelContext = std::atoll(waarde().c_str());
        else if (a == "--sleutel")
            opties.openai.sleutel = waarde();
        else if (a == "--") {
            opdracht.assign(argv + i + 1, argv + argc);
            break;
        } else {
            std::fprintf(stderr, "nepollama: onbekend argument %s\n", a.c_str());
            return 2;
        }
    }
    if (opties.demo && opties.modellen == nepollama::Opties{}.modellen)
        opties.modellen = {"demo:nepmodel"};
    struct sigaction sa {};
    sa.sa_handler = opSignaal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    try {
        nepollama::NepOllama server(opties);
        std::fprintf(stderr, "nepollama luistert op %s%s%s\n", server.adres().c_str(),
                     opties.modus == nepollama::Modus::OpenAI ? " (OpenAI-compatibel)" : "",
                     opties.demo ? " (demo: nagebootste antwoorden, geen taalmodel)" : "");
        if (!opdracht.empty()) return draaiOpdracht(opdracht, server.adres());
        while (!gestopt) pause();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
