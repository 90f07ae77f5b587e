#include "venster/exporteren.h"

#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using venster::Bediening;

using Exporteren = testhulp::VensterOpzet;

TEST_F(Exporteren, ZonderGoedgekeurdHoofdstukNiets) {
    for (int opdracht : {opdracht::ExporterenWord, opdracht::ExporterenTekst}) {
        SCOPED_TRACE(opdracht);
        venster::voerOpdrachtUit(v, opdracht);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, "Nog niets om te bewaren");
        EXPECT_EQ(scherm.meldingen[0].tekst,
                  "Er is nog geen goedgekeurd hoofdstuk. Keur eerst een hoofdstuk goed met F7.");
        EXPECT_TRUE(scherm.bestandsvragen.empty());
        // The second format must give its own single message.
        scherm.meldingen.clear();
    }
}

TEST_F(Exporteren, VensterVoorTekstEnWord) {
    v.verhaal["Hoofdstukken"] =
        Json::array({{{"Nr", 1}, {"Titel", "Begin"}, {"Tekst", "Er was eens."}}});
    scherm.teksten[Bediening::Titel] = "Zee/Land";
    struct Geval {
        int opdracht;
        const char* filter;
        const char* naam;
        const char* extensie;
    } gevallen[] = {
        {opdracht::ExporterenTekst, "Tekstbestand (*.txt)|*.txt", "Zee Land.txt", "txt"},
        {opdracht::ExporterenWord, "Word-document (*.docx)|*.docx", "Zee Land.docx", "docx"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        scherm.meldingen.clear();
        std::string pad = map / (std::string("uit/") + g.naam);
        scherm.bestanden = {pad};
        venster::voerOpdrachtUit(v, g.opdracht);
        // Het schrijven gebeurt in de bestandsrij; haar wekker laat de melding komen.
        v.bestanden.wacht();
        EXPECT_TRUE(scherm.meldingen.empty());
        EXPECT_EQ(scherm.wachtOpWekker(), venster::TIMER_BESTANDEN);
        venster::bijTimer(v, venster::TIMER_BESTANDEN);
        const venster::BestandsKeuze& k = scherm.bestandsvragen.back();
        EXPECT_TRUE(k.opslaan);
        EXPECT_EQ(k.titel, "Verhaal exporteren");
        EXPECT_EQ(k.filter, g.filter);
        EXPECT_EQ(k.voorgesteldeNaam, g.naam);
        EXPECT_EQ(k.standaardExtensie, g.extensie);
        EXPECT_EQ(k.startMap, verhalenMap());
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, "Geëxporteerd");
        EXPECT_EQ(scherm.meldingen[0].tekst, "Je verhaal is bewaard als " + pad + ".");
        EXPECT_TRUE(systeem::isGewoonBestand(pad));
    }
    EXPECT_EQ(testhulp::leesBestand(map / "uit/Zee Land.txt"),
              "\xEF\xBB\xBFZee/Land\r\n\r\nEr was eens.\r\n\r\n");
}

TEST_F(Exporteren, MisluktSchrijvenGeeftDeFout) {
    v.verhaal["Hoofdstukken"] = Json::array({{{"Nr", 1}, {"Tekst", "a"}}});
    testhulp::schrijfBestand(map / "bezet/x", "");
    scherm.bestanden = {map / "bezet"};
    venster::voerOpdrachtUit(v, opdracht::ExporterenTekst);
    rondBestandenAf();
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Fout);
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with("Het exporteren is niet gelukt. "));

    // Geannuleerd: geen melding.
    scherm.meldingen.clear();
    venster::voerOpdrachtUit(v, opdracht::ExporterenWord);
    rondBestandenAf();
    EXPECT_TRUE(scherm.meldingen.empty());
}

// Wie sluit terwijl een export nog geschreven wordt, hoort eerst hoe die afliep; het document
// heeft het verhaal van het moment van exporteren.
TEST_F(Exporteren, SluitenMeldtEenExportDieNogLiep) {
    v.verhaal["Hoofdstukken"] =
        Json::array({{{"Nr", 1}, {"Titel", "Begin"}, {"Tekst", "Er was eens."}}});
    const std::string pad = map / "uit/Zee.txt";
    scherm.bestanden = {pad};
    venster::voerOpdrachtUit(v, opdracht::ExporterenTekst);
    v.verhaal["Hoofdstukken"] = Json::array();
    venster::sluitVenster(v);
    EXPECT_EQ(scherm.meldingtitels(), std::vector<std::string>{"Geëxporteerd"});
    EXPECT_NE(testhulp::leesBestand(pad).find("Er was eens."), std::string::npos);
}

}  // namespace
