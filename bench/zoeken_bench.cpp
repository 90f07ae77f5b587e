// Benchmark: zoeken in 50 verhaalbestanden van ongeveer 1 MB (hoofdstukken Nederlands proza),
// naar een veelvoorkomend en een zeldzaam woord, naast grep -r -i -F -c over dezelfde map in
// dezelfde run, met kloktijd, processortijd en piekgeheugen; en de groei van 12 naar 50
// bestanden (lineair: 4 keer de bestanden binnen 5 keer de tijd).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gegevens/json.h"
#include "gegevens/jsonbestand.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "zoeken/zoeken.h"

namespace {

using gegevens::Json;
using Klok = std::chrono::steady_clock;

// A story has 20 chapters of at least 51200 bytes, so a little over 1 MB of prose, and 50 stories
// come to more than 51 MB.
constexpr int BESTANDEN = 50, HOOFDSTUKKEN = 20;
constexpr std::size_t HOOFDSTUK_BYTES = 50 * 1024;

// Produces repeatable prose from a seed. Every choice goes through getal, which moves the seed on,
// so one extra or missing call changes all text after it.
class Proza {
  public:
    explicit Proza(unsigned zaad) : zaad_(zaad) {}

    // Adds whole paragraphs until the size is reached, so the result usually runs slightly over
    // it. The size counts UTF-8 bytes, in which an accented letter takes two.
    std::string alineas(std::size_t bytes) {
        std::string s;
        while (s.size() < bytes) {
            s += alinea();
            s += "\r\n\r\n";
        }
        return s;
    }
    std::string zin() {
        std::string s;
        // Gives 5 to 18 words, since getal(14) runs from 0 to 13.
        const std::size_t n = 5 + getal(14);
        for (std::size_t i = 0; i < n; ++i) {
            std::string w = WOORDEN[getal(std::size(WOORDEN))];
            // Only the first byte is changed. A word such as "één" starts with a byte outside
            // ASCII, which toupper leaves as it is in the default C locale. The cast is needed
            // because toupper does not accept a negative char.
            if (i == 0) w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            s += (i ? " " : "") + w;
            if (i + 1 < n && getal(9) == 0) s += ",";
        }
        return s + (getal(7) == 0 ? "?" : ".");
    }

  private:
    // "vuurtorenwachter" must stay out of this list, and digits too: the rare search counts on the
    // single sentence that verhaal adds, and the search for "12345" on finding nothing. "zee" and
    // "Anna" have to stay in for the frequent searches.
    static constexpr const char* WOORDEN[] = {
        "de",    "het",    "een",     "en",        "van",     "ze",          "hij",      "zij",
        "niet",  "op",     "naar",    "met",       "was",     "had",         "toen",     "nog",
        "zee",   "huis",   "deur",    "licht",     "wind",    "nacht",       "morgen",   "haven",
        "keek",  "liep",   "zei",     "dacht",     "wist",    "stond",       "zat",      "hoorde",
        "oude",  "kleine", "donkere", "stille",    "koude",   "warme",       "lange",    "grijze",
        "boot",  "strand", "golven",  "meeuwen",   "dorp",    "kerk",        "brief",    "moeder",
        "vader", "broer",  "zus",     "vriendin",  "hond",    "kat",         "tafel",    "raam",
        "café",  "één",    "ideeën",  "tweeën",    "geërgd",  "Anna",        "Pieter",   "Marieke",
        "Joost", "langs",  "achter",  "boven",     "onder",   "tussen",      "zonder",   "altijd",
        "nooit", "soms",   "daarna",  "eindelijk", "opeens",  "langzaam",    "zachtjes", "hard",
        "regen", "storm",  "zon",     "maan",      "sterren", "herinnering", "geheim",   "angst"};

