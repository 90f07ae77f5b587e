/*
 * Checks the help menu and the commands that copy text. The log is shown in a text window, and the
 * id of the chosen button decides whether it is copied, put on the desktop or mailed. The fake
 * screen records windows, messages, clipboard texts and opened links, and gives the button ids
 * that the tests put in tekstantwoorden. Fixed times make the file names predictable.
 */
#include "venster/helpmenu.h"

#include "gegevens/logboek.h"
#include "spelling/licentie.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using venster::Bediening;

using Helpmenu = testhulp::VensterOpzet;

// The coding works per byte of UTF-8, so é becomes two groups, %C3%A9. Letters, digits and - . _ ~
// stay as they are.
TEST(Procentcodering, AlleenLettersCijfersEnVierTekensBlijven) {
    EXPECT_EQ(venster::procentCodeer("Logboek Inktvonk"), "Logboek%20Inktvonk");
    EXPECT_EQ(venster::procentCodeer("a-b.c_d~e\r\n"), "a-b.c_d~e%0D%0A");
    EXPECT_EQ(venster::procentCodeer("é&?=/"), "%C3%A9%26%3F%3D%2F");
}

// The plus in Ctrl+V has to become %2B, since some programs read a bare plus as a space. Line
// breaks travel as %0D%0A.
TEST(Procentcodering, DeMaillink) {
    EXPECT_EQ(venster::logboekMailLink(),
              "mailto:hulp@inktvonk.example?subject=Logboek%20Inktvonk&body=Hoi%20Dorvan%2C%0D%0A"
              "%0D%0AHier%20is%20het%20logboek.%20Ik%20plak%20het%20hieronder%20met%20Ctrl%2BV."
              "%0D%0A%0D%0A");
}

TEST_F(Helpmenu, LogboekZonderBestandToontAlleenDeKopregel) {
    // The heading and an empty line are there even when no log file exists yet.
    EXPECT_EQ(venster::logboekTekst(), "Inktvonk 0.2.0.6 (Windows x64)\r\n\r\n");
}

TEST_F(Helpmenu, LogboekBekijkenKopierenEnMailen) {
    gegevens::schrijfLog("iets gebeurd");
    venster::voerOpdrachtUit(v, opdracht::Logboek);  // Sluiten: verder niets
    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    // Een kopie: de volgende opdrachten zetten meer vensters in de lijst.
    const venster::Tekstvenster t = scherm.tekstvensters[0];
    EXPECT_EQ(t.titel, "Logboek");
    EXPECT_EQ(t.label, "Het logboek van Inktvonk. Gaat er iets mis, stuur het dan naar Dorvan.");
    EXPECT_FALSE(t.bewerkbaar);
    EXPECT_TRUE(t.tekst.starts_with("Inktvonk 0.2.0.6 (Windows x64)\r\n\r\n"));
    // Only the end of the line is compared; what stands before the entry is left open.
    EXPECT_TRUE(t.tekst.ends_with(" iets gebeurd\r\n"));
    std::vector<std::string> knoppen;
    for (const auto& k : t.knoppen) knoppen.push_back(k.tekst);
    EXPECT_EQ(knoppen, (std::vector<std::string>{"Kopiëren", "Naar bureaublad", "Mailen aan Dorvan",
                                                 "Sluiten"}));
    EXPECT_EQ(t.knoppen.back().id, venster::KNOP_SLUITEN);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_TRUE(scherm.klembord.empty());

    // An answer is a button id with a text, and id 1 is the copy button here. The clipboard must
    // get exactly the text that was shown.
    scherm.tekstantwoorden = {{1, ""}};
    venster::voerOpdrachtUit(v, opdracht::Logboek);
    EXPECT_EQ(scherm.klembord, std::vector<std::string>{t.tekst});
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Gekopieerd"});

    // The id is looked up by its label, so the test does not depend on how the buttons are
    // numbered.
    int mailen = -1;
    for (const auto& k : t.knoppen)
        if (k.tekst == "Mailen aan Dorvan") mailen = k.id;
    ASSERT_NE(mailen, -1);
    scherm.tekstantwoorden = {{mailen, ""}};
    venster::voerOpdrachtUit(v, opdracht::Logboek);
    // Mailing copies the log as well, because the link holds only a message saying that the log
    // will be pasted in.
    EXPECT_EQ(scherm.klembord.size(), 2u);
    EXPECT_EQ(scherm.geopend, std::vector<std::string>{venster::logboekMailLink()});
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Mailen aan Dorvan"});
}

