/*
 * Checks how the answer of a model is split into title, text, summary, facts and plan, and how a
 * new piece is joined to existing text. The basic steps come first: removing thinking blocks,
 * cutting out a section and reading a label. The functions built around complete answers follow,
 * including what they return when a marker is missing. Tables of named cases compare whole
 * strings, so spaces, line endings and fallbacks are part of what must stay the same. The last
 * test gives very large input to the same functions.
 */
#include "schrijver/antwoord.h"

#include <gtest/gtest.h>

namespace {

using namespace schrijver;

TEST(Antwoord, ZonderDenken) {
    struct Geval {
        const char* naam;
        std::string in, uit;
    };
    // A block ends at the first closing tag, even if a second opening tag came before it:
    // <think>a<think>b</think>c leaves c. Without a closing tag everything from the opening tag on
    // disappears. A loose closing tag is ordinary text, and the spaces around removed blocks stay.
    const Geval gevallen[] = {
        {"blok dan tekst", "<think>hmm</think>Tekst", "Tekst"},
        {"nooit gesloten", "Voor<think>en nooit meer", "Voor"},
        {"twee blokken, niets bijgesneden", " a <think>x</think> b <think>y</think> c ",
         " a  b  c "},
        {"sluittag zonder open", "a</think>b", "a</think>b"},
        {"open in een blok telt niet mee", "<think>a<think>b</think>c", "c"},
        {"leeg", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(zonderDenken(g.in), g.uit);
    }
}

TEST(Antwoord, SectiesEnLabels) {
    // The summary marker occurs twice and has text on its own line. The first one counts, up to
    // the next other marker, and the result is trimmed, so kort remains without the space and the
    // line ending.
    const std::string t =
        "===FEITEN===\n- feit\n===SAMENVATTING=== kort \r\n===TEKST===\nx ===SAMENVATTING=== y";
    EXPECT_EQ(sectie(t, MARKEER_FEITEN), "- feit");
    // De eigen markeerregel nog eens sluit een sectie niet af.
    EXPECT_EQ(sectie("===PLAN===a===PLAN===b===TEKST===c", MARKEER_PLAN), "a===PLAN===b");
    EXPECT_EQ(sectie(t, MARKEER_SAMENVATTING), "kort");
    EXPECT_EQ(sectie(t, MARKEER_PLAN), "");
    // The label is recognised regardless of case and leading spaces, and the first line with the
    // label wins.
    EXPECT_EQ(
        labelWaarde("  hoofdstuktitel:  De storm \r\nHOOFDSTUKTITEL: Tweede", LABEL_HOOFDSTUKTITEL),
        "De storm");
    // A label without a value gives the same empty string as a missing label, so callers cannot
    // tell them apart.
    EXPECT_EQ(labelWaarde("Titel: x\nVERHAALTITEL:", LABEL_VERHAALTITEL), "");
    EXPECT_EQ(labelWaarde("geen label hier", LABEL_VERHAALTITEL), "");
}

TEST(Antwoord, LeesAntwoordEnTekstDeel) {
    struct Geval {
        const char* naam;
        std::string in;
        HoofdstukAntwoord uit;
        std::string tekstDeel;
    };
    // Together with the é in front this makes 701 characters. The fallback keeps the first 600, so
    // é and 599 times x. Counting bytes would give one x less, because é takes two bytes in UTF-8.
    const std::string lang(700, 'x');
    const Geval gevallen[] = {
        {"volledig antwoord",
         "  HOOFDSTUKTITEL: De storm\r\nVERHAALTITEL: Zee\r\n===TEKST===\r\nHet waaide.\r\n"
         "===SAMENVATTING===\r\nStorm.\r\n===FEITEN===\r\n- Wind\r\n===PLAN===\r\nHoofdstuk 1: "
         "a\r\n",
         {"De storm", "Zee", "Het waaide.", "Storm.", "- Wind", "Hoofdstuk 1: a"},
         "Het waaide."},
        {"titel, tekst en samenvatting",
         "HOOFDSTUKTITEL: De storm\n===TEKST===\nEén regel.\n===SAMENVATTING===\nKort.",
         {"De storm", "", "Eén regel.", "Kort.", "", ""},
         "Eén regel."},
        {"zonder markeerregels",
         "\n  Gewoon een verhaal.  \n",
         {"", "", "Gewoon een verhaal.", "Gewoon een verhaal.", "", ""},
         "Gewoon een verhaal."},
        {"samenvatting zonder tekstmarkeer",
         "Begin.\n===SAMENVATTING===\nSam.",
         {"", "", "Begin.\n===SAMENVATTING===\nSam.", "Sam.", "", ""},
         "Begin."},
        {"samenvatting valt terug op 600 tekens",
         "é" + lang,
         {"", "", "é" + lang, "é" + lang.substr(0, 599), "", ""},
         "é" + lang},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The same input goes through leesAntwoord and tekstDeel because they differ when only the
        // summary marker is present. The first then keeps the whole answer as text, marker
        // included, while the second stops before the marker and gives Begin.
        HoofdstukAntwoord a = leesAntwoord(g.in);
        EXPECT_EQ(a.hoofdstukTitel, g.uit.hoofdstukTitel);
        EXPECT_EQ(a.verhaalTitel, g.uit.verhaalTitel);
        EXPECT_EQ(a.tekst, g.uit.tekst);
        EXPECT_EQ(a.samenvatting, g.uit.samenvatting);
        EXPECT_EQ(a.feiten, g.uit.feiten);
        EXPECT_EQ(a.plan, g.uit.plan);
        EXPECT_EQ(tekstDeel(g.in), g.tekstDeel);
    }
    // tekstDeel haalt eerst het denken weg; leesAntwoord krijgt het antwoord al schoon.
    EXPECT_EQ(tekstDeel("<think>===TEKST=== nee</think>Verder ===FEITEN=== f"), "Verder");
}

TEST(Antwoord, SamenvattingZonderTerugval) {
    auto s = leesSamenvatting("<think>===SAMENVATTING=== nee</think>===FEITEN===\n- a\n");
    // Unlike leesAntwoord, this function does not fill a missing summary with other text; the
    // marker inside the thinking block does not count either.
    EXPECT_EQ(s.samenvatting, "");
    EXPECT_EQ(s.feiten, "- a");
    s = leesSamenvatting("===SAMENVATTING===\nKort.\n===FEITEN===");
    EXPECT_EQ(s.samenvatting, "Kort.");
    EXPECT_EQ(s.feiten, "");
}

TEST(Antwoord, Plan) {
    struct Geval {
        const char* naam;
        std::string in, uit;
    };
    // If at least one line starts with Hoofdstuk, in any case, only such lines stay; otherwise all
    // lines that are not empty do. Marks at the start and asterisks disappear, but the dash inside
    // "De storm - Anna vlucht" stays. Lines are joined with \r\n, without one at the end.
    const Geval gevallen[] = {
        {"opmaak weg, losse notitie weg",
         "===PLAN===\n**Hoofdstuk 1: De storm** - Anna vlucht\n- Hoofdstuk 2: Thuis\nLet op de "
         "toon.\n",
         "Hoofdstuk 1: De storm - Anna vlucht\r\nHoofdstuk 2: Thuis"},
        {"geen hoofdstukregels: alles blijft", "# Eerst dit\n\n * dan dat **nu**\n",
         "Eerst dit\r\ndan dat nu"},
        {"hoofdletters en denken", "<think>Hoofdstuk 9: nee</think>HOOFDSTUK 1: ja\r\n\r\n",
         "HOOFDSTUK 1: ja"},
        {"leeg", "===PLAN===", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(leesPlan(g.in), g.uit);
    }
}

TEST(Antwoord, PlakDeel) {
    struct Geval {
        const char* naam;
        std::string totNu, nieuw, uit;
    };
    // The end of the old text decides the join: after a full stop, closing quote or ellipsis comes
    // an empty line, otherwise a space. The old text is trimmed only at its end, the new part on
    // both sides. If either is empty after that, no separator is added; the wide space U+3000
    // counts as white space too.
    const Geval gevallen[] = {
        {"na een punt: nieuwe alinea", "Het regende. \r\n", "  Toen kwam Bo.",
         "Het regende.\n\nToen kwam Bo."},
        {"midden in een zin: spatie", "Het regende en", "toen kwam Bo.",
         "Het regende en toen kwam Bo."},
        {"rechter aanhalingsteken", "Ze zei: \u201EKom.\u201D", "Hij kwam.",
         "Ze zei: \u201EKom.\u201D\n\nHij kwam."},
        {"beletselteken", "En toen\u2026", "niets.", "En toen\u2026\n\nniets."},
        {"links blijft staan", "  Begin", "eind", "  Begin eind"},
        {"leeg begin", " \n", " Nieuw ", "Nieuw"},
        {"leeg deel", "Oud. ", "\u3000", "Oud."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(plakDeel(g.totNu, g.nieuw), g.uit);
    }
}

TEST(Antwoord, GrootEnVreemdAntwoordBlijftLineair) {
    // 10 MB in de vormen die problemen zouden geven: herhaalde markeerregels, een denkblok dat
    // nooit sluit, alleen isgelijktekens, en duizenden lege denkblokken.
    const std::size_t groot = 10'000'000;
    // Hundreds of thousands of markers follow each other here. Searching the rest of the answer
    // again for each of them would make the time grow with the square of the length.
    std::string herhaald;
    while (herhaald.size() < groot) herhaald += "===TEKST===a===SAMENVATTING===";
    std::string open = "Begin<think>" + std::string(groot, 'x');
    std::string isgelijk(groot, '=');
    std::string blokken;
    while (blokken.size() < groot) blokken += "<think></think>Hoofdstuk 1\n";
    EXPECT_EQ(leesAntwoord(herhaald).tekst, "a");
    EXPECT_EQ(leesAntwoord(herhaald).samenvatting, "a");  // terugval op de tekst
    EXPECT_EQ(tekstDeel(herhaald), "a");
    EXPECT_EQ(tekstDeel(open), "Begin");
    EXPECT_EQ(leesPlan(open), "Begin");
    EXPECT_EQ(leesSamenvatting(open).samenvatting, "");
    // Equals signs alone never form a marker, so the whole input is the text and its first 600
    // characters become the summary.
    HoofdstukAntwoord a = leesAntwoord(isgelijk);
    EXPECT_EQ(a.tekst.size(), groot);
    EXPECT_EQ(a.samenvatting, std::string(600, '='));
    EXPECT_EQ(tekstDeel(isgelijk).size(), groot);
    const std::string plan = leesPlan(blokken);
    // Twice 11 characters with \r\n between them makes 24, enough to see that the empty blocks are
    // gone and the lines are joined correctly.
    EXPECT_EQ(plan.substr(0, 24), "Hoofdstuk 1\r\nHoofdstuk 1");
    EXPECT_EQ(zonderDenken(blokken).find("<think>"), std::string::npos);
}

}  // namespace