    std::string alinea() {
        std::string s;
        const std::size_t n = 3 + getal(6);
        for (std::size_t i = 0; i < n; ++i) {
            // About one sentence in five becomes speech between curly quotes, which puts
            // three-byte UTF-8 characters in the text as well.
            if (getal(5) == 0)
                s += (i ? " " : "") + std::string("\u2018") + zin() + "\u2019, zei ze.";
            else
                s += (i ? " " : "") + zin();
        }
        return s;
    }
    // Returns a number from 0 to n - 1; n must not be 0. The lowest 8 bits are dropped because
    // they repeat quickly in a generator of this kind.
    std::size_t getal(std::size_t n) {
        zaad_ = zaad_ * 1103515245u + 12345u;
        return (zaad_ >> 8) % n;
    }
    unsigned zaad_;
};

// Eén verhaal van ongeveer 1 MB; het zeldzame woord staat alleen in elk tiende verhaal, één keer.
Json verhaal(int nr) {
    // Each story gets its own seed, for instance 1 for number 0 and 79191 for number 10, so its
    // content doesn't depend on which stories were made before it.
    Proza p(static_cast<unsigned>(nr) * 7919u + 1u);
    Json v = {{"Versie", 2},
              {"Titel", "Verhaal " + std::to_string(nr)},
              {"Beschrijving", p.zin() + " " + p.zin()},
              {"Personages", Json::array()},
              {"Hoofdstukken", Json::array()}};
    for (const char* naam : {"Anna", "Pieter", "Marieke"})
        v["Personages"].push_back({{"Naam", naam}, {"Rol", "hoofdpersoon"}, {"Karakter", p.zin()}});
    for (int h = 1; h <= HOOFDSTUKKEN; ++h) {
        std::string tekst = p.alineas(HOOFDSTUK_BYTES);
        // Holds for numbers 0, 10, 20, 30 and 40, each time in chapter 10. Those are the 5 hits
        // that the table in main announces.
        if (nr % 10 == 0 && h == HOOFDSTUKKEN / 2) tekst += "De vuurtorenwachter zwaaide.";
        v["Hoofdstukken"].push_back({{"Nr", h},
                                     {"Titel", "Hoofdstuk " + std::to_string(h)},
                                     {"Tekst", tekst},
                                     {"Samenvatting", p.zin()}});
    }
    return v;
}

// De processortijd van dit proces en van zijn beëindigde kinderen (grep en zijn shell), in ms.
// Op een gedeelde machine hangt die veel minder van de andere processen af dan de kloktijd.
double processortijd() {
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    rusage zelf{}, kinderen{};
    getrusage(RUSAGE_SELF, &zelf);
    // The system counts a child here only once it has been waited for. The grep function must
    // therefore reach pclose before millis reads the processor time again.
    getrusage(RUSAGE_CHILDREN, &kinderen);
    return ms(zelf.ru_utime) + ms(zelf.ru_stime) + ms(kinderen.ru_utime) + ms(kinderen.ru_stime);
}

struct Tijd {
    double ms, cpu;
};

// De mediaan van de kloktijd en die van de processortijd.
Tijd millis(const std::function<void()>& f, int keer = 5) {
    std::vector<double> tijden, cpu;
    for (int i = 0; i < keer; ++i) {
        const double c0 = processortijd();
        auto t0 = Klok::now();
        f();
        tijden.push_back(std::chrono::duration<double, std::milli>(Klok::now() - t0).count());
        cpu.push_back(processortijd() - c0);
    }
    std::sort(tijden.begin(), tijden.end());
    std::sort(cpu.begin(), cpu.end());
    return {tijden[tijden.size() / 2], cpu[cpu.size() / 2]};
}

// grep -r -i -F -c over de map; geeft het totaal van de getelde regels.
std::size_t grep(const std::string& woord, const std::string& map) {
    // The UTF-8 locale lets -i match upper and lower case outside ASCII too. Word and folder stand
    // between single quotes for the shell, so neither may contain one.
    const std::string opdracht = "LC_ALL=C.UTF-8 grep -r -i -F -c '" + woord + "' '" + map + "'";
    FILE* p = popen(opdracht.c_str(), "r");
    if (!p) return 0;
    std::size_t totaal = 0;
    char regel[4096];
    while (std::fgets(regel, sizeof regel, p)) {
        std::string r = regel;
        // Each line has the form path:count, also for files with 0 matches. Searching for the last
        // colon keeps a colon in the path from spoiling the number.
        totaal += std::stoul(r.substr(r.rfind(':') + 1));
    }
    pclose(p);
    return totaal;
}

// Een map met de eerste n verhalen, als harde koppelingen naar die in de hoofdmap.
std::string deelmap(const std::string& basis, const std::vector<std::string>& paden, int n) {
    // The folder stands next to the main folder, not inside it; otherwise the recursive grep over
    // the main folder would count these files again. An old one is removed first because
    // create_hard_link throws if the name already exists. n may not exceed the number of paths.
    const std::string map = basis + "-" + std::to_string(n);
    (void)systeem::verwijderMapBoom(map);
    (void)systeem::maakMappen(map);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        std::filesystem::create_hard_link(paden[i],
                                          systeem::padSamen(map, systeem::bestandsnaam(paden[i])));
    return map;
}

// Het piekgeheugen van een programma als eigen proces, met de uitvoer weg.
long piekKB(std::vector<std::string> argumenten) {
    // These pointers refer to the strings in argumenten, which must stay unchanged until execvp.
    // The closing nullptr marks the end of the list.
    std::vector<char*> argv;
    for (auto& a : argumenten) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Without this flush the child would inherit a copy of the unwritten output, and freopen would
    // print it a second time.
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execvp(argv[0], argv.data());
        // Reached only if execvp fails. _exit skips the parent's exit handlers and buffers, which
        // the child has as copies.
        _exit(127);
    }
    int status = 0;
    rusage r{};
    wait4(pid, &status, 0, &r);
    // On Linux this value is in kilobytes. The exit code is not looked at, since both programs
    // also end with 1 when they simply find nothing.
    return r.ru_maxrss;
}

struct Meting {
    Tijd zoeken, grep;
    std::size_t treffers, grepRegels;
};

