// De hele keten van het schrijven: F5, de werkdraad tegen de nagebootste server, de tik van
// timer 1, de delen, de samenvatting, fouten, de tijdslimiet en wat er op het scherm staat.
#include <algorithm>

#include "gegevens/logboek.h"
#include "gegevens/verhaalbestand.h"
#include "schrijver/antwoord.h"
#include "schrijver/prompts.h"
#include "schrijver/systeemprompts.h"
#include "tekst/tekstgereedschap.h"
#include "venster/opdrachtnummers.h"
#include "venster/verversen.h"
#include "venster/vullen.h"
#include "venster/werk/hoofdstuk.h"
#include "venster/werk/werkopzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using testhulp::Hoofdstukantwoord;
using testhulp::woorden;
using venster::Bediening;
using venster::Fase;

// These are command numbers named after the keys that go with them. The tests hand them to
// opdracht, so no key press is imitated.
constexpr int F5 = opdracht::SchrijfVolgende, F6 = opdracht::HerschrijfMetOpmerking,
              F4 = opdracht::VoortgangMelden;

using Schrijven = testhulp::WerkOpzet;

// Wat de schrijver typt terwijl het model schrijft, gaat mee als het hoofdstuk klaar is en het
// verhaal vanzelf bewaard wordt: de tik die afrondt, neemt eerst het scherm over.
TEST_F(Schrijven, WatTijdensHetSchrijvenGetyptIsGaatMeeBijHetBewaren) {
    verhaal("Kort verhaal", 2, 900);
    Hoofdstukantwoord a;
    a.titel = "De vos";
    a.tekst = woorden(120, "vos");
    antwoord(a.alsTekst());
    opdracht(F5);
    // Typed after F5, so the text is not on the screen yet when the request goes out. It can only
    // reach the file if the finishing tick copies the screen before it saves.
    scherm.teksten[Bediening::Aantekeningen] = "Rik is rood.";
    stap();
    ASSERT_FALSE(v.schrijfTaak.loopt());
    auto bewaard = leesVerhaal(venster::verhaalPad(v));
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(tekstVan(*bewaard, sleutel::Aantekeningen), "Rik is rood.");
    EXPECT_EQ(tekstVan(*bewaard, sleutel::ConceptTitel), "De vos");
}

