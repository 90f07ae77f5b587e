// De foutlaag: het echte programma onder Wine, op vijftig momenten hard beëindigd terwijl het een
// groot verhaal bewaart, en opslaan op een volle schijf. Deze tests draaien alleen in hun eigen
// laag van ./test (INKTVONK_FOUTLAAG=1); in de gewone eenheidstests slaan ze zich over.
// INKTVONK_ZWAAR=1 maakt er tweehonderd momenten van, met na elk moment een nieuwe start;
// INKTVONK_ZAAD=n speelt een eerdere reeks momenten opnieuw af.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <random>

#include "fouten/foutlaag.h"
#include "fouten/tmpfs.h"
#include "gegevens/jsonbestand.h"
#include "gegevens/verhaalbestand.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"

namespace {

using namespace gegevens;
using testhulp::aan;
using testhulp::Foutlaag;
using testhulp::grootVerhaal;
using testhulp::leesBestand;
using testhulp::opZ;
using testhulp::wachtOpBewaren;

// De bytes die het programma schrijft als het het verhaal op pad onder de naam doel bewaart.
std::string bewaardeBytes(const std::string& pad, const std::string& doel) {
    auto v = leesVerhaal(pad);
    if (!v) return std::string();
    (*v)["Pad"] = doel;
    return jsonBestandsinhoud(*v);
}

TEST_F(Foutlaag, GedoodTijdensHetBewarenStaatErOudOfNieuw) {
    const bool zwaar = aan("INKTVONK_ZWAAR");
    const int momenten = zwaar ? 200 : 50;
    const std::uint64_t z = testhulp::zaadVanMomenten();
    std::mt19937_64 kans(z);

    const std::string a = map / "a.verhaal", b = map / "b.verhaal", uit = map / "uit";
    const std::string uitZ = opZ(uit), tijdelijk = map / "uit.tijdelijk";
    testhulp::schrijfBestand(a, grootVerhaal("Appel", 200));
    testhulp::schrijfBestand(b, grootVerhaal("Boom", 200));
    const std::string versieA = bewaardeBytes(a, uitZ), versieB = bewaardeBytes(b, uitZ);
    ASSERT_FALSE(versieA.empty());

    // Eén keer zonder onderbreking: het begin van de reeks, en hoe lang het bewaren duurt.
    testhulp::WineProces eerste({"--proef-open", opZ(a), uitZ});
    ASSERT_TRUE(eerste.gestart());
    auto begin = std::chrono::steady_clock::now();
    const bool gezien = wachtOpBewaren(eerste, tijdelijk);
    if (gezien) begin = std::chrono::steady_clock::now();
    while (systeem::bestaat(tijdelijk) && eerste.loopt())
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    const auto duur = std::chrono::steady_clock::now() - begin;
    ASSERT_EQ(eerste.wacht(), 0);
    ASSERT_EQ(leesBestand(uit), versieA);
    const auto venster = std::max<std::chrono::microseconds>(
        std::chrono::duration_cast<std::chrono::microseconds>(duur) * 3 / 2,
        std::chrono::milliseconds(20));

    int oud = 0, nieuw = 0;
    for (int ronde = 0; ronde < momenten; ++ronde) {
        const bool nuA = leesBestand(uit) == versieA;
        const std::string& vorige = nuA ? versieA : versieB;
        const std::string& volgende = nuA ? versieB : versieA;
        const auto moment = std::chrono::microseconds(
            std::uniform_int_distribution<std::int64_t>(0, venster.count())(kans));
        SCOPED_TRACE("zaad " + std::to_string(z) + ", ronde " + std::to_string(ronde) +
                     ", moment " + std::to_string(moment.count()) + " µs na het begin");

        // Een tijdelijk bestand van de vorige ronde zou het begin van het bewaren voorwenden.
        (void)systeem::verwijderBestand(tijdelijk);
        testhulp::WineProces p({"--proef-open", opZ(nuA ? b : a), uitZ});
        ASSERT_TRUE(p.gestart());
        wachtOpBewaren(p, tijdelijk);
        std::this_thread::sleep_for(moment);
        p.dood();

        const std::string opSchijf = leesBestand(uit);
        ASSERT_TRUE(opSchijf == vorige || opSchijf == volgende)
            << "half of leeg bestand: " << opSchijf.size() << " bytes";
        (opSchijf == vorige ? oud : nieuw)++;

        // Het programma start weer en opent wat er staat.
        if (zwaar || ronde % 10 == 9) {
            testhulp::WineProces weer({"--proef-open", uitZ, opZ(map / "weer")});
            ASSERT_EQ(weer.wacht(), 0);
            const std::string titel = opSchijf == versieA ? "Appel" : "Boom";
            EXPECT_EQ(leesBestand(map / "weer.txt").rfind("Titel: " + titel + "\r\n", 0), 0u);
        }
    }
    std::printf("Na %d momenten: %d keer het oude verhaal, %d keer het nieuwe.\n", momenten, oud,
                nieuw);
}

// Een kleine schijf die vol is: het bewaren mislukt en het oude verhaal blijft heel. De schijf
// is een tmpfs van 4 MB, in Wine gekoppeld als R:.
class VolleSchijf : public Foutlaag {
  protected:
    void SetUp() override {
        Foutlaag::SetUp();
        if (IsSkipped()) return;
        tmpfs = std::make_unique<testhulp::Tmpfs>(map / "vol", "4m");
        if (!tmpfs->gekoppeld())
            GTEST_SKIP() << "schijf vol overgeslagen: een tmpfs koppelen mag hier niet ("
                         << tmpfs->fout() << "); draai als root met CAP_SYS_ADMIN";
        schijf = testhulp::winePrefix() + "/dosdevices/r:";
        (void)systeem::verwijderBestand(schijf);
        ASSERT_EQ(::symlink(tmpfs->punt().c_str(), schijf.c_str()), 0) << std::strerror(errno);
    }
    void TearDown() override {
        if (!schijf.empty()) (void)systeem::verwijderBestand(schijf);
        tmpfs.reset();
    }
    std::unique_ptr<testhulp::Tmpfs> tmpfs;
    std::string schijf;
};

TEST_F(VolleSchijf, BewarenMisluktEnHetOudeVerhaalBlijft) {
    const std::string oud = grootVerhaal("Oud", 2);
    const std::string punt = tmpfs->punt();
    testhulp::schrijfBestand(punt + "/verhaal", oud);
    const std::string nieuw = map / "nieuw.verhaal";
    testhulp::schrijfBestand(nieuw, grootVerhaal("Nieuw", 40));
    tmpfs->vul();

    testhulp::WineProces p({"--proef-open", opZ(nieuw), "R:\\verhaal"});
    EXPECT_EQ(p.wacht(), 0);  // de zelftest meldt een mislukt bewaren niet
    EXPECT_EQ(leesBestand(punt + "/verhaal"), oud);

    // Met weer ruimte lukt het wel.
    tmpfs->maakRuimte();
    testhulp::WineProces weer({"--proef-open", opZ(nieuw), "R:\\verhaal"});
    EXPECT_EQ(weer.wacht(), 0);
    EXPECT_EQ(leesBestand(punt + "/verhaal"), bewaardeBytes(nieuw, "R:\\verhaal"));
}

}  // namespace
