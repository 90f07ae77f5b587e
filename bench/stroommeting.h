#pragma once
// Hulp voor de benchmarks die een gestroomd antwoord lezen: de stukjes tekst van een lang
// chatantwoord (dezelfde voor elke soort server) en de processortijd van de lezende draad en van
// een vergelijker die als kindproces draait.
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "documenten.h"

namespace bank {

// Stukjes van een paar tekens, zoals een model ze stuurt, tot ongeveer doelBytes aan NDJSON van
// Ollama (120 bytes per regel met zijn chunkkop).
inline std::vector<std::string> chatStukken(std::size_t doelBytes) {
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

inline double draadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double kinderenCpuMs() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(r.ru_utime) + ms(r.ru_stime);
}

inline double msTussen(Klok::time_point a, Klok::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace bank
