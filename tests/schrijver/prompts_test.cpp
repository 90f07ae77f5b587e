/*
 * Pins the wording of the prompts that are built from a story, settings, a request and a moment in
 * time. Stories come from small JSON fragments laid over the defaults of a new story, so a test
 * names only the fields it is about. Long prompts are compared whole with a stored text, shorter
 * checks look for a fragment that must or must not occur. The moment is passed in instead of read
 * from the clock, which keeps the outcome the same on any day. Line ends are part of what is
 * checked: the prompts use \r\n.
 */
#include "schrijver/prompts.h"

#include <gtest/gtest.h>

#include "hulp/testmap.h"
#include "schrijver/delen.h"

namespace {

using namespace schrijver;
using gegevens::Instellingen;
using gegevens::Json;
using gegevens::Verhaal;

// These moments are one second apart, on either side of the change in the radio facts. Tests that
// are not about that change use the later one.
const systeem::Tijdstip LAATSTE_DAG{2026, 12, 12, 23, 59, 59};
const systeem::Tijdstip DAARNA{2026, 12, 13, 0, 0, 0};

std::string verwacht(const char* naam) {
    std::string pad = std::string(INKTVONK_BRON) + "/tests/data/prompts/" + naam;
    std::string inhoud = testhulp::leesBestand(pad);
    // Without this check an empty file would only show up as a difference at byte 0, with no path.
    // EXPECT does not stop the test, so the comparison that follows still runs.
    EXPECT_FALSE(inhoud.empty()) << pad;
    return inhoud;
}

// Vergelijkt en wijst bij een verschil de eerste afwijkende regel aan.
void vergelijk(const std::string& echt, const std::string& goed) {
    // Reports only the first difference, because a full print of two long prompts would hide it.
    // If one text is the beginning of the other, i ends at the length of the shorter one.
    if (echt == goed) return;
    std::size_t i = 0;
    while (i < echt.size() && i < goed.size() && echt[i] == goed[i]) ++i;
    // Searching from i - 1 keeps a line whose own newline differs in view; at i = 0 that
    // subtraction would wrap around, hence the 0. With "ab\ncd" expected and "ab\ncx" received, i
    // is 4, the newline is found at 2 and both excerpts start at 3: "cd" against "cx".
    std::size_t regel = goed.rfind('\n', i == 0 ? 0 : i - 1);
    regel = regel == std::string::npos ? 0 : regel + 1;
    // PrintToString writes \r and \n as escapes, so a difference in line ends can be read in the
    // message.
    ADD_FAILURE() << "verschil op byte " << i
                  << "\nverwacht: " << testing::PrintToString(goed.substr(regel, 160))
                  << "\nkreeg:    " << testing::PrintToString(echt.substr(regel, 160));
}

Verhaal verhaal(const char* json) {
    // Fields missing from the JSON keep the value a new story has. Several tests lean on that,
    // such as the 900 words per chapter in HoofdstukVarianten.
    Verhaal v = gegevens::nieuwVerhaal("/x.verhaal");
    // The parsed object needs a name: items() only refers to it, and a temporary could be gone
    // before the loop runs.
    const Json velden = Json::parse(json);
    for (auto& [k, w] : velden.items()) v[k] = w;
    return v;
}

TEST(Verhaalopzet, NieuwVerhaalZevenRegels) {
    // An empty description still gets its heading and an empty line, while blocks without content,
    // such as PERSONAGES, leave no trace.
    EXPECT_EQ(verhaalOpzet(gegevens::nieuwVerhaal("/x.verhaal"), Json::object(), false, DAARNA),
              "VERHAALOPZET\r\n"
              "Soort verhaal: een kort verhaal met een duidelijke spanningsboog en een sterke "
              "afloop\r\n"
              "Sfeer: kies zelf een sfeer die bij het verhaal past.\r\n"
              "\r\n"
              "BESCHRIJVING VAN DE SCHRIJVER\r\n"
              "\r\n"
              "\r\n");
}

Verhaal radioVerhaal() {
    // The values hold stray spaces, bare \n line ends and blank fields, so the stored text also
    // fixes what becomes of those. The escapes sit in a raw string and are therefore decoded by
    // the JSON parser, not by C++.
    Verhaal v =
        verhaal(R"({"Soort": "Radiotekst", "AantalHoofdstukken": 1, "WoordenPerHoofdstuk": 150,
        "EigenSfeer": true, "Sfeer": "Vrolijk",
        "Beschrijving": "  Kondig de uitzending van zondag aan.\nMet een verzoekplaat.  ",
        "Personages": [{"Naam": "  ", "Rol": "presentator", "Stem": " warm \n en rustig "},
                       {"Naam": "Bo", "Leeftijd": " \t "}],
        "Verhaalgegevens": "\r\nUitzending op zondag.\r\n"})");
    return v;
}