// The plainest route: the reply holds text, summary, facts and plan together, so one request and
// one stap finish the chapter. The test first checks the screen while the request runs, then the
// request itself, the story, the closing messages, the saved file and the log.
TEST_F(Schrijven, KortVerhaalInEenAntwoord) {
    verhaal("Kort verhaal", 2, 900);
    // The fields are, in order, chapter title, story title, text, summary, facts and plan. The
    // first two are easily swapped: "De vos" must end up in ConceptTitel and "Het hol" in Titel.
    const Hoofdstukantwoord a{
        "De vos",         "Het hol",          woorden(120, "vos"),
        "Een vos zoekt.", "De vos heet Rik.", "Hoofdstuk 1: begin\nHoofdstuk 2: einde"};
    antwoord(a.alsTekst());
    opdracht(F5);

    // Het verzoek loopt: timer, titel, knoppen, status en focus.
    ASSERT_NE(taak(), nullptr);
    EXPECT_EQ(taak()->fase, Fase::Hoofdstuk);
    // Without a plan the reply must also bring one, so more words are expected than the chapter
    // alone has: 900 + 120 + 25 for each of the 2 chapters makes 1070.
    EXPECT_EQ(taak()->verwacht, 900 + 120 + 25 * 2);  // nog geen plan
    EXPECT_EQ(scherm.timers, std::set<int>{venster::TIMER_SCHRIJVEN});
    EXPECT_EQ(scherm.venstertitel, "Inktvonk (bezig met schrijven)");
    EXPECT_EQ(veld(Bediening::SchrijfKnop), "Bezig met schrijven...");
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::SchrijfKnop));
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::StopKnop));
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(4, false));
    EXPECT_EQ(status(),
              "Bezig met hoofdstuk 1. Het model wordt gestart. Even geduld, het kan een "
              "paar minuten duren.");
    EXPECT_TRUE(scherm.heeftFocus(Bediening::StopKnop));

    stap();
    EXPECT_FALSE(v.schrijfTaak.loopt());
    EXPECT_TRUE(scherm.timers.empty());
    auto vragen = chatvragen();
    // One request is enough, because the reply already brings its own summary. A separate summary
    // request would make this 2.
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0].systeem, schrijver::SCHRIJVER_SYSTEEM);
    // 900 × 2.5 is 2250, plus 1000 is 3250, and 600 more for the plan gives 3850. With a plan
    // already in the story the last 600 falls away, as the parts test shows with 3250.
    EXPECT_EQ(vragen[0].numPredict, 3850);  // 900 × 2,5 + 1000, en 600 voor het plan erbij
    EXPECT_EQ(vragen[0].temperatuur, 0.8);
    EXPECT_NE(vragen[0].gebruiker.find("Een vos zoekt een nieuw hol."), std::string::npos);

    // Het concept met alles wat het antwoord meebracht.
    const auto gelezen = schrijver::leesAntwoord(a.alsTekst());
    EXPECT_EQ(veld(Bediening::Concept), a.tekst);
    EXPECT_EQ(opgeslagen(sleutel::Concept), a.tekst);
    EXPECT_EQ(opgeslagen(sleutel::ConceptTitel), "De vos");
    EXPECT_EQ(opgeslagen(sleutel::ConceptSamenvatting), "Een vos zoekt.");
    EXPECT_EQ(opgeslagen(sleutel::ConceptFeiten), "De vos heet Rik.");
    // Compared with what leesAntwoord makes of the reply and not with a.plan, so that this test
    // does not fix how the parser stores the line between the two chapters.
    EXPECT_EQ(opgeslagen(sleutel::Plan), gelezen.plan);
    EXPECT_EQ(opgeslagen(sleutel::Titel), "Het hol");
    EXPECT_EQ(veld(Bediening::Titel), "Het hol");
    EXPECT_EQ(scherm.venstertitel, "Inktvonk - Het hol");

    // Geluid, status, aankondiging, melding en focus.
    const std::string klaar =
        "Het concept van hoofdstuk 1 is klaar. Het heeft 120 woorden; het doel "
        "was ongeveer 900 woorden.";
    EXPECT_EQ(scherm.geluiden, 1);
    // The status line adds what the writer can do next. The announcement below carries only the
    // first part, so the two texts must not be made equal.
    EXPECT_EQ(
        status(),
        klaar + " Lees het door. Keur het goed met F7, of vul in wat er anders moet en kies F6.");
    EXPECT_EQ(scherm.aankondigingen.back(), klaar);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Hoofdstuk klaar"});
    EXPECT_EQ(scherm.focussen.back(), std::make_pair(Bediening::Concept, true));
    EXPECT_EQ(veld(Bediening::SchrijfKnop),
              "Keur eerst het concept goed of laat het opnieuw schrijven");
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::GoedkeurKnop));
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::StopKnop));
    // The bar goes to 100 because the chapter is finished, not because of its length: 120 of 900
    // words would be only 13 percent.
    EXPECT_EQ(scherm.voortgang[Bediening::HoofdstukVoortgang], 100);

    // Automatisch opgeslagen, en het logboek weet wat er gebeurde.
    auto bewaard = leesVerhaal(verhaalPad(v));
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(tekstVan(*bewaard, sleutel::Concept), a.tekst);
    EXPECT_NE(logboek().find(
                  "Schrijven: hoofdstuk 1 met gemma3:4b (herschrijven: false, in delen: false)."),
              std::string::npos);
    EXPECT_NE(logboek().find("Hoofdstuk 1 is klaar (120 woorden, doel 900, afgekapt: false)."),
              std::string::npos);
}

