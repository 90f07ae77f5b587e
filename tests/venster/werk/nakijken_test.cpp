// De nakijkronde tegen de nagebootste server: de werkdraad praat echt, de test wacht tot een
// antwoord binnen is en draait dan zelf de tik van timer 2. Elk antwoord is bedoeld voor één
// stap: de server kiest het op het systeembericht.
#include "venster/werk/nakijken.h"

#include <algorithm>

#include "gegevens/bibliotheek.h"
#include "gegevens/verhaalbestand.h"
#include "nakijken/opslag.h"
#include "nakijken/prompt.h"
#include "nakijken/verhaalgegevens.h"
#include "ollama/chat.h"
#include "venster/bestandsmenu.h"
#include "venster/nakijkopdrachten.h"
#include "venster/nakijkpagina.h"
#include "werkopzet.h"

namespace {

using namespace venster;
using gegevens::Json;
using nakijken::FASE_NAMEN;
using testhulp::woorden;

using Nakijkvraag = testhulp::Chatvraag;

// A test queues answers, starts a round with opdracht(), and then alternates between waiting for
// the worker thread and ticking the timer. Without a tick nothing is processed, so a test decides
// exactly how far a round gets.
class Nakijken : public testhulp::WerkOpzet {
  protected:
    // A failed ASSERT can leave a round running, with its worker still waiting for a slow answer.
    // It has to be stopped before the base class clears away what it uses.
    void TearDown() override {
        stopNakijkenBijSluiten(v);
        WerkOpzet::TearDown();
    }

