/*
 * Builds texts whose word counts, sentence lengths and forms are known beforehand, and compares
 * the style description made from them literally with the expected Dutch sentences. Small helpers
 * pad sentences to an exact length and join them, so the averages in the expected text can be
 * worked out by hand. The larger cases check description, sample text and frequently used words
 * together; later tests look separately at the word thresholds, the word budget of the sample and
 * the rounding on which the numbers rest.
 */
#include "stijl/beschrijving.h"

#include <gtest/gtest.h>

#include "stijl/lijstwoorden.h"
#include "tekst/woorden.h"

namespace {

using namespace stijl;

// Vulwoorden die niets meten: geen voornaamwoord voor een werkwoord, geen gevoel, geen
// woord uit de lijsten.
constexpr const char* VULLING[] = {"de", "kat", "zat", "op", "een", "mat", "bij", "het", "raam"};

// begin, aangevuld tot n woorden, met eind achter het laatste woord.
std::string zin(const std::string& begin, std::size_t n, std::string_view eind = ".") {
    std::string s = begin;
    // The words of begin count towards n: "Ik zat" with n = 10 gets eight fillers, always from the
    // start of the list. If begin already has n words, nothing is added.
    for (std::size_t i = tekst::telWoorden(begin), k = 0; i < n; ++i, ++k)
        s += (s.empty() ? "" : " ") + std::string(VULLING[k % 9]);
    // The ending is attached without a space, so it does not become a word of its own.
    return s + std::string(eind);
}

// Puts tussen between the parts and not behind the last one. The separator depends on what has
// been built so far, so an empty first part leaves none behind.
std::string samen(const std::vector<std::string>& delen, std::string_view tussen) {
    std::string s;
    for (const std::string& d : delen) s += (s.empty() ? "" : std::string(tussen)) + d;
    return s;
}

std::vector<std::string> keer(std::size_t n, const std::string& s) {
    return std::vector<std::string>(n, s);
}

// Shared opening for sentences averaging 12 words after rounding; the shares of short and long
// sentences are fixed in it as well.
const std::string ZINNEN_VAN_12 =
    "Mijn zinnen zijn gemiddeld 12 woorden lang. Ongeveer 0 procent van mijn zinnen is heel kort "
    "(zes woorden of minder). Lange zinnen van 25 woorden of meer komen weinig voor.";

struct Geval {
    const char* naam;
    std::vector<std::string> voorbeelden;
    const char* soort;
    std::string beschrijving, voorbeeldtekst, vaak;
};

std::vector<Geval> gevallen() {
    std::vector<Geval> g;

    // Zestien zinnen van 10 en 15 woorden: gemiddeld 12,5, en een half gaat naar 12.
    const std::string ik = samen(keer(8, zin("Ik zat", 10) + " " + zin("Ik zat", 15)), "\r\n");
    // Eight lines of 25 words make 200 words in 16 sentences. The sample text must equal the whole
    // input, since that fits within the budget.
    g.push_back({"ik-vorm en verleden tijd",
                 {ik},
                 "Verhaal",
                 ZINNEN_VAN_12 +
                     " Ik schrijf in de ik-vorm. Ik schrijf in de verleden tijd. Ik gebruik geen "
                     "gedachtestreepjes of puntkomma's.",
                 ik,
                 ""});

    // Acht keer "ik loop", vier keer "ik liep"; een vraag, een uitroep, twee keer bah, een
    // puntkomma en alinea's met een lege regel ertussen.
    const std::string alinea =
        zin("Ik loop", 10) + " " + zin("Ik loop", 10) + " " + zin("Ik liep", 10);
    // The semicolon is attached to "jij", so it adds no word and the question stays at ten.
    const std::string vraag = zin("Wat doe jij;", 10, "?");
    const std::string bah = zin("Bah zo leuk", 10, "!") + " " + zin("Bah zo fijn", 10);
    // Four paragraphs of 30 words, one of 10 and one of 20 make 150 words: over 15 sentences that
    // is 10 each, over six paragraphs 25 each. The sample text is expected without the empty
    // lines, although the description does mention them.
    const std::vector<std::string> alineas{alinea, alinea, alinea, vraag, bah, alinea};
    g.push_back(
        {"tegenwoordige tijd met terugblikken, in een column",
         {samen(alineas, "\r\n\r\n")},
         "Column",
         "Mijn zinnen zijn gemiddeld 10 woorden lang. Ongeveer 0 procent van mijn zinnen is heel "
         "kort (zes woorden of minder). Lange zinnen van 25 woorden of meer komen weinig voor. Ik "
         "schrijf in de ik-vorm. Ik schrijf vooral in de tegenwoordige tijd, met terugblikken in "
         "de verleden tijd. Ik praat de lezer rechtstreeks aan met je en jij en stel af en toe een "
         "vraag. Ik noem gevoelens gewoon, bijvoorbeeld enthousiast, blij, fijn of geweldig. Ik "
         "gebruik af en toe een uitroepteken om mijn enthousiasme te laten horen. Ik laat af en "
         "toe een grapje of een knipoog zien. Ik gebruik bijna nooit een puntkomma. Mijn alinea's "
         "zijn gemiddeld 25 woorden lang en worden door een lege regel gescheiden.",
         samen(alineas, "\r\n"),
         "bah"});

    // Zes regels verteld in de hij-vorm, vier korte gesprekregels met gekrulde aanhalingstekens.
    const std::string verteld = zin("Hij zat", 12) + " " + zin("Ze zat", 12);
    // Four words, so it counts as a very short sentence. With twelve narrated sentences of 12
    // words there are 160 words in 16 sentences: an average of 10, of which 4 out of 16, or 25
    // percent, are short.
    const std::string gesprek = "\u201CKom op,\u201D zei hij.";
    const std::string dialoog = samen(
        {verteld, gesprek, verteld, gesprek, verteld, gesprek, verteld, gesprek, verteld, verteld},
        "\r\n");
    g.push_back(
        {"dialoog met gekrulde aanhalingstekens",
         {dialoog},
         "Verhaal",
         "Mijn zinnen zijn gemiddeld 10 woorden lang. Ongeveer 25 procent van mijn zinnen "
         "is heel kort (zes woorden of minder). Lange zinnen van 25 woorden of meer komen "
         "weinig voor. Ik vertel in de hij- en zij-vorm. Ik schrijf in de verleden tijd. Ik "
         "gebruik veel dialoog: elke zin van een gesprek staat op een eigen regel, zonder "
         "lege regel ertussen. Ik gebruik gekrulde aanhalingstekens. Ik gebruik geen "
         "gedachtestreepjes of puntkomma's.",
         dialoog,
         ""});

    // Strofen van 7, 7, 7 en 8 woorden: gemiddeld 7,25 woorden per regel.
    const std::string strofe =
        samen({zin("", 7, ""), zin("", 7, ""), zin("", 7, ""), zin("", 8, "")}, "\r\n");
    // A poem is measured per line and not per sentence, as the lines have no full stops. 29 words
    // over 4 lines is 7.25, and the half goes to the even tenth, 7.2.
    g.push_back({"gedicht van gemiddeld 7,25 woorden per regel",
                 {samen(keer(6, strofe), "\r\n\r\n")},
                 "Gedicht",
                 "Mijn regels zijn kort: gemiddeld 7,2 woorden. Mijn strofen worden door een lege "
                 "regel van elkaar gescheiden. Rijm mag, maar hoeft niet.",
                 samen(keer(6, strofe), "\r\n"),
                 ""});

    // Twenty lines of nine words, alternating between an exclamation addressed to the listener and
    // a neutral sentence. The same lines serve two cases that differ only in the empty lines
    // between them.
    std::vector<std::string> radio;
    for (int i = 0; i < 10; ++i) {
        radio.push_back(zin("Luister jij", 9, "!"));
        radio.push_back(zin("", 9));
    }
    const std::string radioZinnen =
        "Ik spreek de luisteraar rechtstreeks aan met je en jij. Ik gebruik af en toe een "
        "uitroepteken om mijn enthousiasme te laten horen.";
    g.push_back({"radiotekst met lege regels",
                 {samen(radio, "\r\n\r\n")},
                 "Radio",
                 "Mijn zinnen zijn kort: gemiddeld 9 woorden. Ik zet vaak elke zin of gedachte in "
                 "een eigen korte alinea, met een lege regel ertussen. " +
                     radioZinnen,
                 samen(radio, "\r\n"),
                 ""});
    // Without empty lines the sentence about short separate paragraphs must disappear, while the
    // rest of the description stays the same.
    g.push_back({"radiotekst zonder lege regels",
                 {samen(radio, "\r\n")},
                 "Radio",
                 "Mijn zinnen zijn kort: gemiddeld 9 woorden. " + radioZinnen,
                 samen(radio, "\r\n"),
                 ""});

    // Drie voorbeelden zonder lege regels. Hun eigen zinslengte is 10, 25 en 14 (gemiddeld
    // 16,3), dus het stuk tekst begint met het derde, dan het eerste en dan het tweede.
    const std::string a = samen(keer(10, zin("Hij zat", 10)), "\r\n");
    const std::string b = samen(keer(5, zin("Hij zat", 25)), "\r\n");
    const std::string c = samen(keer(7, zin("Hij zat", 14)), "\r\n");
    // The description weighs all sentences together: 100 + 125 + 98 = 323 words over 22 sentences
    // is 14.7, so 15. The order of the samples uses the average of the three averages, 16.3, from
    // which 14, 10 and 25 lie 2.3, 6.3 and 8.7 away. Each example is under 150 words by itself, so
    // the minimum applies to the total.
    g.push_back({"voorbeelden zonder eigen lege regels",
                 {a, b, c},
                 "Brief",
                 "Mijn zinnen zijn gemiddeld 15 woorden lang. Ongeveer 0 procent van mijn zinnen "
                 "is heel kort (zes woorden of minder). Af en toe schrijf ik een lange zin van 25 "
                 "woorden of meer. Ik vertel in de hij- en zij-vorm. Ik schrijf in de verleden "
                 "tijd. Ik gebruik geen gedachtestreepjes of puntkomma's.",
                 c + "\r\n\r\n" + a + "\r\n\r\n" + b,
                 ""});

    // One word below the limit, as the column case with exactly 150 words does get a description.
    // All three results then stay empty.
    g.push_back({"149 woorden is te weinig", {zin("Ik zat", 149)}, "Verhaal", "", "", ""});
    return g;
}

TEST(Stijlbeschrijving, BeschrijvingVoorbeeldtekstEnVaakGebruikt) {
    for (const Geval& g : gevallen()) {
        SCOPED_TRACE(g.naam);
        Stijlbeschrijving s = beschrijfStijl(g.voorbeelden, g.soort);
        EXPECT_EQ(s.beschrijving, g.beschrijving);
        EXPECT_EQ(s.voorbeeldtekst, g.voorbeeldtekst);
        EXPECT_EQ(s.vaakGebruikt, g.vaak);
    }
}

// Eén regel met de gegeven woorden, aangevuld met vulwoorden tot het gevraagde aantal.
std::string tekstMet(std::size_t woorden, const std::vector<std::pair<std::string, int>>& erin) {
    // An expression of several words counts in full towards the total, because zin counts the
    // words already present before it adds fillers. The requested length, which determines the
    // threshold, therefore stays right.
    std::string s;
    for (const auto& [w, n] : erin)
        for (int i = 0; i < n; ++i) s += (s.empty() ? "" : " ") + w;
    return zin(s, woorden, "");
}

TEST(Stijlbeschrijving, VaakGebruikteWoorden) {
    std::vector<std::pair<std::string, int>> alles;
    for (std::string_view w : STOPWOORDEN) alles.emplace_back(std::string(w), 5);
    for (std::string_view w : UITDRUKKINGEN) alles.emplace_back(std::string(w), 2);
    // "Soms" and "soms" count together and just reach 3, as does "even" through the three times
    // "leven"; "heel" has 4. At 2000 words all three pass and come out by falling count, with ties
    // in list order. At the threshold of 4 only "heel" remains.
    const std::vector<std::pair<std::string, int>> drempel{
        {"Soms", 1}, {"soms", 2}, {"heel", 4}, {"leven", 3}};
    struct {
        const char* naam;
        std::string tekst;
        const char* vaak;
    } gevallen[] = {
        {"drempel 3 bij 2000 woorden; even ook in leven", tekstMet(2000, drempel),
         "heel, soms, even"},
        {"drempel 4 bij 6000 woorden", tekstMet(6000, drempel), "heel"},
        {"bah één keer wel, nou ja pas twee keer",
         tekstMet(200, {{"bah", 1}, {"nou ja", 1}, {"maar goed", 2}}), "maar goed, bah"},
        // "dat is toch" telt ook als toch; verder zijn de aantallen gelijk en geldt de volgorde
        // van de lijst.
        {"hoogstens 14 woorden en 8 uitdrukkingen", tekstMet(400, alles),
         "toch, soms, heel, echt, natuurlijk, even, altijd, gewoon, vaak, steeds, gelukkig, "
         "eigenlijk, best, zeker, zeg nou zelf, nou ja, maar ja, maar goed, op zich, in ieder "
         "geval, weet je, ik hoop dat"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(beschrijfStijl({g.tekst}, "Verhaal").vaakGebruikt, g.vaak);
    }
}

TEST(Stijlbeschrijving, VoorbeeldtekstBlijftBinnenHetBudget) {
    // Twee voorbeelden van twaalf regels van 50 woorden: elk 500 woorden, dus tien regels.
    const std::string regel = zin("", 50);
    const std::string twaalf = samen(keer(12, regel), "\r\n");
    // The budget of 1000 words is divided equally over the examples, and whole lines are taken
    // until a share is full: ten of 50 words, so the last two lines of each drop out.
    Stijlbeschrijving s = beschrijfStijl({twaalf, twaalf}, "Verhaal");
    const std::string tien = samen(keer(10, regel), "\r\n");
    EXPECT_EQ(s.voorbeeldtekst, tien + "\r\n\r\n" + tien);

    // De eerste regel komt er altijd in, ook boven het budget; het geheel wordt afgekapt op
    // 1000 woorden.
    const std::string lang = zin("", 1200);
    // The first line has 1200 words, more than the share of 500 and more than the whole budget. It
    // goes in nevertheless, and the final cut at 1000 words then leaves no room for the short line
    // or the second example.
    s = beschrijfStijl({lang + "\r\n" + regel, regel}, "Verhaal");
    EXPECT_EQ(s.voorbeeldtekst, tekst::eersteWoorden(lang, 1000));
    EXPECT_EQ(tekst::telWoorden(s.voorbeeldtekst), 1000u);
}

TEST(Stijlbeschrijving, AfrondenHalvenNaarEven) {
    struct {
        double x;
        std::int64_t heel;
    } afrondingen[] = {{12.5, 12}, {13.5, 14}, {0.5, 0}, {2.49, 2}, {2.51, 3}, {7, 7}};
    // Halves go to the even neighbour: 12.5 goes down and 13.5 goes up. Ordinary rounding up would
    // give 13 for the first and change the averages in the descriptions.
    for (const auto& a : afrondingen) EXPECT_EQ(afgerond(a.x), a.heel) << a.x;

    // The fraction is passed as two whole numbers, so a half can be recognised exactly; 9.95, for
    // instance, has no exact binary value. 199/20 is 99.5 tenths and goes up to 100, 201/20 is
    // 100.5 tenths and goes down to 100. Both give "10", since a zero decimal is dropped, and a
    // zero denominator gives "0".
    struct {
        std::uint64_t teller, noemer;
        const char* tekst;
    } decimalen[] = {{29, 4, "7,2"}, {31, 4, "7,8"}, {15, 2, "7,5"},  {7, 1, "7"},
                     {0, 0, "0"},    {1, 3, "0,3"},  {199, 20, "10"}, {201, 20, "10"}};
    for (const auto& d : decimalen)
        EXPECT_EQ(metEenDecimaal(d.teller, d.noemer), d.tekst) << d.teller << "/" << d.noemer;
}

}  // namespace
