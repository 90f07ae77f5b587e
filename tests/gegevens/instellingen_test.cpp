#include "gegevens/instellingen.h"

#include <gtest/gtest.h>

#include "gegevens/ingebouwd.h"
#include "gegevens/jsonbestand.h"
#include "gegevens/mappen.h"
#include "hulp/testmap.h"
#include "systeem/systeem.h"

namespace {

using namespace gegevens;

Instellingen uit(const char* json) {
    return instellingenUit(leesJsonTekst(json));
}

TEST(Instellingen, EersteStartGeeftStandaardEnIngebouwdeTeksten) {
    // An error in place of a JSON value stands for a file that could not be read, as on a first
    // start.
    Instellingen i = instellingenUit(fout("bestand ontbreekt"));
    ASSERT_EQ(i.size(), AANTAL_INSTELLINGSLEUTELS);
    std::vector<std::string> sleutels;
    for (const auto& [k, w] : i.items()) sleutels.push_back(k);
    // Positions 11 to 30 hold the twenty style keys, so the standard object has 31 keys in total.
    EXPECT_EQ(sleutels[0], "Model");
    EXPECT_EQ(sleutels[1], "AutoOpslaan");
    EXPECT_EQ(sleutels[10], "RecenteProjecten");
    EXPECT_EQ(sleutels[11], "StijlVerhaalBeschrijving");
    EXPECT_EQ(sleutels[12], "StijlVerhaalVoorbeeld");
    EXPECT_EQ(sleutels[30], "StijlRadioNooit");
    EXPECT_EQ(i["AutoOpslaan"], true);
    // These sizes count bytes, not characters. Whoever edits a built-in text must adjust the
    // number here too.
    EXPECT_EQ(tekstVan(i, "StijlRadioBeschrijving").size(), 942u);
    EXPECT_EQ(tekstVan(i, "StijlRadioVoorbeeld").size(), 1179u);
    EXPECT_EQ(tekstVan(i, "StijlRadioVaak").size(), 206u);
    EXPECT_EQ(woordenlijst(i).size(), 25u);
    EXPECT_EQ(i, uit("[1, 2]"));  // geen object telt als geen bestand
}

TEST(Instellingen, OnbekendeSleutelsEnPlaatsBlijven) {
    // Proef comes first in the input but ends up last, at index 31, while AutoOpslaan keeps its
    // fixed place and takes the value from the file.
    Instellingen i = uit(R"({"Proef": 1, "AutoOpslaan": false})");
    std::vector<std::string> sleutels;
    for (const auto& [k, w] : i.items()) sleutels.push_back(k);
    ASSERT_EQ(sleutels.size(), 32u);
    EXPECT_EQ(sleutels[1], "AutoOpslaan");
    EXPECT_EQ(sleutels[31], "Proef");
    EXPECT_EQ(i["AutoOpslaan"], false);
    EXPECT_EQ(i["Proef"], 1);
}

TEST(Instellingen, IngebouwdeTekstenAlleenAlsZeOntbreken) {
    // A key that is present but empty counts as a choice and is not filled in.
    // StijlRadioBeschrijving is absent from this input, yet stays empty too: one radio key in the
    // file is enough to hold back the built-in radio texts.
    Instellingen bestaand = uit(R"({"StijlRadioVoorbeeld": "", "Woordenlijst": ""})");
    EXPECT_EQ(tekstVan(bestaand, "StijlRadioBeschrijving"), "");
    EXPECT_EQ(tekstVan(bestaand, "StijlRadioVoorbeeld"), "");
    EXPECT_EQ(tekstVan(bestaand, "Woordenlijst"), "");
    EXPECT_TRUE(woordenlijst(bestaand).empty());
}

TEST(Instellingen, OudeStijlEnOudAdresWordenOmgezet) {
    // An old style value moves to its new key if that is not filled yet. StijlVaak therefore
    // arrives in StijlVerhaalVaak, while "oud" is dropped because the new description already has
    // text. The old address is replaced at both places, whatever its capitals.
    Instellingen i = uit(R"({"StijlVaak": "eigenlijk", "StijlNooit": "",
        "StijlVerhaalBeschrijving": "al gevuld", "StijlBeschrijving": "oud",
        "StijlRadioBeschrijving": "Mail LUISTERUUR@Oud.Example of luisteruur@oud.example"})");
    EXPECT_EQ(tekstVan(i, "StijlVerhaalVaak"), "eigenlijk");
    EXPECT_EQ(tekstVan(i, "StijlVerhaalBeschrijving"), "al gevuld");
    // De oude sleutels verdwijnen, ook die al leeg waren of niet meer nodig.
    for (const char* oud : {"StijlVaak", "StijlNooit", "StijlBeschrijving"})
        EXPECT_FALSE(i.contains(oud)) << oud;
    EXPECT_EQ(tekstVan(i, "StijlRadioBeschrijving"),
              "Mail post@luisteruur.example of post@luisteruur.example");
    EXPECT_EQ(tekstVan(i, "StijlRadioVoorbeeld"), "");  // Beschrijving bestond: niets ingebouwd
    // Kind 0 reads the StijlVerhaal keys, so it sees the converted values.
    StijlTeksten s = stijlVoorSoort(i, 0);
    EXPECT_EQ(s.beschrijving, "al gevuld");
    EXPECT_EQ(s.vaak, "eigenlijk");
}

