// Installeren, bijwerken en verwijderen zoals een schrijver het meemaakt, in een eigen
// Wine-omgeving die tests/e2e/installatie_e2e.cpp klaarzet: die wijst met INKTVONK_INSTALLATIEPROEF
// naar een map met twee testinstallaties (de testkopie met het updateadres van de run, versie
// 0.2.0.6, en haar testbouw INKTVONK_PROEFVERSIE) en laat een HTTPS-server de tweede als update
// aanbieden. Zonder die variabele slaan deze tests zich over.
#include <windows.h>

#include "gegevens/bibliotheek.h"
#include "gegevens/instellingen.h"
#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gegevens/versie.h"
#include "gui/installatiehulp.h"
#include "venster/scherm.h"

namespace {

using gui::Programma;
using namespace gui::installatie;
using namespace std::chrono_literals;

const std::string OUDE_VERSIE(gegevens::programmaVersie());
const std::string NIEUWE_VERSIE = INKTVONK_PROEFVERSIE;
const std::string UPDATE_PARAMETERS = "/SILENT /SUPPRESSMSGBOXES /NORESTART /CLOSEAPPLICATIONS";

std::string proefmap() {
    return systeem::omgevingsVariabele("INKTVONK_INSTALLATIEPROEF").value_or("");
}

std::string testinstallatie(const std::string& versie) {
    return systeem::padSamen(proefmap(), "Inktvonk-Installatie-" + versie + ".exe");
}

std::string lees(const std::string& pad) {
    return systeem::leesAlleBytes(pad).value_or("");
}

// Wat een schrijver met Inktvonk maakte, op de plaatsen waar het programma het zelf zet.
struct Schrijversbestanden {
    std::string verhaal = systeem::padSamen(gegevens::verhalenMap(), "De vuurtoren.verhaal");
    std::string reservekopie =
        systeem::padSamen(gegevens::reservekopieMap(), "De vuurtoren 20250301-101500.verhaal");
    std::vector<std::pair<std::string, std::string>> bestanden{
        {verhaal,
         R"({"Titel": "De vuurtoren", "Beschrijving": "Een wachter en zijn kat.",)"
         R"( "Hoofdstukken": [{"Nr": 1, "Titel": "Storm", "Tekst": "Het stormde al dagen."}]})"},
        {reservekopie, R"({"Titel": "De vuurtoren", "Beschrijving": "Een wachter."})"},
        {gegevens::instellingenPad(), "\xEF\xBB\xBF{\r\n  \"Woordenlijst\": \"Zeemeeuw\"\r\n}"},
        {gegevens::bibliotheekPad(),
         "\xEF\xBB\xBF[\r\n  {\r\n    \"Naam\": \"Kaatje\"\r\n  }\r\n]"},
        {gegevens::logboekPad(), "2025-03-01 10:15:00 Start Inktvonk 0.2.0.5\r\n"},
    };

    void zet() const {
        for (const auto& [pad, inhoud] : bestanden) {
            ASSERT_TRUE(systeem::maakMappen(systeem::ouderMap(pad)));
            ASSERT_TRUE(systeem::schrijfAlleBytes(pad, inhoud)) << pad;
        }
    }
    // Het logboek mag groeien (het programma schrijft erin); al het andere is byte voor byte
    // gelijk.
    void zijnBewaard() const {
        for (const auto& [pad, inhoud] : bestanden) {
            SCOPED_TRACE(pad);
            if (pad == gegevens::logboekPad())
                EXPECT_TRUE(lees(pad).starts_with(inhoud));
            else
                EXPECT_EQ(lees(pad), inhoud);
        }
    }
};

class InstallatieOnderWine : public testing::Test {
  protected:
    void SetUp() override {
        if (proefmap().empty()) GTEST_SKIP() << "alleen vanuit tests/e2e/installatie_e2e.cpp";
    }
    // Elke test begint zonder verhalen en instellingen van een vorige.
    void TearDown() override {
        if (proefmap().empty()) return;
        (void)systeem::verwijderMapBoom(gegevens::verhalenMap());
        (void)systeem::verwijderMapBoom(gegevens::dataMap());
    }

