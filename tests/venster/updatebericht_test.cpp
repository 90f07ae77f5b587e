/*
 * Checks how a finished update check reaches the user. Each test puts a result in the slot with
 * legUpdateUitslag and then lets bijUpdateBericht take it out and show messages on the fake
 * screen. The flag passed along tells whether the user asked for the check, and it decides whether
 * a plain result is shown or dropped.
 */
#include "venster/updatebericht.h"

#include "vensteropzet.h"

namespace {

using namespace venster;
using S = UpdateUitslag::Soort;

using Updatebericht = testhulp::VensterOpzet;

TEST_F(Updatebericht, AlleenGevraagdeUitslagenWordenGemeld) {
    struct Geval {
        S soort;
        bool gevraagd;
        std::vector<std::string> titels;
    } gevallen[] = {
        {S::Actueel, false, {}},  {S::Actueel, true, {"Geen update"}},
        {S::GeenLink, false, {}}, {S::GeenLink, true, {"Nog geen updates"}},
        {S::Fout, false, {}},     {S::Fout, true, {"Er ging iets mis"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(static_cast<int>(g.soort)) + (g.gevraagd ? " gevraagd" : ""));
        // The error text goes along with every kind, but the exact texts below let it appear only
        // in the Fout message, between brackets.
        legUpdateUitslag({g.soort, "", "geen verbinding", nullptr}, g.gevraagd);
        bijUpdateBericht(v);
        EXPECT_EQ(scherm.meldingtitels(), g.titels);
        if (g.soort == S::Actueel && g.gevraagd) {
            EXPECT_EQ(scherm.meldingen[0].tekst, "Je hebt de nieuwste versie: 0.2.0.6.");
        }
        if (g.soort == S::Fout && g.gevraagd) {
            EXPECT_EQ(
                scherm.meldingen[0].tekst,
                "Ik kon niet kijken of er een nieuwe versie is. Is er internet? (geen verbinding)");
        }
        // Without this the titles of one row would count towards the next, and the empty check
        // below would see the first message.
        scherm.meldingen.clear();
        // Een tweede bericht vindt het vak leeg.
        bijUpdateBericht(v);
        EXPECT_TRUE(scherm.meldingen.empty());
    }
}

// Two results are put down before one is handled. If the slot queued them, "Nog geen updates"
// would show up as well.
TEST_F(Updatebericht, AlleenDeLaatsteUitslagTelt) {
    legUpdateUitslag({S::GeenLink, "", "", nullptr}, true);
    legUpdateUitslag({S::Actueel, "", "", nullptr}, true);
    bijUpdateBericht(v);
    EXPECT_EQ(scherm.meldingtitels(), std::vector<std::string>{"Geen update"});
}

// With a task in v.schrijfTaak an unasked result stays silent, while an asked one gives a notice
// instead of the install question.
TEST_F(Updatebericht, NieuweVersieTijdensEenTaak) {
    startNepTaak(v.schrijfTaak);
    legUpdateUitslag({S::NieuweVersie, "0.3", "", nullptr}, false);
    bijUpdateBericht(v);
    EXPECT_TRUE(scherm.meldingen.empty());
    legUpdateUitslag({S::NieuweVersie, "0.3", "", nullptr}, true);
    bijUpdateBericht(v);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(
        scherm.meldingen[0].tekst,
        "Er is een nieuwe versie: 0.3. Wacht tot het schrijven, nakijken of controleren klaar "
        "is, en kies dan Help, Controleren op updates.");
}

TEST_F(Updatebericht, NieuweVersieInstalleren) {
    int gestart = 0;
    auto lukt = [&]() -> Uitkomst<void> {
        ++gestart;
        return {};
    };
    // Unlike the plain results, a new version is offered even when nobody asked, as long as no
    // task runs.
    legUpdateUitslag({S::NieuweVersie, "0.3", "", lukt}, false);
    bijUpdateBericht(v);  // Nee
    EXPECT_EQ(gestart, 0);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_TRUE(
        scherm.meldingen[0].tekst.starts_with("Er is een nieuwe versie van Inktvonk: 0.3. Jij hebt "
                                              "nu 0.2.0.6.\r\n\r\nWil je hem nu installeren?"));

    scherm.teksten[venster::Bediening::Titel] = "Reis";
    scherm.antwoorden = {Antwoord::Ja};
    legUpdateUitslag({S::NieuweVersie, "0.3", "", lukt}, false);
    bijUpdateBericht(v);
    EXPECT_EQ(gestart, 1);
    EXPECT_TRUE(systeem::bestaat(verhaalPad(v)));  // eerst opgeslagen
    EXPECT_TRUE(scherm.gesloten);

    // The previous round closed the window and left its messages, so both are reset to measure
    // this round alone.
    scherm.gesloten = false;
    scherm.meldingen.clear();
    scherm.antwoorden = {Antwoord::Ja};
    legUpdateUitslag({S::NieuweVersie, "0.3", "", [] { return Uitkomst<void>(fout("geweigerd")); }},
                     false);
    bijUpdateBericht(v);
    // The install question is itself a message and comes first, so the failure is the last one.
    EXPECT_EQ(scherm.meldingen.back().tekst,
              "De nieuwe versie kon niet worden geïnstalleerd: geweigerd");
    EXPECT_FALSE(scherm.gesloten);
}

}  // namespace
