// Het tabblad Schrijfstijl met het echte venster, van buitenaf bediend: een lange eigen tekst
// controleren, een tekst uit een Word-bestand halen met de echte open-dialoog, en de stijl in de
// schrijfopdracht aan de nagebootste server, met en zonder het vinkje van de eigen stijl.
#include <gtest/gtest.h>

#include "gegevens/json.h"
#include "gegevens/mappen.h"
#include "gui/bestuurder.h"
#include "gui/nepservertest.h"
#include "hulp/testmap.h"
#include "ollama/http.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "tekst/docx.h"
#include "tekst/woorden.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"

namespace {

using gegevens::Json;
using gui::Programma;
using venster::Bediening;
namespace opdracht = venster::opdracht;

// Numbered words with single spaces between them: woorden(3, "zee") gives "zee1 zee2 zee3", and n
// = 0 gives an empty string. Because each word differs, a comparison shows exactly where a text
// was cut off.
std::string woorden(int n, std::string_view stam) {
    std::string uit;
    for (int i = 1; i <= n; ++i) uit += (i > 1 ? " " : "") + std::string(stam) + std::to_string(i);
    return uit;
}

std::string tekst(const Programma& p, Bediening b) {
    return Programma::tekstVan(p.element(b));
}

// SendMessageW returns only after the field has handled the text, so the temporary wide string
// lives long enough.
void zetTekst(const Programma& p, Bediening b, std::string_view t) {
    SendMessageW(p.element(b), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(systeem::breed(t).c_str()));
}

// Een knop van het tabblad, aangeklikt zoals met de spatiebalk.
void klikKnop(const Programma& p, int id) {
    // Posted and not sent: the buttons used here open a dialog, and a sent click would keep the
    // test waiting until that dialog was closed, while the test itself has to close it.
    PostMessageW(p.kind(id), BM_CLICK, 0, 0);
}

// The base for tests of the style tab that need no server; StijlBijSchrijven builds on it for
// those that do.
class Stijl : public gui::VensterTest {
  protected:
    // Opent het tabblad Schrijfstijl met Ctrl+4, zoals een schrijver dat doet.
    void naarSchrijfstijl(const Programma& p) {
        p.toets('4', true);
        // ASSERT_TRUE returns from the function it stands in, so this helper has to be void and a
        // failure ends the helper, not the test that called it.
        ASSERT_TRUE(gui::wachtTot([&] { return p.tabblad() == venster::pagina::Schrijfstijl; }));
    }
};

TEST_F(Stijl, LangeEigenTekstControleren) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    naarSchrijfstijl(p);
    // 200 words above the limit of 1000 that the report names.
    zetTekst(p, Bediening::StijlVoorbeeld, woorden(1200, "zee"));
    klikKnop(p, opdracht::StijlControleren);
    HWND verslag = p.wachtOpMelding("Schrijfstijl controleren - Inktvonk");
    ASSERT_NE(verslag, nullptr);
    EXPECT_EQ(Programma::meldingTekst(verslag),
              "Schrijfstijl controleren\r\n\r\n"
              "Je schrijfstijl voor dit soort tekst is goed verwerkt en wordt gebruikt bij het "
              "schrijven.\r\nSoort tekst: Verhalen.\r\nEigen tekst: 1000 woorden verwerkt.\r\nJe "
              "tekst was langer dan 1000 woorden. Ik heb alleen de eerste 1000 woorden bewaard."
              "\r\nBeschrijving van je stijl: niet ingevuld.\r\nWoorden die je vaak gebruikt: "
              "niet ingevuld.\r\nWoorden die je nooit gebruikt: niet ingevuld.\r\n"
              "Taalmodel-trucs vermijden: aan.");
    Programma::klik(verslag, IDOK);
    p.wachtStil();
    // The field itself is shortened too: zee1 to zee1000 remain, and zee1001 to zee1200 are gone.
    EXPECT_EQ(tekst(p, Bediening::StijlVoorbeeld), woorden(1000, "zee"));
}

TEST_F(Stijl, TekstUitEenWordBestand) {
    const std::string pad = systeem::padSamen(gegevens::documentenMap(), "Mijn column.docx");
    // The folder has to exist before the document can be written into it.
    ASSERT_TRUE(systeem::maakMappen(gegevens::documentenMap()).has_value());
    // Two empty paragraphs in a row, to see below that they come out as one empty line.
    ASSERT_TRUE(tekst::schrijfDocx(pad, tekst::docxAlinea("Het regent al de hele week.") +
                                            tekst::docxAlinea("") + tekst::docxAlinea("") +
                                            tekst::docxAlinea("Ik blijf gewoon binnen."))
                    .has_value());
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    naarSchrijfstijl(p);
    klikKnop(p, opdracht::StijlTekstUitBestand);
    // Message boxes have the window class #32770 as well, so it is the title that singles out the
    // open dialog.
    HWND dialoog = p.wachtOpVenster(L"#32770", "Kies een tekst van jezelf (Word of tekstbestand)");
    ASSERT_NE(dialoog, nullptr);
    ASSERT_TRUE(Programma::kiesInDialoog(dialoog, pad));
    HWND klaar = p.wachtOpMelding("Tekst toegevoegd - Inktvonk");
    ASSERT_NE(klaar, nullptr);
    // Six words in the first paragraph and four in the last make 10; the empty paragraphs add
    // nothing.
    EXPECT_EQ(Programma::meldingTekst(klaar),
              "Tekst toegevoegd\r\n\r\nJe tekst staat in het vak (10 woorden). Kies "
              "Schrijfstijl controleren om te zien of alles goed is verwerkt.");
    Programma::klik(klaar, IDOK);
    p.wachtStil();
    // Paragraphs are separated by \r\n, so \r\n\r\n is one empty line where the document had two.
    EXPECT_EQ(tekst(p, Bediening::StijlVoorbeeld),
              "Het regent al de hele week.\r\n\r\nIk blijf gewoon binnen.");
    EXPECT_EQ(p.tabblad(), venster::pagina::Schrijfstijl);
}