// Follows a long chapter through its phases: a first part, follow-up parts until enough words are
// in, then a separate request for the summary. The word count runs 900, 1600, 1700, and each stap
// handles one reply from the queue.
TEST_F(Schrijven, HoofdstukInDelenMetSamenvatting) {
    verhaal("Manuscript voor een boek", 2, 1800);
    metPlan();
    // The first part has a summary and facts of its own. "Begin." goes into the follow-up prompt,
    // but both are replaced at the end by those of the summary request; the title "Deel een"
    // stays.
    const Hoofdstukantwoord eerste{"Deel een", "", woorden(900, "a"), "Begin.", "Feit a.", ""};
    antwoord(eerste.alsTekst());
    antwoord(woorden(700, "b"));
    antwoord(woorden(100, "c"));
    antwoord("===SAMENVATTING===\nHet hele hoofdstuk.\n===FEITEN===\nFeit c.\n");
    opdracht(F5);
    // Must be an ASSERT, since the next line reads through gegevens. For a loose piece such as a
    // Column it is empty.
    ASSERT_TRUE(taak()->gegevens);
    EXPECT_TRUE(taak()->gegevens->inDelen);

    stap();
    EXPECT_EQ(status(),
              "Hoofdstuk 1 heeft nu 900 van de ongeveer 1800 woorden. Ik schrijf verder: deel 2.");
    EXPECT_EQ(scherm.aankondigingen.back(), status());
    ASSERT_NE(taak(), nullptr);
    EXPECT_EQ(taak()->fase, Fase::Deel);
    EXPECT_EQ(taak()->woordenAl, 900);
    // 900 of 1800 words is half, so the fifth tenth already counts as reported when part 2 begins.
    EXPECT_EQ(taak()->gemeldTiende, 5);
    const std::string deel1 = woorden(900, "a");
    // Built from the state after part 1, the same state the second request is made from. It is
    // compared with vragen[1] only once all the replies are in.
    const std::string verwachtVervolg =
        schrijver::vervolgOpdracht(v.verhaal, v.instellingen, {1, deel1, "Begin.", 900}, lokaal);

    stap();
    EXPECT_EQ(status(),
              "Hoofdstuk 1 heeft nu 1600 van de ongeveer 1800 woorden. Ik schrijf verder: deel 3.");
    // Part 3 brings the total to 1700. With 100 words still missing no fourth part is asked for,
    // and the task moves on to the summary.
    stap();
    EXPECT_EQ(taak()->fase, Fase::Samenvatting);
    EXPECT_EQ(status(),
              "Hoofdstuk 1 is geschreven (1700 woorden). Ik maak nog een korte samenvatting "
              "voor de volgende hoofdstukken.");
    stap();
    EXPECT_FALSE(v.schrijfTaak.loopt());

    // Joined with plakDeel, part by part and in the same order as the task does it, so that the
    // seams between the parts match exactly.
    const std::string hoofdstuk =
        schrijver::plakDeel(schrijver::plakDeel(deel1, woorden(700, "b")), woorden(100, "c"));
    auto vragen = chatvragen();
    // An ASSERT, because the loop below indexes four requests without checking the size again.
    ASSERT_EQ(vragen.size(), 4u);
    struct Verwacht {
        std::string_view systeem;
        std::int64_t numPredict;
        double temperatuur;
    };
    // The limit follows the words asked for, × 2.5 plus 1000: 900 words give 3250 and 200 words
    // give 1500. The summary has its own system prompt, a fixed-looking 900 and a lower
    // temperature of 0.3.
    const Verwacht verwacht[] = {{schrijver::SCHRIJVER_SYSTEEM, 3250, 0.8},
                                 {schrijver::SCHRIJVER_SYSTEEM, 3250, 0.8},  // 900 ontbreken
                                 {schrijver::SCHRIJVER_SYSTEEM, 1500, 0.8},  // 200 ontbreken
                                 {schrijver::REDACTEUR_SYSTEEM, 900, 0.3}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vragen[i].systeem, verwacht[i].systeem);
        EXPECT_EQ(vragen[i].numPredict, verwacht[i].numPredict);
        EXPECT_EQ(vragen[i].temperatuur, verwacht[i].temperatuur);
    }
    EXPECT_EQ(vragen[1].gebruiker, verwachtVervolg);
    EXPECT_EQ(vragen[3].gebruiker, schrijver::samenvattingOpdracht(1, hoofdstuk));

    // The box holds Windows line ends, while the prompt checked just above has the chapter as
    // plakDeel joined it. Hence metCrLf only here.
    EXPECT_EQ(veld(Bediening::Concept), tekst::metCrLf(hoofdstuk));
    EXPECT_EQ(opgeslagen(sleutel::ConceptTitel), "Deel een");
    EXPECT_EQ(opgeslagen(sleutel::ConceptSamenvatting), "Het hele hoofdstuk.");
    EXPECT_EQ(opgeslagen(sleutel::ConceptFeiten), "Feit c.");
    EXPECT_NE(logboek().find("Hoofdstuk 1: klaar na 3 delen, 1700 van 1800 woorden."),
              std::string::npos);
    EXPECT_NE(status().find("Het heeft 1700 woorden; het doel was ongeveer 1800 woorden."),
              std::string::npos);
}

