// Het verloop van "--proef-ollama" en "--proef-delen" met een nep-model: welke verzoeken, in
// welke volgorde, met welke grenzen, en wat er in het rapport komt.
#include "main/proefmodel.h"

#include <gtest/gtest.h>

#include <deque>

#include "schrijver/delen.h"
#include "schrijver/systeemprompts.h"
#include "tekst/woorden.h"

namespace {

using hoofd::ModelAntwoord;
using hoofd::ModelVraag;

// Gives n equal words without a closing full stop; zero gives an empty text. Since the words are
// the same, two pieces joined by a space equal one longer piece.
std::string woorden(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i ? " woord" : "woord";
    return s;
}

// Een model dat vooraf opgegeven antwoorden geeft en elke vraag onthoudt; elke vraag duurt 2 s.
struct NepModel {
    // No value stands for a server that is not running, an empty list for a server without models;
    // the two lead to different messages.
    std::optional<std::vector<std::string>> modellen =
        std::vector<std::string>{"llama3:8b", "gemma3:4b"};
    std::deque<Uitkomst<ModelAntwoord>> antwoorden;
    std::vector<ModelVraag> vragen;
    std::int64_t klok = 0;

    // The functions capture this, so the NepModel must outlive the environment. They read the
    // fields when called, which means replies queued later still count. The fixed date and empty
    // settings keep the prompts independent of the machine.
    hoofd::ProefOmgeving omgeving() {
        return {[this] { return modellen; },
                [this](const ModelVraag& v) -> Uitkomst<ModelAntwoord> {
                    // Recorded before the reply is looked up, so a question that fails is counted
                    // in vragen too.
                    vragen.push_back(v);
                    klok += 2000;
                    // Running out of replies becomes an ordinary error. A question too many then
                    // appears in the report and the exit code instead of reading from an empty
                    // queue.
                    if (antwoorden.empty()) return fout("geen antwoord meer");
                    auto a = antwoorden.front();
                    antwoorden.pop_front();
                    return a;
                },
                [this] { return klok; },
                gegevens::Json::object(),
                {2026, 1, 1, 12, 0, 0}};
    }
    void antwoord(std::string tekst, bool afgekapt = false) {
        antwoorden.push_back(ModelAntwoord{std::move(tekst), afgekapt});
    }
};

TEST(ProefOllama, GewoneRun) {
    NepModel m;
    // The thinking block at the start must vanish before the sections are read, otherwise it would
    // end up in the title or the word count.
    m.antwoord(
        "<think>even denken</think>HOOFDSTUKTITEL: Vlam\nVERHAALTITEL: De draak\n"
        "===TEKST===\nEr was eens een draak.\n===SAMENVATTING===\nEen draak.\n"
        "===FEITEN===\n- Draak\n",
        true);
    std::string rapport = hoofd::proefOllamaRapport(m.omgeving());
    // The 2 s is one question on the fake clock, which moves 2000 ms per question, so the whole
    // report can be compared literally.
    EXPECT_EQ(rapport,
              "Modellen: [\"llama3:8b\", \"gemma3:4b\"]\r\n"
              "Model: gemma3:4b, 2 s, 5 woorden, afgekapt true\r\n"
              "TITEL: Vlam\r\nVERHAALTITEL: De draak\r\nTEKST:\r\nEr was eens een draak.\r\n"
              "SAMENVATTING: Een draak.\r\nFEITEN: - Draak\r\n");
    EXPECT_EQ(hoofd::afsluitcodeVan(rapport), 0);
    ASSERT_EQ(m.vragen.size(), 1u);
    const ModelVraag& v = m.vragen[0];
    EXPECT_EQ(v.model, "gemma3:4b");
    EXPECT_EQ(v.systeem, schrijver::SCHRIJVER_SYSTEEM);
    EXPECT_EQ(v.numPredict, 1300);
    EXPECT_EQ(v.temperatuur, 0.8);
    // The limit in seconds that is passed on to the wait; the run in parts allows 1800 instead.
    EXPECT_EQ(v.limiet, 900);
    EXPECT_NE(v.prompt.find("Soort verhaal: een sprookje"), std::string::npos);
    EXPECT_NE(v.prompt.find("BESCHRIJVING VAN DE SCHRIJVER\r\nEen kleine draak die bang is voor "
                            "vuur leert toch vuur spuwen om zijn vrienden te redden.\r\n"),
              std::string::npos);
    EXPECT_NE(v.prompt.find("OPDRACHT\r\nSchrijf hoofdstuk 1 van 1.\r\nHet hoofdstuk moet "
                            "ongeveer 120 woorden lang zijn.\r\nDit is het laatste hoofdstuk"),
              std::string::npos);
}

TEST(ProefOllama, Fouten) {
    NepModel geenServer;
    geenServer.modellen = std::nullopt;
    EXPECT_EQ(hoofd::proefOllamaRapport(geenServer.omgeving()), "FOUT: Ollama draait niet");
    NepModel leeg;
    leeg.modellen = std::vector<std::string>{};
    EXPECT_EQ(hoofd::proefOllamaRapport(leeg.omgeving()), "FOUT: geen modellen");
    // Without models the run has to stop before a question is asked.
    EXPECT_TRUE(leeg.vragen.empty());
    NepModel traag;
    traag.modellen = std::vector<std::string>{"mistral"};
    // An error from the model after the list was fetched: the models line stays in the report and
    // the error follows it.
    traag.antwoorden.push_back(fout("te lang"));
    std::string rapport = hoofd::proefOllamaRapport(traag.omgeving());
    EXPECT_EQ(rapport, "Modellen: [\"mistral\"]\r\nFOUT: te lang\r\n");
    EXPECT_EQ(traag.vragen.at(0).model, "mistral");
    // Ook "FOUT" in de tekst van het model maakt de afsluitcode 1.
    NepModel foutTekst;
    foutTekst.antwoord("Er ging niets FOUT.");
    EXPECT_EQ(hoofd::afsluitcodeVan(hoofd::proefOllamaRapport(foutTekst.omgeving())), 1);
}

TEST(ProefDelen, DoelVanDeOpdrachtregel) {
    // Empty text, text without a number and a number too large to hold all give the default 1800.
    // A plus sign is accepted, and a negative number passes through unchanged, so no lower bound
    // is applied here.
    EXPECT_EQ(hoofd::doelVanDelen(""), 1800);
    EXPECT_EQ(hoofd::doelVanDelen("abc"), 1800);
    EXPECT_EQ(hoofd::doelVanDelen("600"), 600);
    EXPECT_EQ(hoofd::doelVanDelen("+600"), 600);
    EXPECT_EQ(hoofd::doelVanDelen("-5"), -5);
    EXPECT_EQ(hoofd::doelVanDelen("99999999999999999999"), 1800);
}

// A complete first-part reply. With 0 words the TEKST section is present but empty, which the
// table of part counts uses for its last case.
std::string hoofdstukAntwoord(int woordenTekst) {
    return "HOOFDSTUKTITEL: De vuurtoren\n===TEKST===\n" + woorden(woordenTekst) +
           "\n===SAMENVATTING===\nHet begin.\n===FEITEN===\n- Licht\n";
}

TEST(ProefDelen, HeleRunMetVerzoekenEnRapport) {
    NepModel m;
    // The plan is cleaned before it is reported and reused: the stars and the dash disappear, and
    // the loose line "notitie" is dropped because it names no chapter.
    m.antwoord("===PLAN===\n**Hoofdstuk 1: Storm**\nnotitie\n- Hoofdstuk 2: Meisje");
    m.antwoord(hoofdstukAntwoord(900), false);
    // A continuation should be bare text, but this one brings a thinking block and a summary
    // section along. Both must be cut away, leaving 720 words to add.
    m.antwoord("<think>x</think>" + woorden(720) + "\n===SAMENVATTING===\nweg", false);
    m.antwoord("===SAMENVATTING===\nKort.\n===FEITEN===\n- Feit\n");
    std::string rapport = hoofd::proefDelenRapport(m.omgeving(), 1800);
    // The report quotes the first 160 characters of a continuation. With 6 characters per word and
    // space that is 26 words plus "woor", so the quote may break off inside a word.
    const std::string begin = woorden(720).substr(0, 160);
    // 900 + 720 = 1620 is exactly 90 percent of 1800, so reaching that share is enough to stop
    // after two parts. Four questions of 2 s make the 8 s. The parts are joined by a space here,
    // as neither ends a sentence, which is why the text equals woorden(1620).
    EXPECT_EQ(rapport,
              "Model: gemma3:4b. Boek gezien: true\r\n"
              "PLAN (2 s):\r\nHoofdstuk 1: Storm\r\nHoofdstuk 2: Meisje\r\n\r\n"
              "Deel 1: 900 woorden, afgekapt false, titel De vuurtoren\r\n"
              "Deel 2: 720 woorden erbij, afgekapt false. Begin: " +
                  begin +
                  "\r\n"
                  "\r\nKLAAR na 8 s: 1620 van 1800 woorden in 2 delen.\r\n"
                  "SAMENVATTING: Kort.\r\nFEITEN: - Feit\r\n\r\nTEKST:\r\n" +
                  woorden(1620) + "\r\n");
    // The count must be fixed before the loop below indexes the questions.
    ASSERT_EQ(m.vragen.size(), 4u) << rapport;
    struct Verwacht {
        std::string_view systeem;
        std::int64_t numPredict;
        double temperatuur;
        const char* inPrompt;
    };
    // One row per question, in order: plan, first part, second part, summary. The writer's system
    // message serves the first three and the editor's the last. The second part is told what is
    // missing: 1800 - 900 = 900 words.
    const Verwacht verwacht[] = {
        {schrijver::SCHRIJVER_SYSTEEM, 900, 0.7,
         "Maak een hoofdstukplan voor het hele verhaal: 6 "
         "hoofdstukken van ongeveer 1800 woorden."},
        {schrijver::SCHRIJVER_SYSTEEM, 3250, 0.8,
         "Schrijf nu alleen het eerste deel van dit hoofdstuk"},
        {schrijver::SCHRIJVER_SYSTEEM, 3250, 0.8,
         "Schrijf ongeveer 900 woorden. Er ontbreken nog "
         "ongeveer 900 woorden aan dit hoofdstuk."},
        {schrijver::REDACTEUR_SYSTEEM, 900, 0.3, "Hieronder staat hoofdstuk 1 van een verhaal."},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.vragen[i].systeem, verwacht[i].systeem);
        EXPECT_EQ(m.vragen[i].numPredict, verwacht[i].numPredict);
        EXPECT_EQ(m.vragen[i].temperatuur, verwacht[i].temperatuur);
        EXPECT_EQ(m.vragen[i].limiet, 1800);
        EXPECT_NE(m.vragen[i].prompt.find(verwacht[i].inPrompt), std::string::npos);
    }
    // Het plan uit het eerste antwoord staat in de prompts die erna komen.
    EXPECT_NE(m.vragen[1].prompt.find("HOOFDSTUKPLAN (een richtlijn)\r\nHoofdstuk 1: Storm\r\n"),
              std::string::npos);
    // The continuation prompt also states how much of the chapter exists, taken from the 900 words
    // counted in the first part.
    EXPECT_NE(m.vragen[2].prompt.find("HOOFDSTUK 1 TOT NU TOE (900 woorden;"), std::string::npos);
}

