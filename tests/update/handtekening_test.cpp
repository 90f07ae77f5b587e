#include "systeem/handtekening.h"

#include <gtest/gtest.h>

#include "handtekeninggevallen.h"
#include "update/sleutel.h"
#include "updatehulp.h"

namespace {

TEST(UpdateHandtekening, AlleenDeEigenSleutelOverDezelfdeBytes) {
    testhulp::TestMap map;
    testhulp::Sleutelpaar eigen(map, "eigen"), ander(map, "ander");
    testhulp::controleerHandtekeningen(eigen, ander, *update::leesSleutel(eigen.publiek()));
}

}  // namespace

namespace {

// Het hulpscript uit de README maakt dezelfde vorm als het programma verwacht.
TEST(UpdateHandtekening, HetOndertekenscriptMaaktEenGeldigeHandtekening) {
    testhulp::TestMap map;
    testhulp::Sleutelpaar paar(map, "maker");
    const std::string sleutel = *update::leesSleutel(paar.publiek());
    for (int i = 0; i < 4; ++i) {  // r en s zijn soms korter dan 32 bytes in DER
        std::string bytes = "programma " + std::to_string(i);
        testhulp::schrijfBestand(map / "p.exe", bytes);
        testhulp::draai(std::string(INKTVONK_BRON) + "/tools/onderteken-update.sh '" +
                        paar.prive() + "' '" + (map / "p.exe") + "'");
        EXPECT_TRUE(
            systeem::handtekeningKlopt(bytes, testhulp::leesBestand(map / "p.exe.sig"), sleutel));
    }
}

}  // namespace
