// Openen, opslaan, sluiten en terugzetten met het echte venster, van buitenaf bediend.
#include <gtest/gtest.h>

#include "gegevens/mappen.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaalbestand.h"
#include "gui/bestuurder.h"
#include "gui/venstertest.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"
#include "venster/schaduw.h"

namespace {

using gui::Programma;
using venster::Bediening;

// Runs the real program on story files under the fixture's map and checks both sides: what the
// controls show and what ends up on disk.
class Bestanden : public gui::VensterTest {
  protected:
    std::string verhaal(const std::string& naam, const std::string& json) {
        std::string pad = map / ("verhalen/" + naam);
        testhulp::schrijfBestand(pad, json);
        return pad;
    }
    // Reads the file again from disk, so a test sees what was really written. A file that can't be
    // read gives a fixed text, which makes a comparison fail readably instead of dereferencing an
    // empty optional.
    static std::string titelVan(const std::string& pad) {
        auto v = gegevens::leesVerhaal(pad);
        return v ? gegevens::tekstVan(*v, "Titel") : "(onleesbaar)";
    }
};

TEST_F(Bestanden, VerhaalVanDeOpdrachtregelVultDeVelden) {
    std::string pad = verhaal("Zee.verhaal", R"({"Titel": "Zee", "Beschrijving": "golven\nen wind",
        "Soort": "Gedicht", "AantalHoofdstukken": 3})");
    Programma p({pad});
    ASSERT_NE(p.venster(), nullptr);
    EXPECT_EQ(Programma::tekstVan(p.venster()), "Inktvonk - Zee");
    EXPECT_EQ(Programma::tekstVan(p.element(Bediening::Titel)), "Zee");
    // In the raw string the \n is a JSON escape, so the story holds a bare line feed; the edit
    // control must show it as \r\n.
    EXPECT_EQ(Programma::tekstVan(p.element(Bediening::Beschrijving)), "golven\r\nen wind");
    // CB_GETCURSEL counts from zero, so 6 is the seventh entry of the list.
    EXPECT_EQ(SendMessageW(p.element(Bediening::Soort), CB_GETCURSEL, 0, 0), 6);
    EXPECT_EQ(Programma::tekstVan(p.element(Bediening::AantalHoofdstukken)), "3");
}