// Adds the imitated server to the style tests: it sets a fixed answer, has the program write a
// chapter and reads back which prompt was sent for it.
class StijlBijSchrijven : public Stijl {
  protected:
    void SetUp() override {
        if (!systeem::omgevingsVariabele("INKTVONK_NEPOLLAMA"))
            GTEST_SKIP() << "geen nagebootste server (draai via ./test)";
        // Wipe first and set the answer afterwards, so that requests of an earlier test do not end
        // up in laatstePrompt().
        besturing("/nep/wis", "{}");
        besturing("/nep/gedrag",
                  Json{{"tekst",
                        "HOOFDSTUKTITEL: Regen\n===TEKST===\nHet regent.\n===SAMENVATTING===\n"
                        "Regen.\n===FEITEN===\n- Het regent.\n"}}
                      .dump());
    }
    std::string besturing(const char* pad, const std::string& lichaam) {
        return gui::bestuurNepServer(pad, lichaam);
    }
    // De gebruikersprompt van de laatste schrijfopdracht aan de server.
    std::string laatstePrompt() {
        std::string prompt;
        // The requests come in order and each chat request overwrites the previous one, so the
        // last remains. Without any chat request the result is empty.
        for (const Json& v : Json::parse(besturing("/nep/verzoeken", "{}"), nullptr, false))
            if (v["pad"] == "/api/chat")
                prompt = Json::parse(v["lichaam"].get<std::string>())["messages"][1]["content"];
        return prompt;
    }
    // F5 en wachten tot het hoofdstuk klaar is.
    void schrijf(const Programma& p) {
        // After the first round its concept is still in the field; emptying it lets every round
        // start the same way.
        zetTekst(p, Bediening::Concept, "");
        p.toets(VK_F5, false);
        HWND klaar =
            p.wachtOpVenster(L"#32770", "Hoofdstuk klaar - Inktvonk", std::chrono::seconds(30));
        ASSERT_NE(klaar, nullptr);
        // The message has to be closed before the test can go on with the main window.
        Programma::klik(klaar, IDOK);
        p.wachtStil();
    }
};

TEST_F(StijlBijSchrijven, F5NeemtDeStijlMeeZolangHetVinkjeAanStaat) {
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    naarSchrijfstijl(p);
    zetTekst(p, Bediening::StijlBeschrijving, "Ik schrijf kort en droog.");
    zetTekst(p, Bediening::StijlVoorbeeld, "Het regende. Ik bleef binnen.");
    zetTekst(p, Bediening::Beschrijving, "Een dag met regen.");
    // All three fields are filled in before this, because the prompt is made from what they hold
    // when the writing starts.
    schrijf(p);
    std::string prompt = laatstePrompt();
    // The heading and the description are searched as one piece, so the description has to follow
    // directly under its heading.
    EXPECT_NE(prompt.find("SCHRIJFSTIJL VAN DE SCHRIJVER (dit is heel belangrijk: schrijf alsof de "
                          "schrijver het zelf geschreven heeft)\r\nZo schrijft de schrijver: Ik "
                          "schrijf kort en droog.\r\n"),
              std::string::npos)
        << prompt;
    // The sample text has to stand between its own marks, apart from the instructions around it.
    EXPECT_NE(prompt.find("<<<\r\nHet regende. Ik bleef binnen.\r\n>>>\r\n"), std::string::npos);

    p.opdracht(opdracht::StijlGebruiken);  // Opties, Mijn eigen stijl gebruiken: uit
    p.wachtStil();
    // The menu command and the check box on the tab show the same setting, so the box has to
    // follow the command.
    EXPECT_EQ(SendMessageW(p.element(Bediening::StijlGebruiken), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    schrijf(p);
    prompt = laatstePrompt();
    // This first proves that a real prompt was read: in an empty string the style heading would be
    // missing too, and the next check would pass without meaning anything.
    EXPECT_NE(prompt.find("VERHAALOPZET"), std::string::npos);
    // The style fields are still filled in, so it is the switched-off setting that keeps the
    // heading out.
    EXPECT_EQ(prompt.find("SCHRIJFSTIJL VAN DE SCHRIJVER"), std::string::npos) << prompt;
}

}  // namespace
