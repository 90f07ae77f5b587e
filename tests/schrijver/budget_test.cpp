// Het contextbudget: de schatting, wat er bij een te lange prompt krimpt en in welke volgorde,
// wat nooit krimpt, en de melding als het ook gekrompen niet past.
#include "schrijver/budget.h"

#include <gtest/gtest.h>

#include "ollama/chat.h"
#include "schrijver/delen.h"
#include "schrijver/prompts.h"
#include "schrijver/systeemprompts.h"
#include "tekst/woorden.h"

namespace {

using namespace schrijver;
using gegevens::Json;
namespace sleutel = gegevens::sleutel;

const systeem::Tijdstip NU{2026, 3, 1, 10, 0, 0};

// "stam1 stam2 ... stamn." zodat elk stuk tekst herkenbaar is in de prompt.
std::string woorden(int n, std::string_view stam) {
    std::string uit;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) uit += ' ';
        uit += std::string(stam) + std::to_string(i);
    }
    return uit + ".";
}

bool bevat(std::string_view tekst, std::string_view stuk) {
    return tekst.find(stuk) != std::string_view::npos;
}

// Een boek van 60 hoofdstukken waarvan er 59 goedgekeurd zijn, elk met een samenvatting van 100
// woorden; feiten, een schrijfvoorbeeld en een plan die alle drie gevuld zijn.
struct Boek {
    gegevens::Verhaal verhaal = gegevens::nieuwVerhaal("/boek.verhaal");
    gegevens::Instellingen instellingen =
        Json::parse(R"({"StijlGebruiken": true, "StijlVermijdAI": true})");

    explicit Boek(int hoofdstukWoorden) {
        gegevens::zetTekstWaarde(verhaal, sleutel::Soort, "Manuscript voor een boek");
        gegevens::zetWaarde(verhaal, sleutel::AantalHoofdstukken, std::int64_t{60});
        gegevens::zetWaarde(verhaal, sleutel::WoordenPerHoofdstuk, std::int64_t{2500});
        gegevens::zetTekstWaarde(verhaal, sleutel::Beschrijving, woorden(120, "beschrijving"));
        gegevens::zetTekstWaarde(verhaal, sleutel::Verhaalgegevens, woorden(2000, "feit"));
        std::string plan;
        for (int i = 1; i <= 60; ++i)
            plan += "Hoofdstuk " + std::to_string(i) + ": " + woorden(12, "plan") + "\r\n";
        gegevens::zetTekstWaarde(verhaal, sleutel::Plan, plan);
        instellingen["StijlVerhaalVoorbeeld"] = woorden(1500, "voorbeeld");
        std::vector<gegevens::Hoofdstuk> h;
        for (int i = 1; i <= 59; ++i) {
            const std::string nr = std::to_string(i);
            h.push_back({static_cast<std::uint64_t>(i), "Titel " + nr,
                         woorden(hoofdstukWoorden, "h" + nr + "tekst"),
                         woorden(100, "h" + nr + "sam")});
        }
        gegevens::zetHoofdstukken(verhaal, h);
    }
    Prompt hoofdstuk(const HoofdstukVraag& vraag) const {
        return hoofdstukPrompt(verhaal, instellingen, vraag, NU);
    }
};

std::int64_t ruimte(std::int64_t numPredict) {
    return ollama::CONTEXT_GROOTTE - numPredict;
}

TEST(Budget, SchattingRekentMetDrieBytesPerTokenNaarBoven) {
    const std::pair<std::size_t, std::int64_t> gevallen[] = {{0, 0}, {1, 1},       {3, 1},
                                                             {4, 2}, {3000, 1000}, {3001, 1001}};
    for (auto [bytes, tokens] : gevallen) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(schatTokens(bytes), tokens);
    }
    // Het sjabloon om de twee berichten telt mee.
    EXPECT_GT(schatVerzoek(3000, 3000), 2000);
}

TEST(Budget, EenPromptDiePastBlijftByteVoorByteGelijk) {
    Boek boek(300);
    const auto vraag = HoofdstukVraag{.hoofdstuk = 60};
    // Met alleen de laatste zes hoofdstukken past het ruim.
    auto h = gegevens::leesHoofdstukken(boek.verhaal);
    h.erase(h.begin(), h.end() - 6);
    gegevens::zetHoofdstukken(boek.verhaal, h);
    const Inpassing p = pasIn(SCHRIJVER_SYSTEEM, boek.hoofdstuk(vraag), 2000);
    EXPECT_EQ(p.tekst, hoofdstukOpdracht(boek.verhaal, boek.instellingen, vraag, NU));
    EXPECT_TRUE(p.stappen.empty());
    EXPECT_FALSE(p.teLang);
    EXPECT_EQ(p.bytesNa, p.bytesVoor);
    EXPECT_EQ(budgetLogregel("hoofdstuk 60", 2000, p), "");
}

