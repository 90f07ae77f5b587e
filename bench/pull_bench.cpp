// Benchmark: de voortgang van een modeldownload (POST /api/pull, chunked NDJSON, één regel per
// stukje van elk deel zoals Ollama het stuurt) van de nagebootste server over loopback lezen, met
// de processortijd per regel, naast "curl -sN" dat dezelfde stroom in dezelfde run naar /dev/null
// leest. Inktvonk leest elke regel, telt de delen op en meet de snelheid; curl kopieert alleen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "nepollama/lijnen.h"
#include "nepollama/nepollama.h"
#include "ollama/download.h"
#include "stroommeting.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using bank::draadCpuMs;
using bank::kinderenCpuMs;
using bank::Klok;
using bank::mediaan;
using bank::msTussen;
constexpr int RUNS = 7;
constexpr std::size_t REGELS_PER_DEEL = 100'000;

// De stroom van een model van 3,3 GB in drie delen, met "success" aan het eind.
std::string pullStroom(std::size_t& regels) {
    const std::uint64_t delen[] = {3'338'801'804, 8'000, 500};
    std::string uit = nepollama::stroomKop(true);
    auto regel = [&](const std::string& r) {
        uit += nepollama::alsChunk(r);
        ++regels;
    };
    regel(nepollama::pullStatusRegel("pulling manifest"));
    for (std::size_t n = 0; n < 3; ++n) {
        const std::string digest = nepollama::digestVan("gemma3:4b", n);
        const std::uint64_t stap = std::max<std::uint64_t>(delen[n] / REGELS_PER_DEEL, 1);
        for (std::uint64_t gedaan = 0;; gedaan = std::min(delen[n], gedaan + stap)) {
            regel(nepollama::pullDeelRegel(digest, delen[n], gedaan));
            if (gedaan == delen[n]) break;
        }
    }
    for (const char* s : {"verifying sha256 digest", "writing manifest", "success"})
        regel(nepollama::pullStatusRegel(s));
    uit += "0\r\n\r\n";
    return uit;
}

nepollama::Gedrag opPull(std::string bytes) {
    nepollama::Gedrag g = nepollama::ruwAntwoord(std::move(bytes));
    g.pad = "/api/pull";
    return g;
}

}  // namespace

int main() {
    using namespace ollama;
    std::size_t regels = 0;
    const std::string stroom = pullStroom(regels);
    const std::string lichaam = pullLichaam("gemma3:4b");

    nepollama::NepOllama server;
    std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-bench-pull");
    (void)systeem::maakMappen(map);
    std::string lichaamPad = systeem::padSamen(map, "lichaam.json");
    if (!systeem::schrijfAlleBytes(lichaamPad, lichaam)) return 1;

    std::vector<double> wijCpu, wijTijd, curlCpu, curlTijd;
    for (int i = 0; i < RUNS; ++i) {
        server.voegToe(opPull(stroom));
        auto t0 = Klok::now();
        double c0 = draadCpuMs();
        DownloadGedeeld gedeeld;
        auto a = verstuur("POST", "/api/pull", lichaam, 60, nullptr, server.adres());
        if (!a || leesPullStroom(gedeeld, *a) || gedeeld.toestand.gedaan != 3'338'810'304) {
            std::fprintf(stderr, "de voortgang werd niet goed gelezen\n");
            return 1;
        }
        wijCpu.push_back(draadCpuMs() - c0);
        wijTijd.push_back(msTussen(t0, Klok::now()));

        server.voegToe(opPull(stroom));
        std::string opdracht =
            "curl -sN -o /dev/null -w '%{time_total}' -H 'Content-Type: application/json' "
            "--data-binary @'" +
            lichaamPad + "' http://" + server.adres() + "/api/pull";
        double k0 = kinderenCpuMs();
        FILE* p = popen(opdracht.c_str(), "r");
        double seconden = 0;
        if (!p || std::fscanf(p, "%lf", &seconden) != 1 || pclose(p) != 0) {
            std::fprintf(stderr, "curl ontbreekt of faalde\n");
            return 1;
        }
        curlCpu.push_back(kinderenCpuMs() - k0);
        curlTijd.push_back(seconden * 1000);
    }
    (void)systeem::verwijderMapBoom(map);

    const double mb = stroom.size() / 1048576.0;
    std::printf(
        "Downloadvoortgang: %zu regels, %.1f MB chunked NDJSON, loopback, mediaan van %d "
        "runs\n",
        regels, mb, RUNS);
    std::printf("%-44s %10s %14s %10s\n", "", "tijd", "CPU per regel", "CPU / curl");
    const double peer = mediaan(curlCpu);
    auto rij = [&](const char* naam, double tijd, double cpu) {
        std::printf("%-44s %7.1f ms %11.0f ns %9.2fx\n", naam, tijd, cpu * 1e6 / regels,
                    cpu / peer);
    };
    rij("Inktvonk (regels lezen, optellen, snelheid)", mediaan(wijTijd), mediaan(wijCpu));
    rij("curl -sN naar /dev/null (shell meegeteld)", mediaan(curlTijd), peer);
    std::printf(
        "(de server draait in dit proces op een eigen draad; alleen de lezende draad van "
        "Inktvonk telt)\n");
    return 0;
}