TEST_F(Helpmenu, LogboekNaarHetBureaublad) {
    // The time in lokaal, 2026-12-12 14:05:09, ends up in the file name, and the profile folder
    // lies inside the test folder.
    EXPECT_EQ(venster::logboekOpBureaublad(lokaal),
              map / "profiel/Desktop/Inktvonk logboek 20261212-140509.txt");
    int bureaublad = -1;
    // This first opening serves to get the buttons and their ids; without an answer the window
    // just closes.
    venster::voerOpdrachtUit(v, opdracht::Logboek);
    for (const auto& k : scherm.tekstvensters[0].knoppen)
        if (k.tekst == "Naar bureaublad") bureaublad = k.id;
    ASSERT_NE(bureaublad, -1);
    scherm.tekstantwoorden = {{bureaublad, ""}};
    venster::voerOpdrachtUit(v, opdracht::Logboek);
    std::string pad = venster::logboekOpBureaublad(lokaal);
    // The file is the shown text with a byte order mark in front.
    EXPECT_EQ(testhulp::leesBestand(pad), "\xEF\xBB\xBF" + scherm.tekstvensters[0].tekst);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Op het bureaublad");
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Het logboek staat op je bureaublad: Inktvonk logboek 20261212-140509.txt");

    // Een bestand op de plaats van de map Desktop.
    scherm.meldingen.clear();
    systeem::verwijderMapBoom(map / "profiel/Desktop").value();
    // With a plain file where the folder should be, nothing can be written below it, so the export
    // must report an error.
    testhulp::schrijfBestand(map / "profiel/Desktop", "geen map");
    scherm.tekstantwoorden = {{bureaublad, ""}};
    venster::voerOpdrachtUit(v, opdracht::Logboek);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with(
        "Het logboek kon niet op het bureaublad worden gezet. "));
}

// Without USERPROFILE there is no folder to put in front, so a bare file name is left. The parts
// of the time are padded with zeros: 2026, 1, 2, 3, 4, 5 becomes 20260102-030405.
TEST(Logboekpad, ZonderProfielAlleenDeNaam) {
    testhulp::Omgeving geen("USERPROFILE", std::nullopt);
    EXPECT_EQ(venster::logboekOpBureaublad({2026, 1, 2, 3, 4, 5}),
              "Inktvonk logboek 20260102-030405.txt");
}

// Over Inktvonk staat in het tekstvenster, met daarna de licentie van het woordenboek.
TEST_F(Helpmenu, Over) {
    venster::voerOpdrachtUit(v, opdracht::OverInktvonk);
    EXPECT_TRUE(scherm.meldingen.empty());
    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    const venster::Tekstvenster& t = scherm.tekstvensters[0];
    EXPECT_EQ(t.titel, "Over Inktvonk");
    EXPECT_FALSE(t.bewerkbaar);
    // The whole text is compared, so a change of version or wording in the program has to be made
    // here too.
    EXPECT_EQ(t.tekst,
              "Inktvonk 0.2.0.6\r\n\r\nGemaakt door het Inktvonk-team.\r\n\r\nHet programma "
              "schrijft verhalen met een taalmodel op je eigen computer (Ollama). Gratis, "
              "zonder sleutel en zonder internet.\r\n\r\n" +
                  std::string(spelling::OPENTAAL_LICENTIE));
    ASSERT_EQ(t.knoppen.size(), 1u);
    EXPECT_EQ(t.knoppen[0].id, venster::KNOP_SLUITEN);
}

using Kopieren = testhulp::VensterOpzet;

TEST_F(Kopieren, ConceptEnEigenTekst) {
    venster::voerOpdrachtUit(v, opdracht::ConceptKopieren);
    // nieuweMeldingen also empties the list, as the next line confirms, so meldingen[0] further on
    // is the message about the copy.
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Geen concept"});
    EXPECT_EQ(scherm.meldingen.size(), 0u);
    scherm.teksten[Bediening::Concept] = "Er was eens";
    venster::voerOpdrachtUit(v, opdracht::ConceptKopieren);
    EXPECT_EQ(scherm.klembord, std::vector<std::string>{"Er was eens"});
    EXPECT_EQ(scherm.meldingen[0].tekst, "Het concept staat op het klembord.");

    scherm.meldingen.clear();
    scherm.teksten[Bediening::NakijkTekst] = "Mijn tekst";
    venster::voerOpdrachtUit(v, opdracht::MijnTekstKopieren);
    EXPECT_EQ(scherm.klembord.back(), "Mijn tekst");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Je tekst staat op het klembord.");

    // Een klembord dat niet open wil: geen bevestiging, geen foutmelding.
    scherm.meldingen.clear();
    // Nothing reaches the clipboard now, so a confirmation would be untrue.
    scherm.klembordWerkt = false;
    venster::voerOpdrachtUit(v, opdracht::ConceptKopieren);
    venster::voerOpdrachtUit(v, opdracht::MijnTekstKopieren);
    EXPECT_TRUE(scherm.meldingen.empty());
}

}  // namespace