// Een afgekapt antwoord gaat verder, ook buiten de delen; de laatste vlag telt voor de melding.
TEST_F(Schrijven, AfgekaptAntwoordGaatVerder) {
    verhaal("Kort verhaal", 2, 900);
    metPlan();
    // "length" is the reason the server gives when a reply hits its limit. The 800 words therefore
    // count as unfinished, although this chapter is not written in parts.
    antwoord(Hoofdstukantwoord{"", "", woorden(800), "", "", ""}.alsTekst(), "length");
    antwoord(woorden(90, "x"));
    antwoord("===SAMENVATTING===\nKort.\n");
    opdracht(F5);
    stap();
    ASSERT_NE(taak(), nullptr);
    EXPECT_EQ(taak()->fase, Fase::Deel);
    EXPECT_NE(
        logboek().find(
            "Hoofdstuk 1: deel 2, nu 800 van 900 woorden (het vorige antwoord was afgekapt)."),
        std::string::npos);
    schrijfTotKlaar();
    auto vragen = chatvragen();
    ASSERT_EQ(vragen.size(), 3u);
    // 150 × 2.5 + 1000 = 1375. Without the lower bound of 150 the 100 missing words would give
    // 1250.
    EXPECT_EQ(vragen[1].numPredict, 1375);  // 100 ontbreken, minstens 150 gevraagd
    // The reply had no title, so the concept falls back to the chapter number.
    EXPECT_EQ(opgeslagen(sleutel::ConceptTitel), "Hoofdstuk 1");
    // Only the first reply was cut off and the last part was not, so the warning that the chapter
    // may be unfinished stays away.
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Hoofdstuk klaar"});
}

// Een los stuk is één antwoord; afgekapt geeft na de melding een waarschuwing.
TEST_F(Schrijven, AfgekaptLosStukWaarschuwt) {
    verhaal("Column", 1, 700);
    antwoord(woorden(300), "length");
    opdracht(F5);
    // A loose piece has no data for parts, so a cut-off reply is not continued with a second
    // request.
    EXPECT_FALSE(taak()->gegevens);
    stap();
    EXPECT_FALSE(v.schrijfTaak.loopt());
    auto vragen = chatvragen();
    ASSERT_EQ(vragen.size(), 1u);
    // 700 × 2.5 + 1000 is 2750, plus the same 600 that a first chapter without a plan gets.
    EXPECT_EQ(vragen[0].numPredict, 3350);
    EXPECT_EQ(nieuweMeldingen(),
              (std::vector<std::string>{"Hoofdstuk klaar", "Hoofdstuk misschien niet af"}));
    EXPECT_NE(logboek().find("Hoofdstuk 1 is klaar (300 woorden, doel 700, afgekapt: true)."),
              std::string::npos);
}

// A follow-up part of only 40 words ends the loop, even though 340 of 1800 words is far from the
// goal. Otherwise a model that has nothing more to say would be asked again and again.
TEST_F(Schrijven, KortDeelStoptDeLus) {
    verhaal("Manuscript voor een boek", 2, 1800);
    metPlan();
    antwoord(Hoofdstukantwoord{"", "", woorden(300), "", "", ""}.alsTekst());
    antwoord(woorden(40, "kort"));
    antwoord("===SAMENVATTING===\nKort.\n");
    opdracht(F5);
    schrijfTotKlaar();
    // The first part, the short part and the summary. A third part would have taken the summary
    // reply from the queue as chapter text.
    EXPECT_EQ(chatvragen().size(), 3u);
    EXPECT_EQ(veld(Bediening::Concept),
              tekst::metCrLf(schrijver::plakDeel(woorden(300), woorden(40, "kort"))));
    EXPECT_NE(logboek().find("Hoofdstuk 1: klaar na 2 delen, 340 van 1800 woorden."),
              std::string::npos);
}

