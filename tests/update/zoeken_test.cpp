/*
 * Runs zoekUpdate from download to result on archives built in memory, with real signatures and
 * version data. The fixture fills feed through zetFeed, bron() hands it out as the download, and a
 * test then looks at three things: the returned result, the files left in the work folder and the
 * log. Because refused entries are skipped without failing the search, the log is often the only
 * place where the reason can be seen.
 */
#include "update/zoeken.h"

#include <gtest/gtest.h>

#include "gegevens/logboek.h"

#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/zip.h"
#include "updatehulp.h"

namespace {

using namespace update;
using testhulp::programmaMetVersie;
using S = UpdateUitslag::Soort;

// One program for the test archive. The last field decides whether a .sig entry follows it and
// which key signs that; leaving it out gives a correctly signed program.
struct Onderdeel {
    std::string naam;
    std::string bytes;
    enum { Ondertekend, Zonder, AndereSleutel } handtekening = Ondertekend;
};

class UpdateZoeken : public testing::Test {
  protected:
    testhulp::TestMap map;
    testhulp::Omgeving appdata{"APPDATA", map / "data"};
    testhulp::Sleutelpaar paar{map, "update"};
    // A valid key pair that bron() does not mention, so its signatures are well formed but must be
    // refused.
    testhulp::Sleutelpaar vreemd{map, "vreemd"};
    std::string feed;
    int downloads = 0;

    UpdateBron bron() {
        return {"https://updates.example/map?dl=1",
                paar.publiek(),
                map / "werk",
                "0.2.0.6",
                [this](const std::string& adres, const std::string& doel) -> Uitkomst<void> {
                    // Tests read this counter to prove that no download took place.
                    ++downloads;
                    // EXPECT and not ASSERT, because ASSERT returns without a value and this
                    // callback has to return an Uitkomst.
                    EXPECT_EQ(adres, "https://updates.example/map?dl=1");
                    EXPECT_EQ(doel, systeem::padSamen(map / "werk", "map.zip"));
                    return systeem::schrijfAlleBytes(doel, feed);
                },
                versieVanBestand};
    }

    // Puts each .sig directly after its program, under the same name with its folder. The function
    // returns void because ASSERT_TRUE needs that; a failure ends only this function, and feed
    // then keeps its old content. An empty list gives a valid archive without entries.
    void zetFeed(const std::vector<Onderdeel>& onderdelen) {
        tekst::ZipSchrijver zip;
        for (const Onderdeel& o : onderdelen) {
            ASSERT_TRUE(zip.voegToe(o.naam, o.bytes));
            if (o.handtekening == Onderdeel::Ondertekend)
                ASSERT_TRUE(zip.voegToe(o.naam + ".sig", paar.onderteken(o.bytes)));
            if (o.handtekening == Onderdeel::AndereSleutel)
                ASSERT_TRUE(zip.voegToe(o.naam + ".sig", vreemd.onderteken(o.bytes)));
        }
        feed = *zip.sluit();
    }

