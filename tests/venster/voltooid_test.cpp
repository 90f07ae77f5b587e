/*
 * Checks what happens when a story is marked as completed and when it is opened again. Commands go
 * in through voerOpdrachtUit and button clicks through bijGebeurtenis; both end in the same state
 * change, but the button asks for confirmation before completing. The tests then compare three
 * places that have to agree: the fields of the story, the locked or disabled controls on the
 * screen, and the files on disk.
 */
#include "venster/voltooid.h"
#include "venster/bestandsmenu.h"
#include "venster/opdrachtnummers.h"

#include "gegevens/verhaalbestand.h"
#include "venster/gebeurtenissen.h"
#include "venster/opdrachten.h"
#include "venster/opstart.h"
#include "vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using testhulp::VensterOpzet;
using venster::Antwoord;
using venster::Bediening;

using Voltooid = VensterOpzet;

TEST_F(Voltooid, OpVoltooidZettenVergrendeltEnBewaart) {
    v.verhaal["Personages"] = Json::array({{{"Naam", "Anna"}}});
    venster::zetBeginstand(v);
    scherm.teksten[Bediening::Titel] = "Reis";
    // The own mood is switched on beforehand, because the mood field is expected to remain usable
    // after the story is locked.
    scherm.vinkjes[Bediening::EigenSfeer] = true;
    venster::voerOpdrachtUit(v, opdracht::OpVoltooidZetten);

    EXPECT_EQ(v.verhaal["Voltooid"], true);
    EXPECT_EQ(v.verhaal["VoltooidOp"], "2026-12-12 14:05:09");
    EXPECT_EQ(v.verhaal["Titel"], "Reis");  // de velden gaan eerst naar het verhaal
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Verhaal voltooid");
    EXPECT_EQ(scherm.venstertitel, "Inktvonk - Reis (voltooid)");
    for (Bediening b :
         {Bediening::Titel, Bediening::Beschrijving, Bediening::AantalHoofdstukken,
          Bediening::WoordenPerHoofdstuk, Bediening::Aantekeningen, Bediening::Verhaalgegevens,
          Bediening::Concept, Bediening::Opmerking, Bediening::HoofdstukTekst,
          Bediening::PersonageNaam, Bediening::PersonageBijzonderheden}) {
        // The loop gives the same check for every control, so the number in the trace is what
        // tells which one was not locked.
        SCOPED_TRACE(static_cast<int>(b));
        EXPECT_TRUE(scherm.alleenLezen[b]);
    }
    // Controls without editable text are switched off, whereas the text fields above become
    // read-only.
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::Soort));
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::HoofdstukBewaren));
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::TerugzetKnop));
    // Geen hoofdstukken meer te schrijven: de schrijfknoppen gaan uit.
    EXPECT_EQ(scherm.teksten[Bediening::SchrijfKnop], "Het verhaal is voltooid");
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::SchrijfKnop));
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::SchrijfAllesKnop));
    EXPECT_EQ(scherm.teksten[Bediening::VoltooidKnop],
              "Verhaal weer openen om verder te schrijven");
    EXPECT_GT(scherm.geschikt, 0);
    // De sfeer wordt niet aangeraakt.
    EXPECT_FALSE(scherm.alleenLezen.contains(Bediening::Sfeer));
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::Sfeer));

    // Een geforceerde reservekopie en, met AutoOpslaan, het bestand.
    auto k = kopieen();
    // Looks at the ending of the name, so other backups may be present and their order does not
    // matter.
    EXPECT_TRUE(std::any_of(k.begin(), k.end(), [](const std::string& pad) {
        return pad.ends_with("__voltooid.verhaal");
    }));
    // Reads the story back from disk, which proves that the flag was saved and not just set in
    // memory.
    EXPECT_EQ((*leesVerhaal(verhaalPad(v)))["Voltooid"], true);
}

