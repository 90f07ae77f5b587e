// Benchmark: twee teksten vergelijken (lezen en verslag) naast git diff --no-index
// --word-diff=plain op dezelfde twee bestanden, in dezelfde run: een hoofdstuk van 4000 woorden
// tegen een bewerkte kopie, en een manuscript van 100 000 woorden met één bewerkte alinea in het
// midden. Beide kanten draaien als eigen proces, zodat tijd en piekgeheugen eerlijk naast elkaar
// staan; daarnaast lezen en vergelijken in dit proces, zoals het programma het doet, en het
// vergelijken alleen. Het starten van een proces zonder werk staat er apart bij.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/tekstbestand.h"
#include "tekst/vergelijken.h"

namespace {

using Klok = std::chrono::steady_clock;

constexpr const char* WOORDEN[] = {
    "de",    "het",    "een",   "en",    "van",    "ze",     "hij",     "zij",     "niet",
    "op",    "naar",   "met",   "was",   "had",    "toen",   "nog",     "zee",     "huis",
    "deur",  "licht",  "wind",  "nacht", "morgen", "haven",  "keek",    "liep",    "zei",
    "dacht", "wist",   "stond", "zat",   "hoorde", "oude",   "kleine",  "donkere", "stille",
    "koude", "warme",  "lange", "boot",  "strand", "golven", "meeuwen", "dorp",    "kerk",
    "brief", "moeder", "vader", "broer", "café",   "één",    "ideeën",  "Anna",    "Pieter"};

// Alinea's van ongeveer 100 woorden, elk op een eigen regel met een lege regel ertussen.
std::vector<std::string> alineas(std::size_t woorden, unsigned zaad) {
    std::vector<std::string> uit;
    std::string a;
    for (std::size_t i = 0; i < woorden; ++i) {
        zaad = zaad * 1103515245u + 12345u;
        a += WOORDEN[(zaad >> 8) % std::size(WOORDEN)];
        a += (i % 12 == 11) ? ". " : " ";
        if (i % 100 == 99) {
            uit.push_back(a + "Einde.");
            a.clear();
        }
    }
    if (!a.empty()) uit.push_back(a);
    return uit;
}

std::string samen(const std::vector<std::string>& alineas) {
    std::string s;
    for (const auto& a : alineas) s += a + "\r\n\r\n";
    return s;
}

// Vervangt woord n van een alinea.
void verander(std::string& alinea, std::size_t n, const std::string& door) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < n; ++i) begin = alinea.find(' ', begin) + 1;
    std::size_t eind = alinea.find(' ', begin);
    alinea.replace(begin, eind - begin, door);
}

// Per proces: de tijd op de klok, de processortijd (gebruiker en systeem; op een gedeelde
// machine veel minder afhankelijk van de andere processen) en het piekgeheugen.
struct Proces {
    double ms = 0, cpuMs = 0;
    long piekKB = 0;
};

