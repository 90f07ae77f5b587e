// Benchmark: een manuscript van ongeveer 400 bladzijden (150 000 woorden gegenereerd Nederlands,
// door LibreOffice als .docx bewaard) lezen met leesDocx, naast pandoc -t plain en unzip -p van
// het hoofddocument op hetzelfde bestand in dezelfde run; daarna dezelfde tekst als .docx
// schrijven met schrijfDocx.
#include <cstdio>
#include <string>

#include "documenten.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/docx.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

// Prepares the source, measures reading against the two other programs, then measures writing and
// prints the lot. An early return leaves the folder behind; the next run clears it at the start.
int main() {
    using bank::aanhalen;
    // Removing the folder first matters: zetOm accepts an existing output file, so an old
    // manuscript.docx must not be there.
    const std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-docx-bench");
    (void)systeem::verwijderMapBoom(map);
    (void)systeem::maakMappen(map);
    const std::string txt = systeem::padSamen(map, "manuscript.txt");
    const std::string docx = systeem::padSamen(map, "manuscript.docx");
    const std::string tekst = bank::Generator().manuscript();
    if (!systeem::schrijfAlleBytes(txt, tekst)) return 1;

    std::printf("Manuscript maken met LibreOffice...\n");
    // Without the flush the message could stay in the buffer during the long conversion.
    std::fflush(stdout);
    // The inner quotes keep the filter name, which has spaces, in one shell argument.
    if (!bank::zetOm(map, txt, "docx:'MS Word 2007 XML'", docx)) return 1;

    std::string gelezen, fout;
    // gelezen and fout live outside the lambda, so the last text is there for the counts and the
    // error for the message. Storing the text is part of the measured time.
    const double wij = bank::meet(9, [&] {
        auto r = tekst::leesDocx(docx);
        if (!r) fout = r.error();
        gelezen = r.value_or("");
        return r.has_value();
    });
    if (wij < 0) {
        std::fprintf(stderr, "leesDocx: %s\n", fout.c_str());
        return 1;
    }
    const double pandoc = bank::meetOpdracht(
        3, "pandoc -f docx -t plain -o /dev/null " + aanhalen(docx) + " >/dev/null 2>&1");
    const double unzip =
        bank::meetOpdracht(9, "unzip -p " + aanhalen(docx) + " word/document.xml >/dev/null");
    // The ratios below need real times; a -1 would turn them into nonsense.
    if (pandoc < 0 || unzip < 0) return 1;

    // Dezelfde tekst schrijven: de alinea's bouwen (één per regel, de hoofdstukken als kop) en
    // het pakket schrijven.
    const std::string uit = systeem::padSamen(map, "geschreven.docx");
    // Each run builds the body again, so the time covers making the paragraphs as well as writing
    // the package.
    const double schrijven = bank::meet(9, [&] {
        std::string lichaam;
        for (std::size_t begin = 0; begin < tekst.size();) {
            // The manuscript ends in a newline, so one is found for each line. "Hoofdstuk 1" runs
            // from 0 to eind 11, and the next line begins at 12.
            const std::size_t eind = tekst.find('\n', begin);
            const std::string_view regel = std::string_view(tekst).substr(begin, eind - begin);
            // The word list has no "Hoofdstuk", so only real titles match.
            lichaam += tekst::docxAlinea(regel, regel.starts_with("Hoofdstuk ") ? "Heading1" : "");
            begin = eind + 1;
        }
        return tekst::schrijfDocx(uit, lichaam).has_value();
    });

    std::printf("Manuscript: %zu woorden, %.1f MB als .docx (LibreOffice), %zu tekens gelezen\n",
                tekst::telWoorden(gelezen), *systeem::bestandsgrootte(docx) / 1048576.0,
                tekst::aantalTekens(gelezen));
    std::printf("%-34s %10.1f ms (mediaan van 9)\n", "lezen, Inktvonk leesDocx", wij);
    std::printf("%-34s %10.1f ms (mediaan van 3)\n", "lezen, pandoc -t plain", pandoc);
    std::printf("%-34s %10.1f ms (mediaan van 9)\n", "uitpakken, unzip -p document.xml", unzip);
    // The two ratios point opposite ways: here higher is better for leesDocx, in the one against
    // unzip lower is.
    std::printf("%-34s %10.1fx (doel: minstens 20x)\n", "verhouding pandoc / Inktvonk",
                pandoc / wij);
    std::printf("%-34s %10.2fx (doel: hoogstens 1x)\n", "verhouding Inktvonk / unzip", wij / unzip);
    std::printf("%-34s %10.1f ms (mediaan van 9, %.1f MB)\n", "schrijven, Inktvonk schrijfDocx",
                schrijven, *systeem::bestandsgrootte(uit) / 1048576.0);
    (void)systeem::verwijderMapBoom(map);
    return 0;
}
