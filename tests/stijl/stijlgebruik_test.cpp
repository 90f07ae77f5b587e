#include "stijl/stijlgebruik.h"

#include <gtest/gtest.h>

#include "gegevens/lezers.h"

namespace {

using namespace gegevens;

Instellingen metStijl(int soort, const char* beschrijving, const char* nooit, bool gebruiken) {
    Instellingen i = standaardInstellingen();
    zetTekstWaarde(i, stijlSleutel(soort, 0), beschrijving);
    zetTekstWaarde(i, stijlSleutel(soort, 3), nooit);
    zetWaarde(i, instelling::StijlGebruiken, gebruiken);
    return i;
}

TEST(Stijlgebruik, DeStijlVanDeSoortBijgesneden) {
    const Instellingen i = metStijl(4, "  Kort en vrolijk.\r\n", "\tplechtig ", true);
    for (const char* soort : {"Radiotekst", "Radio"}) {
        SCOPED_TRACE(soort);
        StijlTeksten s = stijl::opgeslagenStijl(i, soort);
        EXPECT_EQ(s.beschrijving, "Kort en vrolijk.");
        EXPECT_EQ(s.nooit, "plechtig");
        ASSERT_TRUE(stijl::stijlVoorSchrijven(i, soort));
        EXPECT_EQ(stijl::stijlVoorSchrijven(i, soort)->beschrijving, "Kort en vrolijk.");
    }
    // Een novelle schrijft met de stijl van verhalen, die hier leeg is.
    EXPECT_TRUE(stijl::isLeeg(stijl::opgeslagenStijl(i, "Novelle")));
    EXPECT_FALSE(stijl::stijlVoorSchrijven(i, "Novelle"));
}

TEST(Stijlgebruik, AlleenMetVinkjeEnIetsIngevuld) {
    struct {
        const char* naam;
        Instellingen instellingen;
        bool gebruikt;
    } gevallen[] = {
        {"ingevuld en aan", metStijl(0, "Ik schrijf kort.", "", true), true},
        {"alleen nooit ingevuld", metStijl(0, "", "plechtig", true), true},
        {"vinkje uit", metStijl(0, "Ik schrijf kort.", "", false), false},
        {"alleen witruimte", metStijl(0, " \r\n ", "\t", true), false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(stijl::stijlVoorSchrijven(g.instellingen, "Kort verhaal").has_value(),
                  g.gebruikt);
    }
    Instellingen zonder = metStijl(0, "Ik schrijf kort.", "", true);
    zonder.erase(std::string(instelling::StijlGebruiken));  // ontbreekt: telt als uit
    EXPECT_FALSE(stijl::stijlVoorSchrijven(zonder, "Kort verhaal"));
}

}  // namespace
