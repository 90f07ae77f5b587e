// Benchmark: de spellingcontrole naast het programma hunspell met hetzelfde woordenboek
// (/usr/share/hunspell/nl), in dezelfde run, op een Nederlandse tekst van 100 000 woorden met 1 %
// tikfouten: de controle (hunspell -l) en de controle met voorstellen (hunspell -a). Beide kanten
// draaien als eigen proces met het laden van het woordenboek erbij, zodat tijd en piekgeheugen
// eerlijk naast elkaar staan. Daarna: zijn het dezelfde gemelde woorden, op de regels na die
// Inktvonk nooit meldt (eigen woorden, cijfers, adressen, hoofdletters)?
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "spelling/bron.h"
#include "spelling/controle.h"
#include "spelling/lader.h"
#include "spelling/woordstukken.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using Klok = std::chrono::steady_clock;

constexpr const char* WOORDENBOEK = "/usr/share/hunspell/nl";
constexpr std::size_t WOORDEN = 100000;

// De meest gebruikte woorden: ongeveer de helft van een gewone tekst.
constexpr const char* GEWOON[] = {
    "de",   "het",  "een",  "en",  "van",  "in",  "is",  "dat",  "op", "te",  "met",
    "voor", "niet", "zijn", "hij", "ze",   "er",  "aan", "maar", "om", "ook", "als",
    "dan",  "bij",  "nog",  "wel", "naar", "was", "had", "die",  "zo", "wat", "haar"};

// Eigen woorden en wat nooit gemeld wordt, zodat het verschil met hunspell te zien is.
constexpr const char* EIGEN = "Pieterbas, Zuidwindstraat";
constexpr const char* ALTIJD_GOED[] = {
    "Pieterbas", "Zuidwindstraat", "12e", "2025", "anna@voorbeeld.nl", "KLMQ", "www.zeevonk.nl"};