Instellingen radioInstellingen() {
    // The style keys carry the outcome of stijlSoort in their name: a Radiotekst reads
    // StijlRadio..., a short story StijlVerhaal.... Both are filled, so a mix-up shows in the
    // prompt. The word list mixes semicolons, commas and line ends, with empty entries in between.
    return Json::parse(R"({"StijlGebruiken": true, "StijlVermijdAI": true,
        "StijlRadioBeschrijving": " Kort en vrolijk. ", "StijlRadioVoorbeeld": "Goedemorgen luisteraars!\r\nTot zondag.\r\n",
        "StijlRadioVaak": "  ", "StijlRadioNooit": "geweldig",
        "StijlVerhaalBeschrijving": "hoort niet bij een radiotekst",
        "Woordenlijst": "Radio Zee; Bo\r\n,, Zondagmiddag  ,DJ"})");
}

TEST(Opdrachten, RadiotekstMetStijlRegelsFeitenEnNamen) {
    // The last second in which the old radio facts hold; the next test takes the second after it.
    vergelijk(hoofdstukOpdracht(radioVerhaal(), radioInstellingen(), {}, LAATSTE_DAG),
              verwacht("radiotekst.txt"));
}

TEST(Opdrachten, RadiorubriekNaDeLaatsteDag) {
    std::string tekst = verhaalOpzet(radioVerhaal(), radioInstellingen(), false, DAARNA);
    // Both halves matter: the new line must appear and the old end date must be gone.
    EXPECT_NE(tekst.find("\r\n- De verzoekplatenrubriek is er niet meer. Noem het niet.\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(tekst.find("tot en met 12 december"), std::string::npos);
}

TEST(Opdrachten, BlokkenAlleenWaarZeHoren) {
    Instellingen inst = radioInstellingen();
    const std::string namen = "NAMEN EN WOORDEN";
    // Een kort verhaal krijgt nooit de namenregel en geen radiofeiten, wel zijn eigen regels.
    std::string kort = verhaalOpzet(verhaal(R"({"Soort": "Kort verhaal"})"), inst, false, DAARNA);
    EXPECT_EQ(kort.find(namen), std::string::npos);
    EXPECT_EQ(kort.find("RADIOPROGRAMMA"), std::string::npos);
    // The same settings now yield the StijlVerhaal text, because this story is not a radio text.
    EXPECT_NE(kort.find("SCHRIJFSTIJL VAN DE SCHRIJVER (dit is heel belangrijk: schrijf alsof de "
                        "schrijver het zelf geschreven heeft)\r\nZo schrijft de schrijver: hoort "
                        "niet bij een radiotekst\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(kort.find("- Begin een hoofdstuk niet met het weer"), std::string::npos);
    // Brief en column wel de namen, zonder radiofeiten; "Radio" als Soort telt als radio.
    for (const char* soort : {"Brief", "Column", "Radio"}) {
        SCOPED_TRACE(soort);
        std::string t = verhaalOpzet(
            verhaal((std::string(R"({"Soort": ")") + soort + "\"}").c_str()), inst, false, DAARNA);
        EXPECT_NE(t.find(namen), std::string::npos);
        // Compares two booleans, so one line demands the radio facts for Radio and forbids them
        // for Brief and Column.
        EXPECT_EQ(t.find("RADIOPROGRAMMA") != std::string::npos, std::string(soort) == "Radio");
    }
    // Stijl en regels uit: geen blokken; stijl aan zonder teksten: ook geen stijlblok.
    inst["StijlGebruiken"] = false;
    // A text where a boolean belongs must count as off and must not throw.
    inst["StijlVermijdAI"] = "nee";
    std::string uit = verhaalOpzet(radioVerhaal(), inst, false, DAARNA);
    EXPECT_EQ(uit.find("SCHRIJFSTIJL"), std::string::npos);
    EXPECT_EQ(uit.find("SCHRIJFREGELS"), std::string::npos);
    // The style is on here, but its one text is only white space, which counts as not filled in.
    Instellingen leeg = Json::parse(R"({"StijlGebruiken": true, "StijlRadioVoorbeeld": " \r\n "})");
    EXPECT_EQ(verhaalOpzet(radioVerhaal(), leeg, false, DAARNA).find("SCHRIJFSTIJL"),
              std::string::npos);
}

TEST(Opdrachten, PersonagesEnSfeer) {
    std::string t = verhaalOpzet(verhaal(R"({"EigenSfeer": true, "Sfeer": "SPANNEND", "Titel": " ",
                    "Personages": [{"Naam": "Anna"}, {"Naam": "\u00A0", "Rol": "hulpje"}]})"),
                                 Json::object(), false, DAARNA);
    // The mood is put in lower case, but a title of one space is kept as it is: the two spaces
    // after the colon are the one of the label and the title itself.
    EXPECT_NE(t.find("Gewenste sfeer: spannend\r\nTitel van het verhaal:  \r\n\r\n"),
              std::string::npos);
    // A name of only a non-breaking space counts as blank too. Anna has no other fields and so
    // takes a single line.
    EXPECT_NE(t.find("\r\nPERSONAGES\r\n- Anna\r\n- (naamloos personage)\r\n"
                     "  Rol in het verhaal: hulpje\r\n\r\n"),
              std::string::npos);
}

Verhaal tienHoofdstukken() {
    Verhaal v =
        verhaal(R"({"Soort": "Novelle", "AantalHoofdstukken": 12, "WoordenPerHoofdstuk": 1500,
        "Titel": "De vuurtoren", "Beschrijving": "Een vuurtorenwachter redt een meisje.",
        "Aantekeningen": " Schrijf in de verleden tijd.\r\n", "Verhaalgegevens": " \r\n ",
        "Plan": "\r\nHoofdstuk 1: storm\r\nHoofdstuk 2: redding\r\n"})");
    std::vector<gegevens::Hoofdstuk> h;
    for (int i = 1; i <= 10; ++i) {
        std::string sam;
        // Each word carries its chapter and position, s3.17 being word 17 of chapter 3, so a
        // shortened summary shows exactly where it was cut.
        for (int k = 1; k <= 300; ++k)
            sam += (k > 1 ? " s" : "s") + std::to_string(i) + "." + std::to_string(k);
        h.push_back({static_cast<std::uint64_t>(i), "Titel " + std::to_string(i),
                     "Tekst van hoofdstuk " + std::to_string(i) + ".\nTweede regel.", sam});
    }
    gegevens::zetHoofdstukken(v, h);
    return v;
}

TEST(Opdrachten, TienGoedgekeurdeHoofdstukken) {
    const Verhaal v = tienHoofdstukken();
    vergelijk(planOpdracht(v, Json::object(), DAARNA), verwacht("tien-plan.txt"));
    // Chapter 11 is the first one after the ten that exist, so all of them are earlier chapters to
    // this request.
    vergelijk(hoofdstukOpdracht(v, Json::object(), {.hoofdstuk = 11, .inDelen = true}, DAARNA),
              verwacht("tien-hoofdstuk.txt"));
}

Verhaal boek() {
    return verhaal(R"({"Soort": "Manuscript voor een boek", "AantalHoofdstukken": 6,
        "WoordenPerHoofdstuk": 5400, "Beschrijving": "Een oude vuurtorenwachter."})");
}

TEST(Opdrachten, VervolgMet2500En100OntbrekendeWoorden) {
    std::string tekst, samenvatting;
    // Numbered words, a hundred to a line, show which part of the text is carried along. The total
    // of 1300 lies above the 1200 words up to which the summary of the beginning is left out.
    for (int k = 1; k <= 1300; ++k)
        tekst += "w" + std::to_string(k) + (k == 1300 ? "\n" : k % 100 == 0 ? "\n" : " ");
    for (int k = 1; k <= 260; ++k) samenvatting += " z" + std::to_string(k);
    vergelijk(vervolgOpdracht(boek(), Json::object(),
                              {.hoofdstuk = 1,
                               .tekstTotNu = tekst,
                               .samenvattingBegin = samenvatting,
                               .ontbrekend = 2500},
                              DAARNA),
              verwacht("vervolg-2500.txt"));
    // Five words of text, so the summary passed along must not appear. The shortage of 100 is
    // below the smallest part, which makes the request ask for 150 words.
    vergelijk(vervolgOpdracht(boek(), Json::object(),
                              {.hoofdstuk = 2,
                               .tekstTotNu = "  Het licht\r\nging weer uit.\n",
                               .samenvattingBegin = "genegeerd: minder dan 1201 woorden",
                               .ontbrekend = 100},
                              DAARNA),
              verwacht("vervolg-100.txt"));
}

TEST(Opdrachten, VervolgSlotregels) {
    struct Geval {
        std::int64_t hoofdstuk, ontbrekend;
        const char* regels;
    };
    // A shortage of up to 1200 words counts as the last part, although at most 900 are asked for;
    // from 1201 on another part follows. Chapter 7 of a book of 6 is treated as the last chapter,
    // and a shortage of 0 still asks for 150 words.
    const Geval gevallen[] = {
        {6, 1200,
         "Schrijf ongeveer 900 woorden. Er ontbreken nog ongeveer 1200 woorden aan dit "
         "hoofdstuk.\r\nDit is het laatste deel van het laatste hoofdstuk: rond het "
         "verhaal nu volledig en bevredigend af.\r\n"},
        {7, 0,
         "Schrijf ongeveer 150 woorden. Er ontbreken nog ongeveer 0 woorden aan dit "
         "hoofdstuk.\r\nDit is het laatste deel van het laatste hoofdstuk"},
        {6, 1201,
         "Er ontbreken nog ongeveer 1201 woorden aan dit hoofdstuk.\r\nNa dit deel komt "
         "nog een deel: rond het hoofdstuk nog niet af.\r\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regels);
        std::string t = vervolgOpdracht(
            boek(), Json::object(),
            {.hoofdstuk = g.hoofdstuk, .tekstTotNu = "x", .ontbrekend = g.ontbrekend}, DAARNA);
        EXPECT_NE(t.find(g.regels), std::string::npos);
    }
}

TEST(Opdrachten, HoofdstukVarianten) {
    struct Geval {
        const char* naam;
        const char* verhaal;
        HoofdstukVraag vraag;
        // Fragments that must and must not occur. Their order in the prompt is not checked, and an
        // empty list checks nothing.
        std::vector<std::string> wel, niet;
    };
    const std::string slot =
        "Dit is het laatste hoofdstuk: rond het verhaal volledig en "
        "bevredigend af.\r\n\r\n";
    // A plan is asked for only with the first of several chapters while none exists yet. An
    // unreadable count of "abc" with chapter 2 gives "hoofdstuk 2 van 2" and so the closing line
    // of a last chapter. A remark of only white space counts as no remark, and single pieces such
    // as a letter get no chapter number.
    const Geval gevallen[] = {
        {"eerste hoofdstuk zonder titel",
         R"({"AantalHoofdstukken": 3})",
         {.hoofdstuk = 1},
         {"OPDRACHT\r\nSchrijf hoofdstuk 1 van 3.\r\nHet hoofdstuk moet ongeveer 900 woorden lang "
          "zijn.\r\nDit is niet het laatste hoofdstuk: rond het verhaal nog niet af en eindig op "
          "een moment dat nieuwsgierig maakt naar het volgende hoofdstuk.\r\n\r\n",
          "VERHAALTITEL: een titel voor het hele verhaal\r\n",
          "===PLAN===\r\neen korte regel per hoofdstuk voor alle 3 hoofdstukken, in de vorm: "
          "Hoofdstuk 1: wat er gebeurt\r\n"},
         {}},
        {"tweede hoofdstuk nooit verhaaltitel",
         R"({"AantalHoofdstukken": 2})",
         {.hoofdstuk = 2},
         {slot},
         {"VERHAALTITEL"}},
        {"één hoofdstuk: geen plan",
         R"({"AantalHoofdstukken": 1})",
         {.hoofdstuk = 1},
         {slot},
         {"===PLAN==="}},
        {"met plan: geen plan",
         R"({"AantalHoofdstukken": 4, "Plan": "x"})",
         {.hoofdstuk = 1},
         {},
         {"===PLAN==="}},
        {"herschrijven met opmerking",
         R"({"AantalHoofdstukken": "abc", "WoordenPerHoofdstuk": 700, "Titel": "T"})",
         {.hoofdstuk = 2,
          .herschrijven = true,
          .opmerking = " Korter. ",
          .huidigeTekst = "\nOud.\n"},
         {"OPDRACHT\r\nDit is de huidige versie van hoofdstuk 2, die de schrijver wil laten "
          "aanpassen:\r\n<<<\r\nOud.\r\n>>>\r\nOpmerking van de schrijver: Korter.\r\nSchrijf "
          "hoofdstuk 2 van 2 opnieuw en verwerk de opmerking.\r\nHet hoofdstuk moet ongeveer 700 "
          "woorden lang zijn.\r\n" +
          slot},
         {}},
        {"los stuk opnieuw zonder opmerking",
         R"({"Soort": "Gedicht", "WoordenPerHoofdstuk": 80})",
         {.hoofdstuk = 1, .herschrijven = true, .opmerking = " \r\n"},
         {"De schrijver heeft geen opmerking. Schrijf een nieuwe, andere versie.\r\nSchrijf de "
          "gedicht opnieuw en verwerk de opmerking.\r\nDe tekst moet ongeveer 80 woorden lang "
          "zijn.\r\n\r\nUITVOER-INDELING"},
         {"Het hoofdstuk moet"}},
        {"brief",
         R"({"Soort": "Brief", "WoordenPerHoofdstuk": 800})",
         {.hoofdstuk = 1},
         {"OPDRACHT\r\nSchrijf de brief.\r\nDe tekst moet ongeveer 800 woorden lang zijn.\r\n\r\n"},
         {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::string t = hoofdstukOpdracht(verhaal(g.verhaal), Json::object(), g.vraag, DAARNA);
        for (const std::string& w : g.wel) EXPECT_NE(t.find(w), std::string::npos) << w;
        for (const std::string& n : g.niet) EXPECT_EQ(t.find(n), std::string::npos) << n;
    }
}

TEST(Opdrachten, Samenvatting) {
    std::string hoofdstuk = "\r\n  Het regende.\nHard.  ";
    // With the three words in front this makes 5013 words. The prompt keeps 5000, so kern has 3 +
    // 4997 and the last 13 fall away. White space at the start goes, but that between the words
    // stays as it was.
    for (int i = 0; i < 5010; ++i) hoofdstuk += " w";
    std::string kern = "Het regende.\nHard.  ";
    for (int i = 0; i < 4997; ++i) kern += " w";
    vergelijk(
        samenvattingOpdracht(3, hoofdstuk),
        "Hieronder staat hoofdstuk 3 van een verhaal.\r\n<<<\r\n" + kern +
            "\r\n>>>\r\n\r\n"
            "OPDRACHT\r\nVat dit hoofdstuk samen en noem de nieuwe vaststaande feiten.\r\n\r\n"
            "UITVOER-INDELING (houd je hier exact aan, zonder extra tekst ervoor of erna):\r\n"
            "===SAMENVATTING===\r\neen samenvatting van dit hoofdstuk in maximaal zes "
            "zinnen\r\n"
            "===FEITEN===\r\neen korte lijst met nieuwe vaststaande feiten uit dit hoofdstuk "
            "(namen, plaatsen, gebeurtenissen, wat personages nu weten of hebben "
            "veranderd), elk op een eigen regel met een streepje\r\n");
}

TEST(Opdrachten, StijlsoortEnOmschrijving) {
    EXPECT_EQ(stijlSoort("Radiotekst"), "Radio");
    EXPECT_EQ(stijlSoort("Radio"), "Radio");
    EXPECT_EQ(stijlSoort("Brief"), "Brief");
    EXPECT_EQ(stijlSoort("Novelle"), "Verhaal");
    // The kind is compared with its capitals, so "brief" falls back to Verhaal just like an
    // unknown kind.
    EXPECT_EQ(stijlSoort("brief"), "Verhaal");
    EXPECT_EQ(soortBeschrijving("iets"), soortBeschrijving("Manuscript voor een boek"));
    // The sizes are fixed per group, so adding or removing a rule means changing the number here
    // as well.
    EXPECT_EQ(schrijfregels(0).size(), 9u);
    EXPECT_EQ(schrijfregels(1).size(), 8u);
    EXPECT_EQ(schrijfregels(2).size(), 5u);
    EXPECT_EQ(schrijfregels(3).size(), 4u);
    EXPECT_EQ(schrijfregels(4).size(), 5u);
}

TEST(Plan, Antwoordgrens) {
    // The limit is 400 plus 80 per chapter, kept between 800 and 6000: 60 chapters give 400 + 4800
    // = 5200, and 100 would give 8400 and stops at 6000.
    EXPECT_EQ(planGrens(1), 800);
    EXPECT_EQ(planGrens(3), 800);  // 640 gaat omhoog
    EXPECT_EQ(planGrens(60), 5200);
    EXPECT_EQ(planGrens(100), 6000);
}

}  // namespace