TEST_F(Voltooid, NogmaalsVoltooidEnHeropenen) {
    scherm.teksten[Bediening::Titel] = "Reis";
    venster::voerOpdrachtUit(v, opdracht::WeerOpenZetten);
    // nieuweMeldingen returns the titles so far and empties the list, so each following check sees
    // only what its own command reported.
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Niet voltooid"});
    EXPECT_EQ(scherm.meldingen.size(), 0u);

    venster::voerOpdrachtUit(v, opdracht::OpVoltooidZetten);
    // Completing twice is harmless: the second command gives just its own message, without
    // repeating the first.
    venster::voerOpdrachtUit(v, opdracht::OpVoltooidZetten);
    EXPECT_EQ(nieuweMeldingen(), (std::vector<std::string>{"Verhaal voltooid", "Al voltooid"}));

    venster::voerOpdrachtUit(v, opdracht::WeerOpenZetten);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Verhaal weer open"});
    EXPECT_EQ(v.verhaal["Voltooid"], false);
    // Reopening also empties the time of completion, so no old time stays behind in an open story.
    EXPECT_EQ(v.verhaal["VoltooidOp"], "");
    EXPECT_FALSE(scherm.alleenLezen[Bediening::Titel]);
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::Soort));
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::TerugzetKnop));
    EXPECT_EQ(scherm.teksten[Bediening::SchrijfKnop], "Schrijf hoofdstuk 1 van 1 (F5)");
    EXPECT_EQ(scherm.teksten[Bediening::VoltooidKnop], "Verhaal op voltooid zetten");
    EXPECT_EQ(scherm.venstertitel, "Inktvonk - Reis");
}

// While a chapter is being written, both routes are refused without a message, and the story stays
// open.
TEST_F(Voltooid, TijdensSchrijvenDoetDeOpdrachtNiets) {
    startNepTaak(v.schrijfTaak);
    venster::voerOpdrachtUit(v, opdracht::OpVoltooidZetten);
    venster::bijGebeurtenis(v, Bediening::VoltooidKnop, venster::Gebeurtenis::Klik);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_FALSE(v.verhaal["Voltooid"].get<bool>());
}

TEST_F(Voltooid, DeKnopVraagtEerstEnHeropentZonderVraag) {
    // No answer is queued, and the question then counts as answered with no.
    venster::bijGebeurtenis(v, Bediening::VoltooidKnop, venster::Gebeurtenis::Klik);  // Nee
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Op voltooid zetten?"});
    EXPECT_FALSE(v.verhaal["Voltooid"].get<bool>());

    scherm.antwoorden = {Antwoord::Ja};
    venster::bijGebeurtenis(v, Bediening::VoltooidKnop, venster::Gebeurtenis::Klik);
    EXPECT_EQ(nieuweMeldingen(),
              (std::vector<std::string>{"Op voltooid zetten?", "Verhaal voltooid"}));
    // The same button now reopens the story. No answer is queued for this click, so a question
    // here would show up in the titles below.
    venster::bijGebeurtenis(v, Bediening::VoltooidKnop, venster::Gebeurtenis::Klik);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Verhaal weer open"});
}

TEST_F(Voltooid, GeopendVoltooidVerhaalIsMeteenVergrendeld) {
    // The flag is the text "ja" instead of a JSON boolean, and the story must still open as
    // completed.
    std::string pad = schrijfVerhaal("Af.verhaal", R"({"Titel": "Af", "Voltooid": "ja"})");
    venster::openVerhaal(v, pad);
    EXPECT_TRUE(scherm.alleenLezen[Bediening::Titel]);
    EXPECT_EQ(scherm.venstertitel, "Inktvonk - Af (voltooid)");
    // Wijzigingen aan een hoofdstuk bewaren weigert met de melding van een voltooid verhaal.
    venster::voerOpdrachtUit(v, opdracht::HoofdstukWijzigingBewaren);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Verhaal voltooid");
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with("Dit verhaal is voltooid. Je kunt geen"));
}

}  // namespace
