/*
 * Checks what happens when the program starts: picking a story from the command line, filling the
 * window with its initial state, opening that story or offering the previous one, and clearing
 * what an update left behind. A file from the command line goes before the remembered story and is
 * opened without a question. The tests use real files in a test folder and a fake screen that
 * records messages and gives prepared answers.
 */
#include "venster/opstart.h"
#include "venster/opdrachtnummers.h"

#include "vensteropzet.h"

namespace {

namespace opdracht = venster::opdracht;

using namespace gegevens;
using venster::Antwoord;

using Opstart = testhulp::VensterOpzet;

TEST_F(Opstart, HetEersteBestaandeBestandVanDeOpdrachtregel) {
    std::string bestand = schrijfVerhaal("a.verhaal", "{}");
    // A folder whose name looks like a story, to show that existing is not enough: it has to be a
    // file.
    systeem::maakMappen(map / "map.verhaal").value();
    // The first argument is the program, the second does not exist and the third is a folder, so
    // the fourth is the first one that qualifies.
    EXPECT_EQ(venster::startbestand({"Inktvonk.exe", map / "weg.verhaal", map / "map.verhaal",
                                     bestand, map / "ander"}),
              bestand);
    EXPECT_EQ(venster::startbestand({bestand}), std::nullopt);  // het programmapad telt niet
    EXPECT_EQ(venster::startbestand({"x", map / "map.verhaal"}), std::nullopt);
}

TEST_F(Opstart, BeginstandVultHetVenster) {
    // Gives the window its defaults, such as 900 words per chapter and saving automatically
    // switched on.
    venster::zetBeginstand(v);
    EXPECT_EQ(scherm.keuzes[venster::Bediening::VoorstelFilter], 0);
    EXPECT_EQ(scherm.keuzes[venster::Bediening::ControleBron], 0);
    EXPECT_EQ(scherm.teksten[venster::Bediening::WoordenPerHoofdstuk], "900");
    EXPECT_EQ(scherm.venstertitel, "Inktvonk");
    EXPECT_EQ(scherm.recentMenu.size(), 1u);
    EXPECT_TRUE(scherm.menuVinkjes[opdracht::AutoOpslaan]);
}

TEST_F(Opstart, BestandVanDeOpdrachtregelOpentZonderVraag) {
    std::string vorig = schrijfVerhaal("vorig.verhaal", R"({"Titel": "Vorig"})");
    // A previous story that could be opened is remembered as well, so the empty list of messages
    // shows that the file from the command line wins.
    v.instellingen["LaatsteProject"] = vorig;
    std::string bestand = schrijfVerhaal("a.verhaal", R"({"Titel": "A"})");
    venster::openStartverhaal(v, bestand);
    EXPECT_TRUE(scherm.meldingen.empty());
    EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), "A");
}

TEST_F(Opstart, VraagtNaarHetVorigeVerhaal) {
    struct Geval {
        const char* naam;
        std::string inhoud;  // leeg: geen bestand
        Antwoord antwoord;
        const char* vraag;  // leeg: geen vraag
        const char* titel;  // de titel van het open verhaal daarna
    } gevallen[] = {
        {"ja", R"({"Titel": "Vorig"})", Antwoord::Ja, "Wil je verder met je vorige verhaal: Vorig?",
         "Vorig"},
        {"nee", R"({"Titel": "Vorig"})", Antwoord::Nee,
         "Wil je verder met je vorige verhaal: Vorig?", ""},
        {"onleesbaar", "kapot", Antwoord::Nee, "Wil je verder met je vorige verhaal: ?", ""},
        {"bestaat niet", "", Antwoord::Ja, "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Every case starts with no messages and an untitled story. Without this the title "Vorig"
        // from the first case would still be there when the second expects an empty one.
        scherm.meldingen.clear();
        v.verhaal = nieuwVerhaal(verhalen("leeg.verhaal"));
        std::string pad = verhalen(std::string(g.naam) + ".verhaal");
        // Without content no file is written, so the remembered path points to nothing. In that
        // case no question may appear, even though the answer Ja is ready.
        if (!g.inhoud.empty()) testhulp::schrijfBestand(pad, g.inhoud);
        v.instellingen["LaatsteProject"] = pad;
        scherm.antwoorden = {g.antwoord};
        venster::openStartverhaal(v, std::nullopt);
        // Tests the first character: an empty string means that no question is expected.
        if (*g.vraag) {
            ASSERT_EQ(scherm.meldingen.size(), 1u);
            EXPECT_EQ(scherm.meldingen[0].titel, "Verder met je vorige verhaal?");
            EXPECT_EQ(scherm.meldingen[0].tekst, g.vraag);
            EXPECT_EQ(scherm.meldingen[0].soort, venster::Melding::Vraag);
        } else {
            EXPECT_TRUE(scherm.meldingen.empty());
        }
        EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), g.titel);
    }
}

TEST_F(Opstart, RestenVanEenUpdateWordenOpgeruimd) {
    // Points the temporary folder into the test folder, so the cleaning never touches the real
    // one.
    testhulp::Omgeving tmp("TMPDIR", map / "tmp");
    testhulp::schrijfBestand(map / "tmp/Inktvonk update/a/b.exe", "x");
    testhulp::schrijfBestand(map / "prog/Inktvonk.exe.oud", "oud");
    testhulp::schrijfBestand(map / "prog/Inktvonk.exe", "nieuw");
    // Gets the path of the program itself. The old copy is found by adding .oud to it, and the
    // update folder is removed with everything in it.
    venster::ruimUpdateRestenOp(map / "prog/Inktvonk.exe");
    EXPECT_FALSE(systeem::bestaat(map / "tmp/Inktvonk update"));
    EXPECT_FALSE(systeem::bestaat(map / "prog/Inktvonk.exe.oud"));
    EXPECT_TRUE(systeem::bestaat(map / "prog/Inktvonk.exe"));
    venster::ruimUpdateRestenOp(map / "prog/Inktvonk.exe");  // niets meer op te ruimen: geen fout
}

}  // namespace
