// De snelle doorgang tegen de rechtstreekse weg: dezelfde patronen als reguliere expressies, de
// zinnen na het samenvoegen van de regeleinden, de regels per stuk en de lijstwoorden met find in
// de tekst in kleine letters. Willekeurige teksten vol randgevallen moeten precies gelijk tellen.
#include "stijl/doorgang.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "stijl/lijstwoorden.h"
#include "stijl/stijlmeting.h"
#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace {

using namespace stijl;

// De patronen zoals de meting ze bedoelt; alle zonder onderscheid in hoofdletters.
const char* const P_IK = R"(\b(ik|mijn|me|mij|m['\x{2019}]n|mezelf)\b)";
// The closing \b forces a whole word, so the order of jouw and jou does not matter: in "jouw" the
// branch jou stops before a w, fails on \b and leaves the match to jouw.
const char* const P_JIJ = R"(\b(je|jij|jouw|jou)\b)";
const char* const P_HIJ_ZIJ = R"(\b(hij|ze|zij|haar|hem)\b)";
// Subject and verb may be split by any run of whitespace, line ends included, but by nothing else.
// "ik \r\n ben" counts, "ik, ben" does not, because the comma stops \s+.
const char* const P_TEGENWOORDIG =
    R"(\b(ik|je|jij|hij|ze|zij|het|we|wij)\s+(ben|is|heb|heeft|ga|gaat|kom|komt|zie|ziet|zeg|zegt|vind|vindt|werk|werkt|kijk|kijkt|loop|loopt|weet|wil|kan|moet|zit|staat|doe|doet|maak|maakt|voel|voelt|denk|denkt|krijg|krijgt|geef|geeft|pak|pakt|hoor|hoort|snap|snapt)\b)";
const char* const P_VERLEDEN =
    R"(\b(ik|je|jij|hij|ze|zij|het|we|wij)\s+(was|waren|had|hadden|ging|gingen|kwam|kwamen|zag|zagen|zei|zeiden|vond|vonden|werkte|keek|liep|wist|wilde|kon|konden|moest|zat|stond|deed|maakte|lag|voelde|dacht|leek|kreeg|gaf|pakte|hoorde|besloot|begon|snapte)\b)";
const char* const P_GEVOEL =
    R"(\b(enthousiast|blij|leuk|fijn|geweldig|fantastisch|gezellig|prettig|mooi|vervelend|onrustig|trots|bang|verdrietig)\b)";
const char* const P_STREEPJE = R"(\s[\x{2013}\x{2014}]\s)";
const char* const P_GRAP = R"(\b(ahum|ehm|bah|zeg nou zelf|grapt|grappig)\b)";
// Kept apart from P_GRAP because that one ends in \b. Between a question mark and a following
// space or the end of the text there is no word boundary, so "toch?" would be missed there.
const char* const P_TOCH = R"(\btoch\?)";
// The \s* on both sides also swallows indents and blank lines, so a run of line ends becomes one
// match. A lone \r without \n after it does not match and stays in the text.
const char* const P_REGELEINDE = R"(\s*\r?\n\s*)";

// A pattern that does not compile fails the test through EXPECT_TRUE and then yields 0, so the
// remaining counts are still compared instead of an empty result being dereferenced.
std::size_t tel(const char* patroon, std::string_view t) {
    auto r = tekst::Regex::maak(patroon, true);
    EXPECT_TRUE(r.has_value()) << patroon;
    return r ? r->tel(t) : 0;
}

bool isLeeg(std::string_view regel) {
    return tekst::bijgesneden(regel).empty();
}

bool begintMetAanhaling(std::string_view regel) {
    std::string_view kern = tekst::bijgesneden(regel);
    // Must come before leesTeken, which is asked for the character at position 0 and needs one to
    // be there.
    if (kern.empty()) return false;
    std::size_t i = 0;
    char32_t c = tekst::leesTeken(kern, i);
    return c == U'"' || c == U'\u00AB' || c == U'\u201E' || c == U'\u201C';
}

// Sentences may run on over a line end, so the whole text is first made into one line and only
// then split. Counting per line would cut such a sentence in two and shift kort and lang.
Zinnentelling zinnenRechtstreeks(std::string_view t) {
    const std::string doorlopend = tekst::Regex::maak(P_REGELEINDE)->vervangAlle(t, " ");
    Zinnentelling z;
    for (std::string_view zin : tekst::zinnen(doorlopend)) {
        // Pieces with only whitespace between two end marks are no sentences; counting them would
        // raise aantal and kort without adding a real sentence.
        if (isLeeg(zin)) continue;
        const std::size_t w = tekst::telWoorden(zin);
        ++z.aantal;
        z.woorden += w;
        // Each comparison adds 0 or 1. Sentences of 6, 7 and 25 words give aantal 3, woorden 38,
        // kort 1 and lang 1; from 7 up to and including 24 words a sentence is neither.
        z.kort += w < 7;
        z.lang += w >= 25;
    }
    return z;
}

