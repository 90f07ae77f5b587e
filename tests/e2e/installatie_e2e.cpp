// Het installatieprogramma onder Wine: stil installeren in een nieuwe Wine-omgeving, de updatelus
// van begin tot eind, het lopende programma dat opzij gaat, en verwijderen. Deze kant zet alles
// klaar wat Linux nodig heeft: één nieuwe Wine-omgeving (build/wine-installatie) voor alle
// gevallen, een virtueel scherm, een wegwerpsleutelpaar, de testkopie met het adres van deze run
// en haar testbouw INKTVONK_PROEFVERSIE met hun installatieprogramma's, en een HTTPS-server op
// 127.0.0.1 die de testbouw als update aanbiedt. Elk geval draait daarna aan de Windows-kant
// (tests/gui/installatielus_guitest.cpp, in inktvonk_guitests.exe).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "e2e/updateopzet.h"
#include "e2e/wine.h"
#include "gegevens/versie.h"
#include "systeem/paden.h"
#include "tekst/zip.h"

namespace {

namespace fs = std::filesystem;
using testhulp::leesBestand;

const std::string BRON = INKTVONK_BRON;
const std::string PREFIX = BRON + "/build/wine-installatie";
const std::string NIEUWE_VERSIE = INKTVONK_PROEFVERSIE;

// Een eigen Xvfb zolang de reeks loopt: het stille installeren toont zijn voortgang, en het
// installatieprogramma start Inktvonk met zijn venster.
class Scherm {
  public:
    Scherm() {
        int pijp[2];
        if (pipe(pijp) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(pijp[0]);
            std::string fd = std::to_string(pijp[1]);
            // -noreset: na de laatste klant begint Xvfb anders helemaal opnieuw.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-noreset", nullptr);
            _exit(127);
        }
        close(pijp[1]);
        // Xvfb schrijft het nummer en de regelovergang los; pas na allebei mag de pijp dicht,
        // anders sterft Xvfb aan de tweede schrijfopdracht.
        std::string nummer;
        char c = 0;
        while (read(pijp[0], &c, 1) == 1 && c != '\n') nummer += c;
        close(pijp[0]);
        if (!nummer.empty() && c == '\n') scherm_ = ":" + nummer;
    }
    ~Scherm() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& naam() const { return scherm_; }

  private:
    pid_t pid_ = -1;
    std::string scherm_;
};

struct Reeks {
    e2e::UpdateOpzet opzet{BRON};
    Scherm scherm;
};
Reeks* reeks = nullptr;
std::string reeksFout;

std::string omgeving() {
    return "WINEPREFIX='" + PREFIX + "' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' " +
           "LC_ALL=C.UTF-8 DISPLAY='" + reeks->scherm.naam() + "' ";
}

// Een nieuwe Wine-omgeving. Wine koppelt Documenten en dergelijke aan de thuismap van Linux;
// hier worden het gewone mappen, zodat de tests daar niets schrijven.
void maakPrefix() {
    (void)systeem::verwijderMapBoom(PREFIX);
    fs::create_directories(PREFIX);
    testhulp::draai(omgeving() + "timeout 300 wineboot -i >/dev/null 2>&1");
    testhulp::draai(omgeving() + "timeout 60 wineserver -w");
    for (const auto& gebruiker : fs::directory_iterator(PREFIX + "/drive_c/users"))
        for (const auto& map : fs::directory_iterator(gebruiker.path()))
            if (map.is_symlink()) {
                fs::remove(map.path());
                fs::create_directory(map.path());
            }
}

// De update op de server: het installatieprogramma van de testbouw met zijn handtekening.
void zetFeed(const e2e::UpdateOpzet& o) {
    const std::string naam = "Inktvonk-Installatie-" + NIEUWE_VERSIE + ".exe";
    std::string bytes = leesBestand(o.map / naam);
    if (bytes.empty()) throw std::runtime_error("geen " + naam);
    tekst::ZipSchrijver zip;
    if (!zip.voegToe(naam, bytes) || !zip.voegToe(naam + ".sig", o.paar->onderteken(bytes)))
        throw std::runtime_error("archief");
    testhulp::schrijfBestand(o.feedmap() + "/map.zip", *zip.sluit());
}

class InstallatieOnderWine : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        reeks = new Reeks;
        reeksFout.clear();
        try {
            e2e::UpdateOpzet& o = reeks->opzet;
            if (reeks->scherm.naam().empty()) throw std::runtime_error("Xvfb startte niet");
            o.maakSleutels();
            o.startServer();
            o.bouwProefkopie("installatie_updateproef installatie_proefversie");
            for (const std::string& v : {std::string(gegevens::programmaVersie()), NIEUWE_VERSIE}) {
                const std::string naam = "Inktvonk-Installatie-" + v + ".exe";
                testhulp::schrijfBestand(o.map / naam,
                                         leesBestand(BRON + "/build/win/updateproef/" + naam));
            }
            zetFeed(o);
            maakPrefix();
        } catch (const std::exception& e) {
            reeksFout = e.what();
        }
    }
    static void TearDownTestSuite() {
        if (reeks) (void)std::system((omgeving() + "wineserver -k 2>/dev/null").c_str());
        delete reeks;
        reeks = nullptr;
    }
    void SetUp() override { ASSERT_EQ(reeksFout, ""); }

    // Draait één geval aan de Windows-kant en geeft zijn uitvoer als het niet slaagde.
    static void windowsKant(const std::string& geval) {
        const std::string uitvoer = reeks->opzet.map / ("windows-" + geval + ".txt");
        const std::string opdracht =
            omgeving() + "INKTVONK_INSTALLATIEPROEF='" + e2e::winePad(reeks->opzet.map.pad()) +
            "' timeout --kill-after=10 300 wine '" + BRON +
            "/build/win/inktvonk_guitests.exe' --gtest_filter=InstallatieOnderWine." + geval +
            " >'" + uitvoer + "' 2>&1";
        int status = std::system(opdracht.c_str());
        // Wat nog draait, hoort bij dit geval; het volgende begint schoon.
        (void)std::system((omgeving() + "timeout 30 wineserver -w").c_str());
        std::string tekst = leesBestand(uitvoer);
        EXPECT_EQ(status, 0) << tekst;
        EXPECT_NE(tekst.find("[  PASSED  ] 1 test"), std::string::npos) << tekst;
        EXPECT_EQ(tekst.find("SKIPPED"), std::string::npos) << tekst;
    }
};

// In deze volgorde: het eerste geval installeert in de nieuwe omgeving.
TEST_F(InstallatieOnderWine, StilInstallerenMetSnelkoppelingEnVermelding) {
    windowsKant("StilInstallerenMetSnelkoppelingEnVermelding");
}

TEST_F(InstallatieOnderWine, UpdateLusZonderVenster) {
    windowsKant("UpdateLusZonderVenster");
}

TEST_F(InstallatieOnderWine, UpdateLusMetOpenVenster) {
    windowsKant("UpdateLusMetOpenVenster");
}

TEST_F(InstallatieOnderWine, LopendProgrammaKrijgtDeNaamOud) {
    windowsKant("LopendProgrammaKrijgtDeNaamOud");
}

TEST_F(InstallatieOnderWine, VerwijderenLaatHetWerkVanDeSchrijverStaan) {
    windowsKant("VerwijderenLaatHetWerkVanDeSchrijverStaan");
}

}  // namespace
