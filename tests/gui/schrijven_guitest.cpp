// Schrijven met het echte venster en de nagebootste server als los proces op 127.0.0.1:11434:
// een beschrijving, F5, het concept, F7 en het hoofdstuk op het tabblad Lezen; en een lang
// hoofdstuk stoppen met Escape. Met schermafdrukken van het tabblad Schrijven tijdens en na het
// schrijven. ./test start de server en zet INKTVONK_NEPOLLAMA; zonder slaan deze tests zich over.
#include <gtest/gtest.h>

#include "gegevens/json.h"
#include "gui/bestuurder.h"
#include "gui/nepservertest.h"
#include "hulp/testmap.h"
#include "ollama/http.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "tekst/woorden.h"
#include "venster/paginas.h"

namespace {

using gegevens::Json;
using gui::Programma;
using venster::Bediening;

using testhulp::woorden;

// Adds reading and waiting by control to the server fixture, so the tests can follow the status
// line while the program writes.
class Schrijven : public gui::NepServerTest {
  protected:
    static std::string tekst(const Programma& p, Bediening b) {
        return Programma::tekstVan(p.element(b));
    }
    // Looks for the fragment anywhere in the status line, because the text around it, such as a
    // percentage, changes during the writing. Gives false when the time runs out.
    static bool wachtOpStatus(const Programma& p, std::string_view stuk,
                              std::chrono::milliseconds tijd = std::chrono::seconds(30)) {
        return gui::wachtTot(
            [&] { return tekst(p, Bediening::SchrijfStatus).find(stuk) != std::string::npos; },
            tijd);
    }
};

TEST_F(Schrijven, F5SchrijftEenConceptEnF7KeurtHetGoed) {
    const std::string hoofdstuk = woorden(150, "vos");
    // One answer holds title, text, summary and facts, each under its own marker. The checks
    // during the writing need an answer that does not arrive all at once, hence stukVertragingMs.
    gedrag({{"tekst",
             "HOOFDSTUKTITEL: Het hol\n===TEKST===\n" + hoofdstuk +
                 "\n===SAMENVATTING===\nEen vos zoekt een hol.\n===FEITEN===\nDe vos heet Rik.\n"},
            {"stukVertragingMs", 25}});
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    // The description has to be in its field before F5, because the writing starts from it.
    SendMessageW(p.element(Bediening::Beschrijving), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Een vos zoekt een nieuw hol in het bos."));
    p.toets(VK_F5, false);

    // Terwijl het model schrijft: het tabblad Schrijven met de voortgang.
    ASSERT_TRUE(wachtOpStatus(p, " procent geschreven.")) << tekst(p, Bediening::SchrijfStatus);
    // These checks hold only while the program is writing, so they come right after the first
    // progress message and before the wait for the end.
    EXPECT_EQ(p.tabblad(), venster::pagina::Schrijven);
    EXPECT_EQ(Programma::tekstVan(p.venster()), "Inktvonk (bezig met schrijven)");
    EXPECT_EQ(p.focus(), p.element(Bediening::StopKnop));
    EXPECT_FALSE(IsWindowEnabled(p.element(Bediening::SchrijfKnop)));
    EXPECT_TRUE(p.schermafdrukBijDpi("schrijven-bezig.png"));

    HWND klaar =
        p.wachtOpVenster(L"#32770", "Hoofdstuk klaar - Inktvonk", std::chrono::seconds(30));
    ASSERT_NE(klaar, nullptr);
    // 150 is the length of the text part alone: the words of title, summary and facts do not
    // count.
    EXPECT_EQ(Programma::meldingTekst(klaar),
              "Hoofdstuk klaar\r\n\r\nHoofdstuk 1 is klaar. Het heeft 150 woorden; het doel was "
              "ongeveer 900 woorden. Je kunt het nu lezen.");
    Programma::klik(klaar, IDOK);
    p.wachtStil();
    // Only what stands between ===TEKST=== and ===SAMENVATTING=== may end up in the concept.
    EXPECT_EQ(tekst(p, Bediening::Concept), hoofdstuk);
    EXPECT_EQ(
        tekst(p, Bediening::SchrijfStatus),
        "Het concept van hoofdstuk 1 is klaar. Het heeft 150 woorden; het doel was ongeveer 900 "
        "woorden. Lees het door. Keur het goed met F7, of vul in wat er anders moet en kies F6.");
    EXPECT_EQ(Programma::tekstVan(p.venster()), "Inktvonk");
    EXPECT_EQ(p.focus(), p.element(Bediening::Concept));
    EXPECT_TRUE(p.schermafdrukBijDpi("schrijven-klaar.png"));

    auto vragen = chatvragen();
    // A chapter of about 900 words takes a single request, summary and facts included. The check
    // also guards vragen[0] below.
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0]["options"]["num_predict"], 3850);
    EXPECT_EQ(vragen[0]["options"]["temperature"], 0.8);