// The slow yardstick: a separate walk over the text for each count, so that no count can lean on
// another. It leaves lijstwoorden and the counts per example unset; the tests compare those on
// their own.
Teksttelling rechtstreeks(std::string_view t) {
    Teksttelling r;
    r.woorden = tekst::telWoorden(t);
    for (std::string_view regel : tekst::tekstRegels(t)) {
        if (isLeeg(regel)) {
            ++r.legeRegels;
            continue;
        }
        ++r.gevuldeRegels;
        if (begintMetAanhaling(regel)) {
            ++r.aanhalingsregels;
        } else {
            ++r.alineas;
            r.alineaWoorden += tekst::telWoorden(regel);
        }
    }
    // Works on the full text and not on the lines of the loop above, because a sentence can span
    // several lines.
    r.zinnen = zinnenRechtstreeks(t);
    r.ik = tel(P_IK, t);
    r.jij = tel(P_JIJ, t);
    r.hijZij = tel(P_HIJ_ZIJ, t);
    r.tegenwoordig = tel(P_TEGENWOORDIG, t);
    r.verleden = tel(P_VERLEDEN, t);
    r.gevoel = tel(P_GEVOEL, t);
    r.streepjes = tel(P_STREEPJE, t);
    r.grapjes = tel(P_GRAP, t) + tel(P_TOCH, t);
    // Counting bytes is enough for these three marks: they are ASCII, and an ASCII byte does not
    // occur inside a longer UTF-8 character.
    r.vragen = static_cast<std::size_t>(std::count(t.begin(), t.end(), '?'));
    r.uitroepen = static_cast<std::size_t>(std::count(t.begin(), t.end(), '!'));
    r.puntkommas = static_cast<std::size_t>(std::count(t.begin(), t.end(), ';'));
    r.gekruld = t.find("\u201C") != std::string_view::npos;
    return r;
}

// Counts are stored by place: first the words of STOPWOORDEN, then those of UITDRUKKINGEN, in list
// order. The array from telTekst is compared as a whole, so both sides must keep to this order.
std::array<std::size_t, AANTAL_LIJSTWOORDEN> lijstwoordenRechtstreeks(std::string_view t) {
    const std::string klein = tekst::kleineLetters(t);
    std::array<std::size_t, AANTAL_LIJSTWOORDEN> keer{};
    std::size_t nr = 0;
    // Searches without word boundaries, so "even" is also found in "leven". After a hit the search
    // resumes behind it, so hits do not overlap: "soms" in "somsomsoms" is found at 0 and 6, not
    // at 3, and gives 2. The piece must not be empty, or p would stay where it is and the loop
    // would not end.
    auto telLetterlijk = [&](std::string_view stuk) {
        std::size_t n = 0;
        for (std::size_t p = klein.find(stuk); p != std::string::npos;
             p = klein.find(stuk, p + stuk.size()))
            ++n;
        return n;
    };
    for (std::string_view w : STOPWOORDEN) keer[nr++] = telLetterlijk(w);
    for (std::string_view w : UITDRUKKINGEN) keer[nr++] = telLetterlijk(w);
    return keer;
}

// Uses EXPECT and not ASSERT, so one run shows each field that differs. A new count in
// Teksttelling has to be added both here and in rechtstreeks, otherwise a difference in it goes
// unnoticed. The list words and the counts per example are not compared here.
void verwachtGelijk(const Teksttelling& a, const Teksttelling& b) {
    EXPECT_EQ(a.woorden, b.woorden);
    EXPECT_EQ(a.gevuldeRegels, b.gevuldeRegels);
    EXPECT_EQ(a.legeRegels, b.legeRegels);
    EXPECT_EQ(a.aanhalingsregels, b.aanhalingsregels);
    EXPECT_EQ(a.alineas, b.alineas);
    EXPECT_EQ(a.alineaWoorden, b.alineaWoorden);
    EXPECT_EQ(a.zinnen.aantal, b.zinnen.aantal);
    EXPECT_EQ(a.zinnen.woorden, b.zinnen.woorden);
    EXPECT_EQ(a.zinnen.kort, b.zinnen.kort);
    EXPECT_EQ(a.zinnen.lang, b.zinnen.lang);
    EXPECT_EQ(a.ik, b.ik);
    EXPECT_EQ(a.jij, b.jij);
    EXPECT_EQ(a.hijZij, b.hijZij);
    EXPECT_EQ(a.tegenwoordig, b.tegenwoordig);
    EXPECT_EQ(a.verleden, b.verleden);
    EXPECT_EQ(a.gevoel, b.gevoel);
    EXPECT_EQ(a.streepjes, b.streepjes);
    EXPECT_EQ(a.grapjes, b.grapjes);
    EXPECT_EQ(a.vragen, b.vragen);
    EXPECT_EQ(a.uitroepen, b.uitroepen);
    EXPECT_EQ(a.puntkommas, b.puntkommas);
    EXPECT_EQ(a.gekruld, b.gekruld);
}