// Een leeg antwoord (alleen denkwerk) is een fout; het concept dat er stond, blijft staan.
TEST_F(Schrijven, LeegAntwoordLaatHetConceptStaan) {
    verhaal("Kort verhaal", 2, 900);
    scherm.teksten[Bediening::Concept] = "Mijn oude concept.";
    antwoord("<think>Eens kijken.</think>\n  \n");
    // F6 and not F5, because F5 refuses while there is a concept. That makes this the case where
    // there is old text to lose.
    opdracht(F6);
    stap();
    EXPECT_FALSE(v.schrijfTaak.loopt());
    auto* fout = melding("Er ging iets mis");
    ASSERT_NE(fout, nullptr);
    EXPECT_EQ(fout->tekst,
              "Er kwam geen tekst terug. Probeer het nog eens, of kies een ander model via "
              "Opties, Instellingen.");
    EXPECT_EQ(status(), "Het schrijven is niet gelukt.");
    EXPECT_EQ(veld(Bediening::Concept), "Mijn oude concept.");
    EXPECT_EQ(scherm.focussen.back(), std::make_pair(Bediening::Concept, true));
    EXPECT_EQ(scherm.venstertitel, "Inktvonk");
}

// When a later part fails, the finished parts and the words of the broken part are both kept as
// the concept, and the story is saved to disk.
TEST_F(Schrijven, ServerfoutHalverwegeBewaartDeDelen) {
    verhaal("Manuscript voor een boek", 2, 1800);
    metPlan();
    antwoord(Hoofdstukantwoord{"Begin", "", woorden(900), "", "", ""}.alsTekst());
    // The server sends 100 of the 400 words and then an error line, so 900 + 100 = 1000 words must
    // survive.
    nepollama::Gedrag fout = nepollama::metScenario(nepollama::Scenario::FoutRegel, 100);
    fout.tekst = woorden(400, "b");
    fout.fout = "model crashed";
    server.voegToe(fout);
    opdracht(F5);
    stap();
    stap();
    EXPECT_FALSE(v.schrijfTaak.loopt());
    EXPECT_TRUE(scherm.timers.empty());
    auto* m = melding("Er ging iets mis");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->soort, venster::Melding::Fout);
    EXPECT_EQ(m->tekst,
              "Melding van Ollama: model crashed\r\n\r\nWat er al van hoofdstuk 1 geschreven "
              "was (1000 woorden), staat als concept klaar.");
    EXPECT_EQ(status(), "Het schrijven is niet gelukt.");
    // The title came with the first part and must not be lost when the second fails.
    EXPECT_EQ(opgeslagen(sleutel::ConceptTitel), "Begin");
    EXPECT_EQ(tekst::telWoorden(veld(Bediening::Concept)), 1000u);
    auto bewaard = leesVerhaal(verhaalPad(v));
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(tekst::telWoorden(tekstVan(*bewaard, sleutel::Concept)), 1000u);
}

// Een fout bij het eerste verzoek bewaart niets en zet Schrijf alles uit.
TEST_F(Schrijven, ServerfoutBijHetBeginBewaartNiets) {
    verhaal("Manuscript voor een boek", 2, 1800);
    server.voegToe(nepollama::metStatus(500, "out of memory"));
    v.schrijfAllesActief = true;
    opdracht(F5);
    stap();
    EXPECT_FALSE(v.schrijfAllesActief);
    auto* m = melding("Er ging iets mis");
    ASSERT_NE(m, nullptr);
    // Nothing had been written yet, so the message ends after the server's own text and has no
    // sentence about a concept that is ready.
    EXPECT_EQ(m->tekst, std::string(ollama::FOUT_MODEL_KAN_NIET_DRAAIEN) +
                            "\r\n\r\nMelding van Ollama: out of memory");
    EXPECT_EQ(veld(Bediening::Concept), "");
}

