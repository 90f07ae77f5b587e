#include "venster/bestandsmenu.h"

#include "gegevens/verhaalbestand.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/verversen.h"
#include "vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using testhulp::VensterOpzet;
using venster::Antwoord;
using venster::Bediening;
using venster::Melding;

using Bestandsmenu = VensterOpzet;

TEST_F(Bestandsmenu, NieuwEnOpenenWeigerenTijdensHetSchrijven) {
    for (int opdracht : {opdracht::NieuwVerhaal, opdracht::VerhaalOpenen}) {
        SCOPED_TRACE(opdracht);
        startNepTaak(v.schrijfTaak);
        scherm.teksten[Bediening::Titel] = "Onaangeroerd";
        venster::voerOpdrachtUit(v, opdracht);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, "Even geduld");
        EXPECT_EQ(scherm.meldingen[0].tekst, "Er wordt nu geschreven. Stop eerst met F8.");
        EXPECT_TRUE(scherm.bestandsvragen.empty());
        EXPECT_EQ(scherm.teksten[Bediening::Titel], "Onaangeroerd");
        // Refusing the command must leave the running task alone; stopping it is up to the user.
        EXPECT_EQ(stops, 0);
        // The next round again expects exactly one message.
        scherm.meldingen.clear();
    }
}

TEST_F(Bestandsmenu, NieuwVerhaalVraagtAlleenBijInhoud) {
    // With automatic saving off, whether the old story reaches the disk depends on the answer
    // alone.
    zetAutoOpslaan(false);
    // Leeg verhaal: geen vraag, meteen een nieuw verhaal op tabblad 1 met focus.
    std::string oudPad = verhaalPad(v);
    venster::voerOpdrachtUit(v, opdracht::NieuwVerhaal);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(0, true));
    EXPECT_EQ(scherm.teksten[Bediening::AantalHoofdstukken], "2");

    // Cancel keeps the story and writes nothing, No replaces it without writing, and Yes writes it
    // to its own path and replaces it.
    struct Geval {
        Antwoord antwoord;
        bool vervangen, opgeslagen;
    } gevallen[] = {{Antwoord::Annuleren, false, false},
                    {Antwoord::Nee, true, false},
                    {Antwoord::Ja, true, true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.antwoord));
        // Another file name for each answer, so that a file saved in one round cannot count in
        // another.
        v.verhaal = nieuwVerhaal(
            verhalen("Ander " + std::to_string(static_cast<int>(g.antwoord)) + ".verhaal"));
        std::string pad = verhaalPad(v);
        scherm.teksten[Bediening::Titel] = "Mijn titel";
        scherm.antwoorden = {g.antwoord};
        venster::voerOpdrachtUit(v, opdracht::NieuwVerhaal);
        // nieuweMeldingen gives the titles and empties the list, so the next round starts without
        // messages.
        EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Verhaal opslaan?"});
        EXPECT_EQ(scherm.teksten[Bediening::Titel], g.vervangen ? "" : "Mijn titel");
        // A replaced story must get another path, otherwise saving the new one would overwrite the
        // old file.
        EXPECT_EQ(verhaalPad(v) != pad, g.vervangen);
        EXPECT_EQ(systeem::bestaat(pad), g.opgeslagen);
    }
}

// De opmerking bij het concept hoort bij het verhaal dat open stond: na een nieuw of geopend
// verhaal is het vak leeg, zodat F6 haar niet meestuurt met het concept van een ander verhaal.
TEST_F(Bestandsmenu, AnderVerhaalLeegtDeOpmerking) {
    const std::string ander = schrijfVerhaal("Ander.verhaal", R"({"Titel": "Ander"})");
    for (const bool openen : {false, true}) {
        SCOPED_TRACE(openen ? "openen" : "nieuw");
        scherm.teksten[Bediening::Opmerking] = "Maak het korter.";
        if (openen) {
            scherm.bestanden = {ander};
            voerOpdrachtUit(v, venster::opdracht::VerhaalOpenen);
            naDeBeurt();
            ASSERT_EQ(tekstVan(v.verhaal, sleutel::Titel), "Ander");
        } else {
            voerOpdrachtUit(v, venster::opdracht::NieuwVerhaal);
        }
        EXPECT_EQ(scherm.teksten[Bediening::Opmerking], "");
    }
}