// Een woordenschat van echte woorden uit het woordenboek zelf: stammen zonder hoofdletter die
// Hunspell ook los kent.
std::vector<std::string> woordenschat(spelling::Woordenboek& w, std::mt19937& kans) {
    auto dic = systeem::leesAlleBytes(std::string(WOORDENBOEK) + ".dic");
    std::vector<std::string> stammen;
    for (std::size_t i = dic->find('\n') + 1; i < dic->size();) {
        std::size_t eind = dic->find('\n', i);
        if (eind == std::string::npos) eind = dic->size();
        std::string regel = dic->substr(i, eind - i);
        regel = regel.substr(0, regel.find('/'));
        i = eind + 1;
        if (regel.size() < 3 ||
            !std::all_of(regel.begin(), regel.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        stammen.push_back(regel);
    }
    std::shuffle(stammen.begin(), stammen.end(), kans);
    std::vector<std::string> uit;
    for (const std::string& s : stammen) {
        if (w.kent(s)) uit.push_back(s);
        if (uit.size() == 6000) break;
    }
    return uit;
}

// Een tikfout die het woordenboek niet kent: een letter vervangen, weg, erbij of omgedraaid.
std::string tikfout(spelling::Woordenboek& w, const std::string& woord, std::mt19937& kans) {
    for (;;) {
        std::string t = woord;
        const std::size_t p = kans() % t.size();
        const char letter = "abcdefghijklmnoprstuvwz"[kans() % 23];
        switch (kans() % 4) {
            case 0:
                t[p] = letter;
                break;
            case 1:
                if (t.size() > 3) t.erase(p, 1);
                break;
            case 2:
                t.insert(p, 1, letter);
                break;
            default:
                if (p + 1 < t.size()) std::swap(t[p], t[p + 1]);
                break;
        }
        if (t != woord && !w.kent(t)) return t;
    }
}

struct Tekst {
    std::string inhoud;
    std::size_t tikfouten = 0;
};

Tekst maakTekst(spelling::Woordenboek& w) {
    std::mt19937 kans(20250501);
    const std::vector<std::string> schat = woordenschat(w, kans);
    Tekst t;
    bool zinsbegin = true;
    for (std::size_t i = 0; i < WOORDEN; ++i) {
        std::string woord =
            kans() % 2 ? GEWOON[kans() % std::size(GEWOON)] : schat[kans() % schat.size()];
        if (kans() % 100 == 0) {
            woord = tikfout(w, woord, kans);
            ++t.tikfouten;
        } else if (kans() % 1000 == 0) {
            woord = ALTIJD_GOED[kans() % std::size(ALTIJD_GOED)];
        }
        if (zinsbegin && woord[0] >= 'a' && woord[0] <= 'z') woord[0] = char(woord[0] - 32);
        t.inhoud += woord;
        zinsbegin = i % 11 == 10;
        t.inhoud += zinsbegin ? (i % 110 == 109 ? ".\r\n\r\n" : ". ") : (i % 7 == 3 ? ", " : " ");
    }
    return t;
}

struct Proces {
    double ms = 0, cpuMs = 0;
    long piekKB = 0;
};

double millis(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Draait een programma als eigen proces met de uitvoer naar een bestand.
Proces draai(std::vector<std::string> argumenten, const std::string& uitvoer) {
    std::vector<char*> argv;
    for (auto& a : argumenten) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    auto t0 = Klok::now();
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen(uitvoer.c_str(), "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage r{};
    wait4(pid, &status, 0, &r);
    return {std::chrono::duration<double, std::milli>(Klok::now() - t0).count(),
            millis(r.ru_utime) + millis(r.ru_stime), r.ru_maxrss};
}

// In het kindproces: het woordenboek laden, de tekst lezen en controleren zoals de taak het doet;
// elk gemeld woord één keer per regel.
int controleerBestand(const std::string& pad, bool voorstellen) {
    spelling::WoordenboekLader lader;
    auto w = lader.woordenboek();
    auto tekst = systeem::leesAlleBytes(pad);
    if (!w || !tekst) return 1;
    auto uit = spelling::controleer(**w, *tekst, spelling::EigenWoorden(EIGEN, {}),
                                    {voorstellen ? std::size_t{2} : 1, voorstellen});
    if (!uit) return 1;
    std::set<std::string> gemeld;
    for (const auto& b : uit->bevindingen)
        if (b.soort == spelling::Bevindingsoort::Onbekend) gemeld.insert(b.woord);
    for (const std::string& g : gemeld) std::printf("%s\n", g.c_str());
    return 0;
}

std::vector<std::string> regels(const std::string& pad) {
    std::vector<std::string> uit;
    auto inhoud = systeem::leesAlleBytes(pad);
    if (!inhoud) return uit;
    for (std::size_t i = 0; i < inhoud->size();) {
        std::size_t eind = inhoud->find('\n', i);
        if (eind == std::string::npos) eind = inhoud->size();
        uit.push_back(inhoud->substr(i, eind - i));
        i = eind + 1;
    }
    return uit;
}

// Wat hunspell meldt, zoals Inktvonk het woord afbakent: een punt erachter hoort bij de zin.
std::string afgebakend(std::string woord) {
    while (!woord.empty() && woord.back() == '.') woord.pop_back();
    return woord;
}

bool nooitGemeld(const std::string& woord) {
    return spelling::heeftCijfer(woord) || spelling::alleenHoofdletters(woord) ||
           spelling::EigenWoorden(EIGEN, {}).bevat(woord) ||
           spelling::woordstukken(woord).empty();  // een adres
}

// hunspell -l: één woord per regel; hunspell -a: "& woord n plek: ..." en "# woord plek".
std::set<std::string> vanHunspell(const std::string& pad, bool pijp, std::size_t& regelsNooit) {
    std::set<std::string> uit;
    for (const std::string& r : regels(pad)) {
        std::string woord = r;
        if (pijp) {
            if (r.size() < 3 || (r[0] != '&' && r[0] != '#')) continue;
            woord = r.substr(2, r.find(' ', 2) - 2);
        }
        if (woord.empty()) continue;
        woord = afgebakend(woord);
        if (nooitGemeld(woord)) {
            ++regelsNooit;
            continue;
        }
        uit.insert(woord);
    }
    return uit;
}

void vergelijk(const char* naam, const Proces& wij, const Proces& hun,
               const std::set<std::string>& onze, const std::set<std::string>& hunne,
               std::size_t nooit) {
    std::printf("%-34s %9.0f %9.0f %8ld | %9.0f %9.0f %8ld | %5.2fx %5.2fx\n", naam, wij.ms,
                wij.cpuMs, wij.piekKB, hun.ms, hun.cpuMs, hun.piekKB, wij.ms / hun.ms,
                wij.cpuMs / hun.cpuMs);
    std::vector<std::string> alleenWij, alleenHun;
    std::set_difference(onze.begin(), onze.end(), hunne.begin(), hunne.end(),
                        std::back_inserter(alleenWij));
    std::set_difference(hunne.begin(), hunne.end(), onze.begin(), onze.end(),
                        std::back_inserter(alleenHun));
    std::printf(
        "    gemelde woorden: Inktvonk %zu, hunspell %zu (en %zu door de regels van "
        "Inktvonk nooit gemeld); %s\n",
        onze.size(), hunne.size(), nooit,
        alleenWij.empty() && alleenHun.empty() ? "dezelfde woorden" : "VERSCHILLEND");
    for (std::size_t i = 0; i < alleenWij.size() && i < 10; ++i)
        std::printf("    alleen Inktvonk: %s\n", alleenWij[i].c_str());
    for (std::size_t i = 0; i < alleenHun.size() && i < 10; ++i)
        std::printf("    alleen hunspell: %s\n", alleenHun[i].c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--controleer") == 0)
        return controleerBestand(argv[2], std::strcmp(argv[3], "voorstellen") == 0);

    spelling::WoordenboekLader lader;
    auto w = lader.woordenboek();
    if (!w) {
        std::printf("%s\n", w.error().c_str());
        return 1;
    }
    const Tekst tekst = maakTekst(**w);
    const std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-spellingbench");
    (void)systeem::maakMappen(map);
    const std::string pad = systeem::padSamen(map, "tekst.txt");
    const std::string onsUit = systeem::padSamen(map, "inktvonk.txt"),
                      hunUit = systeem::padSamen(map, "hunspell.txt");
    (void)systeem::schrijfAlleBytes(pad, tekst.inhoud);
    std::printf("Tekst: %zu woorden, %zu tikfouten, %zu bytes; woordenboek %s.{aff,dic}\n", WOORDEN,
                tekst.tikfouten, tekst.inhoud.size(), WOORDENBOEK);
    std::printf("%-34s %-29s | %-29s | %s\n", "", "Inktvonk (eigen proces)", "hunspell",
                "verhouding");
    std::printf("%-34s %9s %9s %8s | %9s %9s %8s | %6s %6s\n", "", "ms", "cpu ms", "piek KB", "ms",
                "cpu ms", "piek KB", "ms", "cpu");

    const std::string zelf = "/proc/self/exe";
    Proces wij = draai({zelf, "--controleer", pad, "zonder"}, onsUit);
    const auto onze = regels(onsUit);
    Proces hun = draai({"hunspell", "-d", WOORDENBOEK, "-l", pad}, hunUit);
    std::size_t nooit = 0;
    const auto hunne = vanHunspell(hunUit, false, nooit);
    vergelijk("controle (hunspell -l)", wij, hun, {onze.begin(), onze.end()}, hunne, nooit);

    wij = draai({zelf, "--controleer", pad, "voorstellen"}, onsUit);
    const auto onzeMet = regels(onsUit);
    hun = draai({"hunspell", "-d", WOORDENBOEK, "-a", pad}, hunUit);
    nooit = 0;
    const auto hunneMet = vanHunspell(hunUit, true, nooit);
    vergelijk("met voorstellen (hunspell -a)", wij, hun, {onzeMet.begin(), onzeMet.end()}, hunneMet,
              nooit);
    (void)systeem::verwijderMapBoom(map);
    return 0;
}
