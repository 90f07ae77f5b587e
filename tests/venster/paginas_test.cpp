#include "venster/paginas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "venster/opdrachten.h"

namespace {

using namespace venster;

TEST(Paginas, TabbladTeksten) {
    EXPECT_EQ(tabbladTekst(0), "Verhaal (Ctrl+1)");
    EXPECT_EQ(tabbladTekst(7), "Controleren (Ctrl+8)");
}

// Elk veld dat de focus kan krijgen heeft een label vlak ervoor (zijn naam voor een
// schermlezer); knoppen en vinkjes dragen hun eigen tekst.
TEST(Paginas, ElkVeldHeeftEenLabelErvoor) {
    const auto& rijen = besturingen();
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const Besturingsrij& r = rijen[i];
        SCOPED_TRACE(std::to_string(i) + " " + r.tekst);
        switch (r.element) {
            case Element::Label:
                EXPECT_FALSE(r.tekst.empty());
                break;
            case Element::Knop:
            case Element::Vinkje:
                EXPECT_FALSE(r.tekst.empty());
                break;
            default:
                ASSERT_GT(i, 0u);
                EXPECT_EQ(rijen[i - 1].element, Element::Label);
                EXPECT_EQ(rijen[i - 1].pagina, r.pagina);
                EXPECT_TRUE(r.tekst.empty());
        }
    }
}

TEST(Paginas, IdsEnNamenZijnUniekEnKnoppenHebbenEenOpdracht) {
    std::set<int> ids;
    std::set<std::pair<int, int>> knoppen;  // tabblad, id
    std::set<Bediening> namen;
    for (const Besturingsrij& r : besturingen()) {
        SCOPED_TRACE(r.tekst);
        // Een knop mag zijn opdracht delen met een knop op een ander tabblad (de samenvatting
        // op Lezen en Controleren); op één tabblad en voor elk ander element is een id uniek.
        if (r.id != -1 && r.element == Element::Knop) {
            EXPECT_TRUE(knoppen.insert({r.pagina, r.id}).second) << r.id;
        } else if (r.id != -1) {
            EXPECT_TRUE(ids.insert(r.id).second) << r.id;
        }
        if (r.naam != Bediening::Geen) {
            EXPECT_TRUE(namen.insert(r.naam).second);
        }
        // Een knop die iets doet: een opdracht uit de tabel, of de knop Voltooid met zijn reactie.
        if (r.element == Element::Knop && r.id != 212) {
            const Opdracht* o = zoekOpdracht(r.id);
            ASSERT_NE(o, nullptr) << r.id;
            EXPECT_NE(o->voerUit, nullptr);
        }
    }
}

TEST(Paginas, VasteIdsVanDeVelden) {
    std::map<Bediening, int> verwacht{
        {Bediening::Soort, 210},          {Bediening::EigenSfeer, 211},
        {Bediening::VoltooidKnop, 212},   {Bediening::PersonageLijst, 220},
        {Bediening::StijlSoort, 230},     {Bediening::StijlGebruiken, 231},
        {Bediening::StijlVermijdAI, 232}, {Bediening::HoofdstukKeuze, 250},
        {Bediening::HoofdstukTekst, 251}, {Bediening::NakijkSoort, 260},
        {Bediening::NakijkPlot, 261},     {Bediening::NakijkPersonages, 262},
        {Bediening::NakijkAnalyse, 263},  {Bediening::VoorstelFilter, 264},
        {Bediening::Voorstellen, 265},    {Bediening::Resultaten, 270},
        {Bediening::Titel, -1},           {Bediening::SchrijfStatus, -1},
    };
    for (auto [naam, id] : verwacht) {
        const Besturingsrij* r = zoekBesturing(naam);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->id, id) << static_cast<int>(naam);
    }
    EXPECT_EQ(zoekBesturing(Bediening::Soort)->regels.size(), 8u);
    EXPECT_EQ(zoekBesturing(Bediening::Soort)->regels[3], "Manuscript voor een boek");
    EXPECT_EQ(zoekBesturing(Bediening::StijlSoort)->regels[4], "Radioteksten");
    EXPECT_EQ(zoekBesturing(Bediening::PersonageRol)->element, Element::Regel);
    EXPECT_EQ(zoekBesturing(Bediening::PersonageUiterlijk)->element, Element::Tekstvak);
    EXPECT_EQ(zoekBesturing(Bediening::Voorstellen)->element, Element::BredeLijst);
}

TEST(Paginas, FocusGaatNaarHetEersteIngeschakeldeVeld) {
    auto alles = [](const Besturingsrij&) { return true; };
    EXPECT_EQ(besturingen()[static_cast<std::size_t>(eersteFocus(pagina::Verhaal, alles))].naam,
              Bediening::Titel);
    // Personages zonder personages: de lijst is leeg maar wel ingeschakeld.
    EXPECT_EQ(besturingen()[static_cast<std::size_t>(eersteFocus(pagina::Personages, alles))].naam,
              Bediening::PersonageLijst);
    EXPECT_EQ(besturingen()[static_cast<std::size_t>(eersteFocus(pagina::Schrijven, alles))].naam,
              Bediening::SchrijfKnop);
    // Tijdens het schrijven staan de knoppen bovenaan uit.
    auto zonderKnoppenEnConcept = [](const Besturingsrij& r) {
        return r.naam != Bediening::Concept && r.element != Element::Knop;
    };
    EXPECT_EQ(besturingen()[static_cast<std::size_t>(
                                eersteFocus(pagina::Schrijven, zonderKnoppenEnConcept))]
                  .naam,
              Bediening::Opmerking);
    EXPECT_EQ(eersteFocus(pagina::Verhaal, [](const Besturingsrij&) { return false; }), -1);
}

}  // namespace
