// De spellingcontrole in de lijst van het nakijken: de regels van de lijst byte voor byte, en
// aannemen, afwijzen, ongedaan maken en Toevoegen aan woordenlijst op de staat, zoals het venster
// ze aanroept.
#include "nakijken/woordenboekvoorstellen.h"

#include <gtest/gtest.h>

#include "nakijken/opslag.h"
#include "nakijken/toepassen.h"
#include "spelling/woordenboekhulp.h"

namespace {

using namespace nakijken;

const std::string& TEKST = testhulp::SPELLINGTEKST;

// A failed check is recorded as a test failure and returns an empty result, so the test can go on
// without reading a value that is not there.
spelling::Spellinguitslag controleer(std::string_view tekst,
                                     const spelling::EigenWoorden& eigen = {}) {
    auto uit = spelling::controleer(testhulp::woordenboek(), tekst, eigen);
    EXPECT_TRUE(uit);
    return uit ? *uit : spelling::Spellinguitslag{};
}

// Builds the lines as the window would show them: the filter yields indexes into the full list,
// while the numbering follows the filtered list. The same suggestion can therefore be 2 of 4 in
// one view and 1 of 3 in another.
std::vector<std::string> regels(const NakijkStaat& staat, int filter) {
    std::vector<std::string> uit;
    const auto getoond = gefilterd(staat.voorstellen, filter);
    for (std::size_t i = 0; i < getoond.size(); ++i)
        uit.push_back(lijstregel(staat.voorstellen[getoond[i]], i + 1, getoond.size()));
    return uit;
}

// keer counts from 0, so 1 asks for the second suggestion with this quote. The comparison is
// exact, capitals included.
std::size_t index(const NakijkStaat& staat, std::string_view origineel, std::size_t keer = 0) {
    for (std::size_t i = 0; i < staat.voorstellen.size(); ++i)
        if (staat.voorstellen[i].origineel == origineel && keer-- == 0) return i;
    ADD_FAILURE() << "geen voorstel " << origineel;
    // One past the end, after the failure has been recorded; not an index to read from.
    return staat.voorstellen.size();
}

TEST(Woordenboekvoorstellen, RegelsVanDeLijst) {
    NakijkStaat staat = nieuweRonde(TEKST, "");
    // Een voorstel van het model blijft staan en komt op zijn plek in de volgorde.
    staat.voorstellen.push_back({"Grammatica", "De zee was", "De zee is", "tijd", "", "", 27});
    // Anna and Pieterbas are passed along as the writer's own words, so the check does not report
    // them. The spelling suggestions are merged into the existing list by place, which puts the
    // one at 27 first.
    zetSpellingvoorstellen(staat, TEKST, controleer(TEKST, {"", {"Anna", "Pieterbas"}}));

    EXPECT_EQ(regels(staat, 0), (std::vector<std::string>{
                                    "1 van 4. Grammatica. Nu: De zee was Voorstel: De zee is",
                                    "2 van 4. Woordenboek. Nu: het het Voorstel: het",
                                    "3 van 4. Woordenboek. Nu: huiz Voorstel: huis",
                                    "4 van 4. Woordenboek. Nu: meuwen Voorstel: meeuwen",
                                }));
    // Filtering on Woordenboek leaves out the model's suggestion and numbers the remaining three
    // again from 1.
    EXPECT_EQ(regels(staat, 6), (std::vector<std::string>{
                                    "1 van 3. Woordenboek. Nu: het het Voorstel: het",
                                    "2 van 3. Woordenboek. Nu: huiz Voorstel: huis",
                                    "3 van 3. Woordenboek. Nu: meuwen Voorstel: meeuwen",
                                }));
    EXPECT_TRUE(regels(staat, 1).size() == 1);  // het model, niet het woordenboek
    // These references stay valid because the list does not change until the end of this test.
    const Voorstel& dubbel = staat.voorstellen[index(staat, "het het")];
    EXPECT_EQ(uitlegTekst(dubbel),
              "Soort: Woordenboek\r\n\r\nDit staat er nu:\r\nhet het\r\n\r\nVoorstel:\r\nhet"
              "\r\n\r\nIn de zin:\r\nHaar broer Pieterbas zwaaide naar haar vanaf het het dek."
              "\r\n\r\nWaarom:\r\nDit woord staat twee keer achter elkaar.");
    const Voorstel& huiz = staat.voorstellen[index(staat, "huiz")];
    // For a dictionary suggestion this field holds the sentence around the word, which the
    // explanation shows under "In de zin". Feedback from the model uses the same field for its
    // observation.
    EXPECT_EQ(huiz.punt, "Anna dacht aan het huiz aan de dijk, en aan de meuwen.");
    // The place is the byte offset in the checked text, which is what accepting relies on later.
    EXPECT_EQ(huiz.volgorde, static_cast<double>(TEKST.find("huiz")));
    EXPECT_TRUE(
        huiz.uitleg.starts_with("Dit woord staat niet in het woordenboek. Andere mogelijkheden: "));
    // No round of the model is under way here, so the list counts as ready to show.
    EXPECT_TRUE(staat.heeftVoorstellen);

    // Zonder voorstel: de regel en de uitleg zeggen wat de schrijver kan doen.
    NakijkStaat zonder;
    zetSpellingvoorstellen(zonder, "Dat is xqzwvkj.", controleer("Dat is xqzwvkj."));
    EXPECT_EQ(regels(zonder, 0),
              (std::vector<std::string>{"1 van 1. Woordenboek. Dit woord staat niet in het "
                                        "woordenboek. Bij: xqzwvkj"}));
    EXPECT_EQ(uitlegTekst(zonder.voorstellen[0]),
              "Soort: Woordenboek\r\n\r\nDit staat er nu:\r\nxqzwvkj\r\n\r\nIn de zin:\r\nDat "
              "is xqzwvkj.\r\n\r\nWaarom:\r\nDit woord staat niet in het woordenboek.\r\n\r\n" +
                  std::string(WOORD_ZONDER_VOORSTEL));
    // Without a replacement there is nothing to insert, so accepting is answered as a tip and the
    // text stays the same.
    EXPECT_EQ(accepteer(zonder, 0, "Dat is xqzwvkj.").uitkomst, Aanname::Tip);
    EXPECT_EQ(zonderVerbetering(zonder.voorstellen[0]), WOORD_ZONDER_VOORSTEL);
}

TEST(Woordenboekvoorstellen, OpnieuwControlerenVervangtAlleenDeEigenVoorstellen) {
    NakijkStaat staat;
    staat.fase = "delen";  // een onderbroken ronde van het model
    staat.voorstellen.push_back({"Spelling", "huiz", "huis", "", "", "", 4});
    zetSpellingvoorstellen(staat, "Een huiz en een boomm.", controleer("Een huiz en een boomm."));
    // The model's "huiz", the dictionary's "huiz" and "boomm". The same word from two sources is
    // kept twice, because only the dictionary's entries are replaced at the next check.
    ASSERT_EQ(staat.voorstellen.size(), 3u);
    zetSpellingvoorstellen(staat, "Een huiz en een boom.", controleer("Een huiz en een boom."));
    ASSERT_EQ(staat.voorstellen.size(), 2u);
    // Both entries are at place 4. The model's suggestion was already in the list and stays in
    // front.
    EXPECT_EQ(staat.voorstellen[0].soort, "Spelling");
    EXPECT_EQ(staat.voorstellen[1].soort, soort::Woordenboek);
    // The state must hold the text that was just checked, since the places refer to it.
    EXPECT_EQ(staat.tekst, "Een huiz en een boom.");
    EXPECT_FALSE(staat.heeftVoorstellen);  // de ronde van het model is nog niet af
}

TEST(Woordenboekvoorstellen, AannemenAfwijzenOngedaanMaken) {
    // Twee keer hetzelfde woord: aannemen verandert alleen de plek die werd nagekeken.
    std::string tekst = "Het huiz staat. Het andere huiz ook. Een boomm.";
    NakijkStaat staat;
    zetSpellingvoorstellen(staat, tekst, controleer(tekst));
    ASSERT_EQ(staat.voorstellen.size(), 3u);

    // Asks for the second "huiz", at 27. Searching from the start of the text would change the one
    // at 4 instead.
    Aanpassing a = accepteer(staat, index(staat, "huiz", 1), tekst);
    ASSERT_EQ(a.uitkomst, Aanname::Aangepast);
    EXPECT_EQ(a.tekst, "Het huiz staat. Het andere huis ook. Een boomm.");
    EXPECT_EQ(a.tekst.substr(a.vervangen.begin, a.vervangen.eind - a.vervangen.begin), "huis");
    tekst = a.tekst;
    // Het voorstel daarna staat nog op zijn (verschoven) plek.
    EXPECT_EQ(staat.voorstellen[index(staat, "boomm")].volgorde,
              static_cast<double>(tekst.find("boomm")));

    wijsAf(staat, index(staat, "boomm"));
    EXPECT_EQ(staat.afgewezen, 1);
    ASSERT_EQ(staat.voorstellen.size(), 1u);

    auto terug = maakOngedaan(staat);
    ASSERT_TRUE(terug);
    EXPECT_EQ(*terug, "Het huiz staat. Het andere huiz ook. Een boomm.");
    // The accepted suggestion is back beside the first "huiz". The rejected "boomm" stays away,
    // although it was rejected after the acceptance that is now undone.
    ASSERT_EQ(staat.voorstellen.size(), 2u);
    // Searching for "huiz ook" finds the second occurrence, so this checks that the place was
    // restored as well.
    EXPECT_EQ(staat.voorstellen[1].volgorde, static_cast<double>(terug->find("huiz ook")));
    EXPECT_EQ(staat.geaccepteerd, 0);
}

TEST(Woordenboekvoorstellen, OverlappendeVoorstellenWordenOpnieuwGezocht) {
    std::string tekst = "Hij liep naar huiz huiz.";
    NakijkStaat staat;
    zetSpellingvoorstellen(staat, tekst, controleer(tekst));
    // Het woord twee keer, en het dubbele woord dat beide plekken beslaat.
    ASSERT_EQ(regels(staat, 0), (std::vector<std::string>{
                                    "1 van 3. Woordenboek. Nu: huiz Voorstel: huis",
                                    "2 van 3. Woordenboek. Nu: huiz huiz Voorstel: huiz",
                                    "3 van 3. Woordenboek. Nu: huiz Voorstel: huis",
                                }));
    // Index 2 is the second "huiz", at 19. The double word starts at 14 and runs across it, so its
    // quote is broken by this change, while the single "huiz" at 14 is untouched and remains.
    Aanpassing a = accepteer(staat, 2, tekst);
    ASSERT_EQ(a.uitkomst, Aanname::Aangepast);
    EXPECT_EQ(a.tekst, "Hij liep naar huiz huis.");
    EXPECT_EQ(a.vervallen, 1u);  // "huiz huiz" staat er niet meer
    EXPECT_EQ(regels(staat, 0),
              (std::vector<std::string>{"1 van 1. Woordenboek. Nu: huiz Voorstel: huis"}));

    auto terug = maakOngedaan(staat);
    ASSERT_TRUE(terug);
    EXPECT_EQ(*terug, tekst);
    EXPECT_EQ(regels(staat, 0).size(), 3u);

    // Na een nieuwe controle komt een voorstel dat er al weer staat er niet twee keer in.
    a = accepteer(staat, 0, tekst);
    ASSERT_EQ(a.uitkomst, Aanname::Aangepast);
    // This check runs on the old text, so all three suggestions are in the list again before the
    // undo. The undo then brings back one that is already there, and the count must stay at 3.
    zetSpellingvoorstellen(staat, tekst, controleer(tekst));
    ASSERT_TRUE(maakOngedaan(staat));
    EXPECT_EQ(regels(staat, 0).size(), 3u);
}

TEST(Woordenboekvoorstellen, ToevoegenAanWoordenlijst) {
    const std::string tekst =
        "Vlinkerop en vlinkerop. Een Vlinkerop is geen boomm. Vlinkerop vlinkerop.";
    NakijkStaat staat;
    zetSpellingvoorstellen(staat, tekst, controleer(tekst));
    gegevens::Instellingen inst = gegevens::standaardInstellingen();
    gegevens::zetTekstWaarde(inst, gegevens::instelling::Woordenlijst, "Anna\r\nKees");

    // Een dubbel woord kan niet in de woordenlijst; er verandert niets.
    const auto voor = staat.voorstellen;
    // The quote is two words. The call returns nothing and both the settings and the list stay as
    // they were.
    EXPECT_FALSE(voegToeAanWoordenlijst(inst, staat, index(staat, "Vlinkerop vlinkerop")));
    EXPECT_EQ(staat.voorstellen, voor);

    // The quote is matched exactly, so this picks the second word of the text, written in lower
    // case, and that spelling goes into the word list.
    auto t = voegToeAanWoordenlijst(inst, staat, index(staat, "vlinkerop"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->woord, "vlinkerop");
    EXPECT_TRUE(t->nieuw);
    // The word occurs five times, three with a capital and two without, and the last two of those
    // are also the halves of the double word. Of the seven suggestions, "boomm" and the double
    // word remain.
    EXPECT_EQ(t->weg, 5u);  // elke schrijfwijze, maar niet het dubbele woord
    EXPECT_EQ(gegevens::tekstVan(inst, gegevens::instelling::Woordenlijst),
              "Anna\r\nKees\r\nvlinkerop");
    EXPECT_EQ(regels(staat, 0),
              (std::vector<std::string>{"1 van 2. Woordenboek. Nu: boomm Voorstel: boom",
                                        "2 van 2. Woordenboek. Nu: Vlinkerop vlinkerop Voorstel: "
                                        "Vlinkerop"}));
    // The second argument is the number of suggestions left, which the message mentions at the
    // end.
    EXPECT_EQ(toegevoegdBericht(*t, 2),
              "vlinkerop staat nu in je woordenlijst. Ik heb 5 voorstellen voor dit woord uit de "
              "lijst gehaald. Er zijn nog 2 voorstellen.");

    // Een volgende controle meldt het woord niet meer.
    auto opnieuw = controleer(tekst, spelling::eigenWoordenVan(inst, gegevens::nieuwVerhaal("")));
    EXPECT_EQ(opnieuw.bevindingen.size(), 2u);
}

TEST(Woordenboekvoorstellen, BlijvenBewaardBijStoppenEnDoorgaan) {
    NakijkStaat staat = nieuweRonde(TEKST, "");
    zetSpellingvoorstellen(staat, TEKST, controleer(TEKST));
    gegevens::Verhaal v = gegevens::nieuwVerhaal("");
    staatNaarVerhaal(staat, "", v);
    // Goes through text and back, so what is compared has really survived being written out and
    // parsed, not just being passed along in memory.
    NakijkStaat terug = staatUitVerhaal(gegevens::Json::parse(v.dump()));
    EXPECT_EQ(terug.voorstellen, staat.voorstellen);
    EXPECT_TRUE(terug.heeftVoorstellen);
    // Zeven sleutels, zoals elk bewaard voorstel.
    EXPECT_EQ(v[std::string(gegevens::sleutel::NakijkVoorstellen)][0].size(), 7u);
}

TEST(Woordenboekvoorstellen, Meldingen) {
    spelling::Spellinguitslag u;
    u.woorden = 120;
    // Without findings the message names the number of words checked, so the writer can see that
    // something was done.
    EXPECT_EQ(spellingKlaarBericht(u),
              "De spelling is gecontroleerd. Alle 120 woorden staan in het woordenboek of in je "
              "woordenlijst.");
    // The two numbers are begin and end, not a length: "de de" is five bytes and runs from 5 to
    // 10. The kinds are counted separately, so this gives 1 unknown word and 1 repetition.
    u.bevindingen = {{spelling::Bevindingsoort::Onbekend, 0, 4, "huiz", "", "huis", {}},
                     {spelling::Bevindingsoort::Dubbel, 5, 10, "de de", "", "de", {}}};
    // Places left out of the list are mentioned apart and not added to the counts before them.
    u.nietGemeld = 4;
    EXPECT_EQ(spellingKlaarBericht(u),
              "De spelling is gecontroleerd. Ik heb 1 woord gevonden dat niet in het "
              "woordenboek staat en 1 keer een woord dat twee keer achter elkaar staat. Nog 4 "
              "plekken staan niet in de lijst, omdat hetzelfde woord er al vijf keer in staat. Je "
              "vindt ze in de lijst bij de soort Woordenboek.");
    spelling::SpellingToestand t;
    // Progress is kept in tenths, so 7 is shown as 70 percent.
    t.tienden = 7;
    EXPECT_EQ(spellingStatus(t), "De spelling wordt gecontroleerd: 70 procent.");
    // Loading goes before progress: tienden is still 7, but no percentage is shown.
    t.laden = true;
    EXPECT_EQ(spellingStatus(t), WOORDENBOEK_LADEN);
}

}  // namespace