TEST(Instellingen, LeeggemaaktStijlveldBlijftLeegNaDeOmzetting) {
    testhulp::TestMap map;
    testhulp::Omgeving appdata("APPDATA", map.pad());
    // Starts from a file with the old key, so that the first load does the conversion.
    ASSERT_TRUE(schrijfJsonBestand(instellingenPad(),
                                   leesJsonTekst(R"({"StijlVaak": "eigenlijk"})").value()));
    Instellingen i = laadInstellingen();
    EXPECT_EQ(tekstVan(i, "StijlVerhaalVaak"), "eigenlijk");
    zetTekstWaarde(i, stijlSleutel(0, 2), "");
    bewaarInstellingen(i);
    // If the saved file still held StijlVaak, this load would see an empty new field and fill it
    // with "eigenlijk" again.
    EXPECT_EQ(tekstVan(laadInstellingen(), "StijlVerhaalVaak"), "");
}

TEST(Instellingen, Woordenlijst) {
    // Each line gives one word at most: of "Anna, Bo;" just Anna remains, and the line of spaces
    // gives nothing.
    Instellingen i = uit(R"({"Woordenlijst": "Anna, Bo;\r\nKees\n  \n Één "})");
    EXPECT_EQ(woordenlijst(i), (std::vector<std::string>{"Anna", "Kees", "Één"}));
}

TEST(Instellingen, BewarenEnLaden) {
    testhulp::TestMap map;
    testhulp::Omgeving appdata("APPDATA", map.pad());
    // The folder is still empty, so this load gives the defaults.
    Instellingen i = laadInstellingen();
    zetWaarde(i, instelling::AutoOpslaan, false);
    bewaarInstellingen(i);
    EXPECT_EQ(laadInstellingen(), i);
    EXPECT_EQ(instellingenPad(), map / "Inktvonk/instellingen.json");
}

