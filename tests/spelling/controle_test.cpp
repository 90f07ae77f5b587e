// De spellingcontrole tegen het echte woordenboek van OpenTaal: welke woorden gemeld worden en
// welke nooit, de dubbele woorden, de grens van vijf meldingen per woord en de voorstellen.
#include "spelling/controle.h"

#include <gtest/gtest.h>

#include "spelling/woordstukken.h"
#include "woordenboekhulp.h"

namespace {

using spelling::Bevindingsoort;

// Flattens a result into plain strings, in the order the findings come, so a whole case can be
// compared at once. A repeated word gets the prefix "dubbel:". A failed check is recorded with
// EXPECT, since ASSERT cannot be used in a function that returns a value, and an empty list comes
// back.
std::vector<std::string> gemeld(std::string_view tekst, const spelling::EigenWoorden& eigen = {}) {
    auto uit = spelling::controleer(testhulp::woordenboek(), tekst, eigen);
    EXPECT_TRUE(uit.has_value());
    std::vector<std::string> woorden;
    if (uit)
        for (const auto& b : uit->bevindingen)
            woorden.push_back((b.soort == Bevindingsoort::Dubbel ? "dubbel:" : "") + b.woord);
    return woorden;
}

TEST(Spellingcontrole, WoordenTegenHetWoordenboek) {
    // The typed words may be separated by commas, semicolons or line breaks, and an entry may hold
    // several words. Qx is listed and passes while Qy is reported, and a listed name also passes
    // in lower case ("vlinkerop").
    const spelling::EigenWoorden eigen("Vlinkerop, Radio Zuidwind;\r\nQx",
                                       {"Pieterbas van Klaveren"});
    struct Geval {
        std::string tekst;
        std::vector<std::string> verwacht;
    } gevallen[] = {
        {"Het huis staat aan de gracht.", {}},
        {"Het fietsenrek staat bij de school tijdens de Kinderboekenweek.", {}},
        // De naam van de week staat alleen met een hoofdletter in het woordenboek.
        {"Het fietsenrek staat er tijdens de kinderboekenweek.", {"kinderboekenweek"}},
        {"Een fietsenrak en een huiz.", {"fietsenrak", "huiz"}},
        {"Noord-Holland, e-mail, co-ouder en fiets- en wandelroutes.", {}},
        {"Zo'n auto's rijden 's ochtends; zo’n auto rijdt ‘s avonds.", {}},
        {"In 's-Hertogenbosch is het d.w.z. druk.", {}},
        {"Ideeën in het café, met een ijsje op het terras.", {}},
        {"IJsland is koud, Ijsland is fout.", {"Ijsland"}},
        {"Huis. Huiss aan zee.", {"Huiss"}},
        {"Ze zei 'hallo' en “dag” en ‘tot ziens’.", {}},
        {"Vlinkerop en Pieterbas van Klaveren luisteren naar Radio Zuidwind, ook vlinkerop.", {}},
        {"Qx en Qy.", {"Qy"}},
        {"Hij las 3 boeken, 12e druk, de 2de keer, 10-jarige A4'tje.", {}},
        {"Mail anna@voorbeeldd.nl of kijk op www.vrbeeld.nl en https://xqzv.nl/pad.", {}},
        {"De NAVO en de KLMQZ en BLAXTOR.", {}},
        {"Ze liep naar de de winkel.", {"dubbel:de de"}},
        {"De de winkel.", {"dubbel:De de"}},
        {"Ik weet dat dat klopt en die die komt.", {}},
        {"Nee, nee. Het het\r\nhet huis.", {"dubbel:Het het"}},
        {"test--test en ...en", {}},
        {"Een tekst zonder fouten maar met een zinn.", {"zinn"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        // The lists must match in order and length, so one extra report fails the case just as a
        // missed one does.
        EXPECT_EQ(gemeld(g.tekst, eigen), g.verwacht);
    }
}

TEST(Spellingcontrole, VoorstellenEnZin) {
    auto uit = spelling::controleer(testhulp::woordenboek(),
                                    "Hij kwam thuis.\r\nDaarna ging hij naar huiz. Hij sliep.", {});
    ASSERT_TRUE(uit);
    ASSERT_EQ(uit->bevindingen.size(), 1u);
    const spelling::Bevinding& b = uit->bevindingen[0];
    EXPECT_EQ(b.woord, "huiz");
    EXPECT_EQ(b.voorstel, "huis");
    // The sentence is cut at the line break before it and at its own full stop, so neither
    // neighbour comes along.
    EXPECT_EQ(b.zin, "Daarna ging hij naar huiz.");
    EXPECT_LE(b.anderen.size(), 5u);
    EXPECT_FALSE(b.anderen.empty());
    // Every word counts, not just the wrong one: 3 in the first sentence, 5 in the second and 2 in
    // the third.
    EXPECT_EQ(uit->woorden, 10u);

    // Zonder enig voorstel blijft het voorstel leeg; het woord wordt toch gemeld.
    auto zonder = spelling::controleer(testhulp::woordenboek(), "Dat is xqzwvkj.", {});
    ASSERT_TRUE(zonder);
    ASSERT_EQ(zonder->bevindingen.size(), 1u);
    EXPECT_EQ(zonder->bevindingen[0].voorstel, "");
}

TEST(Spellingcontrole, HoogstensVijfKeerHetzelfdeWoord) {
    std::string tekst;
    for (int i = 0; i < 8; ++i) tekst += "Een huiz. ";
    tekst += "En Huiz.";
    std::vector<int> tienden;
    // The null pointer stands where the stop flag goes, so this run cannot be stopped; the
    // callback collects the progress in tenths.
    auto uit = spelling::controleer(testhulp::woordenboek(), tekst, {}, {2}, nullptr,
                                    [&](int t) { tienden.push_back(t); });
    ASSERT_TRUE(uit);
    std::vector<std::string> woorden;
    for (const auto& b : uit->bevindingen) woorden.push_back(b.woord);
    // The limit counts per spelling, capitals included: five of the eight "huiz" are reported and
    // the other three only counted, while "Huiz" starts its own count. That accounts for all nine:
    // 6 reported and 3 not.
    EXPECT_EQ(woorden, (std::vector<std::string>{"huiz", "huiz", "huiz", "huiz", "huiz", "Huiz"}));
    EXPECT_EQ(uit->nietGemeld, 3u);
    ASSERT_FALSE(tienden.empty());
    EXPECT_EQ(tienden.front(), 0);
    EXPECT_EQ(tienden.back(), 10);
    // Progress may repeat a value but must not go back, and it runs from exactly 0 to exactly 10.
    EXPECT_TRUE(std::is_sorted(tienden.begin(), tienden.end()));
}

TEST(Spellingcontrole, StoppenGeeftGeenUitslag) {
    // The flag is already set before the call, so the outcome does not depend on timing. Stopping
    // gives an error and no partial list.
    std::atomic<bool> stop{true};
    auto uit = spelling::controleer(testhulp::woordenboek(), "Een huiz.", {}, {}, &stop);
    ASSERT_FALSE(uit);
    EXPECT_EQ(uit.error(), spelling::GESTOPT);
}

TEST(Spellingcontrole, Woordstukken) {
    struct Geval {
        std::string tekst;
        std::vector<std::string> woorden;
    } gevallen[] = {
        {"zo'n e-mail, d.w.z. goed", {"zo'n", "e-mail", "d.w.z", "goed"}},
        {"test--test ...en 'hallo'", {"test", "test", "en", "hallo"}},
        {"huis.De (haakje) ĳs", {"huis.De", "haakje", "ĳs"}},
        {"jan@x.nl <www.x.nl> http://x.nl/a b", {"b"}},
        {"", {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        std::vector<std::string> woorden;
        // A piece is a pair of byte offsets into the text, with eind just past the last byte; the
        // text must therefore outlive the use of the offsets.
        for (const auto& w : spelling::woordstukken(g.tekst))
            woorden.push_back(g.tekst.substr(w.begin, w.eind - w.begin));
        EXPECT_EQ(woorden, g.woorden);
    }
    // The marks around a word are kept as flags beside it, so a caller can still tell
    // "'s-Hertogenbosch" and "d.w.z." from the bare words.
    auto s = spelling::woordstukken("'s-Hertogenbosch en d.w.z.");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(s[0].apostrofErvoor);
    EXPECT_FALSE(s[1].apostrofErvoor);
    EXPECT_TRUE(s[2].puntErna);
    EXPECT_FALSE(s[0].puntErna);
}

TEST(Spellingcontrole, ZinBlijftBinnenZijnRegel) {
    const std::string t = "Kop zonder punt\r\nDe zin met het woord! Nog een.";
    // The second argument is a byte offset inside the sentence wanted. The heading has no full
    // stop, so only the line break keeps it out of this sentence.
    EXPECT_EQ(spelling::zinBij(t, t.find("woord")), "De zin met het woord!");
    EXPECT_EQ(spelling::zinBij(t, 0), "Kop zonder punt");
    // Een heel lange regel zonder leesteken: niet meer dan een stuk eromheen, op hele woorden.
    std::string lang;
    // Each side gets 200 times 6 bytes, so the line is about 2400 bytes long and the limit of 700
    // really has to cut on both sides.
    for (int i = 0; i < 200; ++i) lang += "woord ";
    lang += "huiz ";
    for (int i = 0; i < 200; ++i) lang += "woord ";
    const std::string zin = spelling::zinBij(lang, lang.find("huiz"));
    EXPECT_LT(zin.size(), 700u);
    EXPECT_NE(zin.find("huiz"), std::string::npos);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // piece begins with a whole word; the next check does the same for its end, without a trailing
    // space.
    EXPECT_EQ(zin.rfind("woord", 0), 0u);
    EXPECT_EQ(zin.substr(zin.size() - 5), "woord");
}

}  // namespace
