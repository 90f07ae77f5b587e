#pragma once
// De gevallen die de handtekeningcontrole op elk platform doorstaat (OpenSSL hier, CNG onder
// Wine): één tabel, in één keer en in stukken nagegaan. Ondertekenaar is een sleutelpaar van de
// test met onderteken(bytes).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "systeem/handtekening.h"

namespace testhulp {

// In ongelijke stukken, met lege ertussen, zoals een uitpakker ze kan geven.
inline bool kloptInStukken(std::string_view bytes, std::string_view handtekening,
                           std::string_view sleutel) {
    systeem::Handtekeningcontrole controle;
    for (std::size_t pos = 0, stap = 1; pos < bytes.size(); pos += stap, stap = stap * 3 % 1001) {
        controle.voegToe(bytes.substr(pos, stap));
        controle.voegToe({});
    }
    bool eerst = controle.klopt(handtekening, sleutel);
    // Na het afsluiten verandert niets meer aan het antwoord.
    controle.voegToe("nog meer");
    EXPECT_EQ(controle.klopt(handtekening, sleutel), eerst);
    return eerst;
}

template <class Ondertekenaar>
void controleerHandtekeningen(const Ondertekenaar& eigen, const Ondertekenaar& ander,
                              std::string_view sleutel) {
    const std::string bytes = "MZ een klein installatieprogramma" + std::string(5000, 'x');
    const std::string goed = eigen.onderteken(bytes);
    ASSERT_EQ(goed.size(), 64u);
    struct Geval {
        const char* naam;
        std::string bytes, handtekening;
        bool geldig;
    } gevallen[] = {
        {"geldig", bytes, goed, true},
        {"ontbrekend", bytes, "", false},
        {"andere sleutel", bytes, ander.onderteken(bytes), false},
        {"andere bytes", bytes + "!", goed, false},
        {"afgekapte bytes", bytes.substr(0, bytes.size() - 1), goed, false},
        {"afgekapte handtekening", bytes, goed.substr(0, 63), false},
        {"te lange handtekening", bytes, goed + "x", false},
        {"nullen", bytes, std::string(64, '\0'), false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(systeem::handtekeningKlopt(g.bytes, g.handtekening, sleutel), g.geldig);
        EXPECT_EQ(kloptInStukken(g.bytes, g.handtekening, sleutel), g.geldig);
    }
    // Een sleutel die geen punt op de kromme is, of een verkeerde lengte heeft.
    EXPECT_FALSE(systeem::handtekeningKlopt(bytes, goed, std::string(64, '\x01')));
    EXPECT_FALSE(systeem::handtekeningKlopt(bytes, goed, sleutel.substr(0, 63)));
    EXPECT_FALSE(kloptInStukken(bytes, goed, std::string(64, '\x01')));
}

}  // namespace testhulp