// Het venster leest en zet instellingen alleen zo: een aan/uit-instelling leest als waarheidVan
// (ontbrekend of onleesbaar is uit), een tekst als tekstVan, en zetten vervangt de waarde op de
// plaats van haar sleutel, zodat onbekende sleutels en de volgorde een bewaring overleven.
TEST(Instellingen, GetypteToegang) {
    testhulp::TestMap map;
    testhulp::Omgeving appdata("APPDATA", map.pad());
    // The key names are written out so that a switch tied to the wrong key is noticed.
    const std::pair<Schakelaar, const char*> schakelaars[] = {
        {Schakelaar::AutoOpslaan, "AutoOpslaan"},
        {Schakelaar::MeldingKlaar, "MeldingKlaar"},
        {Schakelaar::StijlGebruiken, "StijlGebruiken"},
        {Schakelaar::StijlVermijdAI, "StijlVermijdAI"},
        {Schakelaar::NkPlot, "NkPlot"},
        {Schakelaar::NkPersonages, "NkPersonages"},
        {Schakelaar::NkAnalyseMaken, "NkAnalyseMaken"},
    };
    // Values of the wrong type: the text "ja" reads as on, 0.5 as off, and the number 3 as the
    // model name "3".
    Instellingen i = uit(R"({"Proef": 1, "AutoOpslaan": "ja", "MeldingKlaar": 0.5, "Model": 3})");
    EXPECT_TRUE(staatAan(i, Schakelaar::AutoOpslaan));
    EXPECT_FALSE(staatAan(i, Schakelaar::MeldingKlaar));
    EXPECT_EQ(gekozenModel(i), "3");
    for (const auto& [schakelaar, sleutel] : schakelaars) {
        SCOPED_TRACE(sleutel);
        zetAan(i, schakelaar, false);
        EXPECT_EQ(i[sleutel], false);
        EXPECT_FALSE(staatAan(i, schakelaar));
        zetAan(i, schakelaar, true);
        EXPECT_EQ(i[sleutel], true);
        // Works on a copy, so the key stays in i and keeps its place for the save below.
        Instellingen zonder = i;
        zonder.erase(sleutel);
        EXPECT_FALSE(staatAan(zonder, schakelaar));
    }
    zetGekozenModel(i, "gemma3:4b");
    zetLaatsteProject(i, "/verhalen/a.verhaal");
    zetWoordenlijstTekst(i, "Anna, Bo");
    // Kind 1 with field 2 is the key StijlColumnVaak, as the check after loading shows.
    zetStijlTekst(i, 1, 2, "zeg maar");
    bewaarInstellingen(i);

    const Instellingen terug = laadInstellingen();
    std::vector<std::string> sleutels;
    for (const auto& [k, w] : terug.items()) sleutels.push_back(k);
    EXPECT_EQ(sleutels[1], "AutoOpslaan");
    EXPECT_EQ(sleutels.back(), "Proef");
    EXPECT_EQ(terug["Proef"], 1);
    EXPECT_EQ(gekozenModel(terug), "gemma3:4b");
    EXPECT_EQ(laatsteProject(terug), "/verhalen/a.verhaal");
    EXPECT_EQ(woordenlijstTekst(terug), "Anna, Bo");
    EXPECT_EQ(tekstVan(terug, "StijlColumnVaak"), "zeg maar");
    EXPECT_EQ(stijlTekst(terug, 1, 2), "zeg maar");
    // The loop above left each switch on, so all of them must still be on after saving and
    // loading.
    for (const auto& [schakelaar, sleutel] : schakelaars)
        EXPECT_TRUE(staatAan(terug, schakelaar)) << sleutel;
}

// De soort en de sleutel van de modelserver staan niet tussen de standaardwaarden: een bestand
// zonder blijft wat het was, en ontbrekend of onleesbaar is Ollama zonder sleutel.
TEST(Instellingen, SoortEnSleutelVanDeModelserver) {
    testhulp::TestMap map;
    testhulp::Omgeving appdata("APPDATA", map.pad());
    const std::pair<const char*, ollama::ServerSoort> gevallen[] = {
        {R"({})", ollama::ServerSoort::Ollama},
        {R"({"ModelserverSoort": "Ollama"})", ollama::ServerSoort::Ollama},
        {R"({"ModelserverSoort": "OpenAI-compatibel"})", ollama::ServerSoort::OpenAI},
        {R"({"ModelserverSoort": " openai-COMPATIBEL "})", ollama::ServerSoort::OpenAI},
        {R"({"ModelserverSoort": "vLLM"})", ollama::ServerSoort::Ollama},
        {R"({"ModelserverSoort": 1})", ollama::ServerSoort::Ollama},
    };
    for (const auto& [json, soort] : gevallen) {
        SCOPED_TRACE(json);
        EXPECT_EQ(modelServerSoort(uit(json)), soort);
    }
    EXPECT_EQ(standaardInstellingen().size(), AANTAL_INSTELLINGSLEUTELS);

    Instellingen i = uit(R"({"Proef": 1})");
    zetModelServerSoort(i, ollama::ServerSoort::OpenAI);
    zetModelServerSleutel(i, "QUJD");
    bewaarInstellingen(i);
    Instellingen terug = laadInstellingen();
    EXPECT_EQ(terug["ModelserverSoort"], "OpenAI-compatibel");
    EXPECT_EQ(modelServerSoort(terug), ollama::ServerSoort::OpenAI);
    EXPECT_EQ(modelServerSleutel(terug), "QUJD");
    EXPECT_EQ(terug["Proef"], 1);
    // Een lege sleutel haalt hem weg.
    zetModelServerSleutel(terug, "");
    EXPECT_FALSE(terug.contains("ModelserverSleutel"));
}

