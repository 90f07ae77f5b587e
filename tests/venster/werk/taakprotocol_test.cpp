// Het taakprotocol: het besluit van een tik, de verstreken tijd, en het wekken. De werkdraad
// wekt het venster zodra een antwoord compleet of mislukt is; de tik draait dan zonder dat de
// timer afgaat of de klok verzet wordt, en een tik die daarna nog komt, vindt niets meer.
#include "venster/werk/taakprotocol.h"

#include "schrijver/delen.h"
#include "tekst/tekstgereedschap.h"
#include "venster/werk/werkopzet.h"

namespace {

using namespace gegevens;
using testhulp::Hoofdstukantwoord;
using testhulp::woorden;
using venster::Bediening;

constexpr int F5 = 1101;

// Het besluit van een tik: een fout gaat voor de tijdslimiet, de limiet voor een klaar antwoord.
TEST(Tikprotocol, Besluit) {
    struct Geval {
        bool fout, klaar;
        std::int64_t seconden;
        venster::TikBesluit besluit;
    };
    using B = venster::TikBesluit;
    const Geval gevallen[] = {
        {true, true, 9000, B::Fout},   {false, true, 7201, B::TeLang},
        {false, true, 7200, B::Klaar}, {false, false, 7200, B::Bezig},
        {false, false, 0, B::Bezig},
    };
    for (const Geval& g : gevallen) {
        venster::TikBlik blik;
        if (g.fout) blik.toestand.fout = "mis";
        blik.toestand.klaar = g.klaar;
        blik.seconden = g.seconden;
        EXPECT_EQ(venster::besluit(blik, venster::SCHRIJF_LIMIET), g.besluit) << g.seconden;
    }
}

TEST(Tikprotocol, EenKlokDieTerugloopt) {
    const venster::Klok::Moment begin{std::chrono::hours(2)};
    venster::ChatStap stap(ollama::startGesprek("m", "s", "g", 1, 0.1, false, "127.0.0.1:1"), begin,
                           venster::SCHRIJF_LIMIET);
    EXPECT_EQ(venster::kijk(stap, begin - std::chrono::seconds(5)).seconden, 0);
    EXPECT_EQ(venster::kijk(stap, begin + std::chrono::milliseconds(2999)).seconden, 2);
    ollama::stopVerzoek(stap.taak);
}

class Wekken : public testhulp::WerkOpzet {
  protected:
    // Wat de schil doet met het wekbericht: de tik van de timer uit het bericht.
    std::optional<int> wachtEnTik() {
        const std::optional<int> id = scherm.wachtOpWekker();
        if (id) venster::bijTimer(v, *id);
        return id;
    }
};

TEST_F(Wekken, TikDraaitZodraHetAntwoordErIs) {
    verhaal("Kort verhaal", 2, 900);
    const Hoofdstukantwoord a{"De vos", "", woorden(120, "vos"), "Een vos zoekt.", "", ""};
    antwoord(a.alsTekst());
    opdracht(F5);
    ASSERT_NE(taak(), nullptr);
    const ollama::ChatTaak chat = taak()->taak;

    const std::optional<int> id = scherm.wachtOpWekker();
    ASSERT_EQ(id, venster::TIMER_SCHRIJVEN);
    // Eerst staat het antwoord in het record, dan pas wekt de werkdraad.
    EXPECT_TRUE(chat.lees().klaar);
    venster::bijTimer(v, *id);
    EXPECT_FALSE(v.schrijfTaak.loopt());
    EXPECT_TRUE(scherm.timers.empty());
    EXPECT_EQ(veld(Bediening::Concept), a.tekst);
    EXPECT_EQ(opgeslagen(sleutel::ConceptSamenvatting), "Een vos zoekt.");
    EXPECT_EQ(scherm.geluiden, 1);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Hoofdstuk klaar"});

    // De timertik die al in de rij stond, rondt niet nog eens af.
    const std::string log = logboek(), statusNa = status();
    const std::size_t aankondigingen = scherm.aankondigingen.size();
    tik();
    EXPECT_EQ(scherm.geluiden, 1);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_EQ(scherm.aankondigingen.size(), aankondigingen);
    EXPECT_EQ(status(), statusNa);
    EXPECT_EQ(logboek(), log);
    EXPECT_EQ(chatvragen().size(), 1u);
    // Eén wekker per verzoek, ook als de werkdraad daarna de verbinding nog sluit.
    ASSERT_TRUE(testhulp::wachtTot([&] { return chat.afgelopen(); }));
    EXPECT_TRUE(scherm.wekkersInRij().empty());
}

// Elk volgend verzoek van de keten krijgt zijn eigen wekker: delen en samenvatting lopen door
// zonder één timertik.
TEST_F(Wekken, HoofdstukInDelenLooptOpDeWekkers) {
    verhaal("Manuscript voor een boek", 2, 1800);
    metPlan();
    antwoord(Hoofdstukantwoord{"Deel een", "", woorden(900, "a"), "Begin.", "", ""}.alsTekst());
    antwoord(woorden(700, "b"));
    antwoord(woorden(100, "c"));
    antwoord("===SAMENVATTING===\nHet hele hoofdstuk.\n===FEITEN===\nFeit c.\n");
    opdracht(F5);
    int wekkers = 0;
    while (v.schrijfTaak.loopt() && wekkers < 10) {
        ASSERT_TRUE(wachtEnTik());
        ++wekkers;
    }
    EXPECT_EQ(wekkers, 4);
    EXPECT_EQ(chatvragen().size(), 4u);
    const std::string hoofdstuk = schrijver::plakDeel(
        schrijver::plakDeel(woorden(900, "a"), woorden(700, "b")), woorden(100, "c"));
    EXPECT_EQ(veld(Bediening::Concept), tekst::metCrLf(hoofdstuk));
    EXPECT_EQ(opgeslagen(sleutel::ConceptSamenvatting), "Het hele hoofdstuk.");
    EXPECT_EQ(opgeslagen(sleutel::ConceptFeiten), "Feit c.");
}

// Een fout van de server wekt net zo: de schrijver hoort het meteen, niet pas bij de timer.
TEST_F(Wekken, FoutKomtMeteen) {
    verhaal("Kort verhaal", 2, 900);
    server.voegToe(nepollama::metStatus(500, "out of memory"));
    opdracht(F5);
    ASSERT_EQ(wachtEnTik(), venster::TIMER_SCHRIJVEN);
    EXPECT_FALSE(v.schrijfTaak.loopt());
    const testhulp::GetoondeMelding* m = melding("Er ging iets mis");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->tekst, std::string(ollama::FOUT_MODEL_KAN_NIET_DRAAIEN) +
                            "\r\n\r\nMelding van Ollama: out of memory");
    EXPECT_EQ(status(), "Het schrijven is niet gelukt.");
}

}  // namespace