    std::string werk(std::string_view naam) { return systeem::padSamen(map / "werk", naam); }
    std::string logboek() { return testhulp::leesBestand(gegevens::logboekPad()); }
};

TEST_F(UpdateZoeken, KiestHetOndertekendeProgrammaMetDeHoogsteVersie) {
    struct Geval {
        const char* naam;
        std::vector<Onderdeel> onderdelen;
        // Rows that expect Actueel leave both version and file empty, since the result then
        // carries neither.
        S soort;
        std::string versie, bestand;
    } gevallen[] = {
        {"hoogste van twee, hoofdletters blijven",
         {{"Inktvonk-Installatie-0.2.1.0.exe", programmaMetVersie(0, 2, 1, 0)},
          {"inktvonk-installatie-0.2.0.9.exe", programmaMetVersie(0, 2, 0, 9)}},
         S::NieuweVersie,
         "0.2.1.0",
         "Inktvonk-Installatie-0.2.1.0.exe"},
        {"in een map, en wat geen kandidaat is",
         {{"setup-inktvonk-installatie.exe", programmaMetVersie(9, 0, 0, 0)},
          {"inktvonk-installatie.msi", programmaMetVersie(9, 0, 0, 0)},
          {"nieuw/INKTVONK_INSTALLATIE.EXE", programmaMetVersie(0, 3, 0, 0)}},
         S::NieuweVersie,
         "0.3.0.0",
         "INKTVONK_INSTALLATIE.EXE"},
        {"gelijke versies: de eerste blijft",
         {{"inktvonk-installatie-b.exe", programmaMetVersie(0, 2, 1, 0, "b")},
          {"inktvonk-installatie-a.exe", programmaMetVersie(0, 2, 1, 0, "a")}},
         S::NieuweVersie,
         "0.2.1.0",
         "inktvonk-installatie-b.exe"},
        {"dezelfde versie",
         {{"inktvonk-installatie.exe", programmaMetVersie(0, 2, 0, 6)}},
         S::Actueel,
         "",
         ""},
        {"oudere versie",
         {{"inktvonk-installatie.exe", programmaMetVersie(0, 2, 0, 5)}},
         S::Actueel,
         "",
         ""},
        {"zonder versiegegevens",
         {{"inktvonk-installatie.exe", "MZ geen versie"}},
         S::Actueel,
         "",
         ""},
        {"leeg archief", {}, S::Actueel, "", ""},
        {"zonder handtekening overgeslagen",
         {{"inktvonk-installatie-nieuw.exe", programmaMetVersie(1, 0, 0, 0), Onderdeel::Zonder},
          {"inktvonk-installatie.exe", programmaMetVersie(0, 2, 1, 0)}},
         S::NieuweVersie,
         "0.2.1.0",
         "inktvonk-installatie.exe"},
        {"met een andere sleutel ondertekend",
         {{"inktvonk-installatie.exe", programmaMetVersie(1, 0, 0, 0), Onderdeel::AndereSleutel}},
         S::Actueel,
         "",
         ""},
        {"dezelfde naam twee keer: de eerste blijft staan",
         {{"a/inktvonk-installatie.exe", programmaMetVersie(0, 3, 0, 0)},
          {"b/inktvonk-installatie.exe", programmaMetVersie(0, 4, 0, 0)}},
         S::NieuweVersie,
         "0.3.0.0",
         "inktvonk-installatie.exe"},
    };
    // Every row builds a new archive, so the order of the rows does not influence the expected
    // results.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        zetFeed(g.onderdelen);
        UpdateUitslag u = zoekUpdate(bron());
        EXPECT_EQ(u.soort, g.soort);
        EXPECT_EQ(u.versie, g.versie);
        EXPECT_EQ(u.pad, g.bestand.empty() ? "" : werk(g.bestand));
        if (!g.bestand.empty()) {
            // The signature has to stay beside the program, because startInstallatie checks it
            // again before starting.
            EXPECT_TRUE(systeem::bestaat(u.pad + ".sig"));
        }
        // Het archief zelf blijft niet liggen.
        EXPECT_FALSE(systeem::bestaat(werk("map.zip")));
    }
    // Wat geen kandidaat is of geen geldige handtekening heeft, komt niet in de werkmap.
    EXPECT_FALSE(systeem::bestaat(werk("inktvonk-installatie-nieuw.exe")));
    // The log keeps growing over all rows, so the messages of earlier rows can still be found here
    // after the loop.
    EXPECT_NE(logboek().find("Updates zoeken: inktvonk-installatie-nieuw.exe heeft geen geldige "
                             "handtekening"),
              std::string::npos);
    EXPECT_NE(logboek().find("Nieuwe versie gevonden: 0.2.1.0"), std::string::npos);
}

// The second entry has the higher version, 0.4 against 0.3, but ends up under the same file name.
// Comparing the content shows that the first one was really left in place, which the path alone
// would not tell.
TEST_F(UpdateZoeken, DeEersteVanTweeGelijkeNamenWordtNietOverschreven) {
    const std::string eerste = programmaMetVersie(0, 3, 0, 0);
    zetFeed({{"a/inktvonk-installatie.exe", eerste},
             {"b/inktvonk-installatie.exe", programmaMetVersie(0, 4, 0, 0)}});
    UpdateUitslag u = zoekUpdate(bron());
    EXPECT_EQ(testhulp::leesBestand(u.pad), eerste);
}

// The harmful names carry the higher versions 0.4 to 0.6. If one of them were accepted it would
// win from 0.3, and the expected path would no longer match.
TEST_F(UpdateZoeken, VijandigeNamenSchrijvenNietsBuitenDeWerkmap) {
    zetFeed({{"../../inktvonk-installatie-omhoog.exe", programmaMetVersie(0, 3, 0, 0)},
             {"C:inktvonk-installatie-schijf.exe", programmaMetVersie(0, 4, 0, 0)},
             {"inktvonk\x01installatie.exe", programmaMetVersie(0, 5, 0, 0)},
             {"inktvonk-installatie:stroom.exe", programmaMetVersie(0, 6, 0, 0)}});
    UpdateUitslag u = zoekUpdate(bron());
    EXPECT_EQ(u.soort, S::NieuweVersie);
    EXPECT_EQ(u.pad, werk("inktvonk-installatie-omhoog.exe"));
    // From the work folder, "../../" leads to the parent of the test folder. The test folder
    // itself is checked as well, for the case that only one step up were followed.
    for (const std::string& buiten : {map.pad(), systeem::ouderMap(map.pad())})
        EXPECT_FALSE(
            systeem::bestaat(systeem::padSamen(buiten, "inktvonk-installatie-omhoog.exe")));
    EXPECT_FALSE(systeem::bestaat(werk("C:inktvonk-installatie-schijf.exe")));
    EXPECT_NE(logboek().find("inktvonk-installatie:stroom.exe overgeslagen (onveilige naam)"),
              std::string::npos);
}

