// De zuivere regels van de schrijftaak: tijdteksten, de voortgang met snelheid en tienden, de
// schrijfknoppen en het aantal hoofdstukken uit het veld.
#include "venster/werk/voortgang.h"

#include <gtest/gtest.h>

namespace {

using namespace venster;

// Below 60 seconds there is one fixed text; from 60 on the minutes are rounded up. So 61 seconds
// gives 2 minutes, and 3601 gives 61.
TEST(Tijdtekst, Minuten) {
    const std::pair<std::int64_t, std::string> gevallen[] = {
        {0, "minder dan een minuut"}, {59, "minder dan een minuut"}, {60, "ongeveer 1 minuut"},
        {61, "ongeveer 2 minuten"},   {120, "ongeveer 2 minuten"},   {3601, "ongeveer 61 minuten"},
    };
    for (const auto& [seconden, tekst] : gevallen)
        EXPECT_EQ(tijdTekst(seconden), tekst) << seconden;
    // Een breuk van seconden: naar boven afgerond op hele minuten, niet eerst op seconden.
    const std::pair<std::pair<std::int64_t, std::int64_t>, std::string> breuken[] = {
        {{119, 2}, "minder dan een minuut"},
        {{120, 2}, "ongeveer 1 minuut"},
        {{121, 2}, "ongeveer 2 minuten"},
        {{7, 0}, "minder dan een minuut"},
    };
    // The second argument divides the first. 121/2 is 60.5 seconds and must become 2 minutes;
    // cutting it to 60 first would give 1. A divisor of zero yields the shortest text instead of a
    // division.
    for (const auto& [breuk, tekst] : breuken)
        EXPECT_EQ(tijdTekst(breuk.first, breuk.second), tekst)
            << breuk.first << "/" << breuk.second;
}

// Fills only the fields that matter for the progress text; the others keep their defaults.
HoofdstukGegevens gegevens(std::int64_t doel, std::int64_t deel, bool inDelen) {
    HoofdstukGegevens g;
    g.doel = doel;
    g.deel = deel;
    g.inDelen = inDelen;
    return g;
}

// A task without a real request behind it. The progress rules read their numbers from this record
// and also write to it: the anchor and the last announced tenth carry over from one call to the
// next.
SchrijfTaak record(std::int64_t hoofdstuk, std::int64_t verwacht, std::int64_t woordenAl = 0) {
    SchrijfTaak t({}, {}, SCHRIJF_LIMIET);
    t.hoofdstuk = hoofdstuk;
    t.verwacht = verwacht;
    t.woordenAl = woordenAl;
    return t;
}

// 484 woorden te gaan na 496 woorden in 62 seconden: 60,5 seconden, dus ongeveer 2 minuten.
TEST(Schrijfvoortgang, ResterendeTijdWordtNietEerstAfgekapt) {
    SchrijfTaak t = record(1, 1000);
    // The first call sets the anchor at 0 seconds and 20 words. Speed is measured from there: 496
    // words in 62 seconds is 8 per second, and 484 / 8 is 60.5.
    schrijfVoortgang(t, 20, 0, 0, 1);
    ASSERT_TRUE(t.anker);
    const Voortgang p = schrijfVoortgang(t, 516, 62, 0, 1);
    EXPECT_NE(p.status.find(" Nog ongeveer 2 minuten."), std::string::npos) << p.status;
}

TEST(Schrijfvoortgang, ZonderDelenGeenDeeltekst) {
    SchrijfTaak t = record(1, 1070);
    t.gegevens = gegevens(900, 1, false);
    // 107 of 1070 words is 10 percent. With no finished chapters out of two, the story stands at
    // (0 + 0.10) × 100 / 2 = 5 percent. There is no time yet, because this call only sets the
    // anchor.
    Voortgang p = schrijfVoortgang(t, 107, 3, 0, 2);
    EXPECT_EQ(
        p.status,
        "Hoofdstuk 1 van 2: 10 procent geschreven. Er zijn 107 van de ongeveer 1070 "
        "woorden. Nog ongeveer 963 woorden te gaan. Het hele verhaal is voor 5 procent klaar.");
    EXPECT_EQ(p.aankondiging,
              "Hoofdstuk 1 is voor 10 procent geschreven. Nog ongeveer 963 woorden.");
    // The announced tenth is remembered, so that the same tenth is not announced again on a later
    // tick.
    EXPECT_EQ(t.gemeldTiende, 1);
    // Zonder hoofdstukgegevens (een los stuk) ook niet.
    SchrijfTaak los = record(1, 820);
    EXPECT_TRUE(
        schrijfVoortgang(los, 10, 1, 0, 1).status.starts_with("Hoofdstuk 1 van 1: 1 procent"));
}

// Vijf seconden na het anker is de snelheid bekend en komt er een tijd bij; meer dan het verwachte
// aantal woorden blijft op 99 procent staan.
TEST(Schrijfvoortgang, SnelheidEnBovengrens) {
    // The 400 words come from earlier parts and count towards the percentage, but the word count
    // passed to each call covers the current part only.
    SchrijfTaak t = record(3, 1000, 400);
    t.gegevens = gegevens(1000, 2, true);
    t.gemeldTiende = 4;
    // 10 + 400 words is 41 percent. Tenth 4 was already reported, so the status changes but
    // nothing is announced.
    Voortgang a = schrijfVoortgang(t, 10, 10, 2, 4);
    ASSERT_TRUE(t.anker);
    EXPECT_EQ(*t.anker, std::make_pair(std::int64_t{10}, std::int64_t{410}));
    EXPECT_EQ(a.aankondiging, std::nullopt);
    Voortgang b = schrijfVoortgang(t, 30, 14, 2, 4);  // nog geen vijf seconden
    EXPECT_NE(b.status.find("Nog ongeveer 570 woorden te gaan. Het hele verhaal"),
              std::string::npos);
    // 100 woorden in 10 seconden: 10 per seconde, 490 woorden te gaan is 49 seconden.
    Voortgang c = schrijfVoortgang(t, 110, 20, 2, 4);
    // 400 + 110 words is 51 percent, a new tenth, so this call does announce. The story percentage
    // is (2 + 0.51) × 100 / 4 = 62.75, cut down to 62.
    EXPECT_EQ(c.status,
              "Hoofdstuk 3 van 4, deel 2: 51 procent geschreven. Er zijn 510 van de ongeveer "
              "1000 woorden. Nog ongeveer 490 woorden te gaan. Nog minder dan een minuut. Het "
              "hele verhaal is voor 62 procent klaar.");
    EXPECT_EQ(c.aankondiging,
              "Hoofdstuk 3 is voor 51 procent geschreven. Nog ongeveer 490 woorden. Nog minder dan "
              "een minuut.");
    // 1100 of 1000 words: the percentage stops at 99, because only a complete answer finishes the
    // chapter, and the words to go stop at 0 instead of turning negative.
    Voortgang d = schrijfVoortgang(t, 700, 80, 2, 4);
    EXPECT_EQ(d.hoofdstukProcent, 99);
    EXPECT_EQ(d.verhaalProcent, 74);  // (2 + 0,99) × 100 / 4
    EXPECT_NE(d.status.find("Nog ongeveer 0 woorden te gaan."), std::string::npos);
    EXPECT_EQ(t.gemeldTiende, 9);
}

TEST(Schrijfknoppen, DeRijenVanDeTabel) {
    struct Geval {
        const char* naam;
        SchrijfknopStand stand;
        Schrijfknoppen knoppen;
    };
    const Geval gevallen[] = {
        {"schrijf alles loopt",
         {true, true, false, false, 1, 3},
         {"Bezig met Schrijf alles...", false, false, false, true}},
        {"schrijven loopt",
         {true, false, false, true, 1, 3},
         {"Bezig met schrijven...", false, false, false, true}},
        {"voltooid",
         {false, false, true, true, 1, 3},
         {"Het verhaal is voltooid", false, false, false, false}},
        {"concept",
         {false, false, false, true, 1, 3},
         {"Keur eerst het concept goed of laat het opnieuw schrijven", false, true, true, false}},
        {"volgende",
         {false, false, false, false, 1, 3},
         {"Schrijf hoofdstuk 2 van 3 (F5)", true, true, false, false}},
        {"alles af",
         {false, false, false, false, 3, 3},
         {"Alle hoofdstukken zijn geschreven", false, false, false, false}},
        {"concept van het laatste",
         {false, false, false, true, 2, 2},
         {"Keur eerst het concept goed of laat het opnieuw schrijven", false, false, true, false}},
        // Een download: niets dat het model nodig heeft, wel stoppen; goedkeuren mag.
        {"download",
         {false, false, false, false, 1, 3, true},
         {"Bezig met downloaden...", false, false, false, true}},
        {"download met een concept",
         {false, false, false, true, 1, 3, true},
         {"Bezig met downloaden...", false, false, true, true}},
        {"schrijven gaat voor",
         {true, false, false, false, 1, 3, true},
         {"Bezig met schrijven...", false, false, false, true}},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(schrijfknoppen(g.stand), g.knoppen) << g.naam;
}

TEST(Schrijfknoppen, HoofdstukkenUitHetVeld) {
    // Spaces around the number and a plus sign are accepted. Anything that is not entirely a
    // number, or is below 1, falls back to 1; "12a" is not read as 12.
    const std::pair<const char*, std::int64_t> gevallen[] = {
        {"5", 5}, {" +7 ", 7}, {"0", 1}, {"", 1}, {"drie", 1}, {"-3", 1}, {"12a", 1},
    };
    for (const auto& [veld, aantal] : gevallen)
        EXPECT_EQ(hoofdstukkenUitVeld(veld), aantal) << veld;
}

}  // namespace
