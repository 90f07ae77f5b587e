// De Windows-kant van de systeemnaad, onder Wine: UTF-16 aan de grens en veilig vervangen.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "gegevens/jsonbestand.h"
#include "gegevens/verhaalbestand.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "win/utf16.h"

namespace {

using testhulp::TestMap;

TEST(SysteemWindows, PadenMetTekensBuitenAscii) {
    TestMap map;
    std::string pad = map / "Één verhaal\\Grüße 😀.verhaal";
    ASSERT_TRUE(systeem::maakMappen(systeem::ouderMap(pad)));
    ASSERT_TRUE(systeem::schrijfAlleBytes(pad, "inhoud"));
    EXPECT_TRUE(systeem::isGewoonBestand(pad));
    EXPECT_EQ(systeem::bestandsgrootte(pad), 6u);
    EXPECT_EQ(*systeem::leesAlleBytes(pad), "inhoud");
    auto namen = systeem::mapInhoud(map / "Één verhaal");
    ASSERT_EQ(namen.size(), 1u);
    EXPECT_EQ(namen[0], "Grüße 😀.verhaal");
    // Het bestand bestaat echt onder de UTF-16-naam.
    EXPECT_NE(GetFileAttributesW(win::breed(pad).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(SysteemWindows, VervangenTerwijlEenAnderHetBestandOpenHoudt) {
    TestMap map;
    std::string doel = map / "verhaal.verhaal";
    ASSERT_TRUE(gegevens::schrijfJsonBestand(doel, gegevens::Json::object({{"oud", 1}})));
    auto openOpSlot = [&] {
        return CreateFileW(win::breed(doel).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    };

    // Zoals een virusscanner die het bestand even vasthoudt: na een korte herhaling lukt het.
    HANDLE kort = openOpSlot();
    ASSERT_NE(kort, INVALID_HANDLE_VALUE);
    std::thread loslaten([kort] {
        Sleep(300);
        CloseHandle(kort);
    });
    auto eerst = gegevens::schrijfJsonBestand(doel, gegevens::Json::object({{"nieuw", 2}}));
    loslaten.join();
    ASSERT_TRUE(eerst) << eerst.error();
    std::string nu = *systeem::leesAlleBytes(doel);
    EXPECT_NE(nu.find("nieuw"), std::string::npos);

    // Blijvend op slot: een fout met de systeemcode, en het bestand is niet beschadigd.
    HANDLE slot = openOpSlot();
    ASSERT_NE(slot, INVALID_HANDLE_VALUE);
    auto r = gegevens::schrijfJsonBestand(doel, gegevens::Json::object({{"weg", 3}}));
    CloseHandle(slot);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("(os error "), std::string::npos) << r.error();
    EXPECT_EQ(*systeem::leesAlleBytes(doel), nu);
    EXPECT_TRUE(systeem::bestaat(map / "verhaal.tijdelijk"));
}

TEST(SysteemWindows, OmgevingsvariabelenEnMappen) {
    testhulp::Omgeving leeg("INKTVONK_LEEG", "");
    testhulp::Omgeving weg("INKTVONK_WEG", std::nullopt);
    EXPECT_EQ(systeem::omgevingsVariabele("INKTVONK_LEEG"), std::string());
    EXPECT_EQ(systeem::omgevingsVariabele("INKTVONK_WEG"), std::nullopt);
    testhulp::Omgeving tekst("INKTVONK_TEKST", "Ünïcode");
    EXPECT_EQ(systeem::omgevingsVariabele("INKTVONK_TEKST"), "Ünïcode");
    EXPECT_FALSE(systeem::tijdelijkeMap().empty());
    EXPECT_TRUE(systeem::documentenMapVanShell().has_value());
    EXPECT_NE(systeem::programmaPad().find("inktvonk_wintests"), std::string::npos);
}

TEST(SysteemWindows, FoutenDragenDeCode) {
    auto r = systeem::leesAlleBytes("C:\\bestaat\\niet\\x.txt");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("(os error 3)"), std::string::npos) << r.error();
}

}  // namespace
