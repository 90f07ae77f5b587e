/*
 * Checks the trial run that searches for an update, installs it on request and writes the outcome
 * to a text file. The first test covers the wording of single report lines; the others run
 * proefUpdate as a whole, with a fake download that hands out an archive built in memory. In these
 * runs proefUpdate returns 0, even when installing fails, so the outcome has to be read from the
 * report.
 */
#include "main/proefupdate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/zip.h"
#include "updatehulp.h"

namespace {

using update::UpdateUitslag;
using S = UpdateUitslag::Soort;

TEST(ProefUpdate, Rapportregels) {
    EXPECT_EQ(hoofd::updateRapportregel({S::Actueel}), "ACTUEEL (deze versie 0.2.0.6)");
    EXPECT_EQ(hoofd::updateRapportregel({S::GeenLink}), "GEEN LINK");
    EXPECT_EQ(hoofd::updateRapportregel({S::Fout, "", "", "de server antwoordde 404"}),
              "FOUT de server antwoordde 404");
    EXPECT_EQ(hoofd::updateRapportregel({S::NieuweVersie, "0.2.1.0", "C:\\t\\i.exe", ""}),
              "NIEUW 0.2.1.0 C:\\t\\i.exe");
    EXPECT_EQ(hoofd::installeerRapport({}), "GESTART");
    // Quotes and backslashes in the error get a backslash in front, and the whole is put between
    // quotes.
    EXPECT_EQ(hoofd::installeerRapport(fout("pad \"C:\\x\" weg")),
              "MISLUKT \"pad \\\"C:\\\\x\\\" weg\"");
}

class ProefUpdateRun : public testing::Test {
  protected:
    testhulp::TestMap map;
    testhulp::Omgeving appdata{"APPDATA", map / "data"};
    testhulp::Sleutelpaar paar{map, "update"};
    std::string feed;
    int downloads = 0;

    // The callbacks hold this, so the source may not outlive the fixture. The feed is read at the
    // moment of download, which lets a test fill it just before the run.
    update::UpdateBron bron() {
        return {"https://127.0.0.1/map.zip",
                paar.publiek(),
                map / "werk",
                "0.2.0.6",
                [this](const std::string&, const std::string& doel) {
                    ++downloads;
                    return systeem::schrijfAlleBytes(doel, feed);
                },
                [](const std::string&) {
                    return update::Versie{0, 2, 1, 0};
                }};
    }
};

TEST_F(ProefUpdateRun, ZonderInstallerenEenRegel) {
    tekst::ZipSchrijver zip;
    std::string programma = "#!/bin/sh\ntouch \"$0.merk\"\n";
    ASSERT_TRUE(zip.voegToe("inktvonk-installatie.exe", programma));
    ASSERT_TRUE(zip.voegToe("inktvonk-installatie.exe.sig", paar.onderteken(programma)));
    feed = *zip.sluit();
    EXPECT_EQ(hoofd::proefUpdate(map / "update.txt", false, bron()), 0);
    const std::string pad = systeem::padSamen(map / "werk", "inktvonk-installatie.exe");
    EXPECT_EQ(testhulp::leesBestand(map / "update.txt"), "NIEUW 0.2.1.0 " + pad);
    EXPECT_EQ(downloads, 1);
    // The script would create this marker when run; its absence shows that searching alone starts
    // nothing.
    EXPECT_FALSE(systeem::bestaat(pad + ".merk"));
}

TEST_F(ProefUpdateRun, InstallerenNaEenTweedeControle) {
    // Zonder uitvoerrecht start het programma niet: de fout komt in het rapport.
    tekst::ZipSchrijver zip;
    std::string programma = "#!/bin/sh\n";
    ASSERT_TRUE(zip.voegToe("inktvonk-installatie.exe", programma));
    ASSERT_TRUE(zip.voegToe("inktvonk-installatie.exe.sig", paar.onderteken(programma)));
    feed = *zip.sluit();
    // With installing switched on the search is done again before the start, which is why two
    // downloads are expected below.
    EXPECT_EQ(hoofd::proefUpdate(map / "update.txt", true, bron()), 0);
    const std::string pad = systeem::padSamen(map / "werk", "inktvonk-installatie.exe");
    // 13 is the POSIX code for permission denied. Reaching it means that the signature was
    // accepted and only the start itself failed.
    EXPECT_EQ(testhulp::leesBestand(map / "update.txt"),
              "NIEUW 0.2.1.0 " + pad + "\r\nINSTALLEREN: MISLUKT \"foutcode 13\"");
    EXPECT_EQ(downloads, 2);
}

TEST_F(ProefUpdateRun, GeenTweedeRegelZonderNieuweVersie) {
    // Ten bytes are too few for a ZIP archive, and such a short answer counts as no update. The
    // report therefore stays at one line, although installing was asked for.
    feed = std::string(10, 'x');
    EXPECT_EQ(hoofd::proefUpdate(map / "update.txt", true, bron()), 0);
    EXPECT_EQ(testhulp::leesBestand(map / "update.txt"), "ACTUEEL (deze versie 0.2.0.6)");
    update::UpdateBron zonder = bron();
    zonder.feed.clear();
    EXPECT_EQ(hoofd::proefUpdate(map / "update.txt", true, zonder), 0);
    // The comparison covers the whole file, so the earlier report must have been replaced and not
    // extended.
    EXPECT_EQ(testhulp::leesBestand(map / "update.txt"), "GEEN LINK");
}

}  // namespace