double millis(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Draait een programma als eigen proces met de uitvoer weg; tijd en piekgeheugen van dat proces.
Proces draai(std::vector<std::string> argumenten) {
    std::vector<char*> argv;
    for (auto& a : argumenten) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Anders schrijft het kind de nog niet geschreven regels van deze kant een tweede keer.
    std::fflush(stdout);
    auto t0 = Klok::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage r{};
    wait4(pid, &status, 0, &r);
    return {std::chrono::duration<double, std::milli>(Klok::now() - t0).count(),
            millis(r.ru_utime) + millis(r.ru_stime), r.ru_maxrss};
}

// De mediaan van elke maat apart.
Proces mediaan(const std::vector<std::string>& argumenten, int keer = 11) {
    std::vector<double> ms, cpu;
    long piek = 0;
    for (int i = 0; i < keer; ++i) {
        const Proces p = draai(argumenten);
        ms.push_back(p.ms);
        cpu.push_back(p.cpuMs);
        piek = std::max(piek, p.piekKB);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    return {ms[ms.size() / 2], cpu[cpu.size() / 2], piek};
}

void drukProcessen(const char* naam, const Proces& wij, const Proces& git) {
    std::printf("%-40s %7.1f %7.1f %7ld | %7.1f %7.1f %7ld | %5.2fx %5.2fx", naam, wij.ms,
                wij.cpuMs, wij.piekKB, git.ms, git.cpuMs, git.piekKB, wij.ms / git.ms,
                wij.cpuMs / git.cpuMs);
}

// In het kindproces: lees de twee bestanden en maak het verslag.
int vergelijkBestanden(const std::string& a, const std::string& b) {
    auto oud = tekst::leesTekstBestand(a), nieuw = tekst::leesTekstBestand(b);
    if (!oud || !nieuw) return 1;
    std::string verslag = tekst::maakVergelijking(*oud, *nieuw, "oud", "nieuw");
    std::fwrite(verslag.data(), 1, verslag.size(), stdout);
    return 0;
}

void vergelijkGeval(const char* naam, const std::string& map, const std::string& oud,
                    const std::string& nieuw) {
    const std::string a = systeem::padSamen(map, "oud.txt"),
                      b = systeem::padSamen(map, "nieuw.txt");
    (void)systeem::schrijfAlleBytes(a, oud);
    (void)systeem::schrijfAlleBytes(b, nieuw);
    // In dit proces, zoals het programma het doet: de twee bestanden lezen en vergelijken; en
    // het vergelijken alleen.
    std::vector<double> binnen, alleen;
    std::size_t regels = 0;
    for (int i = 0; i < 5; ++i) {
        auto t0 = Klok::now();
        auto oudGelezen = tekst::leesTekstBestand(a), nieuwGelezen = tekst::leesTekstBestand(b);
        auto t1 = Klok::now();
        std::string verslag = tekst::maakVergelijking(*oudGelezen, *nieuwGelezen, "oud", "nieuw");
        auto t2 = Klok::now();
        binnen.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
        alleen.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        regels = static_cast<std::size_t>(std::count(verslag.begin(), verslag.end(), '\n')) + 1;
    }
    std::sort(binnen.begin(), binnen.end());
    std::sort(alleen.begin(), alleen.end());
    Proces wij = mediaan({"/proc/self/exe", "--vergelijk", a, b});
    Proces git = mediaan({"git", "diff", "--no-index", "--word-diff=plain", a, b});
    drukProcessen(naam, wij, git);
    std::printf("   %7.1f ms %7.1f ms  (%zu regels)\n", binnen[2], alleen[2], regels);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--vergelijk")
        return vergelijkBestanden(argv[2], argv[3]);
    if (argc == 2 && std::string(argv[1]) == "--niets") return 0;

    const std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-vergelijkbench");
    (void)systeem::maakMappen(map);
    std::printf("%-40s %-25s | %-25s | %-13s   %-10s %s\n", "", "Inktvonk (eigen proces)",
                "git diff", "verhouding", "in proces", "alleen");
    std::printf("%-40s %7s %7s %7s | %7s %7s %7s | %6s %6s   %10s %10s\n", "", "ms", "cpu ms",
                "piek KB", "ms", "cpu ms", "piek KB", "ms", "cpu", "lees+verg.", "maakVerg.");

    // Wat alleen het starten van een proces kost, aan beide kanten: dit programma zonder werk
    // (het echte programma vergelijkt in zijn eigen proces) en git zonder werk.
    Proces leeg = mediaan({"/proc/self/exe", "--niets"}), gitLeeg = mediaan({"git", "--version"});
    drukProcessen("alleen starten (geen werk)", leeg, gitLeeg);
    std::printf("\n");

    // Een hoofdstuk van 4000 woorden: drie woorden veranderd, een alinea erbij, een weg.
    auto hoofdstuk = alineas(4000, 11);
    auto bewerkt = hoofdstuk;
    verander(bewerkt[3], 10, "vuurtoren");
    verander(bewerkt[17], 50, "meeuw");
    verander(bewerkt[30], 5, "storm");
    bewerkt.insert(bewerkt.begin() + 20, "Een heel nieuwe alinea over de haven bij nacht.");
    bewerkt.erase(bewerkt.begin() + 35);
    vergelijkGeval("hoofdstuk, 4000 woorden, bewerkt", map, samen(hoofdstuk), samen(bewerkt));

    // Een manuscript van 100 000 woorden met één veranderde alinea in het midden.
    auto boek = alineas(100000, 23);
    auto boekBewerkt = boek;
    verander(boekBewerkt[boek.size() / 2], 40, "vuurtorenwachter");
    vergelijkGeval("manuscript, 100 000 woorden, 1 alinea anders", map, samen(boek),
                   samen(boekBewerkt));

    // Het slechtste geval binnen de grens: 1200 alinea's tegen 1200 andere.
    auto links = alineas(120000, 5), rechts = alineas(120000, 6);
    vergelijkGeval("1200 tegen 1200 andere alinea's (grens)", map, samen(links), samen(rechts));
    (void)systeem::verwijderMapBoom(map);
    return 0;
}
