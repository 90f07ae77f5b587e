/*
 * Checks the style figures of a text and the preparation of the example texts they can be taken
 * from. The first tests give meetStijl small texts whose words, sentences and lines can be counted
 * by hand. The later ones follow an example through cleaning, choosing and joining, first step by
 * step and then through kiesEnVoegSamen, which must give the same result.
 */
#include "stijl/stijlmeting.h"

#include <gtest/gtest.h>

#include "tekst/woorden.h"

namespace {

using namespace stijl;

// Builds exactly n words with one space between them and none at the ends, so limits can be tested
// to the word. Zero gives an empty string.
std::string woorden(int n, const char* woord = "woord") {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string(woord);
    return s;
}

TEST(Stijlmeting, LegeTekst) {
    Stijlmeting m = meetStijl("");
    // An empty text counts as one word, while the averages and percentages stay zero.
    EXPECT_EQ(m.woorden, 1u);
    EXPECT_EQ(m.zinslengte, 0);
    EXPECT_EQ(m.korteZinnenPct, 0);
    EXPECT_EQ(m.dialoogPct, 0);
    EXPECT_EQ(m.alinealengte, 0);
    EXPECT_EQ(m.legeRegels, 0u);
    EXPECT_FALSE(m.gekruldeAanhaling);
    // The line end that closes the text does not open a third line.
    EXPECT_EQ(meetStijl(" \r\n\r\n").legeRegels, 2u);
}

TEST(Stijlmeting, Zinnen) {
    struct Geval {
        const char* naam;
        std::string tekst;
        double zinslengte, kortPct, langPct;
    };
    // The averages can be redone by hand. The line-end case has sentences of 3 and 5 words, so 8 /
    // 2 = 4. In the quotation case the mark after the full stop keeps "Kom." and "Toen" in one
    // sentence of 6 words, which is below 7 and so 100 percent short.
    const Geval gevallen[] = {
        {"geen zinseinde: één zin", woorden(9), 9, 0, 0},
        {"aanhalingsteken na punt sluit niet af", "Hij zei: \u201EKom.\u201D Toen ging hij.", 6,
         100, 0},
        {"regeleinde wordt spatie", "Een twee drie.\r\n  \r\nVier vijf\nzes zeven acht.", 4, 100,
         0},
        {"kort, middel en lang", "Kort. " + woorden(10) + ". " + woorden(25) + ".",
         (1 + 10 + 25) / 3.0, 100.0 / 3, 100.0 / 3},
        {"lege zinnen tellen niet", "Ja.   ! Nee", 1, 100, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Stijlmeting m = meetStijl(g.tekst);
        EXPECT_DOUBLE_EQ(m.zinslengte, g.zinslengte);
        EXPECT_DOUBLE_EQ(m.korteZinnenPct, g.kortPct);
        EXPECT_DOUBLE_EQ(m.langeZinnenPct, g.langPct);
    }
}

TEST(Stijlmeting, Patronen) {
    Stijlmeting m = meetStijl("Ik ging weg. Ik kwam terug.");
    EXPECT_DOUBLE_EQ(m.ikPer100, 100.0 * 2 / 6);
    EXPECT_EQ(m.verledenTijd, 2u);
    EXPECT_EQ(m.tegenwoordigeTijd, 0u);
    m = meetStijl("IK GING");
    EXPECT_DOUBLE_EQ(m.ikPer100, 50);
    EXPECT_EQ(m.verledenTijd, 1u);
    m = meetStijl("m\u2019n fiets en m'n boek, mezelf");
    EXPECT_DOUBLE_EQ(m.ikPer100, 100.0 * 3 / 6);
    // Fifteen words, the divisor in the lines below. "ze ZIJN" adds a hit for ze but none for the
    // present tense.
    m = meetStijl("Je ziet jou. Hij\u00A0is bij haar en hem; ze ZIJN blij, toch? Ahum. grappige");
    EXPECT_DOUBLE_EQ(m.jijPer100, 100.0 * 2 / 15);
    EXPECT_DOUBLE_EQ(m.hijZijPer100, 100.0 * 4 / 15);
    EXPECT_EQ(m.tegenwoordigeTijd, 2u);  // "Je ziet" en "Hij is" over een harde spatie
    EXPECT_DOUBLE_EQ(m.gevoelPer1000, 1000.0 / 15);
    EXPECT_DOUBLE_EQ(m.vragenPer1000, 1000.0 / 15);
    EXPECT_EQ(m.puntkommas, 1u);
    EXPECT_EQ(m.grapjes, 2u);  // ahum en toch?, niet grappige
    // Only the second and third dash count: the first has no whitespace around it and the last is
    // a plain hyphen. A hard space and a line end do count as whitespace.
    m = meetStijl("a\u2013b en a \u2013 b en a\u00A0\u2014\nb en a - b");
    EXPECT_EQ(m.gedachtestreepjes, 2u);
    EXPECT_FALSE(m.gekruldeAanhaling);
    EXPECT_TRUE(meetStijl("Ze zei \u201Cja\u201D!").gekruldeAanhaling);
    EXPECT_DOUBLE_EQ(meetStijl("Ze zei \u201Cja\u201D!").uitroepenPer1000, 1000.0 / 3);
}

TEST(Stijlmeting, DialoogEnAlineas) {
    Stijlmeting m = meetStijl("\"Ja.\"\r\n  \u201EKom.\u201D\n\u00ABNee\u00BB");
    EXPECT_DOUBLE_EQ(m.dialoogPct, 100);
    EXPECT_DOUBLE_EQ(m.alinealengte, 0);
    m = meetStijl(
        "Een twee drie.\n\n\u201DGeen aanhaling vooraan.\n'Ook niet.'\n\u201CWel.\u201D\n");
    EXPECT_DOUBLE_EQ(m.dialoogPct, 25);
    EXPECT_DOUBLE_EQ(m.alinealengte, (3 + 3 + 2) / 3.0);
    EXPECT_EQ(m.legeRegels, 1u);
}

TEST(Voorbeelden, Schoonmaken) {
    const std::string lang = woorden(12, "tekst");  // meer dan acht woorden
    struct Geval {
        const char* naam;
        std::string tekst, soort, uit;
    };
    // Whatever line ends go in, \r\n comes out. The cases come in pairs around one condition, such
    // as a comma in the title, a ninth word, or no blank line after it; a change in the rules
    // should make just one of a pair fail.
    const Geval gevallen[] = {
        {"soortkop eraf", "\r\n\r\nGedicht\r\n\r\nregel een\r\nregel twee twee twee\r\n", "Gedicht",
         "regel een\r\nregel twee twee twee"},
        {"soortkop met maar twee regels blijft", "Gedicht\nregel twee twee twee", "Gedicht",
         "Gedicht\r\nregel twee twee twee"},
        {"soortkop ook zonder lege regel", "COLLUMN: de week\nregel een twee\nregel drie vier vijf",
         "Column", "regel een twee\r\nregel drie vier vijf"},
        {"titel eraf", "Hallo allemaal\n\n" + lang, "Verhaal", lang},
        {"komma houdt titel", "Hallo, allemaal\n\n" + lang, "Verhaal",
         "Hallo, allemaal\r\n\r\n" + lang},
        {"negen woorden houdt titel", woorden(9, "kop") + "\n\n" + lang, "Verhaal",
         woorden(9, "kop") + "\r\n\r\n" + lang},
        {"titel zonder lege regel erna blijft", "Hallo allemaal\n" + lang + "\n" + lang, "Verhaal",
         "Hallo allemaal\r\n" + lang + "\r\n" + lang},
        {"groet eraf", lang + "\r\nGroetjes, Anna\r\n\r\n", "Brief", lang},
        {"radio houdt groet", lang + "\r\nGroetjes, Anna\r\n\r\n", "Radio",
         lang + "\r\nGroetjes, Anna"},
        {"één regel blijft", "Groetjes", "Brief", "Groetjes"},
        {"alleen witruimte", " \n\u3000\n", "Brief", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(maakVoorbeeldSchoon(g.tekst, g.soort), g.uit);
    }
}

TEST(Voorbeelden, KiezenEnSamenvoegen) {
    // Na het schoonmaken: 19 woorden valt af, 20 blijft; de volgorde blijft.
    auto gekozen =
        kiesVoorbeelden({woorden(20, "a"), woorden(19, "b"), woorden(21, "c") + "\nDoei"}, "Brief");
    // The third text loses its closing "Doei" first and is then judged on the 21 words that are
    // left.
    ASSERT_EQ(gekozen.size(), 2u);
    EXPECT_EQ(gekozen[0], woorden(20, "a"));
    EXPECT_EQ(gekozen[1], woorden(21, "c"));
    EXPECT_FALSE(voegVoorbeeldenSamen({}).has_value());
    // The limit is 150 words together: 100 + 49 gives nothing, 100 + 50 gives a text.
    EXPECT_FALSE(voegVoorbeeldenSamen({woorden(100), woorden(49)}).has_value());
    auto samen = voegVoorbeeldenSamen({woorden(100), woorden(50)});
    ASSERT_TRUE(samen.has_value());
    EXPECT_EQ(*samen, woorden(100) + "\r\n\r\n" + woorden(50));
}

}  // namespace

namespace {

// Kiezen en samenvoegen in één keer geeft dezelfde tekst als de twee stappen apart, en de
// voorbeelden zijn precies de gekozen voorbeelden.
TEST(Voorbeelden, InEenKeerGelijkAanApart) {
    // The first and third case keep enough words, 100 + 60 and 80 + 90. The second keeps at most
    // 20 and the last has no examples, so there both ways must give nothing.
    const std::vector<std::vector<std::string>> gevallen = {
        {woorden(100, "a"), " \r\n" + woorden(19, "b") + "\r\n", "Titel\n\n  " + woorden(60, "c")},
        {woorden(10), woorden(20)},
        {"Column\n\n" + woorden(80) + "\nDoei\n\n", "\u3000" + woorden(90, "d") + "\n\n\n"},
        {},
    };
    for (const auto& voorbeelden : gevallen) {
        const auto apart = voegVoorbeeldenSamen(kiesVoorbeelden(voorbeelden, "Brief"));
        const auto samen = kiesEnVoegSamen(voorbeelden, "Brief");
        ASSERT_EQ(samen.has_value(), apart.has_value());
        // Both are empty here, as the ASSERT above has shown, so there is no text to compare.
        if (!samen) continue;
        EXPECT_EQ(samen->tekst, *apart);
        const auto gekozen = kiesVoorbeelden(voorbeelden, "Brief");
        const auto delen = samen->voorbeelden();
        ASSERT_EQ(delen.size(), gekozen.size());
        for (std::size_t i = 0; i < delen.size(); ++i) EXPECT_EQ(delen[i], gekozen[i]);
    }
}

}  // namespace
