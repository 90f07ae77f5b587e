// Benchmark: een manuscript van ongeveer 400 bladzijden (150 000 woorden gegenereerd Nederlands,
// door LibreOffice als .docx bewaard) lezen met leesDocx, naast pandoc -t plain op hetzelfde
// bestand in dezelfde run; daarna dezelfde tekst als .docx schrijven met schrijfDocx.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/docx.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace {

using Klok = std::chrono::steady_clock;

constexpr int WOORDEN = 150000;

class Generator {
  public:
    // Zinnen van 6 tot 21 woorden, alinea's van 3 tot 8 zinnen, een hoofdstuk per 40 alinea's.
    std::string manuscript() {
        std::string uit;
        int woorden = 0, alinea = 0, hoofdstuk = 0;
        while (woorden < WOORDEN) {
            if (alinea++ % 40 == 0) uit += "Hoofdstuk " + std::to_string(++hoofdstuk) + "\n";
            for (int z = 3 + volgende(6); z > 0; --z) woorden += zin(uit);
            uit.back() = '\n';
        }
        return uit;
    }

  private:
    int volgende(int n) {
        zaad_ = zaad_ * 1103515245u + 12345u;
        return static_cast<int>((zaad_ >> 16) % static_cast<unsigned>(n));
    }

    int zin(std::string& uit) {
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
            if (i == 0 && woord[0] >= 'a' && woord[0] <= 'z')
                woord[0] = static_cast<char>(woord[0] - 32);
            uit += woord;
            uit += i + 1 < n ? (volgende(9) == 0 ? ", " : " ") : ". ";
        }
        return n;
    }

    unsigned zaad_ = 2024;
};

double ms(Klok::time_point a, Klok::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string aanhalen(const std::string& s) {
    return "'" + s + "'";
}

}  // namespace

int main() {
    const std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-docx-bench");
    (void)systeem::verwijderMapBoom(map);
    (void)systeem::maakMappen(map);
    const std::string txt = systeem::padSamen(map, "manuscript.txt");
    const std::string docx = systeem::padSamen(map, "manuscript.docx");
    const std::string tekst = Generator().manuscript();
    if (!systeem::schrijfAlleBytes(txt, tekst)) return 1;

    std::printf("Manuscript maken met LibreOffice...\n");
    std::fflush(stdout);
    const std::string omzetten = "timeout 600 soffice -env:UserInstallation=file://" + map +
                                 "/profiel --headless --infilter='Text (encoded):UTF8,LF,,,' "
                                 "--convert-to docx:'MS Word 2007 XML' --outdir " +
                                 aanhalen(map) + " " + aanhalen(txt) + " >/dev/null 2>&1";
    if (std::system(omzetten.c_str()) != 0 || !systeem::bestaat(docx)) {
        std::fprintf(stderr, "soffice ontbreekt of faalde: %s\n", omzetten.c_str());
        return 1;
    }

    std::vector<double> lezen;
    std::string gelezen;
    for (int i = 0; i < 9; ++i) {
        auto t0 = Klok::now();
        auto r = tekst::leesDocx(docx);
        auto t1 = Klok::now();
        if (!r) {
            std::fprintf(stderr, "leesDocx: %s\n", r.error().c_str());
            return 1;
        }
        gelezen = std::move(*r);
        lezen.push_back(ms(t0, t1));
    }

    std::vector<double> pandoc;
    const std::string pandocOpdracht =
        "pandoc -f docx -t plain -o /dev/null " + aanhalen(docx) + " >/dev/null 2>&1";
    for (int i = 0; i < 3; ++i) {
        auto t0 = Klok::now();
        if (std::system(pandocOpdracht.c_str()) != 0) {
            std::fprintf(stderr, "pandoc ontbreekt of faalde\n");
            return 1;
        }
        pandoc.push_back(ms(t0, Klok::now()));
    }

    // Dezelfde tekst schrijven: de alinea's bouwen (één per regel, de hoofdstukken als kop) en
    // het pakket schrijven.
    const std::string uit = systeem::padSamen(map, "geschreven.docx");
    std::vector<double> schrijven;
    for (int i = 0; i < 9; ++i) {
        auto t0 = Klok::now();
        std::string lichaam;
        for (std::size_t begin = 0; begin < tekst.size();) {
            const std::size_t eind = tekst.find('\n', begin);
            const std::string_view regel = std::string_view(tekst).substr(begin, eind - begin);
            lichaam += tekst::docxAlinea(regel, regel.starts_with("Hoofdstuk ") ? "Heading1" : "");
            begin = eind + 1;
        }
        if (!tekst::schrijfDocx(uit, lichaam)) return 1;
        schrijven.push_back(ms(t0, Klok::now()));
    }

    const double wij = mediaan(lezen), zij = mediaan(pandoc);
    std::printf("Manuscript: %zu woorden, %.1f MB als .docx (LibreOffice), %zu tekens gelezen\n",
                tekst::telWoorden(gelezen), *systeem::bestandsgrootte(docx) / 1048576.0,
                tekst::aantalTekens(gelezen));
    std::printf("%-34s %10.1f ms (mediaan van 9)\n", "lezen, Inktvonk leesDocx", wij);
    std::printf("%-34s %10.1f ms (mediaan van 3)\n", "lezen, pandoc -t plain", zij);
    std::printf("%-34s %10.1fx (doel: minstens 20x)\n", "verhouding pandoc / Inktvonk", zij / wij);
    std::printf("%-34s %10.1f ms (mediaan van 9, %.1f MB)\n", "schrijven, Inktvonk schrijfDocx",
                mediaan(schrijven), *systeem::bestandsgrootte(uit) / 1048576.0);
    (void)systeem::verwijderMapBoom(map);
    return 0;
}
