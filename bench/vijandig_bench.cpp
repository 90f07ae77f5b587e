// Benchmark: vijandige JSON-bestanden van 50 tot 60 MB lezen met de begrensde lezer van het
// programma, naast de gewone ontleder van de JSON-bibliotheek die eerst de hele boom bouwt (zo
// las het programma ze vroeger). Elke meting draait in een eigen proces, zodat de piek van het
// geheugen alleen die ene lezing is.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "gegevens/jsonbestand.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

std::string herhaal(std::string_view stuk, std::size_t totaal) {
    std::string uit;
    uit.reserve(totaal + stuk.size());
    while (uit.size() < totaal) uit += stuk;
    return uit;
}

struct Bestand {
    const char* naam;
    std::string (*maak)();
};

const Bestand BESTANDEN[] = {
    {"50 MB lege objecten", [] { return "{\"Lijst\": [" + herhaal("{},", 50u << 20) + "{}]}"; }},
    {"100 000 lagen diep", [] { return std::string(100000, '[') + std::string(100000, ']'); }},
    {"een tekst van 60 MB", [] { return "{\"Titel\": \"" + std::string(60u << 20, 'a') + "\"}"; }},
    {"twee teksten van 30 MB (geldig)",
     [] {
         return "{\"Titel\": \"" + std::string(30u << 20, 'a') + "\", \"Beschrijving\": \"" +
                std::string(30u << 20, 'b') + "\"}";
     }},
};

// Het kind: leest het bestand op de gevraagde manier en zegt in zijn afsluitcode of het lukte.
int lees(const char* manier, const char* pad) {
    if (std::strcmp(manier, "begrensd") == 0) return gegevens::leesJsonBestand(pad) ? 0 : 1;
    auto bytes = systeem::leesAlleBytes(pad);
    if (!bytes) return 2;
    try {
        gegevens::Json j = gegevens::Json::parse(*bytes);
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

void meet(const char* manier, const std::string& pad) {
    const auto begin = std::chrono::steady_clock::now();
    pid_t kind = fork();
    if (kind == 0) {
        execl("/proc/self/exe", "vijandig_bench", manier, pad.c_str(), static_cast<char*>(nullptr));
        _exit(3);
    }
    int status = 0;
    rusage gebruik{};
    wait4(kind, &status, 0, &gebruik);
    const double wand =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double rekentijd = gebruik.ru_utime.tv_sec + gebruik.ru_utime.tv_usec / 1e6 +
                             gebruik.ru_stime.tv_sec + gebruik.ru_stime.tv_usec / 1e6;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::printf("  %-10s %7.2f s wand %7.2f s rekentijd %7ld MB piek  %s\n", manier, wand,
                rekentijd, gebruik.ru_maxrss / 1024,
                code == 0   ? "gelezen"
                : code == 1 ? "geweigerd"
                            : "mislukt");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) return lees(argv[1], argv[2]);
    const std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-vijandig-bench");
    (void)systeem::maakMappen(map);
    for (const Bestand& b : BESTANDEN) {
        const std::string pad = systeem::padSamen(map, "vijandig.json");
        const std::string inhoud = b.maak();
        if (!systeem::schrijfAlleBytes(pad, inhoud)) return 1;
        std::printf("%s (%zu MB):\n", b.naam, inhoud.size() >> 20);
        meet("begrensd", pad);
        meet("hele-boom", pad);
    }
    (void)systeem::verwijderMapBoom(map);
    return 0;
}