TEST_F(Bestandsmenu, OpenenToontDeKeuzeEnOpentHetVerhaal) {
    std::string pad = schrijfVerhaal("Zee.verhaal", R"({"Titel": "Zee", "Soort": "Gedicht"})");
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpenen);  // geannuleerd
    EXPECT_TRUE(scherm.bestandsvragen.empty());            // de dialoog komt in de volgende beurt
    naDeBeurt();
    ASSERT_EQ(scherm.bestandsvragen.size(), 1u);
    const venster::BestandsKeuze& k = scherm.bestandsvragen[0];
    EXPECT_FALSE(k.opslaan);
    EXPECT_EQ(k.titel, "Verhaal openen");
    EXPECT_EQ(k.filter, "Verhalen (*.verhaal)|*.verhaal|Alle bestanden (*.*)|*.*");
    EXPECT_EQ(k.startMap, verhalenMap());
    EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), "");

    scherm.bestanden = {pad};
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpenen);
    naDeBeurt();
    EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), "Zee");
    EXPECT_EQ(scherm.teksten[Bediening::Titel], "Zee");
    EXPECT_EQ(scherm.keuzes[Bediening::Soort], 6);
    EXPECT_EQ(scherm.venstertitel, "Inktvonk - Zee");
    EXPECT_EQ(scherm.recentMenu[0].tekst, "&1 Zee");
    EXPECT_EQ(scherm.recentMenu[0].opdracht, opdracht::EersteRecent);
    EXPECT_EQ(tekstVan(laadInstellingen(), instelling::LaatsteProject), pad);
    EXPECT_NE(logboek().find("Geopend: " + pad), std::string::npos);
    EXPECT_TRUE(scherm.meldingen.empty());
}

TEST_F(Bestandsmenu, OpslaanMeldtHetPadOfDeFout) {
    scherm.teksten[Bediening::Titel] = "Reis";
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);
    std::string pad = verhaalPad(v);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Opgeslagen");
    EXPECT_EQ(scherm.meldingen[0].tekst, "Je verhaal is opgeslagen in " + pad + ".");
    EXPECT_EQ(scherm.venstertitel, "Inktvonk - Reis");
    EXPECT_EQ(tekstVan(*leesVerhaal(pad), sleutel::Titel), "Reis");
    ASSERT_EQ(kopieen().size(), 1u);
    // The clock of the fixture stands at 2026-12-12 14:05:09, which gives this stamp.
    EXPECT_TRUE(kopieen()[0].ends_with("__20261212-140509__opgeslagen.verhaal"));
    EXPECT_EQ(scherm.recentMenu.size(), 1u);

    // Een map op de plaats van het bestand: de fout komt in een foutmelding en het logboek.
    scherm.meldingen.clear();
    testhulp::schrijfBestand(verhalen("Bezet.verhaal/x"), "");
    v.verhaal["Pad"] = verhalen("Bezet.verhaal");
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].soort, Melding::Fout);
    EXPECT_TRUE(scherm.meldingen[0].tekst.starts_with("Het verhaal kon niet worden opgeslagen. "));
    EXPECT_NE(logboek().find("Melding: Het verhaal kon niet worden opgeslagen. "),
              std::string::npos);
}

// After 9 minutes the first copy is still too recent, so the count stays 1. Another 11 minutes
// carry it past the limit of ten, and the third save makes the second copy.
TEST_F(Bestandsmenu, OpslaanMaaktHoogstensEenKopiePerTienMinuten) {
    scherm.teksten[Bediening::Titel] = "Reis";
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);
    verstrijk(std::chrono::minutes(9));
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);
    EXPECT_EQ(kopieen().size(), 1u);
    verstrijk(std::chrono::minutes(11));
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);
    EXPECT_EQ(kopieen().size(), 2u);

    // Een ander verhaal openen en meteen bewaren geeft meteen een kopie van dat verhaal.
    std::string ander = schrijfVerhaal("Ander.verhaal", R"({"Titel": "Ander"})");
    venster::openVerhaal(v, ander);
    verstrijk(std::chrono::minutes(1));
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaan);
    // The count is 1 although two copies of Reis were made, so kopieen lists those of the open
    // story. One minute is far below ten, which shows that the stories do not share the interval.
    EXPECT_EQ(kopieen().size(), 1u);
    EXPECT_TRUE(systeem::bestandsnaam(kopieen()[0]).starts_with("Ander__"));
}