TEST(RecenteVerhalen, Regels) {
    Instellingen i = standaardInstellingen();
    // Nine stories go in and eight remain, newest first: Verhaal 9 is at the front, Verhaal 2 at
    // the back, and Verhaal 1 has dropped out.
    for (int n = 1; n <= 9; ++n)
        voegRecentToe(i, "Verhaal " + std::to_string(n), "/v/" + std::to_string(n) + ".verhaal");
    auto lijst = recenteVerhalen(i);
    ASSERT_EQ(lijst.size(), 8u);
    EXPECT_EQ(lijst[0].titel, "Verhaal 9");
    EXPECT_EQ(lijst[7].titel, "Verhaal 2");

    // The path matches that of story 5 apart from capitals, so the entry moves to the front with
    // its new title and path. Nothing else drops out, and Verhaal 2 stays last.
    voegRecentToe(i, "Weer vijf", "/V/5.VERHAAL");
    lijst = recenteVerhalen(i);
    ASSERT_EQ(lijst.size(), 8u);
    EXPECT_EQ(lijst[0].titel, "Weer vijf");
    EXPECT_EQ(lijst[0].pad, "/V/5.VERHAAL");
    EXPECT_EQ(lijst[7].titel, "Verhaal 2");
    for (std::size_t n = 1; n < lijst.size(); ++n) EXPECT_NE(lijst[n].titel, "Verhaal 5");

    Instellingen j = standaardInstellingen();
    // Title and path share a line with || between them, so neither || nor a line break may remain
    // in the title. The || becomes one space, giving three with those around it, and \r and \n
    // become one space each.
    voegRecentToe(j, " Deel 1 || Deel 2\r\nslot ", "C:\\a.verhaal");
    EXPECT_EQ(tekstVan(j, "RecenteProjecten"), "Deel 1   Deel 2  slot||C:\\a.verhaal");
}

TEST(RecenteVerhalen, LezenSlaatSlechteRegelsOver) {
    Instellingen i = standaardInstellingen();
    zetTekstWaarde(i, instelling::RecenteProjecten,
                   "A|| /a.verhaal \r\ngeen streepjes\nB||  \n C ||/c||d");
    // Lines without || or with an empty path are skipped. The split is at the first ||, so the
    // path of C keeps its own: "/c||d".
    auto lijst = recenteVerhalen(i);
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(lijst[0].pad, "/a.verhaal");
    EXPECT_EQ(lijst[1].titel, "C");
    EXPECT_EQ(lijst[1].pad, "/c||d");
}

TEST(Mappen, TerugvalZonderOmgeving) {
    testhulp::Omgeving appdata("APPDATA", std::nullopt), profiel("USERPROFILE", std::nullopt);
    EXPECT_EQ(dataMap(), systeem::tijdelijkeMap() + "/Inktvonk");
    EXPECT_EQ(verhalenMap(), systeem::tijdelijkeMap() + "/Inktvonk");
    // Sets USERPROFILE again while profiel still exists. Locals are destroyed in reverse order, so
    // p2 goes before profiel.
    testhulp::Omgeving p2("USERPROFILE", "/home/schrijver");
    EXPECT_EQ(verhalenMap(), "/home/schrijver/Documents/Inktvonk");
    EXPECT_EQ(reservekopieMap(), "/home/schrijver/Documents/Inktvonk/Reservekopieen");
}

}  // namespace
