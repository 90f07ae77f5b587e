// De eerste start met het echte venster: een server zonder modellen, de vraag, de download met
// wat een schermlezer hoort, en een hoofdstuk met het nieuwe model; het venster dat blijft
// antwoorden terwijl Ollama vijf seconden nodig heeft om te starten; en een server op 127.0.0.2
// uit de instelling Modelserver en uit het formulier. Een nagebootste schermlezer
// (build/win/schermlezer) schrijft op wat het venster aankondigt.
#include <gtest/gtest.h>

#include <algorithm>

#include "gegevens/json.h"
#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gui/bestuurder.h"
#include "gui/losseserver.h"
#include "gui/nepservertest.h"
#include "gui/peiler.h"
#include "hulp/testmap.h"
#include "ollama/aanbevolen.h"
#include "ollama/download.h"
#include "ollama/server.h"
#include "ollama/tekstvorm.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "tekst/woorden.h"
#include "venster/meldingen.h"
#include "venster/modelserver.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"
#include "venster/werk/download.h"

namespace {

using gegevens::Json;
using gui::Programma;
using ollama::metWaarde;
using testhulp::woorden;
using venster::Bediening;
namespace opdracht = venster::opdracht;

// Het programma naast de nagebootste schermlezer.
Programma metSchermlezer(const std::vector<std::string>& argumenten = {}) {
    std::string parameters;
    for (const std::string& a : argumenten) parameters += (parameters.empty() ? "" : " ") + a;
    return Programma(
        systeem::padSamen(systeem::padSamen(gui::programmaMap(), "schermlezer"), "Inktvonk.exe"),
        parameters, L"InktvonkHoofdvenster");
}

std::string tekstVan(const Programma& p, Bediening b) {
    return Programma::tekstVan(p.element(b));
}

void beschrijf(const Programma& p) {
    SendMessageW(p.element(Bediening::Beschrijving), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Een vos zoekt een nieuw hol in het bos."));
}

std::string hoofdstukAntwoord() {
    return "HOOFDSTUKTITEL: Het hol\n===TEKST===\n" + woorden(150, "vos") +
           "\n===SAMENVATTING===\nEen vos zoekt een hol.\n";
}

class EersteStart : public gui::NepServerTest {
  protected:
    std::string aankondigingen = map / "aankondigingen.txt";
    testhulp::Omgeving schermlezer{"INKTVONK_AANKONDIGINGEN", aankondigingen};

    void TearDown() override {
        if (!IsSkipped()) {
            besturing("/nep/modellen", R"(["llama3:8b","gemma3:4b"])");
            besturing("/nep/pull", "{}");
        }
        NepServerTest::TearDown();
    }
    std::vector<std::string> gehoord() const {
        std::vector<std::string> uit;
        const std::string alles = testhulp::leesBestand(aankondigingen);
        std::size_t begin = 0;
        for (std::size_t eind; (eind = alles.find('\n', begin)) != std::string::npos;
             begin = eind + 1)
            uit.push_back(alles.substr(begin, eind - begin));
        return uit;
    }
    long keerGehoord(std::string_view tekst) const {
        const auto g = gehoord();
        return std::count(g.begin(), g.end(), tekst);
    }
    void instelling(const std::string& json) {
        testhulp::schrijfBestand(systeem::padSamen(gegevens::dataMap(), "instellingen.json"), json);
    }
    // Een ollama.exe in PATH dat meteen stopt: het venster start het en wacht dan op de server.
    std::optional<testhulp::Omgeving> metOllamaProgramma() {
        const std::string map = this->map / "Ollama";
        (void)systeem::maakMappen(map);
        CopyFileW(L"Z:\\bin\\true", systeem::breed(systeem::padSamen(map, "ollama.exe")).c_str(),
                  FALSE);
        return std::optional<testhulp::Omgeving>(std::in_place, "PATH",
                                                 map + ";C:\\windows\\system32;C:\\windows");
    }
    static bool wachtOpStatus(const Programma& p, std::string_view tekst,
                              std::chrono::milliseconds tijd = std::chrono::seconds(40)) {
        return gui::wachtTot([&] { return tekstVan(p, Bediening::SchrijfStatus) == tekst; }, tijd);
    }
};

// Van een lege server naar een eerste hoofdstuk, met het toetsenbord en het gehoor: F5 vraagt of
// het aangeraden model gedownload moet worden, de download zegt elke tiende hoe ver hij is, en
// daarna schrijft F5 met het nieuwe model.
TEST_F(EersteStart, ZonderModelDoorDeVraagEnDeDownloadNaarEenHoofdstuk) {
    const ollama::AanbevolenModel& model = ollama::kiesAanbevolen(systeem::totaalGeheugen());
    const std::string naam(model.naam);
    besturing("/nep/modellen", "[]");
    besturing("/nep/pull", Json{{"bibliotheek", {{{"naam", naam}, {"delen", {400'000'000, 1000}}}}},
                                {"bytesPerSeconde", 80'000'000},
                                {"regelsPerDeel", 100}}
                               .dump());
    gedrag({{"tekst", hoofdstukAntwoord()}});
    Programma p = metSchermlezer();
    ASSERT_NE(p.venster(), nullptr);
    beschrijf(p);
    p.toets(VK_F5, false);
    HWND vraag = p.wachtOpMelding(venster::meldingBijschrift(ollama::GEEN_MODELLEN_TITEL));
    ASSERT_NE(vraag, nullptr);
    EXPECT_EQ(
        Programma::meldingTekst(vraag),
        venster::meldingInhoud(ollama::GEEN_MODELLEN_TITEL, ollama::geenModellenVraag(model)));
    Programma::klik(vraag, IDYES);

    const std::string klaar =
        metWaarde(ollama::DOWNLOAD_KLAAR, naam) + " " + metWaarde(venster::SCHRIJFT_NU_MET, naam);
    ASSERT_TRUE(gui::wachtTot(
        [&] { return tekstVan(p, Bediening::SchrijfStatus).starts_with("Model downloaden: "); }));
    EXPECT_EQ(Programma::tekstVan(p.venster()), "Inktvonk (bezig met downloaden)");
    EXPECT_EQ(p.tabblad(), venster::pagina::Schrijven);
    EXPECT_EQ(p.focus(), p.element(Bediening::StopKnop));
    EXPECT_TRUE(p.schermafdrukBijDpi("downloaden-bezig.png"));
    ASSERT_TRUE(wachtOpStatus(p, klaar)) << tekstVan(p, Bediening::SchrijfStatus);
    EXPECT_EQ(Programma::tekstVan(p.venster()), "Inktvonk");

    // Wat de schermlezer hoorde: het begin, de tienden oplopend en elk hoogstens één keer, en
    // het einde.
    const auto g = gehoord();
    ASSERT_GE(g.size(), 3u);
    EXPECT_EQ(g.front(), metWaarde(venster::DOWNLOAD_BEGINT, naam));
    EXPECT_EQ(g.back(), klaar);
    std::vector<int> tienden;
    for (std::size_t i = 1; i + 1 < g.size(); ++i) {
        SCOPED_TRACE(g[i]);
        ASSERT_TRUE(g[i].starts_with("Model downloaden: "));
        tienden.push_back(std::stoi(g[i].substr(18)) / 10);
    }
    EXPECT_GE(tienden.size(), 2u);
    EXPECT_LE(tienden.size(), 9u);
    EXPECT_TRUE(std::is_sorted(tienden.begin(), tienden.end()));
    EXPECT_EQ(std::adjacent_find(tienden.begin(), tienden.end()), tienden.end());
    EXPECT_GE(tienden.front(), 1);

    p.toets(VK_F5, false);
    HWND hoofdstuk =
        p.wachtOpVenster(L"#32770", "Hoofdstuk klaar - Inktvonk", std::chrono::seconds(30));
    ASSERT_NE(hoofdstuk, nullptr);
    Programma::klik(hoofdstuk, IDOK);
    // Alleen de vragen met het nieuwe model tellen: een programma van een eerdere test dat nog
    // afsluit, kan de nagebootste server ook nog iets vragen.
    std::vector<Json> vragen;
    std::string alle;
    for (const Json& v : chatvragen()) {
        alle += v["model"].get<std::string>() + ": " +
                v["messages"][1]["content"].get<std::string>().substr(0, 80) + "\n";
        if (v["model"] == naam) vragen.push_back(v);
    }
    ASSERT_EQ(vragen.size(), 1u) << alle;
    p.wachtStil();
    EXPECT_EQ(tekstVan(p, Bediening::Concept), woorden(150, "vos"));
}

// Ollama heeft vijf seconden nodig om te starten: het venster zegt het (één keer hardop) en
// antwoordt intussen op elk bericht; daarna wordt het hoofdstuk gewoon geschreven.
TEST_F(EersteStart, HetVensterAntwoordtTerwijlOllamaStart) {
    auto pad = metOllamaProgramma();
    gui::LosseServer traag(gui::programmaMap(), "127.0.0.1",
                           {"--start-na", "5", "--modellen", "gemma3:4b"});
    ASSERT_TRUE(traag.gestart());
    instelling(R"({"Modelserver": ")" + traag.adres() + R"("})");
    Programma p = metSchermlezer();
    ASSERT_NE(p.venster(), nullptr);
    beschrijf(p);
    gui::Peiler peiler(p.venster());
    peiler.neem();
    p.toets(VK_F5, false);
    bool startGezien = false;
    HWND klaar = nullptr;
    ASSERT_TRUE(gui::wachtTot(
        [&] {
            startGezien =
                startGezien || tekstVan(p, Bediening::SchrijfStatus) == ollama::STATUS_OLLAMA_START;
            klaar = p.wachtOpVenster(L"#32770", "Hoofdstuk klaar - Inktvonk",
                                     std::chrono::milliseconds(0));
            return klaar != nullptr;
        },
        std::chrono::seconds(40)));
    const std::vector<double> rondgangen = peiler.neemRondgangen();
    Programma::klik(klaar, IDOK);
    EXPECT_TRUE(startGezien);
    EXPECT_EQ(keerGehoord(ollama::STATUS_OLLAMA_START), 1);
    ASSERT_GT(rondgangen.size(), 100u);
    // Een ruime grens: dit is geen meting (die staat in bench/), maar een venster dat vastzit
    // gaf hier vijf seconden.
    EXPECT_LT(*std::max_element(rondgangen.begin(), rondgangen.end()), 2000.0);
}

// De kinderen van een dialoog in de volgorde van het maken, ook die in een vlak.
std::vector<std::pair<std::string, std::string>> onderdelen(HWND dialoog) {
    std::vector<std::pair<std::string, std::string>> uit;
    EnumChildWindows(
        dialoog,
        [](HWND h, LPARAM l) {
            wchar_t klasse[64];
            GetClassNameW(h, klasse, 64);
            // Het uitklaplijstje van een keuzelijst is geen eigen onderdeel van de dialoog.
            if (lstrcmpiW(klasse, L"ComboLBox") == 0) return TRUE;
            reinterpret_cast<decltype(uit)*>(l)->emplace_back(systeem::smal(klasse),
                                                              Programma::tekstVan(h));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&uit));
    return uit;
}

// Bewaren in het formulier Modelserver en de melding die het bevestigt.
void bewaarModelserver(Programma& p, HWND formulier, const std::string& adres,
                       std::string_view soort) {
    Programma::klik(formulier, 1);
    HWND bewaard = p.wachtOpMelding("Modelserver - Inktvonk");
    ASSERT_NE(bewaard, nullptr);
    EXPECT_EQ(Programma::meldingTekst(bewaard),
              venster::meldingInhoud(
                  "Modelserver", ollama::metWaarden(venster::MODELSERVER_BEWAARD, {adres, soort})));
    Programma::klik(bewaard, IDOK);
}

// F5 tot de melding dat het hoofdstuk klaar is.
void schrijfEenHoofdstuk(Programma& p) {
    beschrijf(p);
    p.toets(VK_F5, false);
    HWND klaar =
        p.wachtOpVenster(L"#32770", "Hoofdstuk klaar - Inktvonk", std::chrono::seconds(30));
    ASSERT_NE(klaar, nullptr);
    Programma::klik(klaar, IDOK);
}

// Wat een eigen server kreeg; wat hij vreemd vond, is een fout van de test.
std::vector<Json> verzoekenVan(const gui::LosseServer& server) {
    const Json verzoeken = Json::parse(server.besturing("/nep/verzoeken"), nullptr, false);
    EXPECT_TRUE(verzoeken.is_array());
    std::vector<Json> uit;
    if (!verzoeken.is_array()) return uit;
    for (const Json& v : verzoeken) {
        for (const Json& a : v["afwijkingen"]) ADD_FAILURE() << a.get<std::string>();
        uit.push_back(v);
    }
    return uit;
}

std::vector<std::string> padenVan(const std::vector<Json>& verzoeken) {
    std::vector<std::string> uit;
    for (const Json& v : verzoeken) uit.push_back(v["pad"]);
    return uit;
}

// De instelling Modelserver bepaalt waar elk verzoek heen gaat: bij het starten gelezen (de lijst
// van Modellen beheren komt van 127.0.0.2), en na het formulier Opties, Modelserver (het
// hoofdstuk wordt daar geschreven). De server op 127.0.0.1:11434 krijgt niets.
TEST_F(EersteStart, DeModelserverOp127002) {
    gui::LosseServer tweede(gui::programmaMap(), "127.0.0.2", {"--modellen", "gemma3:12b"});
    ASSERT_TRUE(tweede.gestart());
    ASSERT_TRUE(tweede.wachtTotHijLuistert(20000));
    {
        instelling(R"({"Modelserver": ")" + tweede.adres() + R"("})");
        Programma p;
        ASSERT_NE(p.venster(), nullptr);
        p.opdracht(opdracht::ModellenBeheren);
        HWND lijst = p.wachtOpVenster(L"InktvonkVenster", "Modellen beheren");
        ASSERT_NE(lijst, nullptr);
        const auto regels = Programma::lijstregels(GetDlgItem(lijst, 101));
        ASSERT_EQ(regels.size(), 1u);
        EXPECT_TRUE(regels[0].starts_with("gemma3:12b, ")) << regels[0];
        const auto delen = onderdelen(lijst);
        std::vector<std::string> knoppen;
        for (const auto& [klasse, tekst] : delen)
            if (klasse == "Button") knoppen.push_back(tekst);
        EXPECT_EQ(knoppen, (std::vector<std::string>{"Downloaden", "Verwijderen",
                                                     "Als schrijfmodel kiezen", "Sluiten"}));
        Programma::klik(lijst, IDCANCEL);
        p.wachtStil();
    }

    (void)systeem::verwijderBestand(systeem::padSamen(gegevens::dataMap(), "instellingen.json"));
    tweede.besturing("/nep/wis");
    tweede.besturing("/nep/gedrag", Json{{"tekst", hoofdstukAntwoord()}}.dump());
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    p.opdracht(opdracht::Modelserver);
    HWND formulier = p.wachtOpVenster(L"InktvonkVenster", "Modelserver");
    ASSERT_NE(formulier, nullptr);
    // De uitleg, elk veld met zijn label ervoor, in de tabvolgorde, en daarna de knoppen.
    using Deel = std::pair<std::string, std::string>;
    const auto delen = onderdelen(formulier);
    ASSERT_EQ(delen.size(), 14u);
    EXPECT_EQ(delen[0], (Deel{"Static", venster::MODELSERVER_LABEL}));
    EXPECT_EQ(delen[2].first, "Static");
    EXPECT_TRUE(delen[2].second.starts_with(venster::MODELSERVER_UITLEG)) << delen[2].second;
    EXPECT_EQ(delen[3], (Deel{"Static", std::string(venster::VELD_ADRES)}));
    EXPECT_EQ(delen[4], (Deel{"Edit", "127.0.0.1"}));
    EXPECT_EQ(delen[5], (Deel{"Static", std::string(venster::VELD_POORT)}));
    EXPECT_EQ(delen[6], (Deel{"Edit", "11434"}));
    EXPECT_EQ(delen[7], (Deel{"Static", std::string(venster::VELD_SOORT)}));
    EXPECT_EQ(delen[8], (Deel{"ComboBox", std::string(ollama::SOORT_OLLAMA)}));
    EXPECT_EQ(delen[9], (Deel{"Static", std::string(venster::VELD_SLEUTEL)}));
    EXPECT_EQ(delen[10].first, "Edit");
    EXPECT_EQ(delen[11].second, "Modellen opvragen");
    EXPECT_EQ(delen[12].second, "Bewaren");
    EXPECT_EQ(delen[13].second, "Annuleren");
    EXPECT_TRUE(gui::schermafdrukVan(
        formulier, systeem::padSamen(
                       systeem::padSamen(systeem::ouderMap(gui::programmaMap()), "schermafdrukken"),
                       std::to_string(GetDpiForWindow(formulier)) + "/modelserver.png")));
    HWND vlak = FindWindowExW(formulier, nullptr, L"InktvonkFormulier", nullptr);
    ASSERT_NE(vlak, nullptr);
    HWND adres = GetDlgItem(vlak, 200), poort = GetDlgItem(vlak, 201);
    SendMessageW(adres, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"127.0.0.2"));
    SendMessageW(poort, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(std::to_wstring(tweede.poort()).c_str()));
    ASSERT_NO_FATAL_FAILURE(bewaarModelserver(p, formulier, tweede.adres(), ollama::SOORT_OLLAMA));
    ASSERT_NO_FATAL_FAILURE(schrijfEenHoofdstuk(p));
    const std::vector<Json> verzoeken = verzoekenVan(tweede);
    ASSERT_EQ(padenVan(verzoeken), (std::vector<std::string>{"/api/tags", "/api/chat"}));
    EXPECT_EQ(Json::parse(verzoeken[1]["lichaam"].get<std::string>())["model"], "gemma3:12b");
    EXPECT_TRUE(chatvragen().empty());
}

// Een OpenAI-compatibele server met een sleutel, ingevuld in het formulier (de sleutel in het
// veld met stippen): F5 schrijft het hoofdstuk met /v1/chat/completions en elk verzoek draagt
// de sleutel, terwijl de sleutel in klare tekst nergens op schijf komt, niet in de instellingen
// en niet in het logboek.
TEST_F(EersteStart, EenOpenAiServerMetSleutel) {
    const std::string sleutel = "sk-klas-3b-2027";
    gui::LosseServer ander(gui::programmaMap(), "127.0.0.1",
                           {"--openai", "--sleutel", sleutel, "--modellen", "qwen3:8b"});
    ASSERT_TRUE(ander.gestart());
    ASSERT_TRUE(ander.wachtTotHijLuistert(20000));
    const std::string instellingen = systeem::padSamen(gegevens::dataMap(), "instellingen.json");
    (void)systeem::verwijderBestand(instellingen);
    ander.besturing("/nep/gedrag", Json{{"tekst", hoofdstukAntwoord()}}.dump());
    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    p.opdracht(opdracht::Modelserver);
    HWND formulier = p.wachtOpVenster(L"InktvonkVenster", "Modelserver");
    ASSERT_NE(formulier, nullptr);
    HWND vlak = FindWindowExW(formulier, nullptr, L"InktvonkFormulier", nullptr);
    ASSERT_NE(vlak, nullptr);
    SendMessageW(GetDlgItem(vlak, 200), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"127.0.0.1"));
    SendMessageW(GetDlgItem(vlak, 201), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(std::to_wstring(ander.poort()).c_str()));
    SendMessageW(GetDlgItem(vlak, 202), CB_SETCURSEL, 1, 0);
    HWND geheim = GetDlgItem(vlak, 203);
    EXPECT_NE(GetWindowLongW(geheim, GWL_STYLE) & ES_PASSWORD, 0);
    SendMessageW(geheim, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(systeem::breed(sleutel).c_str()));
    ASSERT_NO_FATAL_FAILURE(bewaarModelserver(p, formulier, ander.adres(), ollama::SOORT_OPENAI));
    ASSERT_NO_FATAL_FAILURE(schrijfEenHoofdstuk(p));
    p.wachtStil();
    EXPECT_EQ(tekstVan(p, Bediening::Concept), woorden(150, "vos"));

    const std::vector<Json> verzoeken = verzoekenVan(ander);
    EXPECT_EQ(padenVan(verzoeken),
              (std::vector<std::string>{"/v1/models", "/props", "/v1/chat/completions"}));
    for (const Json& v : verzoeken)
        EXPECT_NE(v["kop"].get<std::string>().find("\r\nAuthorization: Bearer " + sleutel + "\r\n"),
                  std::string::npos)
            << v["pad"];
    EXPECT_TRUE(chatvragen().empty());

    const std::string bestand = testhulp::leesBestand(instellingen);
    EXPECT_EQ(bestand.find(sleutel), std::string::npos);
    const Json j = Json::parse(bestand.substr(bestand.find('{')), nullptr, false);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j.value("ModelserverSoort", ""), ollama::SOORT_OPENAI);
    EXPECT_FALSE(j.value("ModelserverSleutel", "").empty());
    EXPECT_EQ(testhulp::leesBestand(gegevens::logboekPad()).find(sleutel), std::string::npos);
}

}  // namespace
