// Benchmark: meetStijl, verdeelInDelen en zoekTreffers op 25 000, 100 000 en 400 000 woorden
// Nederlands proza, met de groei per stap (lineair: 4 keer de woorden binnen 5 keer de tijd);
// zoekTreffers naast grep -o -i -F op dezelfde tekst in dezelfde run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "stijl/stijlmeting.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/woorden.h"

namespace {

using Klok = std::chrono::steady_clock;

// Proza met zinnen, alinea's, dialoog en woorden buiten ASCII. "storm" staat er alleen in
// langere woorden in, zodat zoeken op hele woorden de hele tekst door moet.
std::string proza(std::size_t woorden) {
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
                                  "ik",
                                  "ging",
                                  "zij",
                                  "was",
                                  "bang",
                                  "hij",
                                  "ziet",
                                  "je",
                                  "stormlamp",
                                  "ideeën",
                                  "toch",
                                  "mij"};
    const std::size_t n = sizeof lijst / sizeof *lijst;
    // The same seed for each size, so a longer text starts with the same words as a shorter one
    // and the growth is not caused by different prose.
    unsigned zaad = 7;
    std::string s;
    // An estimate in bytes per word, to avoid most of the copying while the text grows; the string
    // can still grow beyond it.
    s.reserve(woorden * 8);
    for (std::size_t i = 0; i < woorden; ++i) {
        zaad = zaad * 1103515245u + 12345u;
        // Opens a quotation at word 0 of every 120; the branch for remainder 9 closes it, so each
        // one spans ten words.
        if (i % 120 == 0) s += "\u201C";
        s += lijst[(zaad >> 16) % n];
        // The order decides when several remainders fit: word 129 has 129 % 120 = 9 and also 129 %
        // 13 = 12, and must get the closing quote, not just a full stop. Every branch ends in
        // white space, so words never run together.
        if (i % 120 == 9)
            s += "?\u201D\r\n";
        else if (i % 400 == 399)
            s += ".\r\n\r\n";
        else if (i % 13 == 12)
            s += ". ";
        else if (i % 47 == 20)
            s += " \u2013 ";
        else
            s += ' ';
    }
    // The only "storm" that stands on its own, at the very end: a search for whole words has to
    // pass all the longer words containing it first.
    return s + "En toen de storm.";
}

// Runs f keer times and gives the median in milliseconds, with the default the third of five. keer
// must be at least 1. What f writes to outside variables remains from the last run; main gets its
// hit counts that way.
double millis(const std::function<void()>& f, int keer = 5) {
    std::vector<double> tijden;
    for (int i = 0; i < keer; ++i) {
        auto t0 = Klok::now();
        f();
        tijden.push_back(std::chrono::duration<double, std::milli>(Klok::now() - t0).count());
    }
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

// One row of the table: four median times in milliseconds, and the hits of both searches to put
// next to each other.
struct Rij {
    std::size_t woorden;
    double stijl, delen, zoeken, grep;
    std::size_t treffers, grepTreffers;
};

}  // namespace

int main() {
    const std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-bench");
    (void)systeem::maakMappen(map);
    const std::string pad = systeem::padSamen(map, "proza.txt");
    // Made once, outside the measurements, so zoekTreffers is timed without the cost of building
    // the pattern.
    auto patroon = tekst::Regex::maak(tekst::letterlijk("storm"), true);
    if (!patroon) return 1;

    std::vector<Rij> rijen;
    for (std::size_t woorden : {25000u, 100000u, 400000u}) {
        const std::string t = proza(woorden);
        // Only grep needs the file; the other three work on the string in memory. Each size
        // overwrites the previous text.
        if (!systeem::schrijfAlleBytes(pad, t)) return 1;
        Rij r{tekst::telWoorden(t), 0, 0, 0, 0, 0, 0};
        // Writes to a volatile must really happen, so the compiler cannot discard the results that
        // are stored here.
        volatile double opzij = 0;
        r.stijl = millis([&] { opzij = stijl::meetStijl(t).zinslengte; });
        r.delen =
            millis([&] { opzij = static_cast<double>(tekst::verdeelInDelen(t, 1800).size()); });
        // A new list in each run, so the hits of five runs do not pile up; creating and clearing
        // it is part of the time.
        r.zoeken = millis([&] {
            std::vector<tekst::Zoektreffer> lijst;
            tekst::zoekTreffers(t, *patroon, true, lijst);
            r.treffers = lijst.size();
        });
        // Alle voorkomens van "storm", ook binnen woorden: hetzelfde werk als hierboven.
        const std::string grep = "grep -o -i -F storm '" + pad + "' | wc -l";
        // This time includes starting the shell, grep and wc and reading the file, which weighs
        // most on the smallest text. fscanf waits until wc prints its total, and pclose waits for
        // the shell to finish.
        r.grep = millis([&] {
            FILE* p = popen(grep.c_str(), "r");
            if (!p) return;
            if (std::fscanf(p, "%zu", &r.grepTreffers) != 1) r.grepTreffers = 0;
            pclose(p);
        });
        rijen.push_back(r);
    }

    std::printf("%9s %12s %15s %14s %16s %8s\n", "woorden", "meetStijl", "verdeelInDelen",
                "zoekTreffers", "grep -o -i -F", "verh.");
    for (const Rij& r : rijen)
        std::printf(
            "%9zu %9.1f ms %12.1f ms %11.1f ms %13.1f ms %7.2fx   (%zu treffer, grep %zu)\n",
            r.woorden, r.stijl, r.delen, r.zoeken, r.grep, r.zoeken / r.grep, r.treffers,
            r.grepTreffers);
    std::printf("\ngroei van 100 000 naar 400 000 woorden (lineair: binnen 5 keer):\n");
    // Relies on the order of the sizes above: index 1 is 100 000 words and index 2 is 400 000.
    // Both rows exist here, because a failed write has already ended the program.
    const Rij &a = rijen[1], &b = rijen[2];
    // Four times the words may take up to five times as long: from 12 ms to 54 ms is 4.50 and
    // counts as linear, 66 ms is 5.50 and does not.
    auto groei = [](const char* naam, double x, double y) {
        std::printf("  %-15s %5.2fx  %s\n", naam, y / x, y / x <= 5.0 ? "lineair" : "NIET lineair");
    };
    groei("meetStijl", a.stijl, b.stijl);
    groei("verdeelInDelen", a.delen, b.delen);
    groei("zoekTreffers", a.zoeken, b.zoeken);
    groei("grep", a.grep, b.grep);
    (void)systeem::verwijderMapBoom(map);
    return 0;
}