TEST_F(UpdateZoeken, EenTeGrootOnderdeelWordtOvergeslagen) {
    zetFeed({{"inktvonk-installatie-groot.exe", programmaMetVersie(0, 9, 0, 0)},
             {"inktvonk-installatie.exe", programmaMetVersie(0, 3, 0, 0)}});
    // De inhoudsopgave zegt bij het eerste onderdeel 512 MiB + 1 uitgepakt.
    auto opgave = feed.find("PK\x01\x02");
    // This signature opens a record in the central directory, so the first hit belongs to the
    // first entry added.
    ASSERT_NE(opgave, std::string::npos);
    // 512 << 20 is 536870912, and one more makes 536870913, or 0x20000001.
    const std::uint32_t groot = (512u << 20) + 1;
    // The uncompressed size sits 24 bytes into the record, lowest byte first, so the bytes written
    // are 01 00 00 20. Only the directory is changed; the data of the entry stays small.
    for (int i = 0; i < 4; ++i)
        feed[opgave + 24 + i] = static_cast<char>((groot >> (8 * i)) & 0xFF);
    UpdateUitslag u = zoekUpdate(bron());
    EXPECT_EQ(u.soort, S::NieuweVersie);
    EXPECT_EQ(u.versie, "0.3.0.0");
    EXPECT_NE(logboek().find("inktvonk-installatie-groot.exe overgeslagen (te groot)"),
              std::string::npos);
}

// A short answer without an archive, here 150 and 199 bytes, means that there is nothing new. At
// 5000 bytes the same kind of content is an error, and the ZIP message then reaches both the
// result and the log.
TEST_F(UpdateZoeken, EenAntwoordDatGeenArchiefIs) {
    feed = std::string(150, 'x');
    EXPECT_EQ(zoekUpdate(bron()).soort, S::Actueel);
    feed = std::string(199, 'x');
    EXPECT_EQ(zoekUpdate(bron()).soort, S::Actueel);
    feed = std::string(5000, 'x');
    UpdateUitslag u = zoekUpdate(bron());
    EXPECT_EQ(u.soort, S::Fout);
    EXPECT_TRUE(u.fout.starts_with("zip: ")) << u.fout;
    EXPECT_NE(logboek().find("Updates zoeken: zip: "), std::string::npos);
}

TEST_F(UpdateZoeken, FoutenVanDeDownload) {
    UpdateBron b = bron();
    // Replaces only the download, so the rest of the source is valid and the error can come from
    // nowhere else.
    b.download = [](const std::string&, const std::string&) -> Uitkomst<void> {
        return fout("de server antwoordde 404");
    };
    UpdateUitslag u = zoekUpdate(b);
    EXPECT_EQ(u.soort, S::Fout);
    EXPECT_EQ(u.fout, "de server antwoordde 404");
    // The line end is part of the search text, so nothing may follow the message on its log line.
    EXPECT_NE(logboek().find("Updates zoeken: de server antwoordde 404\r\n"), std::string::npos);
}

TEST_F(UpdateZoeken, ZonderAdresOfSleutelGeenDownload) {
    // The plus turns each lambda into a plain function pointer. Without it the two have different
    // types and the braced list cannot be deduced.
    for (auto zet :
         {+[](UpdateBron& b) { b.feed.clear(); }, +[](UpdateBron& b) { b.sleutel.clear(); }}) {
        UpdateBron b = bron();
        zet(b);
        EXPECT_EQ(zoekUpdate(b).soort, S::GeenLink);
    }
    EXPECT_EQ(downloads, 0);
    // The search stops before it touches the disk, so even the work folder is not made.
    EXPECT_FALSE(systeem::bestaat(map / "werk"));
    UpdateBron b = bron();
    // The length of 128 is right but z is not a hex digit. A key that is present but unreadable
    // gives Fout and not GeenLink, still before any download.
    b.sleutel = std::string(128, 'z');
    EXPECT_EQ(zoekUpdate(b).soort, S::Fout);
    EXPECT_EQ(downloads, 0);
}

TEST_F(UpdateZoeken, ElkeControleBegintMetEenLegeWerkmap) {
    ASSERT_TRUE(systeem::maakMappen(map / "werk"));
    testhulp::schrijfBestand(werk("inktvonk-installatie-oud.exe"), programmaMetVersie(9, 0, 0, 0));
    zetFeed({});
    EXPECT_EQ(zoekUpdate(bron()).soort, S::Actueel);
    EXPECT_FALSE(systeem::bestaat(werk("inktvonk-installatie-oud.exe")));
}

}  // namespace
