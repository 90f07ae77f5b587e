// Het tabblad Nakijken zonder model: welke knoppen aan staan, de lijst met haar filter, een eigen
// tekst laden, en het verbeterde verhaal opslaan.
#include "venster/nakijkpagina.h"

#include "hulp/testmap.h"
#include "nakijken/opslag.h"
#include "tekst/docx.h"
#include "venster/beschikbaar.h"
#include "venster/gebeurtenissen.h"
#include "venster/nakijkopdrachten.h"
#include "venster/opdrachten.h"
#include "venster/verversen.h"
#include "vensteropzet.h"

namespace {

using namespace venster;
using nakijken::Voorstel;

// Each case fills a Stand and lists the expected on/off flag per button. The flags are matched by
// position, so their order has to equal the order in which nakijkKnoppen returns the buttons.
TEST(NakijkKnoppen, Regels) {
    struct Geval {
        const char* naam;
        Stand s;
        // A button added in the middle of nakijkKnoppen shifts every later flag, so each row below
        // then needs a new value at that same position.
        std::vector<bool> aan;  // laden, starten, personages, stop, doorgaan, analyse,
                                // accepteren, afwijzen, ongedaan, spelling, woordenlijst
    };
    // Starts from a default Stand and lets the case change a few fields, so a row names only what
    // differs from the first case, "niets".
    auto stand = [](auto zet) {
        Stand s;
        zet(s);
        return s;
    };
    const Geval gevallen[] = {
        {"niets", {}, {true, true, true, false, false, false, false, false, false, true, false}},
        {"ronde loopt",
         stand([](Stand& s) { s.nakijken = s.nakijkFase = s.voorstelGekozen = true; }),
         {false, false, false, true, false, false, false, true, false, false, false}},
        {"onderbroken, column, met analyse",
         stand([](Stand& s) {
             // nakijkFase without nakijken stands for a check that was interrupted: doorgaan goes
             // on and stop stays off. Starting anew remains possible beside it.
             s.nakijkFase = s.analyse = true;
             s.nakijkSoort = 1;
         }),
         {true, true, false, false, true, true, false, false, false, true, false}},
        {"tip gekozen, iets ongedaan te maken",
         stand([](Stand& s) { s.voorstelGekozen = s.ongedaan = true; }),
         {true, true, true, false, false, false, false, true, true, true, false}},
        {"voorstel gekozen",
         stand([](Stand& s) { s.voorstelGekozen = s.voorstelAanneembaar = true; }),
         {true, true, true, false, false, false, true, true, false, true, false}},
        // Een woord zonder voorstel van het woordenboek: afwijzen of in de woordenlijst, ook
        // terwijl een controle loopt.
        {"onbekend woord gekozen tijdens een controle",
         stand([](Stand& s) { s.nakijken = s.voorstelGekozen = s.voorstelWoord = true; }),
         {false, false, false, true, false, false, false, true, false, false, true}},
        {"voltooid",
         stand([](Stand& s) {
             // A completed story wins over the other fields. Ongedaan and voorstelAanneembaar are
             // set here, yet their buttons stay off, as does everything that loads or starts.
             // Analyse, afwijzen and woordenlijst stay on.
             s.voltooid = s.nakijkFase = s.analyse = s.ongedaan = true;
             s.voorstelGekozen = s.voorstelAanneembaar = s.voorstelWoord = true;
         }),
         {false, false, false, false, false, true, false, true, false, false, true}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto knoppen = nakijkKnoppen(g.s);
        // The loop below uses one index for both lists, so a difference in length has to end the
        // test before g.aan is read past its end.
        ASSERT_EQ(knoppen.size(), g.aan.size());
        for (std::size_t i = 0; i < knoppen.size(); ++i) EXPECT_EQ(knoppen[i].aan, g.aan[i]) << i;
    }
}

// Lets a test put suggestions straight into the state, without a model or a running check. The
// window v and the fake screen scherm come from VensterOpzet.
class NakijkTabblad : public testhulp::VensterOpzet {
  protected:
    // Zoals na een stap van het nakijken: de lijst ververst en het scherm bijgewerkt.
    void voorstellen(std::vector<Voorstel> lijst) {
        v.nakijkStaat.voorstellen = std::move(lijst);
        // The list is refreshed before the screen, because whether accepteren and afwijzen are on
        // depends on the row that is selected. The 0 selects the first row.
        verversLijst(v, 0);
        werkSchermBij(v);
    }
    // Returns a copy, so a test compares the rows as they were at the moment of the call.
    std::vector<std::string> lijst() { return scherm.lijsten[Bediening::Voorstellen]; }
};

TEST_F(NakijkTabblad, FilterEnKeuzeWijzenNaarHetJuisteVoorstel) {
    // The first suggestion has an old text (a) and a new one (b), so it can be accepted. The other
    // two leave both empty and carry only advice, which can be rejected but not accepted.
    voorstellen({{"Spelling", "a", "b", "reden", "", "", 1},
                 {"Plot", "", "", "", "Traag", "Sneller", 1e9 + 1},
                 {"Tip", "", "", "", "", "Lees hardop", 3e9 + 2}});
    EXPECT_EQ(lijst().size(), 3u);
    EXPECT_EQ(scherm.keuzes[Bediening::Voorstellen], 0);
    EXPECT_EQ(
        scherm.teksten[Bediening::VoorstelUitleg],
        "Soort: Spelling\r\n\r\nDit staat er nu:\r\na\r\n\r\nVoorstel:\r\nb\r\n\r\nWaarom:\r\n"
        "reden");
    EXPECT_TRUE(scherm.ingeschakeldeElementen[Bediening::AccepteerKnop]);

    scherm.keuzes[Bediening::VoorstelFilter] = 3;  // Plot
    // A choice by the user takes two steps here: the value goes into the fake screen, then the
    // event makes the window read it and rebuild the list.
    bijGebeurtenis(v, Bediening::VoorstelFilter, Gebeurtenis::Keuze);
    // The numbering counts within the filter: "1 van 1", although the state still holds three
    // suggestions.
    EXPECT_EQ(lijst(), (std::vector<std::string>{"1 van 1. Plot. Sneller"}));
    // The selected row on screen is 0, but the answer is 1: gekozenVoorstel translates a row of
    // the filtered view to its position in the full list.
    EXPECT_EQ(gekozenVoorstel(v), 1u);
    EXPECT_FALSE(scherm.ingeschakeldeElementen[Bediening::AccepteerKnop]);  // een tip
    EXPECT_TRUE(scherm.ingeschakeldeElementen[Bediening::AfwijsKnop]);

    // Afwijzen in het gefilterde beeld haalt precies het getoonde voorstel weg.
    voerOpdrachtUit(v, opdracht::VoorstelAfwijzen);
    EXPECT_EQ(v.nakijkStaat.voorstellen.size(), 2u);
    // Tip moves from position 2 to 1 now that Plot is gone. Removing position 0 by mistake would
    // give the same result here; the empty filtered list on the next check is what proves that
    // Plot was the one removed.
    EXPECT_EQ(v.nakijkStaat.voorstellen[1].soort, "Tip");
    EXPECT_TRUE(lijst().empty());
    // With no rows left under this filter there is no choice, although two suggestions still exist
    // outside it.
    EXPECT_EQ(gekozenVoorstel(v), std::nullopt);
    EXPECT_FALSE(scherm.ingeschakeldeElementen[Bediening::AfwijsKnop]);
    // Een keuze voorbij de lijst wijst nergens heen.
    scherm.keuzes[Bediening::Voorstellen] = 5;
    EXPECT_EQ(gekozenVoorstel(v), std::nullopt);
}

TEST_F(NakijkTabblad, EigenTekstLaden) {
    const std::string pad = map / "Brief aan oma.txt";
    // The input has bare line feeds, trailing spaces and blank lines at the end. Loading turns the
    // line ends into \r\n, as the text field expects, and trims the tail.
    testhulp::schrijfBestand(pad, "Lieve oma,\nHoe gaat het? Hier gaat alles goed.  \n\n  ");
    scherm.bestanden = {pad};
    // Leftovers of an earlier check, put here to show that loading a new text clears both the
    // suggestions and the phase.
    v.nakijkStaat.voorstellen = {{"Tip"}};
    v.nakijkStaat.fase = "delen";
    voerOpdrachtUit(v, opdracht::EigenVerhaalUitBestand);
    EXPECT_EQ(scherm.teksten[Bediening::NakijkTekst],
              "Lieve oma,\r\nHoe gaat het? Hier gaat alles goed.");
    EXPECT_EQ(scherm.keuzes[Bediening::NakijkSoort], 2);  // Brief
    // The name is kept without folder and extension, because saving later builds its proposed file
    // name from it.
    EXPECT_EQ(v.nakijkStaat.bestandsnaam, "Brief aan oma");
    EXPECT_TRUE(v.nakijkStaat.voorstellen.empty() && v.nakijkStaat.fase.empty());
    EXPECT_EQ(scherm.teksten[Bediening::NakijkStatus], "Je verhaal is nog niet nagekeken.");
    ASSERT_FALSE(scherm.meldingen.empty());
    EXPECT_EQ(scherm.meldingen.back().titel, "Tekst geladen");
    // The count of 9 is two words on the first line and seven on the second; punctuation and line
    // ends do not add any.
    EXPECT_EQ(scherm.meldingen.back().tekst,
              "Je tekst is geladen. Het zijn 9 woorden. Je oorspronkelijke bestand blijft "
              "ongewijzigd. Ik zie dit als een brief. Klopt dat niet, kies dan bij Soort tekst een "
              "ander soort. Kies Nakijken starten om het te laten controleren.");
    // Loading only prepares the text. The check itself waits until the writer starts it.
    EXPECT_FALSE(v.nakijkTaak.loopt());

    // Staat er al iets, dan eerst de vraag; Nee laat alles zoals het was.
    const std::string ander = map / "Gedicht.txt";
    testhulp::schrijfBestand(ander, "Regen op het dak");
    scherm.bestanden = {ander};
    scherm.antwoorden = {Antwoord::Nee};
    voerOpdrachtUit(v, opdracht::EigenVerhaalUitBestand);
    EXPECT_EQ(scherm.meldingen.back().titel, "Verhaal vervangen?");
    EXPECT_EQ(scherm.keuzes[Bediening::NakijkSoort], 2);
    EXPECT_EQ(v.nakijkStaat.bestandsnaam, "Brief aan oma");

    const std::string leeg = map / "leeg.txt";
    // Spaces, tabs and line ends alone count as no text, and that is reported instead of loading
    // an empty story.
    testhulp::schrijfBestand(leeg, " \r\n \t\r\n");
    scherm.bestanden = {leeg};
    voerOpdrachtUit(v, opdracht::EigenVerhaalUitBestand);
    EXPECT_EQ(scherm.meldingen.back().titel, "Geen tekst");
}

TEST_F(NakijkTabblad, VerbeterdVerhaalOpslaan) {
    scherm.teksten[Bediening::NakijkTekst] = "Eerste regel.\r\nTweede regel.";
    v.nakijkStaat.bestandsnaam = "Oma";
    // The capitals in .TXT are deliberate input: the extension picks the format regardless of
    // case.
    const std::string txt = map / "verhaal.TXT", docx = map / "verhaal.docx";
    // The fake screen hands out these names in order: the first save gets the text file, the
    // second the Word file.
    scherm.bestanden = {txt, docx};
    voerOpdrachtUit(v, opdracht::VerbeterdVerhaalOpslaan);
    ASSERT_EQ(scherm.bestandsvragen.size(), 1u);
    EXPECT_EQ(scherm.bestandsvragen[0].voorgesteldeNaam, "Oma nagekeken.docx");
    EXPECT_EQ(scherm.bestandsvragen[0].standaardExtensie, "docx");
    // A text file starts with the UTF-8 byte order mark. The literal is split after it because the
    // E of "Eerste" is a hexadecimal digit and would otherwise be read as part of the \xBF escape.
    EXPECT_EQ(testhulp::leesBestand(txt),
              "\xEF\xBB\xBF"
              "Eerste regel.\r\nTweede regel.");
    EXPECT_EQ(scherm.meldingen.back().tekst,
              "Je verbeterde verhaal is opgeslagen in: " + txt +
                  "\r\n\r\nJe oorspronkelijke bestand is niet veranderd.");
    voerOpdrachtUit(v, opdracht::VerbeterdVerhaalOpslaan);
    auto gelezen = tekst::leesDocx(docx);
    ASSERT_TRUE(gelezen.has_value());
    // The text itself does not contain "Oma", so finding it shows that the stored name is written
    // into the document too.
    EXPECT_NE(gelezen->find("Oma"), std::string::npos);
    EXPECT_NE(gelezen->find("Tweede regel."), std::string::npos);

    // White space alone is treated as an empty field, so there is nothing to save.
    scherm.teksten[Bediening::NakijkTekst] = "  \r\n";
    voerOpdrachtUit(v, opdracht::VerbeterdVerhaalOpslaan);
    EXPECT_EQ(scherm.meldingen.back().titel, "Nog niets");
}

}  // namespace
