/*
 * Checks the rules that decide which archive entry may become an update: its file name, its place
 * in the work folder, its version and the form of the public key. An entry name is first cut down
 * to a bare file name, and that result goes to isKandidaat, isVeiligeNaam and padInWerkmap. Most
 * cases are tables in which each row names its input, so a failing row can be recognised from the
 * trace.
 */
#include "update/kandidaat.h"

#include <gtest/gtest.h>

#include "systeem/paden.h"
#include "update/sleutel.h"
#include "update/versie.h"

namespace {

using namespace update;

// The accepted rows start with the two words, joined by a hyphen, an underscore or nothing, and
// end in .exe, regardless of case. A prefix such as "setup-" or an extra ".sig" at the end is
// enough to be refused.
TEST(UpdateKandidaat, NaamRegels) {
    struct Geval {
        std::string_view item;
        std::string_view naam;
        bool kandidaat;
    } gevallen[] = {
        {"Inktvonk-Installatie-0.2.1.0.exe", "Inktvonk-Installatie-0.2.1.0.exe", true},
        {"nieuw/INKTVONK_INSTALLATIE.EXE", "INKTVONK_INSTALLATIE.EXE", true},
        {"a\\b\\inktvonkinstallatie.exe", "inktvonkinstallatie.exe", true},
        {"setup-inktvonk-installatie.exe", "setup-inktvonk-installatie.exe", false},
        {"inktvonk-installatie.msi", "inktvonk-installatie.msi", false},
        {"inktvonk-setup.exe", "inktvonk-setup.exe", false},
        {"inktvonk-installatie.exe.sig", "inktvonk-installatie.exe.sig", false},
        {"map/", "", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.item));
        EXPECT_EQ(bestandsnaamUitItem(g.item), g.naam);
        EXPECT_EQ(isKandidaat(bestandsnaamUitItem(g.item)), g.kandidaat);
    }
}

// Folders are cut off at both slashes, so "../../x.exe" comes down to "x.exe" and is accepted. A
// colon, a control character, a dot name or an empty name cannot be repaired that way, and then
// padInWerkmap must give no path.
TEST(UpdateKandidaat, VijandigeNamenBlijvenInDeWerkmap) {
    const std::string werkmap = systeem::padSamen("/tmp", "Inktvonk update");
    struct Geval {
        std::string_view item;
        bool veilig;
    } gevallen[] = {
        {"inktvonk-installatie.exe", true},
        {"../../inktvonk-installatie.exe", true},  // de mappen vallen weg
        {"..\\..\\Windows\\inktvonk-installatie.exe", true},
        {"/etc/inktvonk-installatie.exe", true},
        {"C:inktvonk-installatie.exe", false},
        {"inktvonk-installatie.exe:stroom", false},
        {"inktvonk\x01installatie.exe", false},
        {"inktvonk\ninstallatie.exe", false},
        {"..", false},
        {".", false},
        {"map/", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.item));
        std::string naam = bestandsnaamUitItem(g.item);
        EXPECT_EQ(isVeiligeNaam(naam), g.veilig);
        auto pad = padInWerkmap(werkmap, naam);
        // ASSERT and EXPECT both compare with the same column: padInWerkmap has to agree with
        // isVeiligeNaam for every row.
        ASSERT_EQ(pad.has_value(), g.veilig);
        if (pad) EXPECT_EQ(*pad, systeem::padSamen(werkmap, naam));
    }
}

TEST(UpdateVersie, LezenEnVergelijken) {
    struct Geval {
        std::string_view tekst;
        Versie versie;
    } gevallen[] = {
        {"0.2.0.6", {0, 2, 0, 6}},   {" 1 . +2 .3", {1, 2, 3, 0}}, {"1.x.3.4", {1, 0, 3, 4}},
        {"1.2.3.4.5", {1, 2, 3, 4}}, {"", {0, 0, 0, 0}},           {"-1.2", {0, 2, 0, 0}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.tekst));
        EXPECT_EQ(leesVersie(g.tekst), g.versie);
    }
    EXPECT_EQ(versieTekst({0, 2, 1, 0}), "0.2.1.0");
    // Each 32-bit half carries two parts, the high 16 bits first: 0x00020001 is 2.1 and 0x00030004
    // is 3.4.
    EXPECT_EQ(versieUitHelften(0x00020001, 0x00030004), (Versie{2, 1, 3, 4}));
    // Van links naar rechts: 0.10 is hoger dan 0.9, en build telt voor revisie.
    EXPECT_LT(leesVersie("0.9.9.9"), leesVersie("0.10"));
    EXPECT_LT(leesVersie("0.2.0.9"), leesVersie("0.2.1.0"));
}

TEST(UpdateSleutel, AlleenPrecies128HexCijfers) {
    // The first pair "F0" shows that capitals are accepted and that the first digit is the high
    // half; swapped halves would give 0x0F.
    std::string goed(128, 'a');
    goed[0] = 'F';
    goed[1] = '0';
    auto bytes = leesSleutel(goed);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 64u);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0xF0);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[1]), 0xAA);
    // 126 and 130 digits would be 63 and 65 whole bytes, so an even length alone is not enough.
    EXPECT_FALSE(leesSleutel(std::string(126, 'a')));
    EXPECT_FALSE(leesSleutel(std::string(130, 'a')));
    // Here the length is right and only the last character is not a hex digit.
    EXPECT_FALSE(leesSleutel(std::string(127, 'a') + "g"));
    // De standaardbouw heeft geen adres en geen sleutel.
    EXPECT_EQ(ingebouwdeFeed(), "");
    EXPECT_EQ(ingebouwdeSleutel(), "");
}

}  // namespace
