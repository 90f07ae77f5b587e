// De Windows-kant van de systeemnaad, onder Wine: UTF-16 aan de grens en veilig vervangen.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "gegevens/jsonbestand.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaalbestand.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "tekst/utf8.h"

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
    EXPECT_NE(GetFileAttributesW(systeem::breed(pad).c_str()), INVALID_FILE_ATTRIBUTES);
}

// De ouderdom van een bestand komt uit zijn wijzigingstijd; een bestand dat een ander programma
// zonder deelrecht open houdt, ruimt het opruimen van resten niet weg.
TEST(SysteemWindows, OuderdomVanEenBestand) {
    TestMap map;
    const std::string pad = map / "Zee__20261210-101010__opgeslagen.tijdelijk";
    ASSERT_TRUE(systeem::schrijfAlleBytes(pad, "{}"));
    EXPECT_LT(*systeem::secondenSindsWijziging(pad), 60);
    HANDLE h = CreateFileW(systeem::breed(pad).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME nu;
    GetSystemTimeAsFileTime(&nu);
    ULARGE_INTEGER t{{nu.dwLowDateTime, nu.dwHighDateTime}};
    t.QuadPart -= 48ULL * 3600 * 10'000'000;  // twee dagen terug, in eenheden van 100 ns
    const FILETIME eerder{t.LowPart, t.HighPart};
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &eerder));
    EXPECT_GE(*systeem::secondenSindsWijziging(pad), 48 * 3600 - 60);
    EXPECT_EQ(gegevens::ruimReservekopieRestenOp(map.pad()), 0u);  // nog open
    CloseHandle(h);
    EXPECT_EQ(gegevens::ruimReservekopieRestenOp(map.pad()), 1u);
    EXPECT_FALSE(systeem::bestaat(pad));
    EXPECT_EQ(systeem::secondenSindsWijziging(pad), std::nullopt);
}

TEST(SysteemWindows, VervangenTerwijlEenAnderHetBestandOpenHoudt) {
    TestMap map;
    std::string doel = map / "verhaal.verhaal";
    ASSERT_TRUE(gegevens::schrijfJsonBestand(doel, gegevens::Json::object({{"oud", 1}})));
    auto openOpSlot = [&] {
        return CreateFileW(systeem::breed(doel).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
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

// Windows zet om aan de grens; het moet hetzelfde geven als de eigen omzetting van de kern, ook
// bij de meeste ongeldige reeksen en een losse surrogaathelft. Een surrogaat in UTF-8 wordt onder
// Wine twee vervangtekens in plaats van drie; daar telt alleen dat er geen surrogaat doorkomt.
TEST(SysteemWindows, Utf16ZoalsDeEigenOmzetting) {
    const std::string_view teksten[] = {
        "",
        "gewoon",
        "Één café 😀 \u3000",
        std::string_view("a\0b", 3),
        "\xC3",          // afgebroken reeks aan het eind
        "a\xE2\x82z",    // afgebroken reeks in het midden
        "\xF0\x9F\x98",  // afgebroken vier-bytereeks
        "\xFFx\x80",     // bytes die nooit UTF-8 zijn
    };
    for (std::string_view t : teksten) {
        SCOPED_TRACE(testing::PrintToString(std::string(t)));
        const std::u16string eigen = tekst::naarUtf16(t);
        EXPECT_EQ(systeem::breed(t), std::wstring(eigen.begin(), eigen.end()));
    }
    const std::wstring surrogaat = systeem::breed("\xED\xA0\x80");
    EXPECT_FALSE(surrogaat.empty());
    EXPECT_EQ(surrogaat.find_first_not_of(L'\xFFFD'), std::wstring::npos);
    const std::wstring utf16[] = {L"gewoon", L"\xD83D\xDE00", std::wstring(1, 0xD800),
                                  std::wstring(L"a") + wchar_t(0xDC00) + L"b"};
    for (const std::wstring& w : utf16) {
        SCOPED_TRACE(w.size());
        EXPECT_EQ(systeem::smal(w), tekst::vanUtf16(std::u16string_view(
                                        reinterpret_cast<const char16_t*>(w.data()), w.size())));
    }
}

TEST(SysteemWindows, LeestOpPositie) {
    TestMap map;
    const std::string pad = map / "Één.bin";
    ASSERT_TRUE(systeem::schrijfAlleBytes(pad, "0123456789"));
    auto bestand = systeem::openOmTeLezen(pad);
    ASSERT_TRUE(bestand) << bestand.error();
    EXPECT_EQ((*bestand)->grootte(), 10u);
    std::string buf(6, '?');
    EXPECT_EQ((*bestand)->leesOp(2, buf), 6u);
    EXPECT_EQ(buf, "234567");
    EXPECT_EQ((*bestand)->leesOp(7, buf), 3u);  // het bestand houdt op
    EXPECT_EQ((*bestand)->leesOp(40, buf), 0u);
    auto map_ = systeem::openOmTeLezen(map.pad());
    ASSERT_FALSE(map_);
    EXPECT_NE(map_.error().find("(os error "), std::string::npos) << map_.error();
}

TEST(SysteemWindows, FoutenDragenDeCode) {
    auto r = systeem::leesAlleBytes("C:\\bestaat\\niet\\x.txt");
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("(os error 3)"), std::string::npos) << r.error();
}

}  // namespace
