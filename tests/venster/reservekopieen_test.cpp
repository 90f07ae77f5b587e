#include "venster/reservekopieen.h"

#include "gegevens/verhaalbestand.h"
#include "venster/kopie.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/opslaan.h"
#include "vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using testhulp::VensterOpzet;
using venster::Antwoord;
using venster::Bediening;

using Reservekopieen = VensterOpzet;

TEST_F(Reservekopieen, LeegVerhaalKrijgtGeenKopie) {
    venster::maakReservekopie(v, "voltooid", true);
    EXPECT_TRUE(kopieen().empty());
    EXPECT_FALSE(v.laatsteReservekopie);
    venster::voerOpdrachtUit(v, opdracht::ReservekopieMaken);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Niets om te bewaren");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Je verhaal is nog leeg.");
}

TEST_F(Reservekopieen, NuMakenNeemtDeVeldenMeeZonderTienMinutenRegel) {
    scherm.teksten[Bediening::Titel] = "Reis";
    venster::maakReservekopie(v, "opgeslagen", false);  // leeg: niets
    EXPECT_TRUE(kopieen().empty());
    venster::voerOpdrachtUit(v, opdracht::ReservekopieMaken);
    verstrijk(std::chrono::seconds(1));
    venster::voerOpdrachtUit(v, opdracht::ReservekopieMaken);
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Reservekopie gemaakt", "Reservekopie gemaakt"}));
    EXPECT_EQ(scherm.meldingen[0].tekst, "Er is een reservekopie van je verhaal gemaakt.");
    ASSERT_EQ(kopieen().size(), 2u);
    EXPECT_TRUE(kopieen()[0].ends_with("__zelf-gemaakt.verhaal"));
    EXPECT_EQ(tekstVan(*leesVerhaal(kopieen()[0]), sleutel::Titel), "Reis");
}

TEST_F(Reservekopieen, MisluktNuMakenToontDeFout) {
    scherm.teksten[Bediening::Titel] = "Reis";
    testhulp::schrijfBestand(reservekopieMap(), "geen map");
    venster::voerOpdrachtUit(v, opdracht::ReservekopieMaken);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Fout);
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with("De reservekopie kon niet worden gemaakt. "));

    // De automatische stap meldt niets en schrijft alleen in het logboek.
    scherm.meldingen.clear();
    venster::maakReservekopie(v, "voltooid", true);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_NE(logboek().find("Reservekopie maken is niet gelukt: "), std::string::npos);
}

// Zoals na een beurt die het scherm overnam: het verhaal heeft inhoud, maar zonder AutoOpslaan
// wordt er niets bewaard.
TEST_F(Reservekopieen, AutomatischOpslaanAlleenAlsHetAanStaat) {
    scherm.teksten[Bediening::Titel] = "Reis";
    venster::kopieerScherm(v);
    zetAutoOpslaan(false);
    venster::autoOpslaan(v);
    EXPECT_FALSE(systeem::bestaat(verhaalPad(v)));
    v.instellingen["AutoOpslaan"] = "ja";
    venster::autoOpslaan(v);
    EXPECT_TRUE(systeem::bestaat(verhaalPad(v)));

    testhulp::schrijfBestand(verhalen("Bezet.verhaal/x"), "");
    v.verhaal["Pad"] = verhalen("Bezet.verhaal");
    venster::autoOpslaan(v);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with(
        "Het verhaal kon niet automatisch worden opgeslagen. "));
}

class Terugzetten : public VensterOpzet {
  protected:
    // Een bewaard verhaal met twee kopieën: een oude met titel "Oud", een nieuwere met "Nieuwer".
    void SetUp() override {
        for (const char* titel : {"Oud", "Nieuwer"}) {
            scherm.teksten[Bediening::Titel] = titel;
            venster::voerOpdrachtUit(v, opdracht::ReservekopieMaken);
            verstrijk(std::chrono::minutes(1));
        }
        scherm.teksten[Bediening::Titel] = "Nu";
        scherm.meldingen.clear();
    }
};

TEST_F(Terugzetten, ZonderKopieenEenMelding) {
    v.verhaal["Pad"] = verhalen("Zonder.verhaal");
    venster::voerOpdrachtUit(v, opdracht::ReservekopieTerugzetten);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Geen reservekopieën");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Er zijn nog geen reservekopieën van dit verhaal.");
    EXPECT_TRUE(scherm.lijstvragen.empty());
}

