/*
 * Covers the backup copies of a story: their names, the limit per story, the clean-up of
 * leftovers, the ten-minute rule and the label shown for a copy. A name consists of stem, time
 * stamp and reason, joined by double underscores, and the other functions depend on that layout to
 * find, sort and label copies. The tests pass the moment in explicitly, so names are predictable.
 * Copies go into a separate folder under the TestMap where the story's own path matters.
 */
#include "gegevens/reservekopie.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "gegevens/tijdstempel.h"
#include "gegevens/verhaalbestand.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"

namespace {

using namespace gegevens;
using namespace std::chrono_literals;

// Appears in file names as 20261212-140509.
constexpr systeem::Tijdstip MOMENT{2026, 12, 12, 14, 5, 9};

// The path decides the stem of the copy's name; the title plays no part in it.
Verhaal verhaalIn(const std::string& pad, const std::string& titel = "x") {
    Verhaal v = nieuwVerhaal(pad);
    zetTekstWaarde(v, sleutel::Titel, titel);
    return v;
}

TEST(Reservekopie, NaamUitVerhaalTijdEnReden) {
    // The stem is the file name without its extension, or "Verhaal" when the path has no file
    // name. In the reason each space becomes a dash, so three spaces give three dashes, while
    // dashes and unusable characters at the ends disappear: "hoofdstuk 3 aangepast!" becomes
    // hoofdstuk-3-aangepast.
    struct Geval {
        std::string pad, reden, naam;
    } gevallen[] = {
        {"/v/Mijn verhaal.verhaal", "opgeslagen",
         "Mijn verhaal__20261212-140509__opgeslagen.verhaal"},
        {"/v/a.verhaal", "hoofdstuk 3 aangepast!",
         "a__20261212-140509__hoofdstuk-3-aangepast.verhaal"},
        {"/v/a.verhaal", "  zelf   gemaakt ", "a__20261212-140509__zelf---gemaakt.verhaal"},
        {"/v/a.verhaal", "é voor terugzetten", "a__20261212-140509__voor-terugzetten.verhaal"},
        {"", "opgeslagen", "Verhaal__20261212-140509__opgeslagen.verhaal"},
        {"/v/", "opgeslagen", "Verhaal__20261212-140509__opgeslagen.verhaal"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.pad + " / " + g.reden);
        Verhaal v = nieuwVerhaal(g.pad);
        EXPECT_EQ(reservekopieNaam(reservekopieStam(v), MOMENT, g.reden), g.naam);
    }
}

TEST(Reservekopie, SchrijftHetVerhaalMetZijnEigenPad) {
    testhulp::TestMap map;
    Verhaal v = verhaalIn(map / "Reis.verhaal", "Reis");
    // The folder does not exist yet; writing the copy creates it.
    auto pad = schrijfReservekopie(v, "opgeslagen", MOMENT, map / "kopieen");
    ASSERT_TRUE(pad) << pad.error();
    EXPECT_EQ(*pad, map / "kopieen/Reis__20261212-140509__opgeslagen.verhaal");
    auto terug = leesVerhaal(*pad);
    ASSERT_TRUE(terug);
    EXPECT_EQ((*terug)["Titel"], "Reis");
    // Het Pad in het bestand blijft het verhaal noemen; pas leesVerhaal zet het naar de kopie.
    EXPECT_NE(testhulp::leesBestand(*pad).find("Reis.verhaal\""), std::string::npos);
}

TEST(Reservekopie, ZestigPerVerhaalEnAndereVerhalenBlijvenStaan) {
    testhulp::TestMap map;
    std::string kopieen = map / "kopieen";
    auto schrijf = [&](const std::string& naam) {
        testhulp::schrijfBestand(systeem::padSamen(kopieen, naam), "{}");
    };
    // Using 28 days per month keeps every date valid: i = 0 gives 1 January and i = 59 gives month
    // 1 + 2, day 1 + 3, so 4 March. All of them lie before MOMENT.
    for (int i = 0; i < 60; ++i)
        schrijf("Reis__" + bestandsStempel({2026, 1 + i / 28, 1 + i % 28, 12, 0, 0}) +
                "__opgeslagen.verhaal");
    // These two carry older stamps than the sixty copies, so a clean-up that looked only at the
    // start of the name or ignored the extension would remove them first.
    schrijf("Reis naar Rome__20200101-000000__opgeslagen.verhaal");
    schrijf("Reis__20200101-000000__opgeslagen.txt");
    ASSERT_EQ(reservekopieenVan(kopieen, "Reis").size(), 60u);
    // The list runs from new to old, so the last element is the one that has to make room.
    std::string oudste = reservekopieenVan(kopieen, "Reis").back();

    // This is copy 61, which pushes out exactly one.
    auto pad = schrijfReservekopie(verhaalIn(map / "Reis.verhaal"), "opgeslagen", MOMENT, kopieen);
    ASSERT_TRUE(pad);
    auto over = reservekopieenVan(kopieen, "Reis");
    ASSERT_EQ(over.size(), 60u);
    EXPECT_EQ(over.front(), *pad);
    EXPECT_FALSE(systeem::bestaat(oudste));
    EXPECT_TRUE(systeem::bestaat(kopieen + "/Reis naar Rome__20200101-000000__opgeslagen.verhaal"));
    EXPECT_TRUE(systeem::bestaat(kopieen + "/Reis__20200101-000000__opgeslagen.txt"));
}

TEST(Reservekopie, ReisEnReisNaarRomeBlijvenGescheiden) {
    testhulp::TestMap map;
    std::string kopieen = map / "kopieen";
    ASSERT_TRUE(schrijfReservekopie(verhaalIn(map / "Reis.verhaal"), "a", MOMENT, kopieen));
    ASSERT_TRUE(
        schrijfReservekopie(verhaalIn(map / "Reis naar Rome.verhaal"), "b", MOMENT, kopieen));
    // "Reis" is also the beginning of "Reis naar Rome", so a match has to include the separator
    // after the stem.
    auto reis = reservekopieenVan(kopieen, "Reis");
    ASSERT_EQ(reis.size(), 1u);
    EXPECT_EQ(systeem::bestandsnaam(reis[0]), "Reis__20261212-140509__a.verhaal");
    ASSERT_EQ(reservekopieenVan(kopieen, "Reis naar Rome").size(), 1u);
}

TEST(Reservekopie, NieuwsteEerst) {
    testhulp::TestMap map;
    std::string kopieen = map / "kopieen";
    // Written in the order b, a, c while the stamps run a, b, c. Sorting by time of writing would
    // therefore give a different list.
    for (auto [stempel, reden] : {std::pair{systeem::Tijdstip{2026, 1, 2, 3, 4, 5}, "b"},
                                  std::pair{systeem::Tijdstip{2025, 12, 31, 23, 59, 59}, "a"},
                                  std::pair{systeem::Tijdstip{2026, 1, 2, 3, 4, 6}, "c"}})
        ASSERT_TRUE(schrijfReservekopie(verhaalIn(map / "x.verhaal"), reden, stempel, kopieen));
    auto lijst = reservekopieenVan(kopieen, "x");
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(systeem::bestandsnaam(lijst[0]), "x__20260102-030406__c.verhaal");
    EXPECT_EQ(systeem::bestandsnaam(lijst[2]), "x__20251231-235959__a.verhaal");
}

TEST(Reservekopie, MisluktSchrijvenGeeftDeFout) {
    testhulp::TestMap map;
    // A plain file occupies the name where the folder should come, so the write cannot succeed.
    testhulp::schrijfBestand(map / "bezet", "geen map");
    auto pad = schrijfReservekopie(verhaalIn(map / "x.verhaal"), "a", MOMENT, map / "bezet");
    ASSERT_FALSE(pad);
    EXPECT_NE(pad.error().find("os error"), std::string::npos) << pad.error();
}

// Een afgebroken reservekopie laat een tijdelijk bestand achter; bij het starten gaat het weg als
// het ouder is dan een dag. Een jonger tijdelijk bestand (van een ander exemplaar dat nu schrijft)
// en de reservekopieën zelf blijven staan.
TEST(Reservekopie, OudeRestenWordenOpgeruimd) {
    testhulp::TestMap map;
    namespace fs = std::filesystem;
    const auto eergisteren = fs::file_time_type::clock::now() - 48h;
    const std::string oud = map / "Zee__20261210-101010__opgeslagen.tijdelijk";
    const std::string jong = map / "Zee__20261212-140509__opgeslagen.tijdelijk";
    const std::string kopie = map / "Zee__20261210-101010__opgeslagen.verhaal";
    for (const std::string& pad : {oud, jong, kopie}) testhulp::schrijfBestand(pad, "{}");
    // The write times are set by hand to get past the one-day limit. The finished copy is made
    // just as old, so only its extension keeps it from being removed.
    fs::last_write_time(oud, eergisteren);
    fs::last_write_time(kopie, eergisteren);
    EXPECT_EQ(ruimReservekopieRestenOp(map.pad()), 1u);
    EXPECT_FALSE(systeem::bestaat(oud));
    EXPECT_TRUE(systeem::bestaat(jong));
    EXPECT_TRUE(systeem::bestaat(kopie));
    // A folder that does not exist counts as nothing to clean up, not as an error.
    EXPECT_EQ(ruimReservekopieRestenOp(map / "bestaat niet"), 0u);
}

TEST(Reservekopie, TienMinutenRegel) {
    using Moment = std::chrono::steady_clock::time_point;
    // Starting one hour in lets the case that goes back an hour end exactly at zero on this clock.
    const Moment t0{1h};
    // Without an earlier copy one is always needed, and forcing overrides the waiting time. The
    // limit itself counts: 599 seconds is too soon, 600 is enough. A moment before the last copy
    // is treated as too soon.
    struct Geval {
        const char* naam;
        std::optional<Moment> laatste;
        Moment nu;
        bool geforceerd, nodig;
    } gevallen[] = {
        {"eerste keer", std::nullopt, t0, false, true},
        {"na een minuut", t0, t0 + 60s, false, false},
        {"net geen tien minuten", t0, t0 + 599s, false, false},
        {"precies tien minuten", t0, t0 + 600s, false, true},
        {"na elf minuten", t0, t0 + 11min, false, true},
        {"geforceerd", t0, t0 + 1s, true, true},
        {"klok loopt terug", t0, t0 - 1h, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(reservekopieNodig(g.laatste, g.nu, g.geforceerd), g.nodig);
    }
}

TEST(Reservekopie, LabelInDeLijst) {
    // The stamp loses its seconds and dashes in the reason turn back into spaces. A middle part
    // that is not a stamp, such as "kort", is shown as it stands. The stem is passed in because it
    // may itself contain a double underscore: in x__y the first separator is not the one before
    // the stamp.
    struct Geval {
        std::string naam, stam, label;
    } gevallen[] = {
        {"Mijn verhaal__20261212-140509__opgeslagen.verhaal", "Mijn verhaal",
         "12-12-2026 14:05 - opgeslagen"},
        {"a__20260102-030405__hoofdstuk-3-aangepast.verhaal", "a",
         "02-01-2026 03:04 - hoofdstuk 3 aangepast"},
        {"a__20260102-030405.verhaal", "a", "02-01-2026 03:04"},
        {"a__kort__zelf-gemaakt.verhaal", "a", "kort - zelf gemaakt"},
        {"x__y__20260102-030405__a.verhaal", "x__y", "02-01-2026 03:04 - a"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(reservekopieLabel(g.naam, g.stam), g.label);
    }
}

}  // namespace
