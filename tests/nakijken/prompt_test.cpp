/*
 * Compares the requests built for the model with literal texts, so a changed word, line ending or
 * limit shows up here. A step number and a kind of text pick the system message; the round's
 * state, the story and the settings fill the user message. The state's part indexes decide which
 * piece of text goes in, and the length of the story decides whether the later steps send it whole
 * or as summaries plus its ending.
 */
#include "nakijken/prompt.h"

#include <gtest/gtest.h>

#include "nakijken/modeljson.h"

namespace {

using namespace nakijken;
using gegevens::Instellingen;

// Puts single spaces between the words and none at the end, so n is exactly the word count that
// the limits below are tested with; n = 0 gives an empty string.
std::string woorden(std::size_t n, std::string_view w = "woord") {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) t += std::string(i ? " " : "") + std::string(w);
    return t;
}

TEST(NakijkPrompt, SysteemberichtenVragenGeldigeJson) {
    // Het voorbeeld in elk bericht is wat het model nadoet: het moet zelf leesbaar zijn.
    for (std::string_view s : {NAKIJK_SYSTEEM_VERHAAL, NAKIJK_SYSTEEM_COLUMN_BRIEF,
                               NAKIJK_SYSTEEM_GEDICHT, NAKIJK_SYSTEEM_RADIO, PLOT_SYSTEEM,
                               VERHAALGEGEVENS_SYSTEEM, ANALYSE_SYSTEEM, ANALYSE_COLUMN_SYSTEEM}) {
        SCOPED_TRACE(s.substr(0, 80));
        // The whole message goes through the same reader that handles model answers, so the
        // example must be found and parsed with the instructions still around it.
        EXPECT_TRUE(leesModelJson(s).has_value());
        EXPECT_EQ(s.find('\r'), std::string_view::npos);
    }
    struct Geval {
        int stap;
        const char* soort;
        std::string_view systeem;
        std::int64_t numPredict;
    };
    // An unknown kind falls back to the story message. A Brief shares the Column message in step 0
    // but not in step 3, where it gets the general analysis, so the two kinds cannot simply be
    // merged.
    const Geval gevallen[] = {
        {0, "Verhaal", NAKIJK_SYSTEEM_VERHAAL, 1800},
        {0, "Column", NAKIJK_SYSTEEM_COLUMN_BRIEF, 1800},
        {0, "Brief", NAKIJK_SYSTEEM_COLUMN_BRIEF, 1800},
        {0, "Gedicht", NAKIJK_SYSTEEM_GEDICHT, 1800},
        {0, "Radiotekst", NAKIJK_SYSTEEM_RADIO, 1800},
        {0, "Onbekend", NAKIJK_SYSTEEM_VERHAAL, 1800},
        {1, "Verhaal", PLOT_SYSTEEM, 1800},
        {2, "Verhaal", VERHAALGEGEVENS_SYSTEEM, 2400},
        {3, "Verhaal", ANALYSE_SYSTEEM, 2000},
        {3, "Column", ANALYSE_COLUMN_SYSTEEM, 2000},
        {3, "Brief", ANALYSE_SYSTEEM, 2000},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.stap) + g.soort);
        EXPECT_EQ(nakijkSysteem(g.stap, g.soort), g.systeem);
        EXPECT_EQ(nakijkNumPredict(g.stap), g.numPredict);
    }
}

TEST(NakijkPrompt, StijlBlok) {
    Instellingen inst = gegevens::standaardInstellingen();
    // With the default settings there is nothing to say about style, and the block is left out
    // completely, heading included.
    EXPECT_EQ(stijlBlok("Verhaal", inst), "");
    // The style fields under number 4 belong to Radiotekst: the second call below, for Verhaal,
    // sees none of them. Field 0 is trimmed before it is used.
    inst[gegevens::stijlSleutel(4, 0)] = "  Kort en blij. ";
    // The example text is cut at 250 words, so 50 of these 300 must disappear.
    inst[gegevens::stijlSleutel(4, 1)] = woorden(300, "vb");
    inst[gegevens::stijlSleutel(4, 2)] = "super";
    inst[gegevens::stijlSleutel(4, 3)] = "nooit gebruikt";
    // Semicolons, commas and line ends all separate words here. Spaces are trimmed and the empty
    // pieces between separators dropped, which leaves Velmora and Korvelin.
    inst[std::string(gegevens::instelling::Woordenlijst)] = "Velmora;\r\n\r\n Korvelin ,";
    // The order differs from the field numbers: field 0, field 2, the word list, and the long
    // example from field 1 last. Field 3 does not appear at all.
    EXPECT_EQ(stijlBlok("Radiotekst", inst),
              "DIT IS DE SCHRIJFSTIJL VAN DE SCHRIJVER. Die is bewust gekozen. Verander die niet.\n"
              "Zo schrijft de schrijver: Kort en blij.\n"
              "Deze woorden en uitdrukkingen gebruikt de schrijver bewust. Meld ze niet als fout: "
              "super\n"
              "Deze namen en woorden zijn goed zoals de schrijver ze schrijft. Meld ze niet als "
              "fout: Velmora, Korvelin\n"
              "Een stukje tekst van de schrijver als voorbeeld:\n<<<\n" +
                  woorden(250, "vb") + "\n>>>\n\n");
    // Alleen de woordenlijst is al genoeg voor een blok, ook bij een andere soort.
    EXPECT_EQ(stijlBlok("Verhaal", inst),
              "DIT IS DE SCHRIJFSTIJL VAN DE SCHRIJVER. Die is bewust gekozen. Verander die niet.\n"
              "Deze namen en woorden zijn goed zoals de schrijver ze schrijft. Meld ze niet als "
              "fout: Velmora, Korvelin\n\n");
}

