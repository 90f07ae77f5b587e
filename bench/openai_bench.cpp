// Benchmark: een gestroomd chatantwoord als server-sent events, zoals een OpenAI-compatibele
// server (llama.cpp, vLLM) het stuurt: dezelfde stukjes tekst als de stroom van 22 MB van
// "bench/draai.sh ollama", elk als gebeurtenis "data: {...}" in een chunk, met finish_reason en
// [DONE] aan het eind. Van de nagebootste server over loopback gelezen, met de processortijd per
// stukje, naast "curl -sN" dat dezelfde stroom in dezelfde run naar /dev/null leest. Inktvonk
// leest elke gebeurtenis en zet de tekst in ChatToestand; curl kopieert alleen. Ter vergelijking
// dezelfde stukjes als de NDJSON-stroom van Ollama.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "nepollama/lijnen.h"
#include "nepollama/nepollama.h"
#include "nepollama/openailijnen.h"
#include "ollama/chat.h"
#include "ollama/openai.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using Klok = std::chrono::steady_clock;
constexpr int RUNS = 7;

// Dezelfde stukjes als bench/ollama_bench.cpp.
std::vector<std::string> stukken(std::size_t doelBytes) {
    static const char* woorden[] = {" de",     " vuurtoren", " stond", " op",     " het",
                                    " eiland", " en",        " een",   " meisje", " keek",
                                    " naar",   " zee",       " waar",  " golven", " één",
                                    " café",   ",",          ".",      "\n\n",    " \"Kom\""};
    std::vector<std::string> uit;
    std::size_t bytes = 0;
    unsigned zaad = 7;
    while (bytes < doelBytes) {
        zaad = zaad * 1103515245u + 12345u;
        uit.emplace_back(woorden[(zaad >> 16) % (sizeof woorden / sizeof *woorden)]);
        bytes += 120;
    }
    return uit;
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double draadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double kinderenCpuMs() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

double ms(Klok::time_point a, Klok::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Meting {
    std::vector<double> cpu, tijd;
};

// Eén keer de stroom lezen zoals een chatverzoek dat doet; false als de tekst niet klopt.
bool leesEenKeer(const ollama::Server& doel, const ollama::Protocol& p, const std::string& pad,
                 const std::string& lichaam, const std::string& verwacht, Meting& m) {
    auto t0 = Klok::now();
    double c0 = draadCpuMs();
    ollama::ChatGedeeld gedeeld;
    auto a = ollama::verstuur("POST", pad, lichaam, 60, nullptr, doel.adres);
    if (!a || ollama::leesStroom(gedeeld, *a, p) || gedeeld.toestand.tekst != verwacht ||
        !gedeeld.toestand.klaar)
        return false;
    m.cpu.push_back(draadCpuMs() - c0);
    m.tijd.push_back(ms(t0, Klok::now()));
    return true;
}

bool curlEenKeer(const std::string& url, const std::string& lichaamPad, Meting& m) {
    std::string opdracht =
        "curl -sN -o /dev/null -w '%{time_total}' -H 'Content-Type: application/json' "
        "--data-binary @'" +
        lichaamPad + "' " + url;
    double k0 = kinderenCpuMs();
    FILE* p = popen(opdracht.c_str(), "r");
    double seconden = 0;
    if (!p || std::fscanf(p, "%lf", &seconden) != 1 || pclose(p) != 0) return false;
    m.cpu.push_back(kinderenCpuMs() - k0);
    m.tijd.push_back(seconden * 1000);
    return true;
}

}  // namespace

int main() {
    using namespace ollama;
    const std::string model = "gemma3:4b";
    const std::vector<std::string> delen = stukken(20u << 20);
    const std::string sse = nepollama::openAiStroomBytes(model, delen, "stop");
    const std::string ndjson = nepollama::chatStroomBytes(model, delen, "stop");
    std::string verwacht;
    for (const auto& d : delen) verwacht += d;
    const std::string lichaam = openAiChatLichaam({model, "systeem", "vraag", 8000, 0.8, false});

    nepollama::NepOllama server;
    server.zetModus(nepollama::Modus::OpenAI);
    Server doel;
    doel.adres = server.adres();
    doel.soort = ServerSoort::OpenAI;
    std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-bench-openai");
    (void)systeem::maakMappen(map);
    std::string lichaamPad = systeem::padSamen(map, "lichaam.json");
    if (!systeem::schrijfAlleBytes(lichaamPad, lichaam)) return 1;
    const std::string url = "http://" + server.adres() + std::string(OPENAI_CHAT_PAD);

    Meting wij, curl, ollamaStroom;
    for (int i = 0; i < RUNS; ++i) {
        server.voegToe(nepollama::ruwAntwoord(sse));
        if (!leesEenKeer(doel, openAiProtocol(), std::string(OPENAI_CHAT_PAD), lichaam, verwacht,
                         wij)) {
            std::fprintf(stderr, "de stroom van server-sent events werd niet goed gelezen\n");
            return 1;
        }
        server.voegToe(nepollama::ruwAntwoord(sse));
        if (!curlEenKeer(url, lichaamPad, curl)) {
            std::fprintf(stderr, "curl ontbreekt of faalde\n");
            return 1;
        }
        server.voegToe(nepollama::ruwAntwoord(ndjson));
        if (!leesEenKeer(doel, ollamaProtocol(), std::string(OPENAI_CHAT_PAD), lichaam, verwacht,
                         ollamaStroom)) {
            std::fprintf(stderr, "de NDJSON-stroom werd niet goed gelezen\n");
            return 1;
        }
    }
    (void)systeem::verwijderMapBoom(map);

    const double stukjes = static_cast<double>(delen.size());
    std::printf(
        "Chatstroom als server-sent events: %zu stukjes, %.1f MB (dezelfde stukjes als NDJSON: "
        "%.1f MB), chunked, loopback, mediaan van %d runs\n",
        delen.size(), sse.size() / 1048576.0, ndjson.size() / 1048576.0, RUNS);
    std::printf("%-52s %10s %15s %10s\n", "", "tijd", "CPU per stukje", "CPU / curl");
    const double peer = mediaan(curl.cpu);
    auto rij = [&](const char* naam, const Meting& m) {
        const double cpu = mediaan(m.cpu);
        std::printf("%-52s %7.1f ms %12.0f ns %9.2fx\n", naam, mediaan(m.tijd), cpu * 1e6 / stukjes,
                    cpu / peer);
    };
    rij("Inktvonk, server-sent events (tekst in ChatToestand)", wij);
    rij("curl -sN naar /dev/null (shell meegeteld)", curl);
    rij("Inktvonk, dezelfde stukjes als NDJSON van Ollama", ollamaStroom);
    std::printf(
        "(doel: Inktvonk onder 2 µs processortijd per stukje; de server draait in dit proces op "
        "een eigen draad, alleen de lezende draad van Inktvonk telt)\n");
    return 0;
}
