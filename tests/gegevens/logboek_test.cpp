/*
 * Checks the format of log lines, the move to a second file once the log has passed LOGBOEK_GRENS,
 * and writing from several threads. APPDATA is redirected to a TestMap first, because the log
 * paths follow from it.
 */
#include "gegevens/logboek.h"

#include <gtest/gtest.h>

#include <thread>

#include "hulp/testmap.h"
#include "systeem/systeem.h"

namespace {

using namespace gegevens;

TEST(Logboek, RegelZonderRegeleindenInHetBericht) {
    // CR and LF are replaced one for one, so a CR LF pair leaves two spaces.
    EXPECT_EQ(logboekRegel({2026, 3, 4, 5, 6, 7}, "een\r\ntwee\ndrie"),
              "2026-03-04 05:06:07 een  twee drie\r\n");
}

TEST(Logboek, MaaktDeDatamapEnSchuiftOpBovenDeGrens) {
    testhulp::TestMap map;
    testhulp::Omgeving appdata("APPDATA", map / "nieuw");
    schrijfLog("eerste");
    std::string inhoud = testhulp::leesBestand(logboekPad());
    // The stamp with its space takes 20 bytes, "eerste" 6 and CR LF 2, together 28.
    ASSERT_EQ(inhoud.size(), 28u);
    EXPECT_EQ(inhoud.substr(20), "eerste\r\n");

    // Precies op de grens: niet opschuiven.
    testhulp::schrijfBestand(logboekPad(), std::string(LOGBOEK_GRENS, 'x'));
    testhulp::schrijfBestand(oudLogboekPad(), "ouder");
    schrijfLog("a");
    EXPECT_EQ(systeem::bestandsgrootte(logboekPad()), LOGBOEK_GRENS + 23);
    EXPECT_EQ(testhulp::leesBestand(oudLogboekPad()), "ouder");

    // Eén byte erover: de volgende regel begint een nieuw bestand.
    testhulp::schrijfBestand(logboekPad(), std::string(LOGBOEK_GRENS + 1, 'y'));
    schrijfLog("b");
    // The earlier content "ouder" is gone: only one old log is kept.
    EXPECT_EQ(systeem::bestandsgrootte(oudLogboekPad()), LOGBOEK_GRENS + 1);
    EXPECT_EQ(testhulp::leesBestand(logboekPad()).substr(20), "b\r\n");
}

TEST(Logboek, DradenLopenNietDoorElkaar) {
    testhulp::TestMap map;
    testhulp::Omgeving appdata("APPDATA", map.pad());
    std::vector<std::thread> draden;
    for (int d = 0; d < 4; ++d)
        draden.emplace_back([d] {
            for (int n = 0; n < 200; ++n) schrijfLog("draad " + std::to_string(d) + " regel");
        });
    for (auto& t : draden) t.join();
    std::string inhoud = testhulp::leesBestand(logboekPad());
    std::size_t regels = 0;
    for (std::size_t p = 0; (p = inhoud.find("\r\n", p)) != std::string::npos; p += 2) ++regels;
    EXPECT_EQ(regels, 800u);
    // "draad 0 regel" is 13 characters for each of the four threads, so lost or cut-off lines
    // would change the total.
    EXPECT_EQ(inhoud.size(), 800u * (20 + 13 + 2));
}

}  // namespace
