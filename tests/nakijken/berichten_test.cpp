/*
 * Compares the Dutch messages shown at the end of a round, after fetching characters and after a
 * stop with their full expected text. Each message is built purely from a NakijkStaat, so the
 * tests fill fields by hand and need no model or text. Every sentence depends on its own field,
 * and an empty list or a zero leaves that sentence out.
 */
#include "nakijken/berichten.h"

#include <gtest/gtest.h>

namespace {

using namespace nakijken;

TEST(NakijkBerichten, EindeVanEenRonde) {
    NakijkStaat staat;
    EXPECT_EQ(eindbericht(staat),
              "Het nakijken is klaar. Ik heb niets gevonden om aan te passen. Let op: een model op "
              "je eigen computer kan dingen missen.");
    // Only the first field, the kind, is filled, because the message just counts kinds. Spelling
    // and Interpunctie fall into one group, so the seven split up as 2 + 1 + 1 + 2 + 1.
    staat.voorstellen = {{"Spelling"}, {"Interpunctie"}, {"Show, don't tell"},
                         {"Plot"},     {"Personage"},    {"Personage"},
                         {"Tip"}};
    staat.ingevuld = {"Anna", "Bram"};
    staat.aangevuld = {"Mila"};
    staat.bewaard = {"Anna"};
    staat.heeftVerhaalgegevens = true;
    staat.analyse = "x";
    // Here the number of failed steps is named in the message. The message after fetching
    // characters only says that a part could not be read, whatever the count.
    staat.mislukt = 2;
    EXPECT_EQ(eindbericht(staat),
              "Het nakijken is klaar. Ik heb 7 voorstellen: 2 voor grammatica, spelling en "
              "interpunctie, 1 voor show, don't tell, 1 over het plot, 2 over personages en 1 "
              "algemene tips. Bij elk voorstel kies je zelf: accepteren of afwijzen. Ik heb 2 "
              "personages ingevuld op het tabblad Personages: Anna, Bram. Bij Mila heb ik de lege "
              "velden aangevuld. Wat je zelf had ingevuld, is niet veranderd. In de bibliotheek "
              "bewaard: Anna. De verhaalgegevens staan op het tabblad Aantekeningen. Het programma "
              "gebruikt ze om het verhaal consistent te houden. De analyse en de ideeën om verder "
              "te schrijven staan klaar. Let op: 2 stap of stappen kon ik niet goed lezen. Probeer "
              "het eventueel nog eens, of kies een groter model.");
}

// One state is used for all messages in this test and grows along the way, so the order of the
// blocks matters: the fields set for one message are still there for the next.
TEST(NakijkBerichten, PersonagesHalenEnStoppen) {
    NakijkStaat staat;
    EXPECT_EQ(personagesKlaarBericht(staat),
              "Ik heb geen nieuwe personages in je verhaal gevonden. Let op: een model op je eigen "
              "computer kan dingen missen. Het verhaal is nog niet gecontroleerd. Kies Nakijken "
              "starten als je dat wilt.");
    // ingevuld stays empty, so the message opens with the general sentence and then names only the
    // characters that were completed.
    staat.aangevuld = {"Mila"};
    staat.bibliotheekAangevuld = {"Mila"};
    staat.heeftVerhaalgegevens = true;
    staat.mislukt = 1;
    EXPECT_EQ(
        personagesKlaarBericht(staat),
        "Klaar. Ik heb de personages uit je verhaal gehaald. Aangevuld: Mila. Wat je zelf had "
        "ingevuld, is niet veranderd. In de bibliotheek aangevuld: Mila. Je kunt ze in elk "
        "volgend verhaal kiezen met Kies uit bibliotheek. De verhaalgegevens staan op het "
        "tabblad Aantekeningen. Het verhaal is nog niet gecontroleerd. Kies Nakijken starten "
        "als je dat wilt. Let op: een deel kon ik niet goed lezen. Probeer het eventueel nog "
        "eens, of kies een groter model.");

    // Only the empty proposal list decides this text. The completed character and the failed part
    // set above have no effect on it.
    EXPECT_EQ(stopbericht(staat, false),
              "Het nakijken is gestopt voordat het eerste deel klaar was, dus er zijn nog geen "
              "voorstellen. Kies Doorgaan met nakijken om verder te gaan.");
    staat.voorstellen = {{"Tip"}};
    EXPECT_EQ(stopbericht(staat, false),
              "Het nakijken is gestopt. Er zijn al 1 voorstellen klaar. Je ziet ze in de lijst. "
              "Kies Doorgaan met nakijken om verder te gaan waar je gebleven was.");
    // With true the message is about fetching characters, and the one open proposal is no longer
    // mentioned.
    EXPECT_EQ(stopbericht(staat, true),
              "Het halen van de personages is gestopt. Wat al klaar was, is bewaard. Kies "
              "Personages uit mijn verhaal halen om opnieuw te beginnen.");
}

}  // namespace