// Stukjes waar de tellingen op kunnen struikelen: woorden van de patronen en lijsten in allerlei
// hoofdletters en binnen langere woorden, tekens die in Unicode net wel of net niet witruimte,
// woordteken of hoofdletter van een ASCII-letter zijn, slottekens, aanhalingstekens, strepen en
// ongeldige UTF-8.
const std::vector<std::string> STUKJES = {"ik",
                                          "IK",
                                          "Ik",
                                          "mijn",
                                          "me",
                                          "mij",
                                          "mezelf",
                                          "m'n",
                                          "M\u2019N",
                                          "m",
                                          "n",
                                          "'",
                                          "\u2019",
                                          "je",
                                          "Jij",
                                          "jouw",
                                          "jou",
                                          "hij",
                                          "ze",
                                          "zij",
                                          "haar",
                                          "hem",
                                          "het",
                                          "we",
                                          "wij",
                                          "ben",
                                          "is",
                                          "heb",
                                          "gaat",
                                          "komt",
                                          "KOMT",
                                          "kom",
                                          "kijkt",
                                          "\u212Aijkt",
                                          "\u212Aom",
                                          "staat",
                                          "\u017Ftaat",
                                          "snapt",
                                          "was",
                                          "ging",
                                          "werkte",
                                          "besloot",
                                          "snapte",
                                          "zei",
                                          "blij",
                                          "geweldig",
                                          "FANTASTISCH",
                                          "enthousiast",
                                          "verdrietig",
                                          "ahum",
                                          "ehm",
                                          "bah",
                                          "grapt",
                                          "grappig",
                                          "grappige",
                                          "zeg",
                                          "nou",
                                          "zelf",
                                          "zeg nou zelf",
                                          "ZEG NOU ZELF",
                                          "toch",
                                          "toch?",
                                          "soms",
                                          "even",
                                          "leven",
                                          "heel",
                                          "echt",
                                          "natuurlijk",
                                          "gewoon",
                                          "eigenlijk",
                                          "ineens",
                                          "nou ja",
                                          "maar ja",
                                          "in ieder geval",
                                          "dat is toch",
                                          "tja",
                                          "hè",
                                          "H\u00C8",
                                          "h\u00E8",
                                          "\u0130k",
                                          "\u0130",
                                          "\u00C9\u00E9n",
                                          "caf\u00E9",
                                          "_",
                                          "7",
                                          "x",
                                          " ",
                                          " ",
                                          " ",
                                          "  ",
                                          "\t",
                                          "\n",
                                          "\r\n",
                                          "\r",
                                          "\n\n",
                                          "\r\n\r\n",
                                          "\u00A0",
                                          "\u180E",
                                          "\u2028",
                                          "\u3000",
                                          "\u0085",
                                          "\u200B",
                                          ".",
                                          ". ",
                                          "!",
                                          "?",
                                          "\u2026",
                                          ";",
                                          ",",
                                          ":",
                                          "\"",
                                          "\u201C",
                                          "\u201D",
                                          "\u201E",
                                          "\u00AB",
                                          "\u2013",
                                          "\u2014",
                                          " \u2013 ",
                                          " \u2014 \u2014 ",
                                          "-",
                                          "\xC3",
                                          "\xE2\x80",
                                          "\xFF",
                                          "\xED\xA0\x80",
                                          "\xEF\xBF\xBD",
                                          "\xF0\x9F\x98\x80",
                                          "\xC2",
                                          "\xE2\x80\xA8"};

// Glues the pieces together without a separator, so they also form longer words: "ik" and "x"
// become "ikx", which is no longer a hit for P_IK. The separators are pieces themselves.
std::string willekeurigeTekst(std::mt19937& kans, std::size_t stukjes) {
    // Both bounds are inclusive, hence the minus one. How a distribution turns the generator's
    // numbers into choices is up to the standard library, so the same seed can give other texts on
    // another platform.
    std::uniform_int_distribution<std::size_t> kies(0, STUKJES.size() - 1);
    std::string t;
    for (std::size_t i = 0; i < stukjes; ++i) t += STUKJES[kies(kans)];
    return t;
}