    // De eigen tekst, de soort en de drie vinkjes op het tabblad.
    void pagina(std::string tekst, int soort, bool plot, bool personages, bool analyse) {
        scherm.teksten[Bediening::NakijkTekst] = std::move(tekst);
        // The index in the list of kinds: 0 uses the prompt for a story, 1 is a column and 2 a
        // letter, and those two share a prompt.
        scherm.keuzes[Bediening::NakijkSoort] = soort;
        scherm.vinkjes[Bediening::NakijkPlot] = plot;
        scherm.vinkjes[Bediening::NakijkPersonages] = personages;
        scherm.vinkjes[Bediening::NakijkAnalyse] = analyse;
    }
    // Ties an answer to the system message of one step, so answers for different steps cannot be
    // swapped. Answers for the same step are used in the order in which they were queued. The
    // delay holds back the start of the answer, in milliseconds.
    void antwoordOp(std::string_view systeem, std::string json, int vertragingMs = 0) {
        nepollama::Gedrag g;
        g.systeem = systeem;
        g.tekst = std::move(json);
        g.startVertragingMs = vertragingMs;
        server.voegToe(g);
    }
    NakijkTaak* stap() { return stapIn<NakijkTaak>(v.nakijkTaak); }
    // Calls the timer handler directly, so no test depends on a real timer going off.
    void tik() { bijTimer(v, TIMER_NAKIJKEN); }
    // Eén verzoek: wachten tot het binnen is (de wekker gaat), dan de tik.
    void volgendAntwoord() { antwoordEnTik<NakijkTaak>(v.nakijkTaak, TIMER_NAKIJKEN); }
    // Repeats the waiting and ticking until the task slot is empty. It suits rounds that finish by
    // themselves; with a hanging answer use volgendAntwoord for the parts before it.
    void totKlaar() { totVakLeeg<NakijkTaak>(v.nakijkTaak, TIMER_NAKIJKEN, 20); }
    std::vector<Nakijkvraag> vragen() const { return chatvragen(); }
    // Wacht tot de server n chatverzoeken kreeg: een vertraagd antwoord hoort bij het verzoek dat
    // het opeet, niet bij het volgende als het eerste nog onderweg was toen het stopte.
    bool wachtOpVragen(std::size_t n) {
        // Gives false when the requests do not come in time, so call it inside an ASSERT.
        return testhulp::wachtTot([&] { return vragen().size() >= n; });
    }
    std::string nakijkStatus() { return scherm.teksten[Bediening::NakijkStatus]; }
    std::vector<std::string> lijst() { return scherm.lijsten[Bediening::Voorstellen]; }
};

// A readable answer with exactly one mistake. It gives one suggestion wherever the text contains
// "Hij word".
const std::string FOUT_HIJ_WORD =
    R"({"samenvatting":"Een buurman.","fouten":[{"soort":"spelling","origineel":"Hij word",)"
    R"("voorstel":"Hij wordt","uitleg":"Met een t."}],"show":[]})";

TEST_F(Nakijken, BriefInTweeDelenMetEenOnleesbaarAntwoord) {
    // 3 + 300 + 2 + 300 makes the 605 words in the status. The text is split at the blank line, so
    // the second part starts with "Zij loopt.".
    const std::string tekst =
        "Hij word boos. " + woorden(300, "a") + "\r\n\r\nZij loopt. " + woorden(300, "b");
    pagina(tekst, 2, true, true, true);  // Brief: alleen de taal, wat de vinkjes ook zeggen
    // The words in front of the JSON must not make the answer unreadable.
    antwoordOp(nakijken::NAKIJK_SYSTEEM_COLUMN_BRIEF, "Zo: " + FOUT_HIJ_WORD);
    // No JSON at all. The round goes on, and the closing message counts this as one step that
    // could not be read.
    antwoordOp(nakijken::NAKIJK_SYSTEEM_COLUMN_BRIEF, "Ik weet het niet, sorry.");
    opdracht(opdracht::NakijkenStarten);
    ASSERT_TRUE(v.nakijkTaak.loopt());
    EXPECT_TRUE(scherm.timers.count(TIMER_NAKIJKEN));
    EXPECT_EQ(nakijkStatus(),
              "Het nakijken begint. Je verhaal heeft 605 woorden en wordt in 2 delen gelezen.");
    totKlaar();

    // Two parts give two requests. A third would mean that a ticked box had started a step that a
    // letter does not have.
    const auto vr = vragen();
    ASSERT_EQ(vr.size(), 2u);
    for (const Nakijkvraag& q : vr) {
        EXPECT_EQ(q.systeem, nakijken::NAKIJK_SYSTEEM_COLUMN_BRIEF);
        EXPECT_EQ(q.opties["num_predict"], 1800);
        EXPECT_EQ(q.opties["num_ctx"], 16384);
        EXPECT_EQ(q.opties["temperature"], 0.2);
        EXPECT_FALSE(q.stroom);
        EXPECT_EQ(q.formaat, "json");
    }
    EXPECT_TRUE(vr[0].gebruiker.starts_with("TEKSTDEEL 1 VAN 2\n<<<\nHij word boos. a1 a2"));
    EXPECT_TRUE(vr[1].gebruiker.starts_with("TEKSTDEEL 2 VAN 2\n<<<\nZij loopt."));

    // The total is the sum of the five counts, here 1 + 0 + 0 + 0 + 0. The sentence about
    // unreadable steps comes last.
    const std::string slot =
        "Het nakijken is klaar. Ik heb 1 voorstellen: 1 voor grammatica, spelling en "
        "interpunctie, 0 voor show, don't tell, 0 over het plot, 0 over personages en 0 algemene "
        "tips. Bij elk voorstel kies je zelf: accepteren of afwijzen. Let op: 1 stap of stappen "
        "kon ik niet goed lezen. Probeer het eventueel nog eens, of kies een groter model.";
    ASSERT_NE(melding("Nakijken klaar"), nullptr);
    EXPECT_EQ(melding("Nakijken klaar")->tekst, slot);
    EXPECT_EQ(nakijkStatus(), slot);
    EXPECT_EQ(scherm.voortgang[Bediening::NakijkVoortgang], 100);
    // A timer that kept running would go on ticking for a round that no longer exists.
    EXPECT_FALSE(scherm.timers.count(TIMER_NAKIJKEN));
    EXPECT_EQ(lijst(),
              (std::vector<std::string>{"1 van 1. Spelling. Nu: Hij word Voorstel: Hij wordt"}));
    // The second part counts as checked although its answer was unreadable, and the suggestion
    // from the first part remains.
    EXPECT_EQ(scherm.aankondigingen.back(), "Deel 2 van 2 is nagekeken. Tot nu toe 1 voorstellen.");
    EXPECT_NE(logboek().find("Nakijken gestart: 605 woorden, 2 delen, soort Brief."),
              std::string::npos);
    EXPECT_NE(logboek().find("Nakijken klaar: 1 voorstellen"), std::string::npos);
    // An empty phase means that there is nothing to resume.
    EXPECT_TRUE(v.nakijkStaat.fase.empty());
    EXPECT_TRUE(scherm.tekstvensters.empty());  // geen analyse bij een brief
}

// Zonder stroom komt er pas tekst als een stap af is: alleen bij de eerste stap van de ronde zegt
// de tik na acht seconden (één keer hardop) dat het model geladen wordt; daarna de seconden.
TEST_F(Nakijken, DeLaadmeldingBijDeEersteStap) {
    pagina("Hij word boos. " + woorden(300, "a") + "\r\n\r\nZij loopt. " + woorden(300, "b"), 2,
           false, false, false);
    antwoordOp(nakijken::NAKIJK_SYSTEEM_COLUMN_BRIEF, FOUT_HIJ_WORD, 400);
    antwoordOp(nakijken::NAKIJK_SYSTEEM_COLUMN_BRIEF, FOUT_HIJ_WORD, 400);
    opdracht(opdracht::NakijkenStarten);
    ASSERT_TRUE(wachtOpVragen(1));
    verstrijk(std::chrono::seconds(8));
    tik();
    tik();
    EXPECT_EQ(nakijkStatus(), ollama::LAADMELDING);
    EXPECT_EQ(
        std::count(scherm.aankondigingen.begin(), scherm.aankondigingen.end(), ollama::LAADMELDING),
        1);
    volgendAntwoord();
    ASSERT_TRUE(wachtOpVragen(2));
    verstrijk(std::chrono::seconds(9));
    tik();
    EXPECT_NE(nakijkStatus().find("Het duurt nu 9 seconden."), std::string::npos) << nakijkStatus();
    EXPECT_EQ(
        std::count(scherm.aankondigingen.begin(), scherm.aankondigingen.end(), ollama::LAADMELDING),
        1);
    totKlaar();
}

TEST_F(Nakijken, VerhaalMetAlleVierStappen) {
    // Short enough for one part, so each of the four steps needs one request.
    pagina("Anna liep naar huis. Hij word boos. " + woorden(100), 0, true, true, true);
    antwoordOp(nakijken::NAKIJK_SYSTEEM_VERHAAL, FOUT_HIJ_WORD);
    // Plot and characters are asked for together, and the general tips come back in the same
    // answer.
    antwoordOp(nakijken::PLOT_SYSTEEM,
               R"({"plot":[{"punt":"Traag begin","tip":"Begin later"}],"personages":[],)"
               R"("tips":[{"tip":"Lees hardop"}]})");
    antwoordOp(nakijken::VERHAALGEGEVENS_SYSTEEM,
               R"({"soort":"kort verhaal","feiten":["Anna woont in Gent"],)"
               R"("personages":[{"naam":"Anna","rol":"heldin","leeftijd":"12"}]})");
    antwoordOp(nakijken::ANALYSE_SYSTEEM,
               R"({"samenvatting":"Kort.","sterk":["Levendig"],"ideeen":[{"titel":"Verder",)"
               R"("uitleg":"Anna gaat op reis."}],"begin":"Het regende."})");
    opdracht(opdracht::NakijkenStarten);
    totKlaar();

    // The answer limits, in the order of the requests, show that there were four steps and that
    // none was repeated. The first two share a limit, so this list cannot tell them apart.
    std::vector<std::int64_t> grenzen;
    for (const Nakijkvraag& q : vragen()) grenzen.push_back(q.opties["num_predict"]);
    EXPECT_EQ(grenzen, (std::vector<std::int64_t>{1800, 1800, 2400, 2000}));

    const testhulp::GetoondeMelding* slot = melding("Nakijken klaar");
    ASSERT_NE(slot, nullptr);
    // One language mistake, one plot point and one tip make three; the list about characters was
    // empty.
    EXPECT_NE(slot->tekst.find("Ik heb 3 voorstellen: 1 voor grammatica"), std::string::npos);
    EXPECT_NE(slot->tekst.find(" Ik heb 1 personages ingevuld op het tabblad Personages: Anna."),
              std::string::npos);
    EXPECT_NE(slot->tekst.find(" In de bibliotheek bewaard: Anna."), std::string::npos);
    EXPECT_NE(slot->tekst.find(" De verhaalgegevens staan op het tabblad Aantekeningen."),
              std::string::npos);
    EXPECT_NE(slot->tekst.find(" De analyse en de ideeën om verder te schrijven staan klaar."),
              std::string::npos);

    // Personages op het tabblad en in de bibliotheek, ook in het bestand.
    auto personages = gegevens::leesPersonages(v.verhaal);
    ASSERT_EQ(personages.size(), 1u);
    // The role from the answer ends up in the second field of the character.
    EXPECT_EQ(personages[0].velden[1], "heldin");
    ASSERT_EQ(scherm.lijsten[Bediening::PersonageLijst].size(), 1u);
    EXPECT_NE(scherm.lijsten[Bediening::PersonageLijst][0].find("Anna"), std::string::npos);
    EXPECT_TRUE(gegevens::zoekInBibliotheek(v.bibliotheek, "Anna"));
    // Loads the library again from disk, since the line above would also pass if Anna were only in
    // memory.
    EXPECT_TRUE(gegevens::zoekInBibliotheek(gegevens::laadBibliotheek(), "Anna"));
    // Het blok met de verhaalgegevens, op het tabblad Aantekeningen.
    EXPECT_EQ(scherm.teksten[Bediening::Verhaalgegevens],
              std::string(nakijken::BLOK_BEGIN) +
                  "\r\nSoort verhaal: kort verhaal\r\nVaststaande feiten:\r\n- Anna woont in "
                  "Gent\r\n" +
                  std::string(nakijken::BLOK_EINDE));
    // De analyse opent na de melding.
    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    EXPECT_EQ(scherm.tekstvensters[0].titel, "Analyse van je verhaal");
    EXPECT_NE(scherm.tekstvensters[0].tekst.find("1. Verder. Anna gaat op reis."),
              std::string::npos);
    // The three open suggestions are the same three as in the closing message. Nothing has been
    // accepted or rejected yet.
    EXPECT_NE(scherm.tekstvensters[0].tekst.find(
                  "Nagekeken\r\n- Je hebt 0 voorstellen geaccepteerd en 0 afgewezen. Er staan nog "
                  "3 voorstellen open."),
              std::string::npos);
}

TEST_F(Nakijken, StoppenSluitenEnDoorgaan) {
    // Three long paragraphs become three parts, so there is a part before, at and after the place
    // where the round is broken off.
    const std::string tekst = "Hij word boos.\r\n" + woorden(300, "a") + "\r\n" +
                              woorden(300, "b") + "\r\n" + woorden(300, "c");
    pagina(tekst, 0, false, false, false);
    zetAutoOpslaan(true);
    antwoordOp(nakijken::NAKIJK_SYSTEEM_VERHAAL, FOUT_HIJ_WORD);
    // Ten minutes of delay, far longer than the test takes, keeps part 2 unfinished until the test
    // itself breaks it off.
    antwoordOp(nakijken::NAKIJK_SYSTEEM_VERHAAL, "{}", 600000);  // deel 2 blijft hangen
    opdracht(opdracht::NakijkenStarten);
    // Handles part 1 only. The tick stores its suggestion and sends the request for part 2.
    volgendAntwoord();
    ASSERT_TRUE(v.nakijkTaak.loopt());
    ASSERT_TRUE(wachtOpVragen(2));

    // Sluiten tijdens de ronde: het bewaarde verhaal weet waar de ronde stond.
    scherm.antwoorden = {Antwoord::Ja};
    bijSluiten(v);
    EXPECT_TRUE(scherm.gesloten);
    EXPECT_FALSE(v.nakijkTaak.loopt());
    auto bewaard = gegevens::leesVerhaal(verhaalPad(v));
    ASSERT_TRUE(bewaard.has_value());
    EXPECT_EQ(gegevens::tekstVan(*bewaard, gegevens::sleutel::NakijkHervat), "delen");
    // The index counts from zero and points to the part still to be done: 1 is part 2, the one
    // that was interrupted.
    EXPECT_EQ(gegevens::getalVan(*bewaard, gegevens::sleutel::NakijkIndex), 1);

    // Opnieuw geopend: de stand zegt dat het nog niet af is, en doorgaan begint bij deel 2.
    openVerhaal(v, verhaalPad(v));
    EXPECT_EQ(nakijkStatus(),
              "Het nakijken is nog niet af. Er staan 1 voorstellen klaar. Kies Doorgaan met "
              "nakijken om verder te gaan.");
    antwoordOp(nakijken::NAKIJK_SYSTEEM_VERHAAL, "{}", 600000);
    opdracht(opdracht::NakijkenDoorgaan);
    EXPECT_EQ(nakijkStatus(),
              "Het nakijken gaat verder bij: deel 2 van 3. Tot nu toe 1 voorstellen.");
    EXPECT_TRUE(scherm.heeftFocus(Bediening::NakijkStopKnop));  // zoals bij het starten
    // The server counts over the whole test: part 1, part 2 before closing, and part 2 once more.
    ASSERT_TRUE(wachtOpVragen(3));
    EXPECT_TRUE(vragen().back().gebruiker.starts_with("TEKSTDEEL 2 VAN 3"));

    // Stoppen met de knop: de melding, en de fase blijft bij de stap die liep.
    opdracht(opdracht::NakijkenStoppen);
    EXPECT_FALSE(v.nakijkTaak.loopt());
    ASSERT_NE(melding("Nakijken"), nullptr);
    EXPECT_EQ(melding("Nakijken")->tekst,
              "Het nakijken is gestopt. Er zijn al 1 voorstellen klaar. Je ziet ze in de lijst. "
              "Kies Doorgaan met nakijken om verder te gaan waar je gebleven was.");
    // Stopping keeps the phase, unlike finishing, which empties it. Resuming depends on that
    // difference.
    EXPECT_EQ(v.nakijkStaat.fase, "delen");
    EXPECT_NE(logboek().find("Nakijken gestopt: Het nakijken is gestopt."), std::string::npos);

    // En nu tot het eind.
    for (int i = 0; i < 2; ++i) antwoordOp(nakijken::NAKIJK_SYSTEEM_VERHAAL, "{}");
    opdracht(opdracht::NakijkenDoorgaan);
    totKlaar();
    EXPECT_TRUE(v.nakijkStaat.fase.empty());
    // One past the last index of three parts, so all of them have been read.
    EXPECT_EQ(v.nakijkStaat.deelIndex, 3u);
    // Deel 3 is gelezen; na het openen staan de vinkjes weer aan, dus de andere stappen volgen.
    const auto alle = vragen();
    // Searches all requests, because later steps follow part 3 and it is therefore not the last
    // one.
    EXPECT_TRUE(std::any_of(alle.begin(), alle.end(), [](const Nakijkvraag& q) {
        return q.gebruiker.starts_with("TEKSTDEEL 3 VAN 3");
    }));
    ASSERT_NE(melding("Nakijken klaar"), nullptr);
}

TEST_F(Nakijken, VroegEindeHoudtDeStap) {
    pagina("Hij word boos. " + woorden(50), 0, false, false, false);
    antwoordOp(nakijken::NAKIJK_SYSTEEM_VERHAAL, "{}", 600000);
    opdracht(opdracht::NakijkenStarten);
    ASSERT_TRUE(v.nakijkTaak.loopt());
    // The request must really be on its way before the clock is moved, so that the time limit
    // interrupts a step in progress.
    ASSERT_TRUE(wachtOpVragen(1));
    // 14400 seconds is exactly four hours, which is still allowed; the round stops only above
    // that. The second step of one second crosses the limit.
    verstrijk(std::chrono::seconds(14400));
    tik();
    EXPECT_TRUE(v.nakijkTaak.loopt());  // precies vier uur mag nog
    verstrijk(std::chrono::seconds(1));
    // Moving the clock does nothing by itself. The limit is checked in the tick.
    tik();
    EXPECT_FALSE(v.nakijkTaak.loopt());
    ASSERT_FALSE(scherm.meldingen.empty());
    EXPECT_EQ(scherm.meldingen.back().tekst, "Het nakijken duurde te lang en is gestopt.");
    EXPECT_EQ(scherm.meldingen.back().soort, Melding::Fout);
    // Running out of time keeps the phase just as the stop button does, so the round can be
    // resumed.
    EXPECT_EQ(v.nakijkStaat.fase, "delen");

    // Een fout van de server: de foutmelding, en doorgaan herhaalt de stap.
    server.voegToe(nepollama::metStatus(500, "kapot"));
    opdracht(opdracht::NakijkenDoorgaan);
    volgendAntwoord();
    EXPECT_FALSE(v.nakijkTaak.loopt());
    EXPECT_EQ(scherm.meldingen.back().soort, Melding::Fout);
    EXPECT_EQ(v.nakijkStaat.fase, "delen");
    // Still 0: a step that failed does not count as done, and resuming asks for the first part
    // again.
    EXPECT_EQ(v.nakijkStaat.deelIndex, 0u);
}

TEST_F(Nakijken, AannemenAfwijzenOngedaanEnNietGevonden) {
    const std::string tekst = "Hij word boos en Hij word moe. " + woorden(40);
    pagina(tekst, 1, false, false, false);  // Column
    // The first two suggestions overlap at the start of the text, and the third is about the
    // second half. That lets the test tell apart what must disappear together and what must stay.
    antwoordOp(
        nakijken::NAKIJK_SYSTEEM_COLUMN_BRIEF,
        R"({"fouten":[{"soort":"spelling","origineel":"Hij word boos","voorstel":"Hij wordt boos"},)"
        R"({"soort":"spelling","origineel":"Hij word","voorstel":"Hij wordt"},)"
        R"({"soort":"spelling","origineel":"Hij word moe","voorstel":"Hij wordt moe"}]})");
    opdracht(opdracht::NakijkenStarten);
    totKlaar();
    ASSERT_EQ(lijst().size(), 3u);
    // Removes the closing message of the round. The same title is looked up again at the end and
    // must then be the new message.
    scherm.meldingen.clear();

    // Het eerste voorstel: "Hij word boos"; het korte over hetzelfde stuk vervalt.
    scherm.keuzes[Bediening::Voorstellen] = 0;
    opdracht(opdracht::VoorstelAccepteren);
    const std::string na1 = "Hij wordt boos en Hij word moe. " + woorden(40);
    EXPECT_EQ(scherm.teksten[Bediening::NakijkTekst], na1);
    // "Hij wordt boos" has 14 characters, so the new text is selected and not the shorter old one.
    EXPECT_EQ(scherm.selecties[Bediening::NakijkTekst],
              (std::pair<std::size_t, std::size_t>{0, 14}));
    // Three minus the accepted one and the overlapping one. "Hij word" still occurs further on in
    // the text, but that does not save the short suggestion, which was about the replaced piece.
    EXPECT_EQ(lijst().size(), 1u);
    EXPECT_EQ(nakijkStatus(),
              "Aangepast in je verhaal. Er zijn nog 1 voorstellen. Een ander voorstel over "
              "hetzelfde stukje tekst is ook uit de lijst gehaald, omdat die tekst er niet meer "
              "staat.");
    EXPECT_EQ(v.nakijkStaat.geaccepteerd, 1);

    // Ongedaan: de tekst precies terug, en beide voorstellen weer in de lijst.
    opdracht(opdracht::WijzigingOngedaanMaken);
    EXPECT_EQ(scherm.teksten[Bediening::NakijkTekst], tekst);
    EXPECT_EQ(lijst().size(), 3u);
    EXPECT_EQ(melding("Ongedaan gemaakt")->tekst,
              "De laatste wijziging is ongedaan gemaakt. Het voorstel staat weer in de lijst.");

    // Weggetypt: niet gevonden, en het voorstel gaat uit de lijst.
    scherm.teksten[Bediening::NakijkTekst] = "Hij is boos en Hij word moe. " + woorden(40);
    scherm.keuzes[Bediening::Voorstellen] = 0;
    opdracht(opdracht::VoorstelAccepteren);
    EXPECT_EQ(melding("Niet gevonden")->tekst,
              "Dit stukje tekst staat niet meer in je verhaal. Het voorstel is uit de lijst "
              "gehaald.");
    // Three minus the one not found. It counts as neither accepted nor rejected in the closing
    // message.
    EXPECT_EQ(lijst().size(), 2u);
    // An accept that changed nothing may not leave anything to undo.
    EXPECT_TRUE(v.nakijkStaat.ongedaanStapel.empty());

    // Afwijzen tot de lijst leeg is: dan het slot met de tellingen.
    scherm.keuzes[Bediening::Voorstellen] = 0;
    // Rejects the short "Hij word", now first in the list, and leaves the text alone.
    opdracht(opdracht::VoorstelAfwijzen);
    scherm.keuzes[Bediening::Voorstellen] = 0;
    opdracht(opdracht::VoorstelAccepteren);  // "Hij word moe" staat er nog
    EXPECT_EQ(scherm.teksten[Bediening::NakijkTekst],
              "Hij is boos en Hij wordt moe. " + woorden(40));
    ASSERT_NE(melding("Nakijken klaar"), nullptr);
    EXPECT_EQ(melding("Nakijken klaar")->tekst,
              "Het nakijken is klaar. Je hebt alle voorstellen bekeken: 1 geaccepteerd en 1 "
              "afgewezen. Je verhaal is bewaard in je project. Kies Verbeterd verhaal opslaan om "
              "het als Word of tekst te bewaren. Kies Analyse bekijken voor de analyse en de "
              "ideeën om verder te schrijven.");
    // No choice in the list, which is different from choosing the first item with 0.
    scherm.keuzes[Bediening::Voorstellen] = std::nullopt;
    opdracht(opdracht::VoorstelAfwijzen);
    EXPECT_EQ(melding("Geen voorstel")->tekst, "Kies eerst een voorstel in de lijst.");
}

TEST_F(Nakijken, PersonagesHalenZonderBeginmarkering) {
    pagina("Anna liep naar huis. " + woorden(60), 0, false, false, false);
    const std::string antwoord =
        R"({"sfeer":"spannend","personages":[{"naam":"Anna","rol":"heldin"}]})";
    // One full round of fetching: queue the answer, give the command and run until it is done. The
    // answer is the same each time, so differences in the field come from how the block is placed.
    auto haal = [&] {
        antwoordOp(nakijken::VERHAALGEGEVENS_SYSTEEM, antwoord);
        opdracht(opdracht::PersonagesUitVerhaal);
        totKlaar();
    };
    haal();
    ASSERT_NE(melding("Personages gehaald"), nullptr);
    // De schrijver haalt de beginmarkering weg en schrijft zelf iets.
    std::string veld = scherm.teksten[Bediening::Verhaalgegevens];
    // The block starts at the very beginning of the field, so this overwrites exactly the opening
    // marker. The lines below it and the closing marker stay.
    veld.replace(0, nakijken::BLOK_BEGIN.size(), "Mijn eigen regel.");
    scherm.teksten[Bediening::Verhaalgegevens] = veld;
    haal();
    const std::string tweede = scherm.teksten[Bediening::Verhaalgegevens];
    // Without its opening marker the old block counts as the writer's own text. It is kept, and
    // the new block is added to it.
    EXPECT_TRUE(tweede.starts_with("Mijn eigen regel.\r\nSfeer: spannend\r\n"));
    haal();
    // Geen blok erbij per ronde: het blok van de vorige ronde wordt vervangen.
    EXPECT_EQ(scherm.teksten[Bediening::Verhaalgegevens], tweede);
    std::size_t blokken = 0;
    // Searches on from one position past each hit, so every opening marker is counted once.
    for (std::size_t p = tweede.find(nakijken::BLOK_BEGIN_HERKENNING); p != std::string::npos;
         p = tweede.find(nakijken::BLOK_BEGIN_HERKENNING, p + 1))
        ++blokken;
    EXPECT_EQ(blokken, 1u);
    // Anna was fetched three times but is in the story once: a known name is not added again.
    EXPECT_EQ(gegevens::leesPersonages(v.verhaal).size(), 1u);
}

}  // namespace
