// Benchmark: voorstellen aannemen en afwijzen op een manuscript van 25 000, 100 000 en 400 000
// woorden met 1000 voorstellen, elk met het automatisch bewaren dat erop volgt, naast één gewone
// keer bewaren van hetzelfde verhaal in dezelfde run. Doel: aannemen kost hooguit 2 keer bewaren,
// en 4 keer de woorden hooguit 5 keer de tijd. Daarna het lezen van één stapantwoord met 200
// punten op 400 000 woorden.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gegevens/json.h"
#include "gegevens/verhaalbestand.h"
#include "nakijken/citaat.h"
#include "nakijken/lezen.h"
#include "nakijken/opslag.h"
#include "nakijken/toepassen.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using Klok = std::chrono::steady_clock;
using namespace nakijken;

// The seed is fixed inside the function, and each word and separator depends only on its position,
// so a longer text begins with the shorter one. The sizes thus differ in length, not in kind.
std::string proza(std::size_t woorden) {
    static const char* lijst[] = {"de",           "vuurtorenwachter",
                                  "stond",        "op",
                                  "het",          "eiland",
                                  "en",           "een",
                                  "meisje",       "keek",
                                  "naar",         "zee",
                                  "waar",         "golven",
                                  "één",          "café",
                                  "stormachtige", "nacht",
                                  "ik",           "word"};
    const std::size_t n = sizeof lijst / sizeof *lijst;
    unsigned zaad = 11;
    std::string s;
    for (std::size_t i = 0; i < woorden; ++i) {
        zaad = zaad * 1103515245u + 12345u;
        s += lijst[(zaad >> 16) % n];
        // The paragraph break is tested first and wins over the full stop that follows each
        // thirteenth word. Word 12 is followed by ". ", word 399 by the break.
        s += i % 400 == 399 ? ".\r\n\r\n" : i % 13 == 12 ? ". " : " ";
    }
    return s;
}

