// "--proef-update" van een testkopie van Inktvonk.exe onder Wine, tegen een HTTPS-server op
// 127.0.0.1. De test maakt alles zelf in een tijdelijke map: een wegwerpsleutelpaar, een
// zelfondertekend certificaat, kleine installatieprogramma's met versiegegevens, en de testkopie
// met het adres en de sleutel van deze run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "e2e/updateopzet.h"
#include "e2e/wine.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/zip.h"
#include "update/updatehulp.h"

namespace {

using testhulp::leesBestand;

const std::string BRON = INKTVONK_BRON;
const std::string PROEFKOPIE = BRON + "/build/win/Inktvonk_updateproef.exe";

// Alles wat de hele reeks deelt: gemaakt in SetUpTestSuite, weg in TearDownTestSuite.
e2e::UpdateOpzet* opzet = nullptr;
// Text of the exception that broke the shared setup; empty means it succeeded. SetUp checks it
// before each test.
std::string opzetFout;

class UpdateOnderWine : public testing::Test {
  protected:
    // googletest also runs this for the derived window suite, which inherits it, so the setup is
    // built anew there and an old error text has to be cleared first.
    static void SetUpTestSuite() {
        opzet = new e2e::UpdateOpzet(BRON);
        opzetFout.clear();
        try {
            // The keys come first, because the test copy carries the key of this run.
            opzet->maakSleutels();
            // All three are newer than the test copy, which reports itself as 0.2.0.6.
            for (const char* v : {"0.2.1.0", "0.2.0.9", "0.3.0.0"}) opzet->bouwProgramma(v);
            opzet->bouwProefkopie();
            opzet->startServer();
        } catch (const std::exception& e) {
            // Kept as text so that every test in the suite fails with the cause instead of running
            // on a half-built setup.
            opzetFout = e.what();
        }
    }
    static void TearDownTestSuite() {
        delete opzet;
        opzet = nullptr;
    }
    void SetUp() override {
        // A fatal failure here keeps the test body from running. After it the previous test's feed
        // is removed, so a test that sets no feed gets a 404 from the server.
        ASSERT_EQ(opzetFout, "");
        (void)systeem::verwijderBestand(opzet->feedmap() + "/map.zip");
    }

    // One installer in the feed. The name is only the entry name in the zip, while the version
    // selects the built program whose bytes go in, so a name may lack a version or contain a path.
    struct Onderdeel {
        std::string naam, versie;
        enum { Ondertekend, Zonder, AndereSleutel, Afgekapt } handtekening = Ondertekend;
    };
    // Replaces map.zip as a whole, so a test can call it again for a new situation. An ASSERT in
    // here only leaves this function; the calling test goes on.
    void zetFeed(const std::vector<Onderdeel>& onderdelen) {
        tekst::ZipSchrijver zip;
        for (const Onderdeel& o : onderdelen) {
            std::string bytes = leesBestand(opzet->programma(o.versie));
            ASSERT_FALSE(bytes.empty());
            ASSERT_TRUE(zip.voegToe(o.naam, bytes));
            std::string sig = o.handtekening == Onderdeel::AndereSleutel
                                  ? opzet->vreemd->onderteken(bytes)
                                  : opzet->paar->onderteken(bytes);
            // Starts from the signature of the right key, so only the length of 63 bytes is wrong.
            if (o.handtekening == Onderdeel::Afgekapt) sig.resize(63);
            if (o.handtekening != Onderdeel::Zonder) ASSERT_TRUE(zip.voegToe(o.naam + ".sig", sig));
        }
        testhulp::schrijfBestand(opzet->feedmap() + "/map.zip", *zip.sluit());
    }

    // Removes the old report first, so that it cannot pass for the result of this run. Exit code 0
    // is expected for every outcome, including "FOUT ..." and "GEEN LINK"; the difference is in
    // the report only.
    std::string draai(const std::string& exe, std::vector<std::string> extra = {}) {
        std::string rapport = opzet->map / "update.txt";
        (void)systeem::verwijderBestand(rapport);
        std::vector<std::string> args{"--proef-update", e2e::winePad(rapport)};
        args.insert(args.end(), extra.begin(), extra.end());
        auto run = e2e::draaiOnderWine(exe, args, 120);
        EXPECT_FALSE(run.teLang);
        EXPECT_EQ(run.afsluitcode, 0);
        return leesBestand(rapport);
    }

