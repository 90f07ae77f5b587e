// Controleren met het echte venster en de nagebootste server als los proces op 127.0.0.1:11434:
// een verhaal van drie hoofdstukken van de opdrachtregel, Ctrl+Shift+G tot de eindmelding en de
// lijst, het rapport bewaren via de echte opslaan-dialoog, en Ctrl+Shift+H tot het bewerkvenster
// en Bewaar bij dit hoofdstuk. ./test start de server en zet INKTVONK_NEPOLLAMA; zonder slaan
// deze tests zich over.
#include <gtest/gtest.h>

#include "gegevens/json.h"
#include "gegevens/verhaalbestand.h"
#include "gui/bestuurder.h"
#include "gui/nepservertest.h"
#include "hulp/testmap.h"
#include "ollama/http.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"

namespace {

using gegevens::Json;
using gui::Programma;
using venster::Bediening;

// Gives the tests a story of three chapters and a server whose answers they lay down beforehand,
// so the outcome of a check is known word for word.
class Controleren : public gui::NepServerTest {
  protected:
    std::string pad;

    void SetUp() override {
        NepServerTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself.
        if (IsSkipped()) return;
        pad = map / "verhalen/De zee.verhaal";
        Json h = Json::array();
        // Chapters 1 and 2 contradict each other on purpose: blue eyes here, brown eyes in the
        // next one. The findings laid down below quote these words literally.
        h.push_back({{"Nr", 1},
                     {"Titel", "Thuis"},
                     {"Tekst", "Mila had blauwe ogen en een rode jas. Ze woonde in Gent bij oma."},
                     {"Samenvatting", ""}});
        h.push_back({{"Nr", 2},
                     {"Titel", "Zee"},
                     {"Tekst", "Mila keek met haar bruine ogen naar de zee. Ze lachte naar oma."},
                     {"Samenvatting", ""}});
        // The last chapter, which the summary test is about; its title returns in the text that
        // the prepared answer is tied to.
        h.push_back({{"Nr", 3},
                     {"Titel", "Nacht"},
                     {"Tekst",
                      "Het was donker in Gent. Toen kwam Joost binnen met de hond. Mila zag "
                      "Joost lachen bij het raam en sliep daarna snel in. De wind blies zacht "
                      "langs de ramen van het oude huis."},
                     {"Samenvatting", ""}});
        testhulp::schrijfBestand(pad, Json{{"Titel", "De zee"}, {"Hoofdstukken", h}}.dump());
    }
    // Tells the server to reply with tekst to a request that contains bevat. Do this before the
    // key that starts the check, or the request may arrive before its answer is known.
    void antwoordOp(std::string_view bevat, std::string tekst) {
        besturing("/nep/gedrag", Json{{"bevat", bevat}, {"tekst", tekst}}.dump());
    }
    // Wacht op een melding, geeft haar tekst en klikt OK.
    std::string bevestig(const Programma& p, const std::string& titel) {
        // Thirty seconds instead of the usual ten, because a whole series of requests to the
        // server can precede the message.
        HWND m = p.wachtOpVenster(L"#32770", titel + " - Inktvonk", std::chrono::seconds(30));
        // No assertion here, as the function returns a value; the text in brackets makes the
        // caller's comparison fail and names the missing message.
        if (!m) return "(geen melding " + titel + ")";
        std::string t = Programma::meldingTekst(m);
        Programma::klik(m, IDOK);
        // The click is only posted. Waiting here lets the program finish what it does after the
        // message before the test looks at the window.
        p.wachtStil();
        return t;
    }
};

TEST_F(Controleren, TegenstrijdighedenTotHetRapportOpSchijf) {
    // The opening bracket after the number makes the fragment exact: without it, "Hoofdstuk 1"
    // would also fit a chapter 10.
    antwoordOp("TEKSTDEEL: Hoofdstuk 1 (", R"({"bevindingen":[]})");
    antwoordOp("TEKSTDEEL: Hoofdstuk 2 (", Json{{"bevindingen",
                                                 {{{"onderwerp", "oogkleur van Mila"},
                                                   {"soort", "echt"},
                                                   {"bron1", "Hoofdstuk 1"},
                                                   {"citaat1", "blauwe ogen"},
                                                   {"bron2", "Hoofdstuk 2"},
                                                   {"citaat2", "bruine ogen"},
                                                   {"uitleg", "Ogen veranderen niet van kleur."}}}}}
                                               .dump());
    antwoordOp("TEKSTDEEL: Hoofdstuk 3 (", R"({"bevindingen":[]})");
    Programma p({pad});
    ASSERT_NE(p.venster(), nullptr);
    p.toets('G', true, true);
    // One finding of the kind "echt" was laid down, in the answer for chapter 2, so the message
    // must count 1 in total, 1 real and 0 deliberate.
    EXPECT_EQ(bevestig(p, "Controleren"),
              "Controleren\r\n\r\nDe controle is klaar. Ik heb 1 mogelijke tegenstrijdigheden "
              "gevonden: 1 echte en 0 die misschien bewust zijn veranderd. Er is niets aangepast. "
              "Jij bepaalt wat je ermee doet.");
    HWND lijst = p.element(Bediening::Resultaten);
    ASSERT_EQ(SendMessageW(lijst, LB_GETCOUNT, 0, 0), 1);
    wchar_t regel[256] = {};
    SendMessageW(lijst, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(regel));
    // The row combines the kind, the subject and the second source, with the chapter title filled
    // in by the program: the answer said just "Hoofdstuk 2", and "Zee" comes from the story.
    EXPECT_EQ(systeem::smal(regel),
              "1. Echte tegenstrijdigheid: oogkleur van Mila (Hoofdstuk 2 (Zee))");
    EXPECT_EQ(p.tabblad(), venster::pagina::Controleren);
    EXPECT_FALSE(IsWindowEnabled(p.element(Bediening::ControleStopKnop)));
    EXPECT_TRUE(p.schermafdrukBijDpi("controleren-resultaten.png"));

    const std::string rapport = map / "Rapport.txt";
    p.opdracht(venster::opdracht::ResultatenOpslaan);
    HWND dialoog = p.wachtOpVenster(L"#32770", "Resultaten opslaan");
    ASSERT_NE(dialoog, nullptr);
    // Stops the test if the name couldn't be filled in, since no confirmation would follow and the
    // report would not exist.
    ASSERT_TRUE(Programma::kiesInDialoog(dialoog, rapport));
    EXPECT_EQ(bevestig(p, "Opgeslagen"),
              "Opgeslagen\r\n\r\nDe resultaten zijn opgeslagen in: " + rapport);
    const std::string inhoud = testhulp::leesBestand(rapport);
    // The report starts with a UTF-8 byte order mark. The literal is split because C is also a
    // hexadecimal digit: written as one, \xBF would swallow the first letter of CONTROLE.
    EXPECT_TRUE(
        inhoud.starts_with("\xEF\xBB\xBF"
                           "CONTROLE OP TEGENSTRIJDIGHEDEN\r\n"))
        << inhoud;
}

TEST_F(Controleren, SamenvattingBewarenBijHetHoofdstuk) {
    // The answer is structured JSON; the program itself has to turn it into the headed text that
    // is compared at the end.
    antwoordOp("HOOFDSTUK 3: Nacht",
               R"({"samenvatting":"Mila ziet Joost lachen en slaapt in.","personages":["Mila"]})");
    Programma p({pad});
    ASSERT_NE(p.venster(), nullptr);
    p.toets('H', true, true);
    // Checks only the start of the message, so the rest of its wording is free to change.
    EXPECT_TRUE(
        bevestig(p, "Controle van het programma")
            .starts_with("Controle van het programma\r\n\r\nHet programma vond niets geks"));
    HWND venster = p.wachtOpVenster(L"InktvonkVenster", "Samenvatting van een hoofdstuk");
    ASSERT_NE(venster, nullptr);
    Programma::klik(venster, 1);  // Bewaar bij dit hoofdstuk
    EXPECT_EQ(bevestig(p, "Samenvatting bewaard"),
              "Samenvatting bewaard\r\n\r\nDe samenvatting is bewaard bij hoofdstuk 3. Het "
              "programma gebruikt hem bij het schrijven van de volgende hoofdstukken.");
    // Read from disk without a separate save command, which shows that keeping the summary also
    // writes the story file.
    auto verhaal = gegevens::leesVerhaal(pad);
    ASSERT_TRUE(verhaal.has_value());
    // Index 2 is chapter 3. The summary and the list of characters become two headed blocks with
    // \r\n line ends, and the single name becomes "- Mila".
    EXPECT_EQ(gegevens::leesHoofdstukken(*verhaal)[2].samenvatting,
              "Samenvatting\r\nMila ziet Joost lachen en slaapt in.\r\n\r\nPersonages\r\n- Mila");
    EXPECT_EQ(p.tabblad(), venster::pagina::Lezen);
}

}  // namespace