    static int installeer(const std::string& installatie, const std::string& parameters = "/S") {
        return draaiEnWacht(aanhalen(installatie) + " " + parameters);
    }
    // Het tweede scherm van een Inktvonk dat bij het starten een vraag stelt, beantwoord.
    static void beantwoord(DWORD proces, const std::string& bijschrift, int knop) {
        HWND vraag = wachtOpVenster({L"#32770", bijschrift + " - Inktvonk", proces, 0, ""});
        ASSERT_NE(vraag, nullptr) << bijschrift;
        Programma::klik(vraag, knop);
    }
};

TEST_F(InstallatieOnderWine, StilInstallerenMetSnelkoppelingEnVermelding) {
    const std::string map = installatieMap(), exe = geinstalleerdProgramma();
    ASSERT_EQ(installeer(gewoneInstallatie(OUDE_VERSIE)), 0);

    EXPECT_EQ(lees(exe), lees(systeem::padSamen(gui::programmaMap(), "Inktvonk.exe")));
    EXPECT_TRUE(systeem::bestaat(map + "\\Verwijderen.exe"));
    EXPECT_FALSE(systeem::bestaat(exe + ".oud"));
    EXPECT_FALSE(systeem::bestaat(exe + ".nieuw"));
    auto doel = doelVanSnelkoppeling(snelkoppeling());
    ASSERT_TRUE(doel) << snelkoppeling();
    EXPECT_EQ(klein(*doel), klein(exe));

    const std::string verwijderen = aanhalen(map + "\\Verwijderen.exe");
    const std::pair<const wchar_t*, std::string> teksten[] = {
        {L"DisplayName", "Inktvonk"},
        {L"DisplayVersion", OUDE_VERSIE},
        {L"Publisher", "Inktvonk-team"},
        {L"DisplayIcon", exe},
        {L"InstallLocation", map},
        {L"UninstallString", verwijderen},
        {L"QuietUninstallString", verwijderen + " /S"},
    };
    for (const auto& [naam, waarde] : teksten)
        EXPECT_EQ(appsTekst(naam), waarde) << systeem::smal(naam);
    EXPECT_EQ(appsGetal(L"NoModify"), 1u);
    EXPECT_EQ(appsGetal(L"NoRepair"), 1u);
    auto grootte = appsGetal(L"EstimatedSize");
    ASSERT_TRUE(grootte);
    EXPECT_GE(*grootte, *systeem::bestandsgrootte(exe) / 1024);
    EXPECT_LE(*grootte, *systeem::bestandsgrootte(exe) / 1024 + 1024);

    // Het geïnstalleerde programma draait zijn zelftest vanuit zijn eigen map.
    Schrijversbestanden s;
    s.zet();
    const std::string uit = systeem::padSamen(proefmap(), "zelftest");
    EXPECT_EQ(
        draaiEnWacht(aanhalen(exe) + " --proef-open " + aanhalen(s.verhaal) + " " + aanhalen(uit)),
        0);
    EXPECT_TRUE(lees(uit + ".txt").starts_with("Titel: De vuurtoren\r\n")) << lees(uit + ".txt");
}

// De updatecontrole van het geïnstalleerde programma vindt de nieuwe versie op de server en
// start haar; het installatieprogramma vervangt Inktvonk en start het opnieuw.
TEST_F(InstallatieOnderWine, UpdateLusZonderVenster) {
    const std::string exe = geinstalleerdProgramma();
    ASSERT_EQ(installeer(testinstallatie(OUDE_VERSIE)), 0);
    ASSERT_EQ(versieVan(exe), OUDE_VERSIE);
    Schrijversbestanden s;
    s.zet();

    const std::string rapport = systeem::padSamen(proefmap(), "update.txt");
    ASSERT_EQ(
        draaiEnWacht(aanhalen(exe) + " --proef-update " + aanhalen(rapport) + " --installeer"), 0);
    std::string tekst = lees(rapport);
    EXPECT_TRUE(tekst.starts_with("NIEUW " + NIEUWE_VERSIE + " ")) << tekst;
    EXPECT_TRUE(tekst.ends_with("\r\nINSTALLEREN: GESTART")) << tekst;

    HWND nieuw = wachtOpInktvonk(exe);
    ASSERT_NE(nieuw, nullptr) << "de nieuwe versie is niet gestart; geïnstalleerd: "
                              << versieVan(exe) << "\n"
                              << zichtbareVensters();
    EXPECT_EQ(versieVan(exe), NIEUWE_VERSIE);
    EXPECT_EQ(appsTekst(L"DisplayVersion"), NIEUWE_VERSIE);
    // Wat er draait, is echt de nieuwe bouw: zijn eigen versie staat in de startregel.
    EXPECT_NE(lees(gegevens::logboekPad()).find("Start Inktvonk " + NIEUWE_VERSIE),
              std::string::npos);
    s.zijnBewaard();
    EXPECT_TRUE(sluitEnWacht(nieuw));
    EXPECT_FALSE(systeem::bestaat(exe + ".oud"));
}

// Hetzelfde met het venster open: de schrijver zegt Ja, het programma bewaart wat er nog niet
// bewaard was, start de installatie en sluit zichzelf.
TEST_F(InstallatieOnderWine, UpdateLusMetOpenVenster) {
    const std::string exe = geinstalleerdProgramma();
    const std::string zin = "Op de derde dag ging het licht uit.";
    ASSERT_EQ(installeer(testinstallatie(OUDE_VERSIE)), 0);
    Schrijversbestanden s;
    s.zet();
    {
        Programma oud(exe, aanhalen(s.verhaal), L"InktvonkHoofdvenster");
        ASSERT_NE(oud.venster(), nullptr);
        HWND vraag = oud.wachtOpVenster(L"#32770", "Nieuwe versie - Inktvonk", 60s);
        ASSERT_NE(vraag, nullptr);
        SendMessageW(oud.element(venster::Bediening::Beschrijving), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(systeem::breed(zin).c_str()));
        Programma::klik(vraag, IDYES);
        EXPECT_TRUE(oud.wachtOpEinde(30s));
    }
    EXPECT_NE(lees(s.verhaal).find(zin), std::string::npos) << lees(s.verhaal);
    EXPECT_EQ(lees(s.reservekopie), s.bestanden[1].second);
    EXPECT_EQ(lees(gegevens::bibliotheekPad()), s.bestanden[3].second);

    HWND nieuw = wachtOpInktvonk(exe);
    ASSERT_NE(nieuw, nullptr) << "de nieuwe versie is niet gestart; geïnstalleerd: "
                              << versieVan(exe) << "\n"
                              << zichtbareVensters();
    EXPECT_EQ(versieVan(exe), NIEUWE_VERSIE);
    beantwoord(procesVan(nieuw), "Verder met je vorige verhaal?", IDNO);
    EXPECT_TRUE(sluitEnWacht(nieuw));
}

// Blijft Inktvonk open, dan wacht de installatie even, beëindigt het nooit, maar geeft het lopende
// bestand de naam Inktvonk.exe.oud; de volgende start ruimt dat op.
TEST_F(InstallatieOnderWine, LopendProgrammaKrijgtDeNaamOud) {
    const std::string exe = geinstalleerdProgramma();
    ASSERT_EQ(installeer(testinstallatie(OUDE_VERSIE)), 0);
    const std::string oudeBytes = lees(exe);
    Programma oud(exe, "", L"InktvonkHoofdvenster");
    ASSERT_NE(oud.venster(), nullptr);
    // De schrijver werkt liever eerst door.
    HWND vraag = oud.wachtOpVenster(L"#32770", "Nieuwe versie - Inktvonk", 60s);
    ASSERT_NE(vraag, nullptr);
    Programma::klik(vraag, IDNO);

    EXPECT_EQ(installeer(testinstallatie(NIEUWE_VERSIE), UPDATE_PARAMETERS), 0);
    EXPECT_TRUE(oud.draait());
    EXPECT_EQ(lees(exe + ".oud"), oudeBytes);
    EXPECT_EQ(versieVan(exe), NIEUWE_VERSIE);
    HWND nieuw = wachtOpInktvonk(exe, oud.procesId());
    ASSERT_NE(nieuw, nullptr) << "de nieuwe versie is niet gestart; geïnstalleerd: "
                              << versieVan(exe) << "\n"
                              << zichtbareVensters();
    EXPECT_TRUE(sluitEnWacht(nieuw));
    EXPECT_TRUE(sluitEnWacht(oud.venster()));

    Programma volgende(exe, "", L"InktvonkHoofdvenster");
    ASSERT_NE(volgende.venster(), nullptr);
    EXPECT_TRUE(gui::wachtTot([&] { return !systeem::bestaat(exe + ".oud"); }));
    EXPECT_TRUE(sluitEnWacht(volgende.venster()));
}

// Stil verwijderen haalt het programma, de snelkoppeling en de vermelding weg, en niets van wat
// de schrijver maakte; in een eigen map blijft ook de rest van die map staan.
TEST_F(InstallatieOnderWine, VerwijderenLaatHetWerkVanDeSchrijverStaan) {
    ASSERT_EQ(installeer(gewoneInstallatie(OUDE_VERSIE)), 0);
    Schrijversbestanden s;
    s.zet();
    auto stil = appsTekst(L"QuietUninstallString");
    ASSERT_TRUE(stil);
    EXPECT_EQ(draaiEnWacht(*stil), 0);
    // Het verwijderprogramma gaat verder als kopie in de tijdelijke map; de vermelding gaat als
    // laatste weg.
    EXPECT_TRUE(gui::wachtTot([] { return !appsTekst(L"DisplayName"); }, 30s));
    EXPECT_FALSE(systeem::bestaat(installatieMap()));
    EXPECT_FALSE(systeem::bestaat(snelkoppeling()));
    s.zijnBewaard();

    const std::string eigen = systeem::padSamen(proefmap(), "Eigen map");
    const std::string notities = systeem::padSamen(eigen, "notities.txt");
    ASSERT_TRUE(systeem::maakMappen(eigen));
    ASSERT_TRUE(systeem::schrijfAlleBytes(notities, "Ideeën voor later"));
    ASSERT_EQ(installeer(gewoneInstallatie(OUDE_VERSIE), "/S /D=" + eigen), 0);
    ASSERT_TRUE(systeem::bestaat(eigen + "\\Inktvonk.exe"));
    EXPECT_EQ(draaiEnWacht(*appsTekst(L"QuietUninstallString")), 0);
    EXPECT_TRUE(gui::wachtTot([] { return !appsTekst(L"DisplayName"); }, 30s));
    EXPECT_FALSE(systeem::bestaat(eigen + "\\Verwijderen.exe"));
    EXPECT_FALSE(systeem::bestaat(eigen + "\\Inktvonk.exe"));
    EXPECT_EQ(lees(notities), "Ideeën voor later");
}

}  // namespace