TEST_F(Schrijven, TijdslimietVan7200Seconden) {
    verhaal("Manuscript voor een boek", 2, 1800);
    metPlan();
    antwoord(Hoofdstukantwoord{"", "", woorden(900), "", "", ""}.alsTekst());
    hangendAntwoord(woorden(400, "b"), 50);
    opdracht(F5);
    stap();
    // Wait until these 50 words have arrived before moving the clock. Otherwise the 950 words in
    // the message, 900 + 50, would depend on timing.
    wachtOpWoorden(50);
    // The clock is moved by hand, so nobody waits two hours. The limit is passed only above 7200
    // seconds, which is why one more second below makes the difference.
    verstrijk(std::chrono::seconds(7200));
    tik();
    ASSERT_TRUE(v.schrijfTaak.loopt());  // precies op de grens schrijft het nog
    EXPECT_TRUE(status().starts_with("Hoofdstuk 1 van 2, deel 2: "));
    verstrijk(std::chrono::seconds(1));
    tik();
    EXPECT_FALSE(v.schrijfTaak.loopt());
    auto* m = melding("Er ging iets mis");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->tekst,
              "Het schrijven duurde te lang en is gestopt. Probeer het nog eens, eventueel met "
              "minder woorden per hoofdstuk of met een kleiner model.\r\n\r\nWat er al van "
              "hoofdstuk 1 geschreven was (950 woorden), staat als concept klaar.");
    EXPECT_EQ(status(), "Het schrijven duurde te lang en is gestopt.");
    // Het verzoek is echt gestopt: de server ziet de verbinding dicht gaan.
    EXPECT_TRUE(testhulp::wachtTot([&] { return server.openVerbindingen() == 0; }));
}

// De statusregel, de balken en de aankondigingen terwijl het model schrijft.
TEST_F(Schrijven, VoortgangTijdensHetSchrijven) {
    verhaal("Manuscript voor een boek", 5, 1800);
    metPlan();
    // With chapter 1 approved F5 writes chapter 2, and the bar for the whole story has something
    // to start from.
    goedgekeurd(1);
    hangendAntwoord(woorden(900), 450);
    opdracht(F5);
    wachtOpWoorden(450);
    tik();
    // The plan is there, so the expected length is 1800 + 120 = 1920. 450 of that is 23.4 percent,
    // shown as 23, and 1920 - 450 leaves 1470.
    EXPECT_EQ(status(),
              "Hoofdstuk 2 van 5, deel 1: 23 procent geschreven. Er zijn 450 van de ongeveer "
              "1920 woorden. Nog ongeveer 1470 woorden te gaan. Het hele verhaal is voor 24 "
              "procent klaar.");
    EXPECT_EQ(scherm.voortgang[Bediening::HoofdstukVoortgang], 23);
    // One finished chapter plus 0.23 of the second, divided by 5 chapters, is 24.6 percent,
    // rounded down to 24.
    EXPECT_EQ(scherm.voortgang[Bediening::VerhaalVoortgang], 24);
    EXPECT_EQ(scherm.aankondigingen,
              (std::vector<std::string>{
                  "Het model begint met schrijven van hoofdstuk 2.",
                  "Hoofdstuk 2 is voor 23 procent geschreven. Nog ongeveer 1470 woorden."}));
    // Een volgende tik in dezelfde tiende zegt niets nieuws.
    tik();
    EXPECT_EQ(scherm.aankondigingen.size(), 2u);

    // F4 leest de statusregel voor.
    opdracht(F4);
    ASSERT_NE(melding("Hoe ver is het?"), nullptr);
    EXPECT_EQ(melding("Hoe ver is het?")->tekst, status());
}

