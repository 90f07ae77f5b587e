// Benchmark: beschrijfStijl op 25 000, 100 000 en 400 000 woorden eigen teksten, naast het lezen
// van dezelfde tekst uit een .docx (leesDocx) in dezelfde run. Doel: lineair (vier keer zoveel
// woorden hoogstens vijf keer zo lang) en sneller dan het lezen van het Word-bestand.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "stijl/beschrijving.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/docx.h"
#include "tekst/woorden.h"

namespace {

// De rekentijd van deze draad, niet de verstreken tijd: op een gedeelde machine zegt die laatste
// vooral hoeveel anderen er tegelijk rekenden.
struct Klok {
    using time_point = std::chrono::duration<double, std::milli>;
    // Seconds and nanoseconds go into one double of milliseconds: 2 s and 500 000 ns become
    // 2000.5. The result is a duration since the start of the thread's clock, not a real
    // time_point, which is enough because ms() only subtracts two of them.
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(static_cast<double>(t.tv_sec) * 1e3 +
                          static_cast<double>(t.tv_nsec) / 1e6);
    }
};

// Columns van ongeveer 500 woorden: alinea's met een lege regel ertussen, verteld in de ik-vorm
// met af en toe dialoog, vragen, uitroepen en stopwoorden, zodat elk patroon iets te doen heeft.
class Generator {
  public:
    // Adds paragraphs until the running count reaches 500, so a column overshoots by at most its
    // last paragraph. The title and the closing line are not counted; columns() therefore counts
    // the finished text again.
    std::string column() {
        std::string uit = "Column " + std::to_string(++nummer_) + "\n\n";
        int woorden = 0;
        while (woorden < 500) {
            // About one paragraph in six is a spoken question. The two words added to the count
            // are "zei ze".
            if (volgende(6) == 0) {
                uit += "\u201C";
                woorden += zin(uit, "?");
                uit += "\u201D zei ze.\n";
                woorden += 2;
                continue;
            }
            // Two to five sentences per paragraph; about one in eight ends with an exclamation
            // mark.
            for (int z = 2 + volgende(4); z > 0; --z) woorden += zin(uit, volgende(8) ? "." : "!");
            uit += "\n\n";
        }
        return uit + "Groetjes, Anna";
    }

  private:
    // Gives a number from 0 to n - 1; n must be positive. The state is unsigned, so overflow
    // simply wraps around. The low bits of such a generator repeat quickly, which is why the upper
    // sixteen are used.
    int volgende(int n) {
        zaad_ = zaad_ * 1103515245u + 12345u;
        return static_cast<int>((zaad_ >> 16) % static_cast<unsigned>(n));
    }

    // Appends one sentence to uit and returns roughly how many words it has.
    int zin(std::string& uit, const char* eind) {
        static const char* begin[] = {"Ik ben",  "Ik ging",   "Je ziet", "Hij was",
                                      "Ze zegt", "We hadden", "Soms",    "Eigenlijk",
                                      "Nou ja,", "Het is",    "Toen",    "Gelukkig"};
        static const char* lijst[] = {
            "de",     "het",    "een",    "en",     "van",       "in",     "op",       "met",
            "naar",   "voor",   "maar",   "toen",   "gewoon",    "echt",   "heel",     "leuk",
            "fijn",   "markt",  "fiets",  "regen",  "buurvrouw", "koffie", "kinderen", "radio",
            "keuken", "straat", "ineens", "altijd", "weer",      "thuis",  "morgen",   "café",
            "één",    "koud",   "warm",   "blij",   "bang",      "mooi",   "trein",    "station"};
        // From 4 to 21. The opening stands for the first step, so the loop adds n - 1 words from
        // the list.
        const int n = 4 + volgende(18);
        uit += begin[volgende(sizeof begin / sizeof *begin)];
        for (int i = 1; i < n; ++i) {
            uit += volgende(7) == 0 ? ", " : " ";
            uit += lijst[volgende(sizeof lijst / sizeof *lijst)];
        }
        uit += eind;
        uit += ' ';
        // Most openings have two words: with n = 4 that is 2 + 3 = 5. A one-word opening such as
        // "Soms" makes the sentence one word shorter than reported, which does no harm because the
        // count only decides when a column stops.
        return n + 1;
    }

    // A fixed seed, so each run measures the same texts. Every call of columns() starts a new
    // Generator, so a larger set begins with the same columns as a smaller one.
    unsigned zaad_ = 2024;
    int nummer_ = 0;
};