TEST(Doorgang, TeltPreciesAlsDePatronen) {
    std::mt19937 kans(16);
    // One kennis serves the whole series, so whatever it holds after one text must not change the
    // counts of the next.
    Tekenkennis kennis;
    for (int i = 0; i < 400; ++i) {
        // The length runs from 1 to 120 pieces and then starts again: i = 119 gives 120 pieces, i
        // = 120 gives 1. Short texts put the edge cases at the very start and end.
        const std::string t = willekeurigeTekst(kans, 1 + i % 120);
        // Prints the text with escapes, so that control characters and broken UTF-8 can be read in
        // the message of a failure.
        SCOPED_TRACE(::testing::PrintToString(t));
        const Teksttelling snel = telTekst(t, kennis);
        verwachtGelijk(snel, rechtstreeks(t));
        // The sentence count has an entry of its own besides telTekst; both must give the same
        // numbers for the same text.
        const Zinnentelling z = telZinnen(t, kennis);
        EXPECT_EQ(z.aantal, snel.zinnen.aantal);
        EXPECT_EQ(z.woorden, snel.zinnen.woorden);
        EXPECT_EQ(z.kort, snel.zinnen.kort);
        EXPECT_EQ(z.lang, snel.zinnen.lang);
        EXPECT_EQ(snel.lijstwoorden, lijstwoordenRechtstreeks(t));
        // The EXPECTs let the loop run on, so it stops here after the first text that differs
        // instead of printing hundreds of them.
        if (HasFailure()) break;
    }
}

// Samengevoegde voorbeelden: de zinnen per voorbeeld uit de ene doorgang moeten gelijk zijn aan
// die van elk voorbeeld op zich; waar dat niet kan (witruimte voor de patronen die geen
// woordscheiding is, aan de rand van een voorbeeld) moet de doorgang dat zeggen.
TEST(Doorgang, ZinnenPerVoorbeeldLangsDeNaden) {
    std::mt19937 kans(1416);
    Tekenkennis kennis;
    for (int i = 0; i < 200; ++i) {
        std::vector<std::string> voorbeelden;
        // One to four examples per round. With a single example naden stays empty, so the case
        // without a seam is covered too.
        for (int v = 0; v < 1 + i % 4; ++v) {
            std::string t(tekst::bijgesneden(willekeurigeTekst(kans, 1 + (i * 7 + v) % 40)));
            // An example must not be empty. If the first one were, samen would still be empty at
            // the second, no seam would be noted and the places in perVoorbeeld would no longer
            // match those in voorbeelden.
            voorbeelden.push_back(t.empty() ? "x" : t);
        }
        std::string samen;
        std::vector<std::size_t> naden;
        for (const std::string& v : voorbeelden) {
            if (!samen.empty()) {
                // A seam is the byte position where NAAD begins, so it is noted before NAAD is
                // appended. The examples "x" and "ik" give the single seam 1.
                naden.push_back(samen.size());
                samen += NAAD;
            }
            samen += v;
        }
        SCOPED_TRACE(::testing::PrintToString(samen));
        const Teksttelling t = telTekst(samen, kennis, naden);
        // The totals must be right for the joined text in any case, also when the counts per
        // example cannot be given.
        verwachtGelijk(t, rechtstreeks(samen));
        if (!t.perVoorbeeldKlopt) continue;
        // ASSERT, because the loop below uses the same index for both lists.
        ASSERT_EQ(t.perVoorbeeld.size(), voorbeelden.size());
        for (std::size_t v = 0; v < voorbeelden.size(); ++v) {
            const Zinnentelling los = zinnenRechtstreeks(voorbeelden[v]);
            EXPECT_EQ(t.perVoorbeeld[v].aantal, los.aantal);
            EXPECT_EQ(t.perVoorbeeld[v].woorden, los.woorden);
            EXPECT_EQ(t.perVoorbeeld[v].kort, los.kort);
            EXPECT_EQ(t.perVoorbeeld[v].lang, los.lang);
        }
        if (HasFailure()) break;
    }
    const std::string rand = "Een zin\u180E";
    const std::size_t naad[] = {rand.size()};
    EXPECT_FALSE(telTekst(rand + std::string(NAAD) + "Nog een.", kennis, naad).perVoorbeeldKlopt);
}

