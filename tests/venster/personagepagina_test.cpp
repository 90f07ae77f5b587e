#include "venster/personagepagina.h"

#include "venster/gebeurtenissen.h"
#include "vensteropzet.h"

namespace {

using namespace gegevens;
using venster::Bediening;

class Personagepagina : public testhulp::VensterOpzet {
protected:
    void kies(int i) {
        scherm.keuzes[Bediening::PersonageLijst] = i;
        venster::bijGebeurtenis(v, Bediening::PersonageLijst, venster::Gebeurtenis::Keuze);
    }
};

TEST_F(Personagepagina, ZonderPersonagesLegeUitgeschakeldeVelden) {
    scherm.teksten[Bediening::PersonageNaam] = "oud";
    venster::vulVensterUitVerhaal(v);
    EXPECT_TRUE(scherm.lijsten[Bediening::PersonageLijst].empty());
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scherm.teksten[venster::personageVeld(i)], "");
        EXPECT_FALSE(scherm.ingeschakeld(venster::personageVeld(i)));
    }
    EXPECT_FALSE(v.huidigPersonage);
}

TEST_F(Personagepagina, GetypteNaamKomtInDeLijstEnInHetVerhaal) {
    v.verhaal["Personages"] = Json::array({{{"Naam", " Anna "}, {"Rol", "held"}}, {{"Naam", ""}}});
    venster::vulVensterUitVerhaal(v);
    EXPECT_EQ(scherm.lijsten[Bediening::PersonageLijst],
              (std::vector<std::string>{"Anna", "(naamloos personage)"}));
    EXPECT_EQ(scherm.keuzes[Bediening::PersonageLijst], 0);
    EXPECT_EQ(scherm.teksten[Bediening::PersonageRol], "held");
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::PersonageNaam));

    kies(1);
    scherm.teksten[Bediening::PersonageNaam] = "Bo";
    scherm.teksten[Bediening::PersonageUiterlijk] = "lang\r\nen mager";
    kies(0);
    EXPECT_EQ(scherm.lijsten[Bediening::PersonageLijst], (std::vector<std::string>{"Anna", "Bo"}));
    EXPECT_EQ(scherm.teksten[Bediening::PersonageNaam], " Anna ");
    auto personages = leesPersonages(v.verhaal);
    EXPECT_EQ(personages[1].naam(), "Bo");
    EXPECT_EQ(personages[1].velden[3], "lang\r\nen mager");

    // Bij bewaren gaan de velden van het getoonde personage mee.
    scherm.teksten[Bediening::PersonageLeeftijd] = "40";
    venster::kopieerVeldenNaarVerhaal(v);
    EXPECT_EQ(leesPersonages(v.verhaal)[0].velden[2], "40");
}

}  // namespace