TEST_F(Terugzetten, DeLijstDeVraagEnHetTerugzetten) {
    scherm.lijstkeuzes = {1};
    scherm.antwoorden = {Antwoord::Ja};
    venster::voerOpdrachtUit(v, opdracht::ReservekopieTerugzetten);
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    EXPECT_EQ(scherm.lijstvragen[0].titel, "Reservekopie terugzetten");
    EXPECT_EQ(scherm.lijstvragen[0].label, "Kies een reservekopie, de nieuwste staat bovenaan");
    EXPECT_EQ(scherm.lijstvragen[0].regels,
              (std::vector<std::string>{"12-12-2026 14:06 - zelf gemaakt",
                                        "12-12-2026 14:05 - zelf gemaakt"}));
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Wil je de reservekopie van 12-12-2026 14:05 - zelf gemaakt terugzetten? Wat je nu "
              "hebt, bewaar ik eerst als reservekopie.");
    EXPECT_EQ(scherm.meldingtitels(),
              (std::vector<std::string>{"Reservekopie terugzetten?", "Teruggezet"}));

    EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), "Oud");
    EXPECT_EQ(scherm.teksten[Bediening::Titel], "Oud");
    // Wat er stond is eerst bewaard, en het teruggezette verhaal is automatisch opgeslagen.
    EXPECT_TRUE(kopieen()[0].ends_with("__voor-terugzetten.verhaal"));
    EXPECT_EQ(tekstVan(*leesVerhaal(kopieen()[0]), sleutel::Titel), "Nu");
    EXPECT_EQ(tekstVan(*leesVerhaal(verhalen("Mijn verhaal.verhaal")), sleutel::Titel), "Oud");
}

TEST_F(Terugzetten, SchrijftTerugNaarHetHuidigePad) {
    // Het verhaal is intussen onder dezelfde naam in een andere map bewaard; de kopieën noemen
    // in hun Pad nog de oude plek.
    std::string oud = verhaalPad(v);
    std::string elders = map / "elders/Mijn verhaal.verhaal";
    v.verhaal["Pad"] = elders;
    EXPECT_NE(testhulp::leesBestand(kopieen()[0]).find(oud), std::string::npos);
    scherm.lijstkeuzes = {0};
    scherm.antwoorden = {Antwoord::Ja};
    venster::voerOpdrachtUit(v, opdracht::ReservekopieTerugzetten);
    EXPECT_EQ(verhaalPad(v), elders);
    EXPECT_EQ(tekstVan(*leesVerhaal(elders), sleutel::Titel), "Nieuwer");
    EXPECT_FALSE(systeem::bestaat(oud));
}

TEST_F(Terugzetten, AnnulerenOfNeeVerandertNiets) {
    venster::voerOpdrachtUit(v, opdracht::ReservekopieTerugzetten);  // lijst geannuleerd
    scherm.lijstkeuzes = {0};
    venster::voerOpdrachtUit(v, opdracht::ReservekopieTerugzetten);  // vraag met Nee
    EXPECT_EQ(scherm.meldingtitels(), std::vector<std::string>{"Reservekopie terugzetten?"});
    EXPECT_EQ(kopieen().size(), 2u);
    EXPECT_EQ(scherm.teksten[Bediening::Titel], "Nu");
}

TEST_F(Terugzetten, OnleesbareKopieLaatHetVerhaalStaan) {
    testhulp::schrijfBestand(kopieen()[0], "[]");
    scherm.lijstkeuzes = {0};
    scherm.antwoorden = {Antwoord::Ja};
    venster::voerOpdrachtUit(v, opdracht::ReservekopieTerugzetten);
    EXPECT_EQ(scherm.meldingen.back().tekst,
              "De reservekopie kon niet worden geopend. dit is geen verhaalbestand");
    EXPECT_EQ(scherm.teksten[Bediening::Titel], "Nu");
    EXPECT_TRUE(kopieen()[0].ends_with("__voor-terugzetten.verhaal"));
}

TEST_F(Reservekopieen, MapBekijkenMaaktDeMapEnOpentHem) {
    venster::voerOpdrachtUit(v, opdracht::ReservekopieMapBekijken);
    ASSERT_EQ(scherm.geopend.size(), 1u);
    EXPECT_EQ(scherm.geopend[0], reservekopieMap());
    EXPECT_TRUE(systeem::isMap(reservekopieMap()));
}

}  // namespace