int delenIn(const std::vector<ModelVraag>& vragen) {
    return static_cast<int>(vragen.size()) - 2;  // zonder plan en samenvatting
}

TEST(ProefDelen, AantalDelen) {
    struct Geval {
        const char* naam;
        std::int64_t doel;
        int eersteWoorden;
        bool eersteAfgekapt;
        int vervolgWoorden;
        bool vervolgAfgekapt;
        int delen;
    };
    // Several rules can end a run. Four parts of 300 give 1200 of 1800, so there the maximum
    // decides; at 5400 it is 8 parts with 2400 words. A second part of 59 words stops at 359,
    // while parts of 200 go on. 1000 + 700 = 1700 passes the 90 percent mark of 1620. An empty
    // first reply ends the parts even when marked as cut off.
    const Geval gevallen[] = {
        {"600 niet in delen, niet afgekapt: één deel", 600, 600, false, 300, false, 1},
        {"600 afgekapt: hoogstens 2 delen", 600, 300, true, 300, true, 2},
        {"1800 steeds afgekapt: hoogstens 4 delen", 1800, 300, true, 300, true, 4},
        {"1800 kleine delen: hoogstens 4", 1800, 200, false, 200, false, 4},
        {"kort tweede deel stopt", 1800, 300, false, 59, false, 2},
        {"90 procent bereikt", 1800, 1000, false, 700, false, 2},
        {"5400: hoogstens 8", 5400, 300, false, 300, true, 8},
        {"leeg eerste antwoord", 1800, 0, true, 300, true, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NepModel m;
        m.antwoord("Hoofdstuk 1: a");
        m.antwoord(hoofdstukAntwoord(g.eersteWoorden), g.eersteAfgekapt);
        // Ten replies are more than the longest case needs: 7 continuations and the summary. A run
        // that goes on too long therefore fails on its number of parts rather than on a lack of
        // replies.
        for (int i = 0; i < 10; ++i) m.antwoord(woorden(g.vervolgWoorden), g.vervolgAfgekapt);
        std::string rapport = hoofd::proefDelenRapport(m.omgeving(), g.doel);
        // De samenvatting kreeg een vervolgantwoord: dat geeft lege secties, geen fout.
        EXPECT_EQ(hoofd::afsluitcodeVan(rapport), 0) << rapport;
        // The count comes from the questions asked and is then compared with the number in the
        // report, so the two cannot drift apart unnoticed.
        EXPECT_EQ(delenIn(m.vragen), g.delen);
        EXPECT_NE(rapport.find(" in " + std::to_string(g.delen) + " delen.\r\n"),
                  std::string::npos);
        // The summary is requested last, even when the parts stopped early or the chapter stayed
        // empty.
        EXPECT_EQ(m.vragen.back().systeem, schrijver::REDACTEUR_SYSTEEM);
    }
}

TEST(ProefDelen, EersteFoutStoptDeRun) {
    NepModel geenServer;
    geenServer.modellen = std::nullopt;
    EXPECT_EQ(hoofd::proefDelenRapport(geenServer.omgeving(), 1800),
              "FOUT: Ollama draait niet\r\n");
    NepModel leeg;
    leeg.modellen = std::vector<std::string>{};
    EXPECT_EQ(hoofd::proefDelenRapport(leeg.omgeving(), 1800), "FOUT: geen modellen\r\n");

    NepModel m;
    m.antwoord("Hoofdstuk 1: a");
    // Cut off at 300 of 1800 words, so a second part is certainly requested, and that is the
    // question that meets the error.
    m.antwoord(hoofdstukAntwoord(300), true);
    m.antwoorden.push_back(fout("Melding van Ollama: kapot"));
    std::string rapport = hoofd::proefDelenRapport(m.omgeving(), 1800);
    // What was finished before the error stays in the report; the error takes the place of the
    // second part, and the closing KLAAR line and the text are left out.
    EXPECT_EQ(rapport.substr(rapport.find("Deel 1")),
              "Deel 1: 300 woorden, afgekapt true, titel De vuurtoren\r\n"
              "FOUT: Melding van Ollama: kapot\r\n");
    EXPECT_EQ(m.vragen.size(), 3u);  // geen samenvatting meer na de fout
    EXPECT_EQ(hoofd::afsluitcodeVan(rapport), 1);
}

}  // namespace
