// Samenwerking met LibreOffice: wat wij schrijven leest LibreOffice als dezelfde alinea's, en
// documenten die LibreOffice schreef lezen wij zoals onze lezer het voorschrijft. LibreOffice
// en unzip worden door ./test geïnstalleerd; ontbreken ze, dan faalt de test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "tekst/docx.h"
#include "tekst/odt.h"

namespace {

using namespace tekst;
using testhulp::TestMap;

std::string aanhalen(const std::string& s) {
    return "'" + s + "'";
}

std::vector<std::string> regels(std::string_view s, std::string_view scheiding) {
    std::vector<std::string> uit;
    for (;;) {
        const std::size_t j = s.find(scheiding);
        uit.emplace_back(s.substr(0, j));
        if (j == std::string_view::npos) return uit;
        s.remove_prefix(j + scheiding.size());
    }
}

TEST(DocxInterop, LibreOfficeLeestOnsDocument) {
    TestMap map;
    const std::vector<std::string> teksten = {"Titel & \"zo\"",
                                              "Hoofdstuk 1: De zee",
                                              "Eerste alinea met é, ë, ß, 😀 en <tekens>.",
                                              "",
                                              "Tweede\tmet een tab, en 's avonds.",
                                              "Hoofdstuk 2: Het land",
                                              "  Spaties blijven staan  "};
    std::string lichaam;
    for (std::size_t i = 0; i < teksten.size(); ++i) {
        const bool kop = teksten[i].starts_with("Hoofdstuk");
        lichaam += docxAlinea(teksten[i], i == 0 ? "Title" : kop ? "Heading1" : "", kop && i > 1);
    }
    const std::string pad = map / "ons.docx";
    ASSERT_TRUE(schrijfDocx(pad, lichaam));

    EXPECT_EQ(std::system(("unzip -tq " + aanhalen(pad) + " >/dev/null").c_str()), 0)
        << "unzip -t keurt het pakket af (of unzip ontbreekt)";

    const std::string opdracht = "timeout 180 soffice -env:UserInstallation=file://" +
                                 map / "profiel" + " --headless --convert-to txt:Text --outdir " +
                                 aanhalen(map.pad()) + " " + aanhalen(pad) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(opdracht.c_str()), 0) << "soffice ontbreekt of faalde: " << opdracht;
    std::string tekst = testhulp::leesBestand(map / "ons.txt");
    ASSERT_TRUE(tekst.starts_with("\xEF\xBB\xBF")) << tekst;
    tekst.erase(0, 3);
    ASSERT_TRUE(tekst.ends_with('\n'));
    tekst.pop_back();
    EXPECT_EQ(regels(tekst, "\n"), teksten);
    EXPECT_EQ(regels(*leesDocx(pad), "\r\n"), teksten);
}

std::string voorbeeld(const std::string& naam) {
    return systeem::padSamen(INKTVONK_BRON "/tests/data/docx", naam);
}

// De verwachte teksten volgen uit de XML die LibreOffice schreef (zie maak.sh) en de regels
// van de lezers: een tabstop in de alinea-eigenschappen is opmaak, en de tekst van een tekstvak
// komt één keer, als eigen alinea na de alinea waarin het staat, al zet LibreOffice het in een
// .docx zowel in de nieuwe als in de oude (VML) vorm. Als .odt leest hetzelfde document
// hetzelfde, op twee dingen na die in het bestand zelf anders staan.
TEST(DocxInterop, DocumentenVanLibreOffice) {
    const std::string opmaak =
        "De vuurtoren\r\n"
        "Het was stormachtig op het eiland.\r\n"
        "Naam:\tAnna\r\nLeeftijd:\ttwaalf\r\n"
        "Een zin met nieuwe woorden.\r\n"
        "Bladzijde 1 van het verhaal.\r\n"
        "Links\r\nRechts\r\n"
        "Voor het vak  en erna.\r\nIn het tekstvak\r\n"
        "\r\n\r\n"
        "Op een nieuwe bladzijde: Tom & Jerry <1> met “aanhalingstekens” en ’s avonds café.";
    auto gelezen = leesDocx(voorbeeld("opmaak.docx"));
    ASSERT_TRUE(gelezen) << gelezen.error();
    EXPECT_EQ(*gelezen, opmaak);
    // Als .odt: het paginanummer staat erin zoals LibreOffice het zonder bladspiegel uitrekende,
    // en de nieuwe bladzijde is opmaak van de alinea, geen regeleinde in een eigen alinea.
    std::string odt = opmaak;
    odt.replace(odt.find("Bladzijde 1"), 11, "Bladzijde 0");
    odt.erase(odt.find("\r\n\r\nOp een"), 2);
    gelezen = leesOdt(voorbeeld("opmaak.odt"));
    ASSERT_TRUE(gelezen) << gelezen.error();
    EXPECT_EQ(*gelezen, odt);

    // Elke regel van het tekstbestand werd een alinea.
    std::string bron = testhulp::leesBestand(voorbeeld("eenvoudig.txt"));
    ASSERT_TRUE(bron.ends_with('\n'));
    bron.pop_back();
    gelezen = leesDocx(voorbeeld("eenvoudig.docx"));
    ASSERT_TRUE(gelezen) << gelezen.error();
    EXPECT_EQ(regels(*gelezen, "\r\n"), regels(bron, "\n"));
}

// Een Nederlands verhaal met koppen, een lijst, een tabel, een voetnoot, bijgehouden
// wijzigingen (een invoeging, een verwijdering en een verplaatste alinea) en een tekstvak, door
// LibreOffice bewaard als .docx en als .odt: beide lezen als dezelfde tekst, met elke alinea één
// keer en op de plaats waar de schrijver haar nu ziet.
TEST(DocxInterop, VerhaalAlsDocxEnOdt) {
    TestMap map;
    const std::vector<std::string> alineas = {
        "De vuurtoren",
        "Anna woonde al twaalf jaar op het eiland. Elke avond klom ze de wenteltrap op.",
        "Haar vader zei dat de zee vannacht onrustig was.",
        "Wat ze meenam",
        "een lantaarn",
        "een touw van tien meter",
        "brood met kaas",
        "Getij",
        "Hoogwater om acht uur",
        "Op de rotsen lag een fles. Anna raapte hem op.",
        "Help ons, schreef iemand.",
        "De meeuwen krijsten boven de haven.",
        "Toen ging het licht aan."};
    for (const char* filter : {"docx:\"MS Word 2007 XML\"", "odt"}) {
        const std::string opdracht = "timeout 180 soffice -env:UserInstallation=file://" +
                                     map / "profiel" + " --headless --convert-to " + filter +
                                     " --outdir " + aanhalen(map.pad()) + " " +
                                     aanhalen(voorbeeld("verhaal.fodt")) + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(opdracht.c_str()), 0) << "soffice ontbreekt of faalde: " << opdracht;
    }
    for (const auto& [naam, gelezen] : {std::pair{"verhaal.docx", leesDocx(map / "verhaal.docx")},
                                        std::pair{"verhaal.odt", leesOdt(map / "verhaal.odt")}}) {
        SCOPED_TRACE(naam);
        ASSERT_TRUE(gelezen) << gelezen.error();
        EXPECT_EQ(regels(*gelezen, "\r\n"), alineas);
    }
}

}  // namespace