double ms(Klok::time_point a, Klok::time_point b) {
    return (b - a).count();
}

// Sorts its own copy, so the caller's order stays as it was. The list must not be empty; with nine
// measurements it takes index 4.
double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Whole columns only: the total is at least the requested number of words and passes it by less
// than one column.
std::vector<std::string> columns(std::size_t woorden) {
    Generator g;
    std::vector<std::string> uit;
    std::size_t n = 0;
    while (n < woorden) {
        uit.push_back(g.column());
        n += tekst::telWoorden(uit.back());
    }
    return uit;
}

// Dezelfde teksten als één Word-document, een alinea per regel.
bool schrijfAlsDocx(const std::string& pad, const std::vector<std::string>& teksten) {
    std::string lichaam;
    for (const std::string& t : teksten) {
        std::size_t begin = 0;
        // The text after the last line feed counts as a line too: "a\n\nb" gives "a", an empty
        // paragraph and "b". At the end lf becomes t.size(), so begin ends up one past it and the
        // loop stops before substr could get a position out of range.
        for (std::size_t lf = t.find('\n'); begin <= t.size(); lf = t.find('\n', begin)) {
            if (lf == std::string::npos) lf = t.size();
            lichaam += tekst::docxAlinea(std::string_view(t).substr(begin, lf - begin));
            begin = lf + 1;
        }
    }
    return tekst::schrijfDocx(pad, lichaam).has_value();
}

// The word count is the real one, not the requested one; both times are medians in milliseconds of
// thread time.
struct Meting {
    std::size_t woorden, teksten;
    double beschrijven, lezen;
};

// Building the texts and writing the .docx happen before the clock is read. Describing and reading
// then take turns in each round, so a slow spell on the machine touches both sides and not just
// one.
Meting meet(std::size_t woorden, const std::string& map) {
    const std::vector<std::string> teksten = columns(woorden);
    const std::string docx = systeem::padSamen(map, std::to_string(woorden) + ".docx");
    if (!schrijfAlsDocx(docx, teksten))
        std::fprintf(stderr, "schrijven mislukt: %s\n", docx.c_str());
    std::vector<double> beschrijven, lezen;
    // Collects something from both results, so the measured work has a visible use and cannot be
    // dropped as unused.
    std::size_t controle = 0;
    for (int i = 0; i < 9; ++i) {
        auto t0 = Klok::now();
        stijl::Stijlbeschrijving b = stijl::beschrijfStijl(teksten, "Column");
        auto t1 = Klok::now();
        auto gelezen = tekst::leesDocx(docx);
        auto t2 = Klok::now();
        controle += b.beschrijving.size() + (gelezen ? gelezen->size() : 0);
        beschrijven.push_back(ms(t0, t1));
        lezen.push_back(ms(t1, t2));
    }
    // Counted again because columns() goes past the target; the table and the growth lines show
    // this number.
    std::size_t echt = 0;
    for (const std::string& t : teksten) echt += tekst::telWoorden(t);
    if (controle == 0) std::fprintf(stderr, "niets gemeten\n");
    return {echt, teksten.size(), mediaan(beschrijven), mediaan(lezen)};
}

}  // namespace

int main() {
    const std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-stijl-bench");
    (void)systeem::verwijderMapBoom(map);
    (void)systeem::maakMappen(map);

    std::printf("%10s %10s %16s %16s %8s\n", "woorden", "teksten", "beschrijfStijl", "leesDocx",
                "verhouding");
    std::vector<Meting> metingen;
    for (std::size_t w : {25000u, 100000u, 400000u}) {
        Meting m = meet(w, map);
        metingen.push_back(m);
        std::printf("%10zu %10zu %13.1f ms %13.1f ms %8.2f\n", m.woorden, m.teksten, m.beschrijven,
                    m.lezen, m.beschrijven / m.lezen);
        // Shows each row as soon as it is known, also when the output goes to a pipe; the largest
        // size takes a while.
        std::fflush(stdout);
    }
    // Compares each size with the one before it, so it starts at the second. From 10 ms to 42 ms
    // prints 4.20, within the goal for four times the words.
    for (std::size_t i = 1; i < metingen.size(); ++i)
        std::printf("%zu -> %zu woorden: %.2f keer de tijd (doel: hoogstens 5)\n",
                    metingen[i - 1].woorden, metingen[i].woorden,
                    metingen[i].beschrijven / metingen[i - 1].beschrijven);
    (void)systeem::verwijderMapBoom(map);
    return 0;
}
