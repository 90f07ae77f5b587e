// Het woordenboek uit de hulpbronnen van dit testprogramma, net als in Inktvonk.exe: uitgepakt in
// een map met letters buiten ASCII, geladen door Hunspell en gebruikt voor een controle.
#include <gtest/gtest.h>

#include "hulp/testmap.h"
#include "spelling/bron.h"
#include "spelling/controle.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

TEST(WoordenboekWindows, LaadtUitHetProgramma) {
    testhulp::TestMap map;
    const std::string doel = systeem::padSamen(map / "Gebruikér ĳs", "Woordenboek");
    auto b = spelling::woordenboekUitProgramma(doel);
    ASSERT_TRUE(b) << b.error();
    EXPECT_TRUE(b->aff.starts_with("\\\\?\\"));
    // Onder Wine is de schijf van Linux Z:, met de bestanden waaruit de bouw de hulpbronnen maakte.
    for (const char* deel : {"nl.aff", "nl.dic"}) {
        auto uitgepakt = systeem::leesAlleBytes(systeem::padSamen(doel, deel));
        auto debian = systeem::leesAlleBytes(std::string("Z:\\usr\\share\\hunspell\\") + deel);
        ASSERT_TRUE(uitgepakt && debian);
        EXPECT_TRUE(*uitgepakt == *debian) << deel;
    }

    auto w = spelling::Woordenboek::laad(*b);
    ASSERT_TRUE(w) << w.error();
    EXPECT_TRUE((*w)->kent("fietsenrek"));
    EXPECT_TRUE((*w)->kent("ideeën"));
    EXPECT_FALSE((*w)->kent("huiz"));
    auto v = (*w)->voorstellen("huiz");
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.front(), "huis");

    auto u = spelling::controleer(**w, "Ideeën in het café bij het huiz huiz.", {}, {2});
    ASSERT_TRUE(u);
    ASSERT_EQ(u->bevindingen.size(), 3u);
    EXPECT_EQ(u->bevindingen[0].voorstel, "huis");
    EXPECT_EQ(u->bevindingen[2].voorstel, "huis");

    // Een tweede keer staat de kopie er al heel; hij laadt opnieuw.
    auto nogEens = spelling::woordenboekUitProgramma(doel);
    ASSERT_TRUE(nogEens);
    EXPECT_TRUE(spelling::Woordenboek::laad(*nogEens));
}

}  // namespace