TEST(NakijkPrompt, DeelvraagEnNamen) {
    const Instellingen inst = gegevens::standaardInstellingen();
    // The text comes in with CR LF, while the message expected below has bare LF between the
    // lines.
    NakijkStaat staat = nieuweRonde("Eerste regel.\r\nTweede regel.", "");
    // Indexes count from 0 and the heading from 1, so index 0 reads as part 1 of 1.
    staat.deelIndex = 0;
    NakijkPrompt p = bouwNakijkPrompt(0, "Verhaal", staat, gegevens::nieuwVerhaal(""), inst);
    EXPECT_EQ(p.gebruiker(),
              "TEKSTDEEL 1 VAN 1\n<<<\nEerste regel.\nTweede regel.\n>>>\nKijk dit tekstdeel na "
              "en antwoord alleen met JSON.");
    staat.deelIndex = 3;  // voorbij het eind: een leeg deel
    EXPECT_EQ(bouwNakijkPrompt(0, "Gedicht", staat, gegevens::nieuwVerhaal(""), inst).gebruiker(),
              "TEKSTDEEL 4 VAN 1\n<<<\n\n>>>\nKijk dit tekstdeel na en antwoord alleen met JSON.");

    gegevens::Verhaal verhaal = gegevens::nieuwVerhaal("");
    // b keeps an empty name and must not leave a gap or a stray comma in the list of names; the
    // spaces around Anna are trimmed.
    gegevens::Personage a, b, c;
    a.velden[0] = " Anna ";
    c.velden[0] = "Bram";
    gegevens::zetPersonages(verhaal, {a, b, c});
    // Step 2 has its own division of the text and its own index: the heading says 2 of 2 although
    // deelIndex is still 3.
    staat.bijbelDelen = {"deel een", "deel twee"};
    staat.bijbelIndex = 1;
    NakijkPrompt bijbel = bouwNakijkPrompt(2, "Verhaal", staat, verhaal, inst);
    EXPECT_EQ(bijbel.gebruiker(),
              "Deze personages staan al in het programma. Gebruik dezelfde naam als het om "
              "hetzelfde personage gaat: Anna, Bram\n\nTEKSTDEEL 2 VAN 2\n<<<\ndeel "
              "twee\n>>>\nVul de verhaalgegevens in voor dit tekstdeel. Gebruik alleen wat er echt "
              "in de tekst staat. Antwoord alleen met JSON.");
}

TEST(NakijkPrompt, HeelVerhaalOfSamenvattingen) {
    const Instellingen inst = gegevens::standaardInstellingen();
    // 4499 words plus the last one make 4500, the longest story tested here that is still sent
    // whole.
    NakijkStaat kort = nieuweRonde(woorden(4499) + "\r\nslot", "");
    EXPECT_EQ(bouwNakijkPrompt(1, "Verhaal", kort, {}, inst).gebruiker(),
              "HET VERHAAL\n<<<\n" + woorden(4499) +
                  "\nslot\n>>>\nGeef feedback op plot en "
                  "personages en geef tips. Antwoord alleen met JSON.");

    // One word more, 4501 in total, and the story is replaced by the summaries and its last 600
    // words: 599 times the filler plus the closing word.
    NakijkStaat lang = nieuweRonde(woorden(4500) + " slot", "");
    lang.samenvattingen = {"Begin.", "Midden."};
    NakijkPrompt p = bouwNakijkPrompt(3, "Verhaal", lang, {}, inst);
    EXPECT_EQ(p.gebruiker(),
              "SAMENVATTING PER DEEL (het verhaal is te lang om in een keer te lezen)\n<<<\nDeel "
              "1: Begin.\r\nDeel 2: Midden.\n>>>\nHET LAATSTE STUK VAN HET VERHAAL\n<<<\n" +
                  woorden(599) +
                  " slot\n>>>\nMaak de analyse en geef ideeën om verder te "
                  "schrijven. Antwoord alleen met JSON.");
    // Wat mag krimpen: de samenvattingen en het begrensde laatste stuk, niet de rest.
    std::vector<BlokSoort> soorten;
    for (const PromptBlok& b : p.blokken) soorten.push_back(b.soort);
    // Each summary is a block of its own, so two summaries give two blocks between the fixed
    // texts.
    EXPECT_EQ(soorten, (std::vector<BlokSoort>{BlokSoort::Vast, BlokSoort::Samenvatting,
                                               BlokSoort::Samenvatting, BlokSoort::Vast,
                                               BlokSoort::Begrensd, BlokSoort::Vast}));
}

}  // namespace
