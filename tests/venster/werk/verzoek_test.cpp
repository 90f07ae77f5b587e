// Elk verzoek van het schrijven gaat door het contextbudget: een kleine prompt gaat ongewijzigd
// weg, een te lange wordt gekrompen, en wat niet kan passen gaat niet weg (de nagebootste server
// krijgt niets) en de schrijver hoort welke tekst te lang is.
#include "schrijver/budget.h"
#include "schrijver/prompts.h"
#include "schrijver/systeemprompts.h"
#include "venster/werk/werkopzet.h"

namespace {

using namespace gegevens;
using testhulp::Hoofdstukantwoord;
using testhulp::woorden;
using venster::Bediening;

// Command numbers for voerOpdrachtUit: the first writes the next chapter, the second rewrites the
// concept that is on the screen.
constexpr int F5 = 1101, F6 = 1102;

using BudgetVenster = testhulp::WerkOpzet;

// The checks look for fragments, because the full prompt and the full log hold far more than one
// test cares about.
bool bevat(std::string_view tekst, std::string_view stuk) {
    return tekst.find(stuk) != std::string_view::npos;
}

// Estimates a request from the byte sizes of the two messages the server received, so the result
// can be set against the room left beside the answer.
std::int64_t geschat(const testhulp::Chatvraag& c) {
    return schrijver::schatVerzoek(c.systeem.size(), c.gebruiker.size());
}

TEST_F(BudgetVenster, KleinVerhaalGaatByteVoorByteZoalsVroeger) {
    verhaal("Kort verhaal", 2, 900);
    antwoord(Hoofdstukantwoord{"De vos", "", woorden(120, "vos"), "Een vos.", "", ""}.alsTekst());
    opdracht(F5);
    // Built before stap(), because the tick stores the answer in the story and the same call would
    // then give a different prompt.
    const std::string vroeger =
        schrijver::hoofdstukOpdracht(v.verhaal, v.instellingen, {.hoofdstuk = 1}, lokaal);
    stap();
    auto vragen = chatvragen();
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0].gebruiker, vroeger);
    // The budget writes to the log only when a prompt has to shrink or cannot fit, so a small
    // request leaves no trace there.
    EXPECT_FALSE(bevat(logboek(), "Contextbudget"));
}

TEST_F(BudgetVenster, ZestigHoofdstukkenGaanGekromptWeg) {
    verhaal("Manuscript voor een boek", 60, 2500);
    metPlan();
    scherm.teksten[Bediening::Verhaalgegevens] = woorden(2000, "feit");
    std::vector<Hoofdstuk> h;
    for (int i = 1; i <= 59; ++i) {
        const std::string nr = std::to_string(i);
        // Each chapter gets its own word prefix for text and summary, so a search in the prompt
        // shows exactly which chapter was kept, in which form and how far.
        h.push_back({static_cast<std::uint64_t>(i), "Titel " + nr, woorden(300, "h" + nr + "tekst"),
                     woorden(100, "z" + nr + "w")});
    }
    zetHoofdstukken(v.verhaal, h);
    antwoord(Hoofdstukantwoord{"Slot", "", woorden(900, "slot"), "Het einde.", "", ""}.alsTekst());
    opdracht(F5);
    // The same prompt without shrinking, as a yardstick for the size checks and for the byte count
    // in the log.
    const std::string volledig = schrijver::hoofdstukOpdracht(
        v.verhaal, v.instellingen, {.hoofdstuk = 60, .inDelen = true}, lokaal);
    // Only waits and does not tick: a tick would handle the 900 words as a first part and carry
    // the chain on, while this test is about the first request alone.
    wachtOpAntwoord();

    auto vragen = chatvragen();
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0].numPredict, 3250);
    // The pair belongs together. The first check proves that the full prompt really exceeds the
    // context minus the 3250 tokens kept for the answer; the second proves that the prompt as sent
    // fits in that same room.
    EXPECT_GT(schrijver::schatVerzoek(schrijver::SCHRIJVER_SYSTEEM.size(), volledig.size()),
              ollama::CONTEXT_GROOTTE - 3250);
    EXPECT_LE(geschat(vragen[0]), ollama::CONTEXT_GROOTTE - 3250);
    // De oudste samenvatting is ingekort tot 25 woorden, de nieuwste is nog heel.
    EXPECT_TRUE(bevat(vragen[0].gebruiker, "Hoofdstuk 1 (samenvatting): Titel 1\r\nz1w1 "));
    EXPECT_FALSE(bevat(vragen[0].gebruiker, "z1w26"));
    EXPECT_TRUE(bevat(vragen[0].gebruiker, woorden(100, "z58w")));
    // The chapter just before the new one goes along as full text, all 300 words, even though
    // older summaries had to give way.
    EXPECT_TRUE(bevat(vragen[0].gebruiker, "Hoofdstuk 59 (volledige tekst): Titel 59\r\n" +
                                               woorden(300, "h59tekst") + "\r\n"));
    EXPECT_TRUE(bevat(vragen[0].gebruiker, "Schrijf hoofdstuk 60 van 60.\r\n"));
    // The log names the size before shrinking, not the size that was sent.
    EXPECT_TRUE(bevat(logboek(), "Contextbudget voor hoofdstuk 60: " +
                                     std::to_string(volledig.size()) + " bytes"));
}