// Zonder antwoord van de server telt de statusregel de seconden; na acht seconden zonder tekst
// zegt hij (één keer hardop) dat het model geladen wordt. Om de twintig seconden hoort de schrijver
// hoe lang het al duurt.
TEST_F(Schrijven, ModelWordtGestartEnGeladen) {
    verhaal("Kort verhaal", 2, 900);
    nepollama::Gedrag traag;
    traag.startVertragingMs = 60000;
    server.voegToe(traag);
    opdracht(F5);
    ASSERT_TRUE(testhulp::wachtTot([&] { return server.verzoeken().size() >= 2; }));
    verstrijk(std::chrono::seconds(7));
    tik();
    EXPECT_EQ(status(),
              "Het model wordt gestart. Dit duurt nu 7 seconden. Even geduld, het kan een minuut "
              "duren.");
    EXPECT_TRUE(scherm.aankondigingen.empty());
    verstrijk(std::chrono::seconds(1));
    tik();
    tik();
    EXPECT_EQ(status(), ollama::LAADMELDING);
    EXPECT_EQ(scherm.aankondigingen, std::vector<std::string>{std::string(ollama::LAADMELDING)});
    verstrijk(std::chrono::seconds(12));
    tik();
    tik();
    EXPECT_EQ(status(), ollama::LAADMELDING);
    EXPECT_EQ(scherm.aankondigingen,
              (std::vector<std::string>{std::string(ollama::LAADMELDING),
                                        "Het model wordt nog gestart. Het duurt nu 20 seconden."}));
}

// De server antwoordt wel, maar de eerste tekst laat op zich wachten: de laadmelding, en zodra er
// tekst is de voortgang zoals altijd.
TEST_F(Schrijven, DeEersteTekstVervangtDeLaadmelding) {
    verhaal("Kort verhaal", 2, 900);
    hangendAntwoord(woorden(100), 10);
    opdracht(F5);
    wachtOpWoorden(10);
    verstrijk(std::chrono::seconds(9));
    // Een verzoek met tekst krijgt de laadmelding niet, hoe lang het ook duurt.
    tik();
    EXPECT_NE(status(), ollama::LAADMELDING);
    EXPECT_EQ(
        std::count(scherm.aankondigingen.begin(), scherm.aankondigingen.end(), ollama::LAADMELDING),
        0);
    opdracht(opdracht::StopSchrijven);

    // Eerst een lege regel (de server antwoordt), de tekst pas een seconde later.
    nepollama::Gedrag laat;
    laat.stukken = {"", woorden(30), woorden(30)};
    laat.stukVertragingMs = 600;
    server.voegToe(laat);
    scherm.meldingen.clear();
    opdracht(F5);
    ASSERT_TRUE(testhulp::wachtTot([&] { return taak() && taak()->taak.lees().gestart; }));
    verstrijk(std::chrono::seconds(8));
    tik();
    EXPECT_EQ(status(), ollama::LAADMELDING);
    wachtOpWoorden(30);
    tik();
    EXPECT_NE(status().find("procent geschreven"), std::string::npos) << status();
    EXPECT_EQ(
        std::count(scherm.aankondigingen.begin(), scherm.aankondigingen.end(), ollama::LAADMELDING),
        1);
}

// Een tweede opdracht terwijl er geschreven wordt, laat het lopende verzoek met rust; een tik die
// na het einde nog komt, doet niets.
TEST_F(Schrijven, EvenGeduldEnEenLateTik) {
    verhaal("Kort verhaal", 2, 900);
    hangendAntwoord(woorden(100), 10);
    opdracht(F5);
    wachtOpWoorden(10);
    auto* lopend = taak();
    opdracht(F5);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Even geduld"});
    // The same pointer, so the running task was not replaced by a new one.
    EXPECT_EQ(taak(), lopend);
    opdracht(opdracht::StopSchrijven);
    scherm.meldingen.clear();
    tik();
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_EQ(chatvragen().size(), 1u);
    opdracht(F4);
    EXPECT_EQ(melding("Hoe ver is het?")->tekst,
              "Er wordt nu niet geschreven. Het schrijven is gestopt.");
}