// Both lambdas store their count in m, so what remains is the count of the last run. The counts
// measure different things: hits for our own search, matching lines for grep.
Meting meet(const std::string& map, const std::string& woord) {
    Meting m{};
    m.zoeken =
        millis([&] { m.treffers = zoeken::zoekInVerhalen(map, woord, false).treffers.size(); });
    m.grep = millis([&] { m.grepRegels = grep(woord, map); });
    return m;
}

}  // namespace

// The --zoek branch has to come before everything else: piekKB starts this program on the folder
// that is still being measured, and the code further down would wipe that folder.
int main(int argc, char** argv) {
    // Als eigen proces voor het piekgeheugen: één keer zoeken.
    if (argc == 4 && std::string(argv[1]) == "--zoek")
        return zoeken::zoekInVerhalen(argv[2], argv[3], false).treffers.empty() ? 1 : 0;
    // Alleen de verhalen in een eigen map zetten, om het zoeken los te meten (callgrind).
    const bool alleenMaken = argc == 3 && std::string(argv[1]) == "--maak";
    // Whether the folder comes from the command line or is the temporary one, it is removed and
    // made anew below, so its earlier content is lost.
    const std::string basis =
        alleenMaken ? std::string(argv[2])
                    : systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-zoekbench");
    (void)systeem::verwijderMapBoom(basis);
    (void)systeem::maakMappen(basis);
    std::vector<std::string> paden;
    std::uint64_t bytes = 0;
    for (int i = 0; i < BESTANDEN; ++i) {
        // Starting at 100 gives every number three digits, so sorting by name equals sorting by
        // number.
        paden.push_back(systeem::padSamen(basis, "verhaal" + std::to_string(100 + i) + ".verhaal"));
        if (!gegevens::schrijfJsonBestand(paden.back(), verhaal(i))) return 1;
        bytes += *systeem::bestandsgrootte(paden.back());
    }
    std::printf("%d verhalen, samen %.1f MB\n\n", BESTANDEN, static_cast<double>(bytes) / 1e6);
    if (alleenMaken) return 0;

    std::printf("%-40s %14s %16s %8s\n", "zoektekst", "zoekInVerhalen", "grep -r -i -F -c",
                "verh.");
    const std::pair<const char*, const char*> woorden[] = {
        {"zee", "veel: stopt bij 500 treffers"},
        {"vuurtorenwachter", "zeldzaam: 5 treffers"},
        {"ANNA", "veel, hoofdletters"},
        {"12345", "alleen cijfers, geen treffer"},
    };
    for (const auto& [woord, uitleg] : woorden) {
        Meting m = meet(basis, woord);
        // Here our own time is divided by that of grep, so below 1 means faster than grep: 30 ms
        // against 60 ms prints 0.50x.
        std::printf("%-40s %11.1f ms %13.1f ms %7.2fx   (%zu treffers, grep %zu regels)\n",
                    (std::string(woord) + " (" + uitleg + ")").c_str(), m.zoeken.ms, m.grep.ms,
                    m.zoeken.ms / m.grep.ms, m.treffers, m.grepRegels);
        std::printf("%-40s %11.1f ms %13.1f ms %7.2fx\n", "   processortijd", m.zoeken.cpu,
                    m.grep.cpu, m.zoeken.cpu / m.grep.cpu);
        std::printf("%-40s %11ld KB %13ld KB\n", "   piekgeheugen (eigen proces)",
                    piekKB({"/proc/self/exe", "--zoek", basis, woord}),
                    piekKB({"grep", "-r", "-i", "-F", "-c", woord, basis}));
    }

    std::printf(
        "\ngroei met de map, zeldzaam woord (lineair: 4 keer de bestanden binnen 5 keer):\n");
    std::vector<std::pair<int, Meting>> groei;
    for (int n : {12, 25, 50}) {
        // The main folder already holds exactly the 50 stories and is used directly. Only the
        // smaller sets get a folder of links, which can be removed afterwards without touching the
        // originals.
        const std::string map = n == BESTANDEN ? basis : deelmap(basis, paden, n);
        groei.emplace_back(n, meet(map, "vuurtorenwachter"));
        std::printf("  %2d bestanden: %8.1f ms   grep %8.1f ms\n", n, groei.back().second.zoeken.ms,
                    groei.back().second.grep.ms);
        if (n != BESTANDEN) (void)systeem::verwijderMapBoom(map);
    }
    // Relies on the order of the list above: index 0 is 12 files and index 2 is 50.
    const double f = groei[2].second.zoeken.ms / groei[0].second.zoeken.ms;
    // 50 / 12 is about 4.17, so the limit of 5 leaves roughly 20 percent for noise. The verdict is
    // only printed; the exit code doesn't depend on it.
    std::printf("  12 -> 50 bestanden: %.2fx  %s\n", f, f <= 5.0 ? "lineair" : "NIET lineair");
    (void)systeem::verwijderMapBoom(basis);
    return 0;
}
