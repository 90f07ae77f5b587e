/*
 * Builds a repeatable Dutch manuscript, has soffice convert it and times work as the median of
 * repeated runs. A benchmark takes the text from Generator, writes it to a file, passes that file
 * to zetOm and then times its own reader with meet and other programs with meetOpdracht. Failure
 * travels back as a value, false from zetOm and -1 from the timers, so a caller has to test it
 * before calculating with the result.
 */
#pragma once
// Hulp voor de benchmarks die documenten lezen: een manuscript van gegenereerd Nederlands, het
// omzetten ervan met LibreOffice, en de mediaan van een aantal metingen van een opdracht.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "systeem/systeem.h"

namespace bank {

using Klok = std::chrono::steady_clock;

// Takes v by value, so sorting leaves the caller's measurements in their order. Nine values give
// index 4, the true middle; an even count gives the upper of the two middle values, index 2 of
// four. v must hold at least one value.
inline double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Single quotes make the shell take spaces and $ literally. This holds for an s that has no single
// quote of its own.
inline std::string aanhalen(const std::string& s) {
    return "'" + s + "'";
}

// De mediaan in milliseconden van keer metingen; een meting die false geeft, breekt af (-1).
inline double meet(int keer, const std::function<bool()>& werk) {
    std::vector<double> tijden;
    for (int i = 0; i < keer; ++i) {
        const auto t0 = Klok::now();
        // The first failure drops the times already taken. A steady clock never runs backwards, so
        // a real median is never negative and callers can test for < 0.
        if (!werk()) return -1;
        tijden.push_back(std::chrono::duration<double, std::milli>(Klok::now() - t0).count());
    }
    return mediaan(tijden);
}

// Een opdracht van de shell als meting; hij moet slagen.
inline double meetOpdracht(int keer, const std::string& opdracht) {
    // The time covers starting the shell and the program as well as the work itself, because
    // std::system returns only when the command has ended.
    const double t = meet(keer, [&] { return std::system(opdracht.c_str()) == 0; });
    if (t < 0) std::fprintf(stderr, "mislukt: %s\n", opdracht.c_str());
    return t;
}

// Zet een UTF-8-tekstbestand met LibreOffice om (filter bijvoorbeeld docx:"MS Word 2007 XML" of
// odt) in dezelfde map; false als soffice ontbreekt of faalde.
inline bool zetOm(const std::string& map, const std::string& txt, const std::string& filter,
                  const std::string& uit) {
    // timeout ends a hanging conversion after ten minutes with a non-zero status. The profile
    // lives inside map, so the run does not depend on the user's own LibreOffice profile. filter
    // goes in unquoted: a filter name with spaces must bring its own quotes.
    const std::string opdracht = "timeout 600 soffice -env:UserInstallation=file://" + map +
                                 "/profiel --headless --infilter='Text (encoded):UTF8,LF,,,' "
                                 "--convert-to " +
                                 filter + " --outdir " + aanhalen(map) + " " + aanhalen(txt) +
                                 " >/dev/null 2>&1";
    // Exit status 0 is not enough, the output must exist too. A file left from an earlier run
    // would also pass, so the caller should start with an empty folder.
    if (std::system(opdracht.c_str()) == 0 && systeem::bestaat(uit)) return true;
    std::fprintf(stderr, "soffice ontbreekt of faalde: %s\n", opdracht.c_str());
    return false;
}

// Een manuscript van ongeveer 400 bladzijden: zinnen van 6 tot 21 woorden, alinea's van 3 tot 8
// zinnen, een hoofdstuk per 40 alinea's, elke alinea en elke hoofdstuktitel op een eigen regel.
// Altijd dezelfde tekst.

inline constexpr int MANUSCRIPT_WOORDEN = 150000;

// The text depends only on the seed and the order of the draws. A second manuscript() on the same
// object continues the sequence and gives other text; use a new Generator to get the same text
// again.
class Generator {
  public:
    std::string manuscript() {
        std::string uit;
        int woorden = 0, alinea = 0, hoofdstuk = 0;
        // The count is tested only between paragraphs, so the text ends at or slightly above the
        // limit, by at most 167 words. Chapter titles are not counted.
        while (woorden < MANUSCRIPT_WOORDEN) {
            // The counter is tested before it goes up, so a title comes before paragraphs 0, 40,
            // 80 and so on, and the text opens with "Hoofdstuk 1".
            if (alinea++ % 40 == 0) uit += "Hoofdstuk " + std::to_string(++hoofdstuk) + "\n";
            for (int z = 3 + volgende(6); z > 0; --z) woorden += zin(uit);
            // zin ends each sentence with ". ", so the last character here is a space; overwriting
            // it closes the paragraph without a trailing blank.
            uit.back() = '\n';
        }
        return uit;
    }