TEST_F(BudgetVenster, TeLangeTekstGaatNietWeg) {
    verhaal("Kort verhaal", 2, 900);
    scherm.teksten[Bediening::Concept] = woorden(20000, "lang");
    // The refusal happens inside the command itself, so no answer is queued and no tick is needed
    // before the checks.
    opdracht(F6);

    EXPECT_TRUE(chatvragen().empty());
    EXPECT_FALSE(v.schrijfTaak.loopt());
    EXPECT_TRUE(scherm.timers.empty());
    const auto* fout = melding("Er ging iets mis");
    ASSERT_NE(fout, nullptr);
    // Only the start is compared, because the number of words that would fit depends on the rest
    // of the prompt.
    EXPECT_TRUE(fout->tekst.starts_with(
        "Dit past niet in één vraag aan het model: het hoofdstuk dat herschreven wordt is te "
        "lang (20000 woorden, er passen er ongeveer "))
        << fout->tekst;
    EXPECT_EQ(status(), "Het schrijven is niet gelukt.");
    EXPECT_TRUE(bevat(logboek(), "Contextbudget voor hoofdstuk 1: "));
    EXPECT_TRUE(bevat(logboek(), "; past niet, niet verstuurd."));
    // Het concept blijft staan zoals het was.
    EXPECT_EQ(veld(Bediening::Concept), woorden(20000, "lang"));
}

// Het eerste deel paste, het vervolg (met de tekst tot nu toe erbij) niet: wat er is, wordt het
// concept, en er gaat geen tweede verzoek weg.
TEST_F(BudgetVenster, VervolgDatNietPastHoudtHetEersteDeel) {
    verhaal("Manuscript voor een boek", 2, 1800);
    metPlan();
    // Long enough to fit beside an empty chapter, but not beside the 900 words that the second
    // request must carry along.
    scherm.teksten[Bediening::Beschrijving] = woorden(2000, "beschrijving");
    const std::string eerste = woorden(900, "eersteantwoord");
    antwoord(Hoofdstukantwoord{"Deel een", "", eerste, "Begin.", "Feit.", ""}.alsTekst());
    opdracht(F5);
    // This one tick handles the first part and then tries to build the second request. The goal is
    // 1800 words and 900 are in, so the chain wants to go on and meets the budget there.
    stap();

    EXPECT_EQ(chatvragen().size(), 1u);
    EXPECT_FALSE(v.schrijfTaak.loopt());
    EXPECT_EQ(veld(Bediening::Concept), eerste);
    EXPECT_EQ(opgeslagen(sleutel::ConceptTitel), "Deel een");
    const auto* fout = melding("Er ging iets mis");
    ASSERT_NE(fout, nullptr);
    // The message blames the 2000-word description and not the 900 words already written, since
    // the description is the text the writer can shorten.
    EXPECT_TRUE(
        fout->tekst.starts_with("Dit past niet in één vraag aan het model: de "
                                "beschrijving van het verhaal is te lang (2000 woorden"))
        << fout->tekst;
    EXPECT_TRUE(
        fout->tekst.ends_with("\r\n\r\nWat er al van hoofdstuk 1 geschreven was (900 "
                              "woorden), staat als concept klaar."));
    EXPECT_TRUE(bevat(logboek(), "Contextbudget voor hoofdstuk 1, deel 2: "));
}

}  // namespace