double ms(Klok::time_point t0) {
    return std::chrono::duration<double, std::milli>(Klok::now() - t0).count();
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Twee woorden vanaf elke zoveelste woordgrens: stukken die vaak ook elders in de tekst staan.
std::vector<Voorstel> voorstellen(const std::string& t, std::size_t aantal) {
    std::vector<std::size_t> begins;
    // A word start is a character after a space, or the very first one. The first word of a later
    // paragraph follows a newline and is left out.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] != ' ' && t[i] != '\r' && t[i] != '\n' && (i == 0 || t[i - 1] == ' '))
            begins.push_back(i);
    std::vector<Voorstel> uit;
    // Spreads the pieces evenly. 25000 words have 62 breaks followed by a word, so 24938 starts,
    // and 1000 pieces give a step of 24. The step must be at least 2, or the + 1 below can run
    // past the last start.
    const std::size_t stap = begins.size() / aantal;
    for (std::size_t k = 0; k < aantal; ++k) {
        const std::size_t b = begins[k * stap + 1];
        // Finds the space after the first word, then the end of the next. In "het eiland en" with
        // b = 0 the space is at 3 and the search from 4 stops at 10, giving "het eiland". A piece
        // may run across a full stop or a paragraph break.
        const std::size_t e = t.find_first_of(" .\r", t.find(' ', b) + 1);
        std::string orig = t.substr(b, e - b);
        // The added x makes the replacement differ from the original, so accepting it has
        // something to change. The last value is the byte offset the piece was taken from.
        uit.push_back({"Spelling", orig, orig + "x", "", "", "", static_cast<double>(b)});
    }
    return uit;
}

// One result row per text size, with medians in milliseconds; meet fills it by position, so the
// order of the fields counts.
struct Rij {
    std::size_t woorden;
    double bewaren, aannemen, afwijzen;
};

Rij meet(std::size_t woorden, const std::string& pad) {
    const std::string t = proza(woorden);
    NakijkStaat staat = nieuweRonde(t, "manuscript");
    staat.voorstellen = voorstellen(t, 1000);
    gegevens::Verhaal verhaal = gegevens::nieuwVerhaal(pad);
    std::string vak = t;
    // Captures by reference, so each call stores the text and state as they are at that moment. A
    // failed save is reported but its time still counts.
    auto autoOpslaan = [&] {
        gegevens::zetTekstWaarde(verhaal, gegevens::sleutel::NakijkTekst, vak);
        staatNaarVerhaal(staat, "", verhaal);
        if (!gegevens::bewaarVerhaal(verhaal, pad)) std::fprintf(stderr, "bewaren mislukt\n");
    };
    std::vector<double> bewaren, aannemen, afwijzen;
    // The baseline is taken before any suggestion is handled, on the untouched text.
    for (int i = 0; i < 9; ++i) {
        auto t0 = Klok::now();
        autoOpslaan();
        bewaren.push_back(ms(t0));
    }
    for (int i = 0; i < 25; ++i) {
        auto t0 = Klok::now();
        // The factors spread the picks over the list, and the modulo follows its current size.
        // With 1000 entries, i = 20 accepts 740 and rejects 1060 % 1000 = 60.
        Aanpassing a = accepteer(staat, (i * 37) % staat.voorstellen.size(), vak);
        // The new text must be in vak before the save, and the next accepteer builds on it. With
        // any other outcome vak stays as it was.
        if (a.uitkomst == Aanname::Aangepast) vak = std::move(a.tekst);
        autoOpslaan();
        aannemen.push_back(ms(t0));
        // Restarting the clock keeps the accepting and its save out of the rejecting time.
        t0 = Klok::now();
        wijsAf(staat, (i * 53) % staat.voorstellen.size());
        autoOpslaan();
        afwijzen.push_back(ms(t0));
    }
    return {woorden, mediaan(bewaren), mediaan(aannemen), mediaan(afwijzen)};
}

// Een antwoord op het middelste deel met 200 punten: citaten uit dat deel, of (slecht model)
// citaten die nergens staan.
double leesAntwoord(bool bestaand) {
    const std::string t = proza(400000);
    NakijkStaat staat = nieuweRonde(t, "");
    staat.deelIndex = staat.delen.size() / 2;
    const Bereik deel = deelBereik(t, staat.delen, staat.deelIndex);
    // The pieces are cut from this part alone, so the existing quotes do occur in the part being
    // read.
    const std::string stuk = t.substr(deel.begin, deel.eind - deel.begin);
    gegevens::Json fouten = gegevens::Json::array();
    for (const Voorstel& v : voorstellen(stuk, 200)) {
        // "zzz" is not in the word list, so a quote with it occurs nowhere in the text.
        std::string orig = bestaand ? v.origineel : v.origineel + " zzz";
        // Voorstel gelijk aan het citaat: na het zoeken valt het af, zodat alle 200 gezocht worden.
        fouten.push_back({{"soort", "spelling"}, {"origineel", orig}, {"voorstel", orig}});
    }
    const std::string antwoord = gegevens::Json{{"samenvatting", "x"}, {"fouten", fouten}}.dump();
    const gegevens::Instellingen inst = gegevens::standaardInstellingen();
    std::vector<double> tijden;
    for (int i = 0; i < 5; ++i) {
        // Each run starts from the same state, and the copy is made before the clock starts.
        NakijkStaat kopie = staat;
        auto t0 = Klok::now();
        leesFouten(antwoord, kopie, {}, inst);
        tijden.push_back(ms(t0));
    }
    return mediaan(tijden);
}

}  // namespace

int main() {
    const std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-bench");
    (void)systeem::maakMappen(map);
    const std::string pad = systeem::padSamen(map, "nakijken.verhaal");
    std::vector<Rij> rijen;
    // The sizes must stay in ascending order: the growth lines compare each row with the one
    // before, a factor of 4 in words.
    for (std::size_t w : {25000u, 100000u, 400000u}) rijen.push_back(meet(w, pad));

    std::printf("Aannemen en afwijzen met automatisch bewaren, 1000 voorstellen, mediaan\n");
    std::printf("%8s %12s %12s %12s %10s %10s\n", "woorden", "bewaren", "aannemen", "afwijzen",
                "aan/bew", "af/bew");
    for (const Rij& r : rijen)
        std::printf("%8zu %9.2f ms %9.2f ms %9.2f ms %9.2fx %9.2fx\n", r.woorden, r.bewaren,
                    r.aannemen, r.afwijzen, r.aannemen / r.bewaren, r.afwijzen / r.bewaren);
    for (std::size_t i = 1; i < rijen.size(); ++i)
        std::printf("groei %zu -> %zu woorden: aannemen %.2fx, afwijzen %.2fx (doel <= 5x)\n",
                    rijen[i - 1].woorden, rijen[i].woorden,
                    rijen[i].aannemen / rijen[i - 1].aannemen,
                    rijen[i].afwijzen / rijen[i - 1].afwijzen);
    // The two calls may run in either order; each builds its own text and state, so that makes no
    // difference.
    std::printf(
        "Eén stapantwoord met 200 punten op 400000 woorden lezen: %.2f ms (citaten uit het "
        "deel), %.2f ms (citaten die nergens staan)\n",
        leesAntwoord(true), leesAntwoord(false));
    (void)systeem::verwijderMapBoom(map);
    return 0;
}
