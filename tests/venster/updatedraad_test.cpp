/*
 * Follows an update check from its start to the message in the window. updateDraad runs the check,
 * leaves the result in the slot and calls the hook set with zetUpdateMelder; bijUpdateBericht then
 * handles the result on the test's own thread. In the tests that build an UpdateBron, its
 * callbacks replace the download and the reading of the version, so no network is needed.
 */
#include "venster/updatedraad.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "tekst/zip.h"
#include "update/updatehulp.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/updatebericht.h"
#include "vensteropzet.h"

namespace {

using namespace venster;

class Updatedraad : public testhulp::VensterOpzet {
  protected:
    std::promise<void> gemeld;
    // A promise accepts one value and throws on a second, so later signals are swallowed here.
    std::once_flag eenmaal;
    void SetUp() override {
        zetUpdateMelder([this] { std::call_once(eenmaal, [this] { gemeld.set_value(); }); });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        zetUpdateMelder(nullptr);
        bijUpdateBericht(v);  // het vak leeg voor de volgende test
    }
    void wachtOpMelding() {
        // get_future works once per promise, so a test can call this helper a single time.
        ASSERT_EQ(gemeld.get_future().wait_for(std::chrono::seconds(60)),
                  std::future_status::ready);
    }
};

// Help, Controleren op updates: eerst de melding, dan de uitslag via het bericht. Deze bouw
// heeft geen adres, dus de uitslag is "Nog geen updates".
TEST_F(Updatedraad, HelpCommandoMeldtDeUitslag) {
    voerOpdrachtUit(v, opdracht::UpdatesZoeken);
    ASSERT_EQ(scherm.meldingtitels(), std::vector<std::string>{"Controleren op updates"});
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Ik kijk of er een nieuwe versie is. Je krijgt zo een melding.");
    // Handling the slot before the signal could find it still empty, and the second title would be
    // missing.
    wachtOpMelding();
    bijUpdateBericht(v);
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Controleren op updates", "Nog geen updates"}));
}

TEST_F(Updatedraad, NieuweVersieBewaartEerstEnStartHetOndertekendeProgramma) {
    testhulp::Sleutelpaar paar(map, "update");
    // The script writes its arguments to a file beside itself, named after its own path plus
    // ".merk".
    const std::string programma = "#!/bin/sh\nprintf '%s ' \"$@\" > \"$0.merk\"\n";
    tekst::ZipSchrijver zip;
    ASSERT_TRUE(zip.voegToe("inktvonk-installatie.exe", programma));
    // The signature covers exactly the bytes stored above and belongs to the public key given to
    // the source.
    ASSERT_TRUE(zip.voegToe("inktvonk-installatie.exe.sig", paar.onderteken(programma)));
    const std::string feed = *zip.sluit();
    const std::string werk = map / "werk";
    update::UpdateBron bron{"https://updates.local/map.zip",
                            paar.publiek(),
                            werk,
                            "0.2.0.6",
                            [&](const std::string&, const std::string& doel) {
                                return systeem::schrijfAlleBytes(doel, feed);
                            },
                            [&](const std::string& pad) -> std::optional<update::Versie> {
                                // De eigen bouw start alleen uitvoerbare bestanden.
                                std::filesystem::permissions(pad,
                                                             std::filesystem::perms::owner_all);
                                return update::Versie{0, 3, 0, 0};
                            }};
    int meldingen = 0;
    // Replaces the fixture's hook. A plain int will do, because updateDraad runs on this same
    // thread.
    zetUpdateMelder([&] { ++meldingen; });
    updateDraad(bron, false);  // het werk van de draad, hier op de draad van de test
    EXPECT_EQ(meldingen, 1);
    scherm.teksten[Bediening::Titel] = "Reis";
    scherm.antwoorden = {Antwoord::Ja};
    bijUpdateBericht(v);
    EXPECT_TRUE(systeem::bestaat(verhaalPad(v)));  // eerst opgeslagen
    EXPECT_TRUE(scherm.gesloten);
    const std::string merk = systeem::padSamen(werk, "inktvonk-installatie.exe.merk");
    // The program runs as a separate process, so its file appears later. The loop waits at most
    // 600 times 50 ms, 30 seconds, and stops at the first content.
    for (int i = 0; i < 600 && testhulp::leesBestand(merk).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The script prints a space after each argument, hence the one at the end.
    EXPECT_EQ(testhulp::leesBestand(merk),
              "/SILENT /SUPPRESSMSGBOXES /NORESTART /CLOSEAPPLICATIONS ");
}

// De controle bij het starten en die van het Help-menu lopen nooit door elkaar in de werkmap.
TEST_F(Updatedraad, TweeControlesNaElkaar) {
    zetUpdateMelder(nullptr);
    std::atomic<int> bezig = 0, hoogste = 0;
    update::UpdateBron bron{"https://updates.local/map.zip",
                            std::string(128, 'a'),
                            map / "werk",
                            "0.2.0.6",
                            [&](const std::string&, const std::string&) -> Uitkomst<void> {
                                // ++bezig gives the number of downloads now inside, so two at once
                                // would record 2.
                                hoogste = std::max(hoogste.load(), ++bezig);
                                // Keeps the first download inside long enough for the other thread
                                // to run into it if nothing held it back.
                                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                --bezig;
                                // The failed download ends the check, so the version callback can
                                // stay nullptr.
                                return fout("geen verbinding");
                            },
                            nullptr};
    std::thread a([&] { updateDraad(bron, false); }), b([&] { updateDraad(bron, true); });
    a.join();
    b.join();
    // 0 would mean that no download ran at all, 2 that they overlapped.
    EXPECT_EQ(hoogste.load(), 1);
}

}  // namespace