  private:
    // Gives 0 to n - 1, for n above zero. The unsigned multiplication wraps by definition, and the
    // upper bits are used because the low bits of such a generator repeat quickly. From seed 2024
    // the first state is 131874305, shifted 2012, and 2012 % 6 = 2, so the first paragraph gets 3
    // + 2 = 5 sentences.
    int volgende(int n) {
        zaad_ = zaad_ * 1103515245u + 12345u;
        return static_cast<int>((zaad_ >> 16) % static_cast<unsigned>(n));
    }

    // Appends one sentence to uit and returns its number of words, which manuscript() adds up.
    int zin(std::string& uit) {
        // The accented words put multi-byte UTF-8 in the text. "licht" is listed twice and so is
        // drawn twice as often as another word. Adding, removing or moving a word changes the
        // whole manuscript.
        static const char* lijst[] = {"de",
                                      "het",
                                      "een",
                                      "en",
                                      "van",
                                      "in",
                                      "op",
                                      "met",
                                      "naar",
                                      "voor",
                                      "maar",
                                      "toen",
                                      "vuurtorenwachter",
                                      "eiland",
                                      "meisje",
                                      "zee",
                                      "golven",
                                      "rotsen",
                                      "wind",
                                      "nacht",
                                      "licht",
                                      "wenteltrap",
                                      "herinneringen",
                                      "schemering",
                                      "café",
                                      "één",
                                      "oude",
                                      "man",
                                      "stond",
                                      "keek",
                                      "liep",
                                      "draaide",
                                      "huilde",
                                      "verdwenen",
                                      "langzaam",
                                      "stil",
                                      "ver",
                                      "haven",
                                      "boot",
                                      "touw",
                                      "zout",
                                      "meeuwen",
                                      "storm",
                                      "regen",
                                      "brief",
                                      "geheim",
                                      "moeder",
                                      "vader",
                                      "broer",
                                      "zus",
                                      "dorp",
                                      "kerk",
                                      "klok",
                                      "uur",
                                      "morgen",
                                      "avond",
                                      "zei",
                                      "vroeg",
                                      "dacht",
                                      "wist",
                                      "vond",
                                      "zocht",
                                      "hoorde",
                                      "zag",
                                      "voelde",
                                      "wachtte",
                                      "altijd",
                                      "nooit",
                                      "misschien",
                                      "ineens",
                                      "daarna",
                                      "tenslotte",
                                      "ondertussen",
                                      "koud",
                                      "warm",
                                      "donker",
                                      "helder",
                                      "zwaar",
                                      "licht",
                                      "moe",
                                      "bang",
                                      "blij",
                                      "boos",
                                      "ruïne",
                                      "reünie",
                                      "coördinaten",
                                      "poëzie",
                                      "financiën",
                                      "Zeeuwse",
                                      "Noordzee"};
        const int n = 6 + volgende(16);
        for (int i = 0; i < n; ++i) {
            std::string woord = lijst[volgende(sizeof lijst / sizeof *lijst)];
            // Only ASCII letters are raised: 'd' (100) becomes 'D' (68). "één" begins with a byte
            // outside a to z and stays as it is, since subtracting 32 there would break the UTF-8.
            if (i == 0 && woord[0] >= 'a' && woord[0] <= 'z')
                woord[0] = static_cast<char>(woord[0] - 32);
            uit += woord;
            // The last word gets the full stop without a draw; after each other word one draw in
            // nine gives a comma.
            uit += i + 1 < n ? (volgende(9) == 0 ? ", " : " ") : ". ";
        }
        return n;
    }

    unsigned zaad_ = 2024;
};

}  // namespace bank
