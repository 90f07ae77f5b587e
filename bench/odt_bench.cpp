// Benchmark: een manuscript van ongeveer 400 bladzijden (150 000 woorden gegenereerd Nederlands,
// door LibreOffice als .odt bewaard) lezen met leesOdt, naast pandoc -t plain en unzip -p van
// content.xml op hetzelfde bestand in dezelfde run. Lezen, uitpakken en de tekst eruit halen
// mag niet langer duren dan alleen uitpakken met unzip.
#include <cstdio>
#include <string>

#include "documenten.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/odt.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

int main() {
    using bank::aanhalen;
    const std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-odt-bench");
    (void)systeem::verwijderMapBoom(map);
    (void)systeem::maakMappen(map);
    const std::string txt = systeem::padSamen(map, "manuscript.txt");
    const std::string odt = systeem::padSamen(map, "manuscript.odt");
    const std::string tekst = bank::Generator().manuscript();
    if (!systeem::schrijfAlleBytes(txt, tekst)) return 1;

    std::printf("Manuscript maken met LibreOffice...\n");
    std::fflush(stdout);
    if (!bank::zetOm(map, txt, "odt", odt)) return 1;

    std::string gelezen, fout;
    const double wij = bank::meet(9, [&] {
        auto r = tekst::leesOdt(odt);
        if (!r) fout = r.error();
        gelezen = r.value_or("");
        return r.has_value();
    });
    if (wij < 0) {
        std::fprintf(stderr, "leesOdt: %s\n", fout.c_str());
        return 1;
    }
    const double pandoc = bank::meetOpdracht(
        3, "pandoc -f odt -t plain -o /dev/null " + aanhalen(odt) + " >/dev/null 2>&1");
    const double unzip =
        bank::meetOpdracht(9, "unzip -p " + aanhalen(odt) + " content.xml >/dev/null");
    if (pandoc < 0 || unzip < 0) return 1;

    // Wat LibreOffice van het manuscript maakte, leest als het manuscript: elke regel een alinea.
    std::string verwacht = tekst;
    verwacht.pop_back();
    for (std::size_t p = 0; (p = verwacht.find('\n', p)) != std::string::npos; p += 2)
        verwacht.replace(p, 1, "\r\n");
    std::printf("Manuscript: %zu woorden, %.1f MB als .odt (LibreOffice), %zu tekens gelezen%s\n",
                tekst::telWoorden(gelezen), *systeem::bestandsgrootte(odt) / 1048576.0,
                tekst::aantalTekens(gelezen),
                gelezen == verwacht ? "" : " (ANDERS DAN HET MANUSCRIPT)");
    std::printf("%-34s %10.1f ms (mediaan van 9)\n", "lezen, Inktvonk leesOdt", wij);
    std::printf("%-34s %10.1f ms (mediaan van 3)\n", "lezen, pandoc -t plain", pandoc);
    std::printf("%-34s %10.1f ms (mediaan van 9)\n", "uitpakken, unzip -p content.xml", unzip);
    std::printf("%-34s %10.1fx (doel: minstens 20x)\n", "verhouding pandoc / Inktvonk",
                pandoc / wij);
    std::printf("%-34s %10.2fx (doel: hoogstens 1x)\n", "verhouding Inktvonk / unzip", wij / unzip);
    (void)systeem::verwijderMapBoom(map);
    return gelezen == verwacht ? 0 : 1;
}