TEST_F(Bestandsmenu, OpslaanAlsSteltEenVeiligeNaamVoor) {
    scherm.teksten[Bediening::Titel] = "Reis: deel 1?";
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaanAls);  // geannuleerd: niets bewaard
    ASSERT_EQ(scherm.bestandsvragen.size(), 1u);
    const venster::BestandsKeuze& k = scherm.bestandsvragen[0];
    EXPECT_TRUE(k.opslaan);
    EXPECT_EQ(k.titel, "Verhaal opslaan als");
    EXPECT_EQ(k.filter, "Verhalen (*.verhaal)|*.verhaal");
    EXPECT_EQ(k.startMap, verhalenMap());
    // The colon becomes a space next to the one already there, hence two spaces, and the question
    // mark leaves nothing before the extension.
    EXPECT_EQ(k.voorgesteldeNaam, "Reis  deel 1.verhaal");
    EXPECT_EQ(k.standaardExtensie, "verhaal");
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel),
              "Reis: deel 1?");  // de velden zijn wel overgenomen

    // The test does not create the folder elders, so saving must also work when the folder does
    // not exist yet.
    std::string nieuw = map / "elders/Reis.verhaal";
    scherm.bestanden = {nieuw};
    venster::voerOpdrachtUit(v, opdracht::VerhaalOpslaanAls);
    // Saving under another name also moves the open story to that path, so a later save goes
    // there.
    EXPECT_EQ(verhaalPad(v), nieuw);
    EXPECT_EQ(tekstVan(*leesVerhaal(nieuw), sleutel::Titel), "Reis: deel 1?");
    EXPECT_EQ(scherm.meldingen.back().tekst, "Je verhaal is opgeslagen in " + nieuw + ".");
}

TEST_F(Bestandsmenu, RecenteVerhalen) {
    std::string a = schrijfVerhaal("A.verhaal", R"({"Titel": "A"})");
    std::string b = schrijfVerhaal("B.verhaal", R"({"Titel": ""})");
    // The newest goes in front: added as Weg, B and A, the menu reads A, B, Weg. That makes
    // EersteRecent + 2 the file that does not exist.
    voegRecentToe(v.instellingen, "Weg", verhalen("Weg.verhaal"));
    voegRecentToe(v.instellingen, "", b);
    voegRecentToe(v.instellingen, "A", a);
    auto regels = venster::recentMenuRegels(v.instellingen);
    ASSERT_EQ(regels.size(), 3u);
    EXPECT_EQ(regels[1].tekst, "&2 B");  // zonder titel: de bestandsnaam zonder extensie
    EXPECT_EQ(regels[2].opdracht, opdracht::EersteRecent + 2);

    venster::voerOpdrachtUit(v, opdracht::EersteRecent + 3);  // voorbij de lijst
    EXPECT_TRUE(scherm.meldingen.empty());
    venster::voerOpdrachtUit(v, opdracht::EersteRecent + 2);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Niet gevonden"});

    venster::voerOpdrachtUit(v, opdracht::EersteRecent);
    EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), "A");
    venster::voerOpdrachtUit(v, opdracht::EersteRecent);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Al open"});

    // Tijdens het schrijven gebeurt er niets, ook geen vraag.
    startNepTaak(v.schrijfTaak);
    // B is a valid entry, so it is the running task that keeps A open.
    venster::voerOpdrachtUit(v, opdracht::EersteRecent + 1);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), "A");
}

TEST_F(Bestandsmenu, ZonderRecenteVerhalenEenUitgeschakeldeRegel) {
    auto regels = venster::recentMenuRegels(standaardInstellingen());
    ASSERT_EQ(regels.size(), 1u);
    // An empty list still gives one line, with 0 instead of a command from EersteRecent on.
    EXPECT_EQ(regels[0].opdracht, 0);
    EXPECT_EQ(regels[0].tekst, "(nog geen recente verhalen)");
}

TEST_F(Bestandsmenu, AfsluitenVraagtHetVensterTeSluiten) {
    venster::voerOpdrachtUit(v, opdracht::Afsluiten);
    // The command asks for closing and does not close by itself, so gesloten stays false.
    EXPECT_EQ(scherm.sluitVragen, 1);
    EXPECT_FALSE(scherm.gesloten);
}

}  // namespace