// Hetzelfde woord telt elke keer even vaak, ook met meerdere lijstwoorden erin en na woorden die
// de automaat midden in een uitdrukking laten staan.
TEST(Doorgang, HerhaaldeWoordenMetLijstwoorden) {
    Tekenkennis kennis;
    // The four beginnings take turns, ten times each, before the same long words. Some are the
    // start of an expression that then does not follow, so a count remembered for a word must not
    // depend on what came before it.
    const char* const ervoor[] = {"in ", "Nou ", "- ", "maar "};
    std::string t;
    // The long words hold several list words back to back. In "nou janou janou ja" the expression
    // "nou ja" stands three times without a gap, so a search must restart directly behind a hit.
    for (int i = 0; i < 40; ++i)
        t += std::string(ervoor[i % 4]) +
             "echtevenheel somsomsoms dusdusdusdus tjabahehmdus nou janou janou ja. ";
    const Teksttelling snel = telTekst(t, kennis);
    verwachtGelijk(snel, rechtstreeks(t));
    EXPECT_EQ(snel.lijstwoorden, lijstwoordenRechtstreeks(t));

    // Duizenden woorden die bijna nooit terugkomen: het geheugen gaat uit, de tellingen blijven.
    std::mt19937 kans(8);
    std::string verschillend;
    // One word in nine comes from STUKJES, the others are random letters. That keeps real hits
    // between thousands of words that are nearly all different.
    for (int w = 0; w < 9000; ++w) {
        if (w % 9 == 0) {
            verschillend += STUKJES[kans() % STUKJES.size()];
        } else {
            // The limit is drawn anew at each check, which gives words of 4 to 9 letters. Each
            // draw also moves the generator on, so a change here alters the rest of the text.
            for (int l = 0; l < 4 + static_cast<int>(kans() % 6); ++l)
                verschillend += static_cast<char>('a' + kans() % 26);
        }
        // A full stop after one word in thirteen makes sentences, so that not everything ends up
        // in a single long one.
        verschillend += w % 13 == 0 ? ". " : " ";
    }
    const Teksttelling veel = telTekst(verschillend, kennis);
    verwachtGelijk(veel, rechtstreeks(verschillend));
    EXPECT_EQ(veel.lijstwoorden, lijstwoordenRechtstreeks(verschillend));
}

// Een paar gevallen met de hand, zodat een fout in de maatstaf zelf ook opvalt.
TEST(Doorgang, Randgevallen) {
    Tekenkennis kennis;
    struct Geval {
        const char* naam;
        std::string tekst;
        std::size_t ik, tegenwoordig, streepjes, grapjes;
    };
    // The numbers follow the order ik, tegenwoordig, streepjes, grapjes. In the case with "zeg nou
    // zelf" only the first counts: the second has two spaces and in "zelfs" the closing word
    // boundary is missing. "toch? toch ? Toch?" gives 2, because the middle one has a space before
    // the mark.
    const Geval gevallen[] = {
        {"kelvinteken is een k", "ik \u212Aom", 1, 1, 0, 0},
        {"werkwoord na regeleinde en harde spatie", "Ik\r\n\u00A0ben", 1, 1, 0, 0},
        {"geen tijd over een komma", "ik, ben", 1, 0, 0, 0},
        {"m'n met twee soorten apostrof, niet met twee", "m'n m\u2019n m''n", 2, 0, 0, 0},
        {"strepen delen geen spatie", "a \u2013 \u2014 b \u2014 c", 0, 0, 2, 0},
        {"zeg nou zelf alleen met enkele spaties", "zeg nou zelf, zeg  nou zelf, zeg nou zelfs", 0,
         0, 0, 1},
        {"toch? alleen direct gevolgd", "toch? toch ? Toch?", 0, 0, 0, 2},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Teksttelling t = telTekst(g.tekst, kennis);
        EXPECT_EQ(t.ik, g.ik);
        EXPECT_EQ(t.tegenwoordig, g.tegenwoordig);
        EXPECT_EQ(t.streepjes, g.streepjes);
        EXPECT_EQ(t.grapjes, g.grapjes);
        // With the hand counts above, this also ties the yardstick to them: if both ways made the
        // same mistake, the comparison with g would show it.
        verwachtGelijk(t, rechtstreeks(g.tekst));
    }
    // Een lijstwoord telt ook binnen een langer woord, en na een hoofdletter met accent.
    const auto keer = telTekst("Leven, EVEN, evenveel, H\u00C8!", kennis).lijstwoorden;
    // Once for Leven, EVEN and evenveel. The indexes 4 and 39 are places in the joined lists, so a
    // word inserted before them shifts these numbers.
    EXPECT_EQ(keer[4], 3u);   // even
    EXPECT_EQ(keer[39], 1u);  // hè
}

}  // namespace
