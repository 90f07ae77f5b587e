/*
 * Follows a chapter summary from prompt to check: the step that asks for it, reading the model's
 * JSON, laying it out as text, and comparing the names in that text with the chapter. The
 * comparison runs both ways: names that the chapter does not have, and names that are frequent in
 * the chapter but missing from the summary. The report combines both and also says when the
 * chapter was too long to be used whole.
 */
#include "controleren/samenvatting.h"

#include <gtest/gtest.h>

namespace {

using namespace controleren;
using Namen = std::vector<std::string>;

// Repeats one lower-case word, so the text has an exact length but holds nothing that could pass
// for a name.
std::string woorden(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? " " : "") + std::string("woord");
    return s;
}

TEST(ControleSamenvatting, AntwoordEnTekst) {
    // The JSON may follow other words. The empty event disappears, the empty list leaves out its
    // whole heading, and characters given as plain text instead of a list become one item.
    auto a = leesSamenvatting(
        R"(Zeker! {"samenvatting":" Mila zoekt. ","gebeurtenissen":["Ze vindt de sleutel.",""],)"
        R"("personages":"Mila: zoekt","ontwikkelingen":[]})");
    ASSERT_TRUE(a);
    EXPECT_EQ(samenvattingTekst(*a),
              "Samenvatting\r\nMila zoekt.\r\n\r\nBelangrijke gebeurtenissen\r\n- Ze vindt de "
              "sleutel.\r\n\r\nPersonages\r\n- Mila: zoekt");
    a = leesSamenvatting(R"({"samenvatting":"Alleen dit."})");
    ASSERT_TRUE(a);
    EXPECT_EQ(samenvattingTekst(*a), "Samenvatting\r\nAlleen dit.");
    // The summary itself is required: when it is blank the answer is refused, even though there is
    // an event.
    EXPECT_FALSE(leesSamenvatting(R"({"samenvatting":"  ","gebeurtenissen":["x"]})"));
    EXPECT_FALSE(leesSamenvatting("geen json"));
}

TEST(ControleSamenvatting, VreemdeNamen) {
    const std::string hoofdstuk = "Er was eens Mila. Ze liep naar het bos met haar hond.";
    struct Geval {
        const char* samenvatting;
        Namen vreemd;
    };
    // Case is ignored, so MILA matches Mila. A strange name is reported once however often it
    // occurs, and the headings are not taken for names. "De" is not in the chapter either, yet it
    // is not reported, while Émile shows that a name may start with an accented capital.
    const Geval gevallen[] = {
        {"Samenvatting\r\nMILA loopt naar het bos.", {}},
        {"Samenvatting\r\nJoost en Mila lopen. Joost lacht. Personages", {"Joost"}},
        {"Samenvatting\r\nÉmile zoekt Mila.", {"Émile"}},
        {"Samenvatting\r\nDe hond blaft.", {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.samenvatting);
        EXPECT_EQ(vreemdeNamen(g.samenvatting, hoofdstuk), g.vreemd);
    }
    EXPECT_EQ(vreemdeNamen("Samenvatting\r\nMila vertrekt.", "Niemand hier."), Namen{"Mila"});
}

TEST(ControleSamenvatting, OntbrekendeNamen) {
    struct Geval {
        const char* naam;
        const char* hoofdstuk;
        Namen ontbrekend;
    };
    // A name counts as frequent from two mentions inside a sentence. The first word of a sentence
    // has a capital anyway, so it proves nothing: in the second case one mention remains and
    // nothing is reported. A comma does not start a new sentence, and one lower-case use in the
    // chapter is enough to treat the word as no name.
    const Geval gevallen[] = {
        {"twee keer midden in een zin", "Toen kwam Joost binnen. Ze zag Joost lachen.", {"Joost"}},
        {"een keer is niet vaak", "Toen kwam Joost binnen. Joost lachte.", {}},
        {"alleen aan het begin van zinnen", "Joost kwam. Joost lachte. Joost ging.", {}},
        {"ook klein in het hoofdstuk",
         "Toen kwam Bakker binnen, de Bakker bakte. De bakker lachte.",
         {}},
        {"na een komma", "Ja, Zoë kwam, Zoë ging.", {"Zoë"}},
        {"staat al in de samenvatting", "Toen kwam Mila binnen. Ze zag Mila lachen.", {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(ontbrekendeNamen("Samenvatting\r\nMila speelt.", g.hoofdstuk), g.ontbrekend);
    }
}

TEST(ControleSamenvatting, Rapport) {
    const std::string hoofdstuk = "Toen kwam Joost binnen. Ze zag Joost lachen.";
    EXPECT_EQ(naamRapport("Samenvatting\r\nMila en Joost.", hoofdstuk),
              "Let op: deze namen of woorden uit de samenvatting staan niet in het hoofdstuk. "
              "Kijk of ze kloppen: Mila.");
    // The added sentence puts Mila in the chapter, so the first warning drops out and the one
    // about Joost is left.
    EXPECT_EQ(naamRapport("Samenvatting\r\nMila lacht.", hoofdstuk + " Mila."),
              "Let op: deze namen komen vaak voor in het hoofdstuk maar staan niet in de "
              "samenvatting: Joost. Zijn ze belangrijk, voeg ze dan toe.");
    EXPECT_EQ(naamRapport("Samenvatting\r\nJoost lacht.", hoofdstuk),
              "Het programma vond niets geks: alle namen in de samenvatting staan ook in het "
              "hoofdstuk, en de namen die vaak voorkomen staan er ook in. Lees de samenvatting "
              "toch even goed door.\r\n\r\n");
    // Exactly 3000 words still fit, so the reassuring text appears; one word more replaces it with
    // the notice about the length. A result of 0 from rfind means that the report starts with this
    // text.
    EXPECT_EQ(naamRapport("Samenvatting\r\nkort.", woorden(3000)).rfind("Het programma vond", 0),
              0u);
    EXPECT_EQ(naamRapport("Samenvatting\r\nkort.", woorden(3001)),
              "Het hoofdstuk is langer dan 3000 woorden. Alleen het begin is gebruikt voor de "
              "samenvatting.");
}

TEST(ControleSamenvatting, Stap) {
    // Five words over the limit: the prompt must hold the first 3000 and nothing of the rest.
    ControleStap s = samenvattingStap(4, "De kist", woorden(3005));
    EXPECT_EQ(s.label, "Samenvatting van hoofdstuk 4");
    EXPECT_EQ(s.limiet, 1200);
    EXPECT_EQ(schrijver::samengesteld(s.prompt),
              "HOOFDSTUK 4: De kist\n<<<\n" + woorden(3000) +
                  "\n>>>\nMaak de samenvatting. Antwoord alleen met JSON.");
}

}  // namespace
