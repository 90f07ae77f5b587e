// Benchmark: een verhaal van 60 hoofdstukken van 4000 woorden (ongeveer 2 MB) lezen en bewaren,
// naast Pythons json.load en json.dump van hetzelfde bestand in dezelfde run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gegevens/verhaalbestand.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using Klok = std::chrono::steady_clock;

// Strings together words from a fixed list. The seed comes in by reference and moves on with each
// word, so consecutive calls give different text while a rerun of the program gives exactly the
// same story.
std::string proza(unsigned& zaad, int woorden) {
    static const char* lijst[] = {"de",
                                  "vuurtorenwachter",
                                  "stond",
                                  "op",
                                  "het",
                                  "eiland",
                                  "en",
                                  "een",
                                  "meisje",
                                  "keek",
                                  "naar",
                                  "zee",
                                  "waar",
                                  "golven",
                                  "braken",
                                  "tegen",
                                  "rotsblokken",
                                  "terwijl",
                                  "wind",
                                  "huilde",
                                  "oude",
                                  "man",
                                  "liep",
                                  "langzaam",
                                  "wenteltrap",
                                  "omhoog",
                                  "licht",
                                  "draaide",
                                  "één",
                                  "café",
                                  "stormachtige",
                                  "nacht",
                                  "herinneringen",
                                  "verdwenen",
                                  "schemering"};
    std::string s;
    for (int i = 0; i < woorden; ++i) {
        zaad = zaad * 1103515245u + 12345u;
        // The modulus of this generator is 2^32, reached through unsigned wraparound, and its low
        // bits repeat after a short period. That is why the choice uses the upper 16 bits, taken
        // modulo the 35 words.
        s += lijst[(zaad >> 16) % (sizeof lijst / sizeof *lijst)];
        // Every thirteenth word closes a sentence and a line: i = 12, 25, 38 and so on. With 4000
        // words that makes 307 full lines and 9 loose words at the end. In JSON each line break
        // has to be escaped, so reading and writing exercise that too.
        s += (i % 13 == 12) ? ".\r\n" : " ";
    }
    return s;
}

// Takes a copy, so sorting leaves the caller's order alone. For 7 values it returns index 3, the
// true middle; for an even count it would be the upper of the two middle values. The list must not
// be empty.
double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    using namespace gegevens;
    std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-bench");
    (void)systeem::maakMappen(map);
    std::string pad = systeem::padSamen(map, "groot.verhaal");
    std::string kopie = systeem::padSamen(map, "kopie.verhaal");

    Verhaal v = nieuwVerhaal(pad);
    unsigned zaad = 7;
    std::vector<Hoofdstuk> hoofdstukken;
    for (int n = 1; n <= 60; ++n)
        hoofdstukken.push_back({static_cast<std::uint64_t>(n), "Hoofdstuk " + std::to_string(n),
                                proza(zaad, 4000), proza(zaad, 80)});
    zetHoofdstukken(v, hoofdstukken);
    if (!bewaarVerhaal(v, pad)) return 1;
    auto grootte = systeem::bestandsgrootte(pad).value_or(0);

    std::vector<double> lezen, bewaren;
    // Each round reads the original and writes to the copy, so the input stays the same for all
    // rounds and for Python afterwards. The story that was read is released at the end of the
    // round, after t2, and so counts in neither time.
    for (int i = 0; i < 7; ++i) {
        auto t0 = Klok::now();
        auto gelezen = leesVerhaal(pad);
        auto t1 = Klok::now();
        if (!gelezen || !bewaarVerhaal(*gelezen, kopie)) return 1;
        auto t2 = Klok::now();
        lezen.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        bewaren.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }

    // The script stands between double quotes for the shell and therefore uses only single quotes
    // itself; a double quote, dollar sign or backtick in it would be taken by the shell. The clock
    // runs inside the script, which keeps the start of the interpreter out of the times. As in
    // mediaan, l[3] is the middle of 7.
    std::string python =
        "python3 -c \"import json,time,sys\n"
        "l=[];b=[]\n"
        "for i in range(7):\n"
        " t0=time.perf_counter()\n"
        " f=open(sys.argv[1],encoding='utf-8-sig');o=json.load(f);f.close()\n"
        " t1=time.perf_counter()\n"
        " f=open(sys.argv[2],'w',encoding='utf-8');json.dump(o,f,indent=2,ensure_ascii=False);f."
        "close()\n"
        " t2=time.perf_counter()\n"
        " l.append((t1-t0)*1000);b.append((t2-t1)*1000)\n"
        "l.sort();b.sort();print(l[3],b[3])\" '" +
        pad + "' '" + kopie + ".py'";
    FILE* p = popen(python.c_str(), "r");
    double pyLezen = 0, pyBewaren = 0;
    // Without python3 popen still succeeds, because the shell does start. The failure shows only
    // here, when the two numbers don't arrive.
    if (!p || std::fscanf(p, "%lf %lf", &pyLezen, &pyBewaren) != 2) {
        std::fprintf(stderr, "python3 ontbreekt of faalde\n");
        return 1;
    }
    pclose(p);

    double wijL = mediaan(lezen), wijB = mediaan(bewaren);
    std::printf("Verhaal van %.1f MB (60 hoofdstukken van 4000 woorden), mediaan van 7 runs\n",
                grootte / 1048576.0);
    std::printf("%-10s %12s %12s %10s\n", "", "Inktvonk", "Python", "verhouding");
    // Python's time is divided by our own: 50 ms against 20 ms prints 2.50x.
    std::printf("%-10s %9.1f ms %9.1f ms %9.2fx\n", "lezen", wijL, pyLezen, pyLezen / wijL);
    std::printf("%-10s %9.1f ms %9.1f ms %9.2fx\n", "bewaren", wijB, pyBewaren, pyBewaren / wijB);
    // The total adds the two medians; it is not the median of the summed rounds.
    std::printf("%-10s %9.1f ms %9.1f ms %9.2fx\n", "samen", wijL + wijB, pyLezen + pyBewaren,
                (pyLezen + pyBewaren) / (wijL + wijB));
    std::printf("(verhouding > 1: Inktvonk is sneller)\n");
    (void)systeem::verwijderMapBoom(map);
    return 0;
}