    // Het pad uit het rapport, op de C:-schijf van de Wine-omgeving.
    static std::string unixPad(std::string windows) {
        EXPECT_TRUE(windows.starts_with("C:\\")) << windows;
        std::string uit = BRON + "/build/wine/drive_c/";
        for (char c : windows.substr(3)) uit += c == '\\' ? '/' : c;
        return uit;
    }

    // Het gestarte programma loopt los van Inktvonk; wacht tot zijn merk er staat.
    static std::string wachtOpMerk(const std::string& merk) {
        // Waits at most 300 times 100 ms, about 30 seconds.
        for (int i = 0; i < 300 && !systeem::bestaat(merk); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return leesBestand(merk);
    }

    std::string werkmapVanRapport(const std::string& rapport) {
        auto spatie = rapport.find(' ', 6);
        return systeem::ouderMap(unixPad(rapport.substr(spatie + 1)));
    }
};

TEST_F(UpdateOnderWine, NieuweVersieGevonden) {
    // Both are signed and newer than the copy, so the highest version must win. The names differ
    // in case, and both forms count as installers.
    zetFeed({{"Inktvonk-Installatie-0.2.1.0.exe", "0.2.1.0"},
             {"inktvonk-installatie-0.2.0.9.exe", "0.2.0.9"}});
    std::string rapport = draai(PROEFKOPIE);
    ASSERT_TRUE(rapport.starts_with("NIEUW 0.2.1.0 C:\\")) << rapport;
    EXPECT_TRUE(rapport.ends_with("\\Inktvonk update\\Inktvonk-Installatie-0.2.1.0.exe"))
        << rapport;
    EXPECT_TRUE(systeem::bestaat(unixPad(rapport.substr(14))));
    // Without --installeer the program is only fetched; a marker file would mean that it had been
    // started.
    EXPECT_FALSE(systeem::bestaat(unixPad(rapport.substr(14)) + ".merk"));
}

TEST_F(UpdateOnderWine, InstallerenStartHetOndertekendeProgramma) {
    zetFeed({{"inktvonk-installatie.exe", "0.2.1.0"}});
    std::string rapport = draai(PROEFKOPIE, {"--installeer"});
    auto regel = rapport.find("\r\n");
    ASSERT_NE(regel, std::string::npos) << rapport;
    EXPECT_EQ(rapport.substr(regel), "\r\nINSTALLEREN: GESTART");
    std::string merk = unixPad(rapport.substr(14, regel - 14)) + ".merk";
    EXPECT_EQ(wachtOpMerk(merk), "/SILENT /SUPPRESSMSGBOXES /NORESTART /CLOSEAPPLICATIONS");
}

TEST_F(UpdateOnderWine, ZonderGeldigeHandtekeningNooitAangebodenOfGestart) {
    using O = Onderdeel;
    for (auto soort : {O::Zonder, O::AndereSleutel, O::Afgekapt}) {
        SCOPED_TRACE(static_cast<int>(soort));
        zetFeed({{"inktvonk-installatie-0.3.0.0.exe", "0.3.0.0", soort}});
        EXPECT_EQ(draai(PROEFKOPIE, {"--installeer"}), "ACTUEEL (deze versie 0.2.0.6)");
    }
    // Het programma komt niet eens in de werkmap, dus er is ook niets gestart.
    zetFeed({{"inktvonk-installatie-0.2.1.0.exe", "0.2.1.0"},
             {"inktvonk-installatie-0.3.0.0.exe", "0.3.0.0", O::Zonder}});
    std::string rapport = draai(PROEFKOPIE);
    ASSERT_TRUE(rapport.starts_with("NIEUW 0.2.1.0 ")) << rapport;
    std::string werk = werkmapVanRapport(rapport);
    EXPECT_FALSE(systeem::bestaat(werk + "/inktvonk-installatie-0.3.0.0.exe"));
    EXPECT_FALSE(systeem::bestaat(werk + "/inktvonk-installatie-0.3.0.0.exe.merk"));
}

TEST_F(UpdateOnderWine, VijandigeNaamBlijftInDeWerkmap) {
    // Upward paths with both kinds of slash; only the last part of each name may remain.
    zetFeed({{"../../inktvonk-installatie-omhoog.exe", "0.2.1.0"},
             {"..\\..\\..\\inktvonk-installatie-terug.exe", "0.2.0.9"}});
    std::string rapport = draai(PROEFKOPIE);
    ASSERT_TRUE(rapport.starts_with("NIEUW 0.2.1.0 ")) << rapport;
    std::string werk = werkmapVanRapport(rapport);
    EXPECT_TRUE(rapport.ends_with("\\Inktvonk update\\inktvonk-installatie-omhoog.exe")) << rapport;
    // The lower version is not offered, but it is unpacked in the work folder as well, so its name
    // can be checked too.
    EXPECT_TRUE(systeem::bestaat(werk + "/inktvonk-installatie-terug.exe"));
    // Starts one level above the work folder, where the files do belong, and climbs until the path
    // is no longer than the source folder's.
    for (std::string map = systeem::ouderMap(werk); map.size() > BRON.size();
         map = systeem::ouderMap(map)) {
        EXPECT_FALSE(systeem::bestaat(map + "/inktvonk-installatie-omhoog.exe")) << map;
        EXPECT_FALSE(systeem::bestaat(map + "/inktvonk-installatie-terug.exe")) << map;
    }
}

TEST_F(UpdateOnderWine, ServerfoutEnStandaardbouw) {
    // No feed has been set yet and SetUp removed the old one, hence the 404.
    EXPECT_EQ(draai(PROEFKOPIE), "FOUT de server antwoordde 404");
    zetFeed({{"inktvonk-installatie.exe", "0.2.1.0"}});
    // The feed now holds a valid update, so GEEN LINK comes from the standard build and not from
    // an empty server.
    EXPECT_EQ(draai(e2e::inktvonkExe()), "GEEN LINK");
}

// Help, Controleren op updates in het echte venster: de venstertests met de testkopie als
// Inktvonk.exe ernaast, eerst met een nieuwe versie op de server, dan zonder server.
class UpdateVensterOnderWine : public UpdateOnderWine {
  protected:
    // Draait één venstertest; true als hij echt draaide en slaagde.
    bool venstertest(const std::string& map, const std::string& proef, const std::string& naam) {
        std::string uitvoer = opzet->map / ("venster-" + proef + ".txt");
        std::string opdracht = "INKTVONK_VENSTERTESTS_EXE='" + map +
                               "/inktvonk_guitests.exe' INKTVONK_UPDATEPROEF=" + proef + " '" +
                               BRON + "/tools/venstertests.sh' 96 --gtest_filter=UpdateVenster." +
                               naam + " >'" + uitvoer + "' 2>&1";
        int status = std::system(opdracht.c_str());
        std::string tekst = leesBestand(uitvoer);
        EXPECT_EQ(status, 0) << tekst;
        // Exit code 0 is not enough: googletest also returns it when the filter matches no test or
        // the test is skipped.
        return status == 0 && tekst.find("[  PASSED  ] 1 test") != std::string::npos &&
               tekst.find("SKIPPED") == std::string::npos;
    }
};

// The server is shared by the suite and not started again, so the run with a new version must come
// first, and a test added after this one would find no server.
TEST_F(UpdateVensterOnderWine, HelpCommandoToontDeUitslag) {
    const std::string tests = BRON + "/build/win/inktvonk_guitests.exe";
    ASSERT_TRUE(systeem::bestaat(tests)) << "eerst bouwen: tools/bouw.sh win";
    const std::string map = opzet->map / "venster";
    ASSERT_TRUE(systeem::maakMappen(map));
    testhulp::schrijfBestand(map + "/inktvonk_guitests.exe", leesBestand(tests));
    testhulp::schrijfBestand(map + "/Inktvonk.exe", leesBestand(PROEFKOPIE));
    zetFeed({{"inktvonk-installatie-0.2.1.0.exe", "0.2.1.0"}});
    EXPECT_TRUE(venstertest(map, "nieuw", "NieuweVersie"));
    // Zonder server is er geen verbinding: de laatste test van de reeks zet hem stil.
    opzet->stopServer();
    EXPECT_TRUE(venstertest(map, "geen-internet", "GeenInternet"));
}

}  // namespace