// Walks through the reasons for F5 to refuse. Each step first clears the previous obstacle, so
// that the message seen belongs to the one obstacle just set.
TEST_F(Schrijven, WeigeringenVanF5) {
    verhaal("Kort verhaal", 2, 900);
    scherm.teksten[Bediening::Concept] = "Er staat iets.";
    opdracht(F5);
    ASSERT_NE(melding("Er staat al een concept"), nullptr);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(4, true));

    // A concept of only white space counts as empty, so this clears the first refusal.
    scherm.teksten[Bediening::Concept] = " \r\n";
    goedgekeurd(2);
    opdracht(F5);
    ASSERT_NE(melding("Alles is geschreven"), nullptr);

    goedgekeurd(0);
    scherm.teksten[Bediening::Beschrijving] = "  ";
    opdracht(F5);
    ASSERT_NE(melding("Eerst je verhaal beschrijven"), nullptr);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(0, false));
    EXPECT_EQ(scherm.focussen.back().first, Bediening::Beschrijving);

    scherm.teksten[Bediening::Beschrijving] = "Een vos.";
    startNepTaak(v.nakijkTaak);
    opdracht(F5);
    EXPECT_EQ(melding("Even geduld")->tekst,
              "Het nakijken is nog bezig. Wacht even, of stop het op het tabblad Nakijken.");
    // Empties the fake task again, so that the next refusal comes from the completed story and not
    // from the checking.
    v.nakijkTaak.leeg();

    v.verhaal["Voltooid"] = true;
    opdracht(F5);
    ASSERT_NE(melding("Verhaal voltooid"), nullptr);
    // Niets van dit alles vroeg iets aan het model.
    EXPECT_TRUE(chatvragen().empty());
    EXPECT_FALSE(v.schrijfTaak.loopt());
}

TEST_F(Schrijven, BoekVoorstel) {
    verhaal("Kort verhaal", 2, 900);
    scherm.teksten[Bediening::Beschrijving] = "Een Roman over een vos.";
    // boekVoorstel is called directly here, without F5, so the description must first be copied
    // from the screen to the story.
    venster::kopieerScherm(v);
    // One answer is queued, and the first question uses it up. The question at the end of this
    // test finds none left and counts as No.
    scherm.antwoorden = {venster::Antwoord::Ja};
    venster::boekVoorstel(v);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Een boek schrijven?");
    EXPECT_EQ(
        scherm.meldingen[0].tekst,
        "In je beschrijving staat dat je een boek wilt schrijven. Maar het soort tekst staat op "
        "Kort verhaal: 2 hoofdstukken van ongeveer 900 woorden. Dan wordt het een kort "
        "verhaal.\r\n\r\nWil je het soort tekst veranderen in Manuscript voor een boek? Dan "
        "wordt het 20 hoofdstukken van ongeveer 2500 woorden. Je kunt dit later altijd "
        "aanpassen op het tabblad Verhaal.");
    EXPECT_EQ(scherm.keuzes[Bediening::Soort], 3);
    EXPECT_EQ(opgeslagen(sleutel::Soort), "Manuscript voor een boek");
    EXPECT_EQ(getalVan(v.verhaal, sleutel::AantalHoofdstukken), 20);
    EXPECT_EQ(getalVan(v.verhaal, sleutel::WoordenPerHoofdstuk), 2500);
    const std::string nu =
        "Het soort tekst is nu Manuscript voor een boek: 20 hoofdstukken van ongeveer 2500 "
        "woorden.";
    EXPECT_EQ(status(), nu);
    EXPECT_EQ(scherm.aankondigingen.back(), nu);
    venster::werkSchermBij(v);  // zoals de verdeler na de beurt van F5
    EXPECT_EQ(veld(Bediening::SchrijfKnop), "Schrijf hoofdstuk 1 van 20 (F5)");

    // Eén keer per verhaal, en nooit na het eerste goedgekeurde hoofdstuk.
    verhaal("Sprookje", 3, 500);
    venster::boekVoorstel(v);
    EXPECT_EQ(scherm.meldingen.size(), 1u);
    // Replacing the story makes the proposal possible again. The approved chapter set next is then
    // the only thing that holds it back, as the last call shows once that is back to 0.
    venster::vervangVerhaal(v, v.verhaal);
    goedgekeurd(1);
    venster::boekVoorstel(v);
    EXPECT_EQ(scherm.meldingen.size(), 1u);
    goedgekeurd(0);
    venster::boekVoorstel(v);  // Nee
    EXPECT_EQ(scherm.meldingen.size(), 2u);
    EXPECT_NE(logboek().find("Boek voorgesteld, maar niet gekozen."), std::string::npos);
}

}  // namespace
