/*
 * Checks which saved writing style goes with a kind of text, and when that style may be used for
 * writing. Settings are built in two ways: metStijl fills the defaults through the setters, and
 * the table test parses JSON directly. Both then go to opgeslagenStijl, which gives the trimmed
 * texts, or to stijlVoorSchrijven, which gives a style or nothing.
 */
#include "stijl/stijlgebruik.h"

#include <gtest/gtest.h>

#include "gegevens/lezers.h"

namespace {

using namespace gegevens;

// Field 0 of a kind is the description and field 3 the words to avoid; the other fields keep their
// defaults.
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
        // ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(stijl::stijlVoorSchrijven(i, soort));
        EXPECT_EQ(stijl::stijlVoorSchrijven(i, soort)->beschrijving, "Kort en vrolijk.");
    }
    // Een novelle schrijft met de stijl van verhalen, die hier leeg is.
    EXPECT_TRUE(stijl::isLeeg(stijl::opgeslagenStijl(i, "Novelle")));
    // The box is ticked here, so the empty style alone makes this nothing.
    EXPECT_FALSE(stijl::stijlVoorSchrijven(i, "Novelle"));
}

// Alleen met het vinkje aan en bij deze soort iets meer dan witruimte ingevuld.
TEST(Stijlgebruik, StijlVoorSchrijven) {
    // A missing StijlGebruiken counts as off, and a text filled in for stories does not help a
    // Column.
    struct Geval {
        const char* json;
        const char* soort;
        bool inGebruik;
    } gevallen[] = {
        {R"({"StijlGebruiken": true, "StijlVerhaalNooit": "eigenlijk"})", "Kort verhaal", true},
        {R"({"StijlGebruiken": false, "StijlVerhaalNooit": "eigenlijk"})", "Kort verhaal", false},
        {R"({"StijlVerhaalNooit": "eigenlijk"})", "Kort verhaal", false},
        {R"({"StijlGebruiken": true, "StijlVerhaalVoorbeeld": " \r\n\u3000"})", "Kort verhaal",
         false},
        {R"({"StijlGebruiken": true, "StijlVerhaalVaak": "ook"})", "Column", false},
        {R"({"StijlGebruiken": true, "StijlColumnBeschrijving": "kort"})", "Column", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.json);
        EXPECT_EQ(stijl::stijlVoorSchrijven(Json::parse(g.json), g.soort).has_value(), g.inGebruik);
    }
}

}  // namespace
