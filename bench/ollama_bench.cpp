// Benchmark: een gestroomd chatantwoord van ongeveer 20 MB (chunked NDJSON, één regel per
// stukje tekst zoals Ollama het stuurt) van de nagebootste server over loopback lezen, naast
// "curl -sN" dat dezelfde stroom in dezelfde run naar /dev/null leest.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "nepollama/lijnen.h"
#include "nepollama/nepollama.h"
#include "ollama/chat.h"
#include "stroommeting.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using bank::Klok;
using bank::mediaan;
using bank::msTussen;
// An odd count gives a true middle value: index 3 of 7.
constexpr int RUNS = 7;

}  // namespace

int main() {
    using namespace ollama;
    const std::string model = "gemma3:4b";
    std::vector<std::string> delen = bank::chatStukken(20u << 20);
    std::string stroom = nepollama::chatStroomBytes(model, delen, "stop");
    std::string verwacht;
    for (const auto& d : delen) verwacht += d;
    std::string lichaam = chatLichaam(model, "systeem", "vraag", 8000, 0.8, false);

    nepollama::NepOllama server;
    std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-bench-ollama");
    (void)systeem::maakMappen(map);
    std::string lichaamPad = systeem::padSamen(map, "lichaam.json");
    if (!systeem::schrijfAlleBytes(lichaamPad, lichaam)) return 1;

    std::vector<double> chat, transport, curl;
    for (int i = 0; i < RUNS; ++i) {
        server.voegToe(nepollama::ruwAntwoord(stroom));
        auto t0 = Klok::now();
        ChatGedeeld gedeeld;
        auto a = verstuur("POST", "/api/chat", lichaam, 60, nullptr, server.adres());
        if (!a || leesStroom(gedeeld, *a) || gedeeld.toestand.tekst != verwacht ||
            !gedeeld.toestand.klaar) {
            std::fprintf(stderr, "de chatstroom werd niet goed gelezen\n");
            return 1;
        }
        chat.push_back(msTussen(t0, Klok::now()));

        server.voegToe(nepollama::ruwAntwoord(stroom));
        t0 = Klok::now();
        std::size_t gelezen = 0;
        auto b = verstuur("POST", "/api/chat", lichaam, 60, nullptr, server.adres());
        if (!b || !leesBlokken(*b, [&](std::string_view blok) {
                gelezen += blok.size();
                return true;
            })) {
            std::fprintf(stderr, "de stroom werd niet gelezen\n");
            return 1;
        }
        transport.push_back(msTussen(t0, Klok::now()));

        server.voegToe(nepollama::ruwAntwoord(stroom));
        std::string opdracht =
            "curl -sN -o /dev/null -w '%{time_total}' -H 'Content-Type: "
            "application/json' --data-binary @'" +
            lichaamPad + "' http://" + server.adres() + "/api/chat";
        FILE* p = popen(opdracht.c_str(), "r");
        double seconden = 0;
        if (!p || std::fscanf(p, "%lf", &seconden) != 1 || pclose(p) != 0) {
            std::fprintf(stderr, "curl ontbreekt of faalde\n");
            return 1;
        }
        curl.push_back(seconden * 1000);
    }
    (void)systeem::verwijderMapBoom(map);

    double mb = stroom.size() / 1048576.0;
    double wijChat = mediaan(chat), wijTransport = mediaan(transport), peer = mediaan(curl);
    std::printf(
        "Chatstroom van %.1f MB (%zu regels NDJSON, chunked), loopback, mediaan van %d runs\n", mb,
        delen.size() + 1, RUNS);
    std::printf("%-36s %10s %10s %12s\n", "", "tijd", "MB/s", "tijd / curl");
    auto regel = [&](const char* naam, double t) {
        std::printf("%-36s %7.1f ms %10.0f %11.2fx\n", naam, t, mb / (t / 1000), t / peer);
    };
    regel("Inktvonk chat (regels in ChatToestand)", wijChat);
    regel("Inktvonk alleen HTTP (leesBlokken)", wijTransport);
    regel("curl -sN naar /dev/null", peer);
    std::printf("(doel: Inktvonk chat binnen 1.5x de tijd van curl)\n");
    return 0;
}
