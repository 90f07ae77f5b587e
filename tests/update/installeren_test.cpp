/*
 * Runs startInstallatie against a real shell script that stands in for the installer and leaves a
 * marker file with its parameters. A test puts the script and its signature in a temporary folder,
 * starts it, and then looks at the marker, the returned error and the log. The marker is the
 * evidence for both outcomes: it must appear after a valid start and stay away after a refusal.
 */
#include "update/installeren.h"

#include <gtest/gtest.h>

#include "gegevens/logboek.h"

#include <filesystem>
#include <thread>

#include "systeem/systeem.h"
#include "updatehulp.h"

namespace {

using namespace update;

// Een "installatieprogramma" dat zijn parameters in een merkbestand naast zich schrijft.
class Installeren : public testing::Test {
  protected:
    // Must stay the first member: the members below build their paths from it, and members are
    // initialised in order of declaration.
    testhulp::TestMap map;
    testhulp::Omgeving appdata{"APPDATA", map / "data"};
    testhulp::Sleutelpaar paar{map, "update"};
    const std::string programma = map / "inktvonk-installatie.exe";
    const std::string merk = programma + ".merk";
    // The script writes to a temporary name and renames it afterwards, so a marker that exists is
    // also complete. Without the rename wachtOpMerk could read a half-written file.
    const std::string inhoud =
        "#!/bin/sh\nprintf '%s ' \"$@\" > \"$0.merk.tijdelijk\"\n"
        "mv \"$0.merk.tijdelijk\" \"$0.merk\"\n";

    // Signs exactly the bytes it writes. With ondertekend set to false it leaves an existing .sig
    // alone, so a caller who wants none must remove it first.
    void zetNeer(std::string_view bytes, bool ondertekend = true) {
        testhulp::schrijfBestand(programma, bytes);
        std::filesystem::permissions(programma, std::filesystem::perms::owner_all);
        if (ondertekend) testhulp::schrijfBestand(programma + ".sig", paar.onderteken(bytes));
    }

    // Het gestarte programma loopt los; wacht tot het zijn merk heeft gezet.
    std::string wachtOpMerk() {
        // Waits at most 600 times 50 ms, about 30 seconds.
        for (int i = 0; i < 600 && !systeem::bestaat(merk); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return testhulp::leesBestand(merk);
    }
};

TEST_F(Installeren, StartOndertekendMetDeVierSchakelaars) {
    zetNeer(inhoud);
    ASSERT_TRUE(startInstallatie(programma, paar.publiek()));
    // The script prints every parameter with a space after it, hence the space at the end.
    EXPECT_EQ(wachtOpMerk(), "/SILENT /SUPPRESSMSGBOXES /NORESTART /CLOSEAPPLICATIONS ");
    EXPECT_NE(testhulp::leesBestand(gegevens::logboekPad())
                  .find("Installatieprogramma gestart voor de update."),
              std::string::npos);
}

TEST_F(Installeren, StartNooitZonderGeldigeHandtekening) {
    testhulp::Sleutelpaar ander(map, "ander");
    struct Geval {
        const char* naam;
        std::function<void()> zet;
        std::string sleutel;
    } gevallen[] = {
        {"geen handtekening", [&] { zetNeer(inhoud, false); }, paar.publiek()},
        {"na de controle verwisseld",
         [&] {
             // The order matters: the file is signed first and then overwritten, which leaves a
             // .sig that no longer fits the bytes.
             zetNeer(inhoud);
             testhulp::schrijfBestand(programma, inhoud + "echo kwaad\n");
         },
         paar.publiek()},
        {"andere sleutel", [&] { zetNeer(inhoud); }, ander.publiek()},
        {"geen sleutel in deze bouw", [&] { zetNeer(inhoud); }, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        (void)systeem::verwijderBestand(programma + ".sig");
        g.zet();
        auto r = startInstallatie(programma, g.sleutel);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), "het installatieprogramma heeft geen geldige handtekening");
        // De controle gaat aan het starten vooraf: er is niets gestart dat nog een merk kan zetten.
        EXPECT_FALSE(systeem::bestaat(merk));
    }
}

TEST_F(Installeren, Foutteksten) {
    // 1223 is the Windows code for a cancelled elevation prompt and has its own text; 5 shows the
    // general form with the bare number.
    EXPECT_EQ(installatieFouttekst(1223), "je hebt geen toestemming gegeven");
    EXPECT_EQ(installatieFouttekst(5), "foutcode 5");
    // Een programma dat er niet (meer) is, met zijn handtekening nog wel.
    zetNeer(inhoud);
    (void)systeem::verwijderBestand(programma);
    auto r = startInstallatie(programma, paar.publiek());
    ASSERT_FALSE(r);
    // Code 2 means file not found. The missing program is thus reported as a failed start and not
    // as a bad signature.
    EXPECT_EQ(r.error(), "foutcode 2");
    EXPECT_NE(testhulp::leesBestand(gegevens::logboekPad())
                  .find("Installatieprogramma starten lukte niet (2)."),
              std::string::npos);
}

}  // namespace