    p.toets(VK_F7, false);
    ASSERT_TRUE(
        wachtOpStatus(p, "Hoofdstuk 1 is goedgekeurd. Je kunt nu hoofdstuk 2 laten schrijven."));
    // Approving moves the text out of the concept, and the button goes on to the next chapter.
    EXPECT_EQ(tekst(p, Bediening::Concept), "");
    EXPECT_EQ(tekst(p, Bediening::SchrijfKnop), "Schrijf hoofdstuk 2 van 2 (F5)");
    p.toets('6', true);
    ASSERT_TRUE(gui::wachtTot([&] { return p.tabblad() == venster::pagina::Lezen; }));
    HWND keuze = p.element(Bediening::HoofdstukKeuze);
    // Only the approved chapter can be chosen, not the second one that still has to be written.
    // Its title comes from the HOOFDSTUKTITEL line of the answer.
    EXPECT_EQ(SendMessageW(keuze, CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageW(keuze, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Programma::tekstVan(keuze), "Hoofdstuk 1: Het hol");
    EXPECT_EQ(tekst(p, Bediening::HoofdstukTekst), hoofdstuk);
    EXPECT_TRUE(p.schermafdrukBijDpi("lezen-na-goedkeuren.png"));
}

// Een hoofdstuk in delen stoppen met Escape in het tweede deel: het eerste deel en wat er van het
// tweede al was, staat als concept klaar.
TEST_F(Schrijven, EscapeStoptEenLangHoofdstuk) {
    const std::string pad = map / "verhalen/Lang.verhaal";
    // A goal of 1800 words per chapter makes the program write in parts, which this test needs.
    testhulp::schrijfBestand(pad, R"({"Titel": "Lang", "Beschrijving": "Een lange reis.",
        "Soort": "Manuscript voor een boek", "AantalHoofdstukken": 2, "WoordenPerHoofdstuk": 1800,
        "Plan": "Hoofdstuk 1: weg\r\nHoofdstuk 2: terug"})");
    // The order of these two calls matters: the first answer is for part 1 and the second for part
    // 2. Part 1 gives 900 words and part 2 hangs after 50, which makes the 950 words expected
    // below.
    gedrag({{"tekst", "===TEKST===\n" + woorden(900, "a")}});
    gedrag({{"tekst", woorden(900, "b")}, {"scenario", "hangt"}, {"na", 50}});
    Programma p({pad});
    ASSERT_NE(p.venster(), nullptr);
    p.toets(VK_F5, false);
    // Only stop once part 2 has begun; an earlier Escape would leave fewer than the 900 words of
    // part 1.
    ASSERT_TRUE(wachtOpStatus(p, "Hoofdstuk 1 van 2, deel 2: "))
        << tekst(p, Bediening::SchrijfStatus);
    EXPECT_EQ(Programma::tekstVan(p.venster()), "Inktvonk - Lang (bezig met schrijven)");
    p.toets(VK_ESCAPE, false);
    HWND gestopt = p.wachtOpMelding("Gestopt - Inktvonk");
    ASSERT_NE(gestopt, nullptr);
    EXPECT_EQ(Programma::meldingTekst(gestopt),
              "Gestopt\r\n\r\nHet schrijven is gestopt. Wat er van het hoofdstuk al geschreven was "
              "(950 woorden), staat als concept klaar.");
    Programma::klik(gestopt, IDOK);
    p.wachtStil();
    // Counted again from the field itself, so that the number in the message and the kept text
    // cannot drift apart.
    EXPECT_EQ(tekst::telWoorden(tekst(p, Bediening::Concept)), 950u);
    EXPECT_EQ(Programma::tekstVan(p.venster()), "Inktvonk - Lang");
    // A stopped chapter is a normal concept: it can be approved, and there is nothing left to
    // stop.
    EXPECT_TRUE(IsWindowEnabled(p.element(Bediening::GoedkeurKnop)));
    EXPECT_FALSE(IsWindowEnabled(p.element(Bediening::StopKnop)));
    EXPECT_TRUE(p.schermafdrukBijDpi("schrijven-gestopt.png"));
    // Escape zonder schrijftaak doet niets bijzonders: geen tweede melding.
    p.toets(VK_ESCAPE, false);
    p.wachtStil();
    // Half a second is waited for a window that must not come. The first message has been closed
    // above, so a hit here would be a second one.
    EXPECT_EQ(p.wachtOpVenster(L"#32770", "Gestopt - Inktvonk", std::chrono::milliseconds(500)),
              nullptr);
}

}  // namespace
