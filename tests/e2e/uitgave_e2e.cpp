// tools/maak-uitgave.sh met een wegwerpsleutel en een wegwerpcertificaat: Authenticode dat
// osslsigncode accepteert, een archief voor de updatemap dat de updatecontrole van het programma
// zelf aanneemt, de sommen, en de weigeringen zonder sleutel of met een adres zonder HTTPS.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/updateopzet.h"
#include "e2e/wine.h"
#include "gegevens/versie.h"
#include "tekst/zip.h"
#include "update/zoeken.h"

namespace {

namespace fs = std::filesystem;
using testhulp::leesBestand;

const std::string BRON = INKTVONK_BRON;
const std::string VERSIE(gegevens::programmaVersie());
const std::string INSTALLATIE = "Inktvonk-Installatie-" + VERSIE + ".exe";
const std::string ARCHIEF = "Inktvonk-updates-" + VERSIE + ".zip";

struct Uitvoer {
    int code;
    std::string tekst;
};

Uitvoer maakUitgave(const testhulp::TestMap& map, const std::string& argumenten,
                    const std::string& wachtwoord = "") {
    const std::string log = map / "uitgave.log";
    const std::string opdracht = "cd '" + BRON + "' && INKTVONK_CERTIFICAAT_WACHTWOORD='" +
                                 wachtwoord + "' timeout 900 tools/maak-uitgave.sh " + argumenten +
                                 " >'" + log + "' 2>&1";
    int status = std::system(opdracht.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, leesBestand(log)};
}

// Een codesigneercertificaat dat zichzelf ondertekent, in PKCS#12 met een wachtwoord.
void maakCertificaat(const testhulp::TestMap& map, const std::string& wachtwoord) {
    testhulp::draai(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Inktvonk-test'"
        " -addext extendedKeyUsage=codeSigning -keyout '" +
        map / "code.key" + "' -out '" + map / "code.crt" + "' 2>/dev/null");
    testhulp::draai("openssl pkcs12 -export -inkey '" + map / "code.key" + "' -in '" +
                    map / "code.crt" + "' -out '" + map / "code.p12" +
                    "' -passout pass:" + wachtwoord);
}

bool authenticodeKlopt(const testhulp::TestMap& map, const std::string& bestand) {
    return std::system(("osslsigncode verify -CAfile '" + map / "code.crt" + "' -in '" + bestand +
                        "' >/dev/null 2>&1")
                           .c_str()) == 0;
}

TEST(Uitgave, WeigertZonderSleutelOfZonderHttps) {
    testhulp::TestMap map;
    testhulp::Sleutelpaar paar(map, "update");
    const struct {
        const char* naam;
        std::string argumenten, melding;
    } gevallen[] = {
        {"geen sleutel", "--feed https://updates.example/map.zip", "--sleutel"},
        {"sleutel bestaat niet", "--sleutel '" + map / "weg.pem" + "' --feed https://x/y",
         "bestaat niet"},
        {"http", "--sleutel '" + paar.prive() + "' --feed http://updates.example/map.zip",
         "https://"},
        {"geen adres", "--sleutel '" + paar.prive() + "'", "--feed"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Uitvoer u = maakUitgave(map, g.argumenten + " --uit '" + map / "uit" + "'");
        EXPECT_NE(u.code, 0);
        EXPECT_NE(u.tekst.find("Uitgave niet gemaakt: "), std::string::npos) << u.tekst;
        EXPECT_NE(u.tekst.find(g.melding), std::string::npos) << u.tekst;
        EXPECT_FALSE(fs::exists(map / "uit"));
    }
}

// Met een certificaat: beide programma's ondertekend, het archief met installatieprogramma en
// handtekening, en de updatecontrole van het programma neemt het aan. Zonder certificaat zegt
// het script dat de uitgave niet ondertekend is.
TEST(Uitgave, OndertekendArchiefDatDeUpdatecontroleAanneemt) {
    e2e::UpdateOpzet o(BRON);
    o.maakSleutels();
    o.startServer();
    const std::string feed = "https://127.0.0.1:" + std::to_string(o.poort) + "/map.zip";
    maakCertificaat(o.map, "geheim-voor-de-test");
    const std::string uit = o.map / "uitgave";
    Uitvoer u = maakUitgave(o.map,
                            "--sleutel '" + o.paar->prive() + "' --feed " + feed +
                                " --certificaat '" + o.map / "code.p12" + "' --uit '" + uit + "'",
                            "geheim-voor-de-test");
    ASSERT_EQ(u.code, 0) << u.tekst;
    EXPECT_EQ(u.tekst.find("geheim-voor-de-test"), std::string::npos);
    EXPECT_NE(u.tekst.find("met Authenticode ondertekend"), std::string::npos) << u.tekst;
    EXPECT_TRUE(authenticodeKlopt(o.map, uit + "/Inktvonk.exe"));
    EXPECT_TRUE(authenticodeKlopt(o.map, uit + "/" + INSTALLATIE));
    // De sommen staan in de uitvoer en kloppen.
    EXPECT_EQ(std::system(("cd '" + uit + "' && sha256sum -c --quiet SHA256SUMS").c_str()), 0);
    std::string sommen = leesBestand(uit + "/SHA256SUMS");
    EXPECT_NE(u.tekst.find(sommen.substr(0, 64)), std::string::npos) << u.tekst;

    // Het archief: precies het installatieprogramma en zijn handtekening.
    auto zip = tekst::openBestandsBron(uit + "/" + ARCHIEF);
    ASSERT_TRUE(zip);
    auto inhoud = tekst::leesZipInhoud(**zip);
    ASSERT_TRUE(inhoud) << inhoud.error();
    std::vector<std::string> namen;
    for (const auto& item : inhoud->items) namen.push_back(item.naam);
    EXPECT_EQ(namen, (std::vector<std::string>{INSTALLATIE, INSTALLATIE + ".sig"}));

    // De updatecontrole van het programma (de eigen bouw, met een lagere eigen versie) neemt het
    // ondertekende installatieprogramma aan.
    update::UpdateBron bron{feed,
                            o.paar->publiek(),
                            o.map / "werk",
                            "0.0.0.1",
                            [&](const std::string&, const std::string& doel) -> Uitkomst<void> {
                                fs::copy_file(uit + "/" + ARCHIEF, doel);
                                return {};
                            },
                            update::versieVanBestand};
    update::UpdateUitslag uitslag = update::zoekUpdate(bron);
    EXPECT_EQ(uitslag.soort, update::UpdateUitslag::Soort::NieuweVersie) << uitslag.fout;
    EXPECT_EQ(uitslag.versie, VERSIE);

    // Het programma van de uitgave heeft het adres en de sleutel ingebouwd: onder Wine haalt het
    // het archief van de server, neemt het installatieprogramma aan (het komt in de werkmap) en
    // vindt het even nieuw als zichzelf.
    testhulp::schrijfBestand(o.feedmap() + "/map.zip", leesBestand(uit + "/" + ARCHIEF));
    const std::string rapport = o.map / "rapport.txt";
    auto run =
        e2e::draaiOnderWine(uit + "/Inktvonk.exe", {"--proef-update", e2e::winePad(rapport)});
    EXPECT_EQ(run.afsluitcode, 0);
    EXPECT_EQ(leesBestand(rapport), "ACTUEEL (deze versie " + VERSIE + ")");
    bool aangenomen = false;
    for (const auto& gebruiker : fs::directory_iterator(BRON + "/build/wine/drive_c/users"))
        for (const char* temp : {"/Temp", "/AppData/Local/Temp"})
            aangenomen |=
                fs::exists(gebruiker.path().string() + temp + "/Inktvonk update/" + INSTALLATIE);
    EXPECT_TRUE(aangenomen);

    // Zonder certificaat: niet ondertekend, en dat zegt het script.
    Uitvoer zonder = maakUitgave(o.map, "--sleutel '" + o.paar->prive() + "' --feed " + feed +
                                            " --uit '" + o.map / "zonder" + "'");
    ASSERT_EQ(zonder.code, 0) << zonder.tekst;
    EXPECT_NE(zonder.tekst.find("niet met Authenticode ondertekend"), std::string::npos)
        << zonder.tekst;
    EXPECT_FALSE(authenticodeKlopt(o.map, o.map / "zonder/" + INSTALLATIE));
    EXPECT_TRUE(fs::exists(o.map / "zonder/" + INSTALLATIE + ".sig"));
}

}  // namespace