TEST_F(Bestanden, OpslaanSchrijftHetBestandEnEenReservekopie) {
    std::string pad = verhaal("Reis.verhaal", R"({"Titel": "Reis"})");
    Programma p({pad});
    ASSERT_NE(p.venster(), nullptr);
    SendMessageW(p.element(Bediening::Titel), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Reis naar huis"));
    p.toets('S', true);
    HWND melding = p.wachtOpMelding("Opgeslagen - Inktvonk");
    ASSERT_NE(melding, nullptr);
    EXPECT_EQ(Programma::meldingTekst(melding),
              "Opgeslagen\r\n\r\nJe verhaal is opgeslagen in " + pad + ".");
    Programma::klik(melding, IDOK);
    EXPECT_EQ(titelVan(pad), "Reis naar huis");
    // De reservekopie schrijft het venster op de achtergrond.
    std::vector<std::string> kopieen;
    EXPECT_TRUE(gui::wachtTot([&] {
        kopieen = gegevens::reservekopieenVan(gegevens::reservekopieMap(), "Reis");
        return !kopieen.empty();
    }));
    ASSERT_EQ(kopieen.size(), 1u);
    EXPECT_TRUE(kopieen[0].ends_with("__opgeslagen.verhaal"));
    EXPECT_EQ(titelVan(kopieen[0]), "Reis naar huis");
    EXPECT_TRUE(gui::wachtTot(
        [&] { return Programma::tekstVan(p.venster()) == "Inktvonk - Reis naar huis"; }));
}

TEST_F(Bestanden, SluitenMetWijzigingenVraagtEerst) {
    // Must be written before the program starts. With AutoOpslaan off, closing a changed story
    // brings up the question this test is about.
    testhulp::schrijfBestand(systeem::padSamen(gegevens::dataMap(), "instellingen.json"),
                             R"({"AutoOpslaan": false})");
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    SendMessageW(p.element(Bediening::Titel), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Nieuw idee"));
    PostMessageW(p.venster(), WM_CLOSE, 0, 0);
    HWND vraag = p.wachtOpMelding("Verhaal opslaan? - Inktvonk");
    ASSERT_NE(vraag, nullptr);
    EXPECT_EQ(Programma::meldingTekst(vraag),
              "Verhaal opslaan?\r\n\r\nWil je je verhaal eerst opslaan?");
    Programma::klik(vraag, IDCANCEL);
    // Here the timeout is the expected result: Cancel has to keep the process alive for the full
    // two seconds.
    EXPECT_FALSE(p.wachtOpEinde(std::chrono::seconds(2)));
    EXPECT_TRUE(IsWindow(p.venster()));

    // Second round with the same unsaved change: No must end the program without leaving a story
    // file behind.
    PostMessageW(p.venster(), WM_CLOSE, 0, 0);
    vraag = p.wachtOpMelding("Verhaal opslaan? - Inktvonk");
    ASSERT_NE(vraag, nullptr);
    Programma::klik(vraag, IDNO);
    EXPECT_TRUE(p.wachtOpEinde());
    for (const std::string& naam : systeem::mapInhoud(gegevens::verhalenMap()))
        EXPECT_FALSE(naam.ends_with(".verhaal")) << naam;
}

TEST_F(Bestanden, ReservekopieTerugzettenUitDeLijst) {
    std::string pad = verhaal("Reis.verhaal", R"({"Titel": "Nu"})");
    std::string kopieen = gegevens::reservekopieMap();
    // The middle part of the name is the moment of the copy: 20200101-120000 comes back in the
    // question below as 01-01-2020 12:00, and the last part as its label.
    testhulp::schrijfBestand(
        systeem::padSamen(kopieen, "Reis__20200101-120000__opgeslagen.verhaal"),
        R"({"Titel": "Oud"})");
    testhulp::schrijfBestand(
        systeem::padSamen(kopieen, "Reis__20200102-130500__zelf-gemaakt.verhaal"),
        R"({"Titel": "Nieuwer"})");
    Programma p({pad});
    ASSERT_NE(p.venster(), nullptr);
    p.opdracht(venster::opdracht::ReservekopieTerugzetten);
    HWND lijstvenster = p.wachtOpVenster(L"InktvonkVenster", "Reservekopie terugzetten");
    ASSERT_NE(lijstvenster, nullptr);
    HWND lijst = GetDlgItem(lijstvenster, 101);
    ASSERT_EQ(SendMessageW(lijst, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(lijst, LB_GETCURSEL, 0, 0), 0);
    EXPECT_FALSE(IsWindowEnabled(p.venster()));  // het hoofdvenster wacht zolang
    // The list runs from new to old, so index 0 is "Nieuwer" and index 1 is "Oud". Choosing the
    // second row shows that the selection counts and not the default.
    SendMessageW(lijst, LB_SETCURSEL, 1, 0);
    Programma::klik(lijstvenster, 1);

    HWND vraag = p.wachtOpMelding("Reservekopie terugzetten? - Inktvonk");
    ASSERT_NE(vraag, nullptr);
    EXPECT_NE(Programma::meldingTekst(vraag).find("01-01-2020 12:00 - opgeslagen"),
              std::string::npos);
    Programma::klik(vraag, IDYES);
    HWND klaar = p.wachtOpMelding("Teruggezet - Inktvonk");
    ASSERT_NE(klaar, nullptr);
    Programma::klik(klaar, IDOK);

    EXPECT_TRUE(
        gui::wachtTot([&] { return Programma::tekstVan(p.element(Bediening::Titel)) == "Oud"; }));
    EXPECT_EQ(titelVan(pad), "Oud");  // automatisch opgeslagen, in het eigen bestand
    auto na = gegevens::reservekopieenVan(kopieen, "Reis");
    // Two prepared copies plus the one made just before restoring. That one is the newest, so it
    // comes first, and it holds the title "Nu" that the restore replaced.
    ASSERT_EQ(na.size(), 3u);
    EXPECT_TRUE(na[0].ends_with("__voor-terugzetten.verhaal"));
    EXPECT_EQ(titelVan(na[0]), "Nu");
}

// Een lang hoofdstuk gaat pas in het tekstvak van Lezen als het venster klaar is met openen. Dat
// telt niet als een bewerking: een ander hoofdstuk kiezen en sluiten vragen niets, en het bestand
// houdt beide hoofdstukken zoals ze waren.
TEST_F(Bestanden, LangHoofdstukOpLezenNaOpenen) {
    const std::string een = testhulp::woorden(800, "eik") + "\r\n\r\n" + testhulp::woorden(400);
    const std::string twee = testhulp::woorden(1200, "vos");
    ASSERT_GE(twee.size(), venster::WACHTEN_VANAF);
    // De opendialoog wil het pad met alleen backslashes.
    std::string pad = systeem::padSamen(map / "verhalen", "Bos.verhaal");
    gegevens::Verhaal bos = gegevens::nieuwVerhaal(pad);
    gegevens::zetTekstWaarde(bos, "Titel", "Bos");
    gegevens::zetHoofdstukken(bos, {{1, "Eik", een, ""}, {2, "Vos", twee, ""}});
    ASSERT_TRUE(gegevens::bewaarVerhaal(bos, pad));
    // Geopend als alle tabbladen er al zijn (van de opdrachtregel komt de tekst in het vak als
    // het tabblad gemaakt wordt).
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    ASSERT_TRUE(
        gui::wachtTot([&] { return p.kinderen().size() == venster::besturingen().size() + 1; }));
    HWND vak = p.element(Bediening::HoofdstukTekst);
    p.toets('O', true);
    HWND dialoog = p.wachtOpVenster(L"#32770", "Verhaal openen");
    ASSERT_NE(dialoog, nullptr);
    ASSERT_TRUE(Programma::kiesInDialoog(dialoog, pad));
    EXPECT_TRUE(gui::wachtTot([&] { return Programma::tekstVan(vak) == twee; }));
    EXPECT_EQ(p.tabblad(), venster::pagina::Verhaal);

    p.toets('6', true);
    ASSERT_TRUE(gui::wachtTot([&] { return p.tabblad() == venster::pagina::Lezen; }));
    p.toets(VK_UP, false);
    EXPECT_TRUE(gui::wachtTot([&] { return Programma::tekstVan(vak) == een; }));
    EXPECT_EQ(
        p.wachtOpVenster(L"#32770", "Wijzigingen bewaren? - Inktvonk", std::chrono::seconds(1)),
        nullptr);

    PostMessageW(p.venster(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(p.wachtOpEinde());
    auto bewaard = gegevens::leesVerhaal(pad);
    ASSERT_TRUE(bewaard);
    auto hoofdstukken = gegevens::leesHoofdstukken(*bewaard);
    ASSERT_EQ(hoofdstukken.size(), 2u);
    EXPECT_EQ(hoofdstukken[0].tekst, een);
    EXPECT_EQ(hoofdstukken[1].tekst, twee);
}

}  // namespace
