// De gegevensbescherming van Windows onder Wine: een geheim heen en terug met CryptProtectData,
// het blok en het instellingenbestand bevatten de sleutel nooit, en een blok dat niet van deze
// gebruiker komt, geeft de zin in plaats van een lege kop.
#include <windows.h>

#include <gtest/gtest.h>

#include "gegevens/instellingen.h"
#include "gegevens/mappen.h"
#include "hulp/testmap.h"
#include "ollama/sleutel.h"
#include "systeem/geheim.h"
#include "tekst/base64.h"

namespace {

bool bevat(std::string_view tekst, std::string_view stuk) {
    return tekst.find(stuk) != std::string_view::npos;
}

TEST(GeheimWindows, HeenEnTerugMetCryptProtectData) {
    const std::string geheim = "sk-wine-0123456789";
    auto blok = systeem::beschermGeheim(geheim, gegevens::dataMap());
    ASSERT_TRUE(blok) << blok.error();
    EXPECT_FALSE(bevat(*blok, geheim));
    EXPECT_EQ(systeem::ontsleutelGeheim(*blok, gegevens::dataMap()), geheim);
    EXPECT_FALSE(systeem::ontsleutelGeheim("geen blok van Windows", gegevens::dataMap()));
}

TEST(GeheimWindows, SleutelInDeInstellingenAlleenBeschermd) {
    const std::string sleutel = "sk-instellingen-wine-42";
    auto bewaard = ollama::beschermSleutel(sleutel);
    ASSERT_TRUE(bewaard) << bewaard.error();
    gegevens::Instellingen i = gegevens::standaardInstellingen();
    gegevens::zetModelServerSleutel(i, *bewaard);
    gegevens::bewaarInstellingen(i);
    const std::string bestand = testhulp::leesBestand(gegevens::instellingenPad());
    ASSERT_TRUE(bevat(bestand, *bewaard));
    EXPECT_FALSE(bevat(bestand, sleutel));
    EXPECT_FALSE(bevat(bestand, tekst::naarBase64(sleutel)));
    EXPECT_EQ(ollama::leesSleutel(gegevens::modelServerSleutel(gegevens::laadInstellingen())),
              sleutel);
    EXPECT_EQ(ollama::leesSleutel(tekst::naarBase64("niet van Windows")).error(),
              ollama::FOUT_SLEUTEL_ONLEESBAAR);
}

}  // namespace