// Welke blokken krimpen en in welke volgorde: de samenvattingen van oud naar nieuw, eerst naar
// 25 woorden en dan weg; pas als dat niet genoeg is de begrensde blokken, de langste eerst.
TEST(Budget, ZestigHoofdstukkenKrimpenOudsteSamenvattingenEerst) {
    struct Geval {
        const char* naam;
        int hoofdstukWoorden;  // de lengte van het laatste hoofdstuk, dat heel meegaat
        std::int64_t numPredict;
        bool begrensdOokNodig;
    };
    const Geval gevallen[] = {
        {"alleen samenvattingen", 300, 3250, false},
        {"ook begrensde blokken", 1200, 3850, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Boek boek(g.hoofdstukWoorden);
        const Prompt prompt = boek.hoofdstuk({.hoofdstuk = 60, .inDelen = true});
        const Inpassing p = pasIn(SCHRIJVER_SYSTEEM, prompt, g.numPredict);
        ASSERT_FALSE(p.teLang);
        EXPECT_GT(p.tokensVoor, ruimte(g.numPredict));
        EXPECT_LE(p.tokensNa, ruimte(g.numPredict));
        EXPECT_EQ(p.bytesNa, p.tekst.size());
        EXPECT_EQ(schatVerzoek(SCHRIJVER_SYSTEEM.size(), p.tekst.size()), p.tokensNa);

        // Eerst alle samenvattingen naar 25 woorden, van hoofdstuk 1 af; dan weg, weer van 1 af.
        // Hoofdstuk 59 gaat heel mee en heeft geen samenvatting in de prompt.
        std::size_t i = 0;
        for (std::size_t trap : {25u, 0u})
            for (int nr = 1; nr <= 58 && i < p.stappen.size(); ++nr, ++i) {
                if (p.stappen[i].soort != BlokSoort::Samenvatting) break;
                SCOPED_TRACE(i);
                EXPECT_EQ(p.stappen[i].naam, "de samenvatting van hoofdstuk " + std::to_string(nr));
                EXPECT_EQ(p.stappen[i].naar, trap);
            }
        // Daarna alleen nog begrensde blokken, telkens gehalveerd; het langste eerst: het
        // voorbeeld (1000 woorden) voor de feiten (700).
        const std::size_t samenvattingStappen = i;
        for (; i < p.stappen.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(p.stappen[i].soort, BlokSoort::Begrensd);
            EXPECT_EQ(p.stappen[i].naar, std::max<std::size_t>(p.stappen[i].van / 2, 50));
        }
        EXPECT_EQ(samenvattingStappen < p.stappen.size(), g.begrensdOokNodig);
        if (g.begrensdOokNodig) {
            EXPECT_EQ(samenvattingStappen, 2u * 58u);  // eerst alle samenvattingen weg
            EXPECT_EQ(p.stappen[samenvattingStappen].naam, "het voorbeeld van je schrijfstijl");
            EXPECT_EQ(p.stappen[samenvattingStappen].van, 1000u);
        }

        // Er krimpt niet meer dan nodig: één stap minder paste nog niet.
        Prompt bijna = prompt;
        for (std::size_t s = 0; s + 1 < p.stappen.size(); ++s)
            for (Blok& b : bijna.blokken)
                if (b.naam == p.stappen[s].naam) b.grens = p.stappen[s].naar;
        EXPECT_GT(schatVerzoek(SCHRIJVER_SYSTEEM.size(), samengesteld(bijna).size()),
                  ruimte(g.numPredict));

        // Het laatste hoofdstuk gaat heel mee, de opdracht ook.
        EXPECT_TRUE(bevat(p.tekst, "Hoofdstuk 59 (volledige tekst): Titel 59\r\n" +
                                       woorden(g.hoofdstukWoorden, "h59tekst") + "\r\n"));
        EXPECT_TRUE(bevat(p.tekst, "Schrijf hoofdstuk 60 van 60.\r\n"));
        EXPECT_TRUE(bevat(p.tekst, "Hoofdstuk 1 (samenvatting): Titel 1\r\n"));

        const std::string regel = budgetLogregel("hoofdstuk 60", g.numPredict, p);
        EXPECT_TRUE(
            regel.starts_with("Contextbudget voor hoofdstuk 60: " + std::to_string(p.bytesVoor) +
                              " bytes, geschat " + std::to_string(p.tokensVoor) + " tokens"))
            << regel;
        EXPECT_TRUE(bevat(regel, "na inkorten " + std::to_string(p.bytesNa) + " bytes, " +
                                     std::to_string(p.tokensNa) + " tokens"))
            << regel;
    }
}

// De tekst die geschreven wordt gaat altijd heel mee, ook als al het andere moet krimpen.
TEST(Budget, DeTekstDieGeschrevenWordtKrimptNooit) {
    Boek boek(300);
    const std::string huidig = woorden(2000, "x");
    const std::string totNu = woorden(1500, "totnu");
    struct Geval {
        const char* naam;
        Prompt prompt;
        std::int64_t numPredict;
        std::string heel;
    };
    const Geval gevallen[] = {
        {"herschrijven",
         boek.hoofdstuk({.hoofdstuk = 60, .herschrijven = true, .huidigeTekst = huidig}), 3250,
         "<<<\r\n" + huidig + "\r\n>>>\r\n"},
        {"vervolg",
         vervolgPrompt(boek.verhaal, boek.instellingen,
                       {.hoofdstuk = 60,
                        .tekstTotNu = totNu,
                        .samenvattingBegin = woorden(200, "begin"),
                        .ontbrekend = 1000},
                       NU),
         vervolgAntwoordGrens(1000), "<<<\r\n" + tekst::laatsteWoorden(totNu, 700) + "\r\n>>>\r\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Inpassing p = pasIn(SCHRIJVER_SYSTEEM, g.prompt, g.numPredict);
        ASSERT_FALSE(p.teLang) << *p.teLang;
        EXPECT_FALSE(p.stappen.empty());
        EXPECT_TRUE(bevat(p.tekst, g.heel));
        for (const Krimpstap& s : p.stappen) EXPECT_NE(s.soort, BlokSoort::Onaantastbaar);
    }
}

TEST(Budget, WatOokGekromptNietPastWordtGeweigerdMetZijnNaam) {
    // Een hoofdstuk van 9000 woorden om te herschrijven past nooit naast 8000 tokens antwoord.
    Boek boek(300);
    const Inpassing herschrijven = pasIn(
        SCHRIJVER_SYSTEEM,
        boek.hoofdstuk({.hoofdstuk = 60, .herschrijven = true, .huidigeTekst = woorden(9000, "x")}),
        8000);
    ASSERT_TRUE(herschrijven.teLang);
    EXPECT_TRUE(herschrijven.tekst.empty());
    EXPECT_TRUE(herschrijven.teLang->starts_with(
        "Dit past niet in één vraag aan het model: het hoofdstuk dat herschreven wordt is te "
        "lang (9000 woorden"))
        << *herschrijven.teLang;
    EXPECT_TRUE(herschrijven.teLang->ends_with("). Maak die tekst korter en probeer het opnieuw."));
    EXPECT_TRUE(budgetLogregel("hoofdstuk 60", 8000, herschrijven)
                    .ends_with("; past niet, niet verstuurd."));

    // Met getallen die je narekent: 1064 tokens ruimte zonder systeembericht, 64 voor het
    // sjabloon, 4 voor de regel OPDRACHT en de regelopvoer na de tekst; er blijven 996 tokens of
    // 2988 bytes over voor een tekst van 2000 woorden in 5999 bytes: 996 woorden, dus 900.
    std::string tekst;
    for (int i = 0; i < 2000; ++i) tekst += i ? " ab" : "ab";
    PromptBouwer o;
    o.begin("de opdracht");
    o.regel("OPDRACHT");
    o.onaantastbaar("de tekst die nagekeken wordt", tekst);
    const Inpassing p = pasIn("", o.klaar(), ollama::CONTEXT_GROOTTE - 1064);
    EXPECT_EQ(p.teLang,
              "Dit past niet in één vraag aan het model: de tekst die nagekeken wordt is te lang "
              "(2000 woorden, er passen er ongeveer 900). Maak die tekst korter en probeer het "
              "opnieuw.");
}

}  // namespace
