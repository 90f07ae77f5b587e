// Nakijken met het echte venster, van buitenaf bediend, tegen de nagebootste server als los proces
// op 127.0.0.1:11434: een brief uit een tekstbestand halen met de echte open-dialoog, nakijken
// met Ctrl+Shift+K, een voorstel aannemen en ongedaan maken, en het venster sluiten tijdens een
// tweede ronde en daarna verder gaan waar die was. Met schermafdrukken van het tabblad Nakijken
// tijdens en na een ronde. ./test start de server en zet INKTVONK_NEPOLLAMA; zonder slaan deze
// tests zich over.
#include <gtest/gtest.h>

#include <algorithm>

#include "gegevens/json.h"
#include "gegevens/jsonbestand.h"
#include "gegevens/mappen.h"
#include "gui/bestuurder.h"
#include "gui/nepservertest.h"
#include "hulp/testmap.h"
#include "nakijken/prompt.h"
#include "ollama/http.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"

namespace {

using gegevens::Json;
using gui::Programma;
using venster::Bediening;

using testhulp::woorden;

// Een brief van twee delen (het eerste deel tot en met de lange tweede alinea) met in elk deel
// één fout, en tekens buiten ASCII vóór de eerste fout: de selectie na het aannemen telt in
// UTF-16, en terugzetten byte voor byte zegt dan iets.
const std::string BRIEF =
    "Lieve oma,\r\n\r\nIk mis je één beetje – nou ja, heel erg. Gisteren was ik bij de buurman. "
    "Hij word altijd boos als het regent, zei hij.\r\n\r\n" +
    woorden(400, "zon") + "\r\n\r\n" + woorden(300, "zee") +
    " Mijn nieuwe fiets is rood en hij rijd heel fijn.\r\n\r\nDikke kus van Daan";

const std::string FOUT_EEN = R"({"samenvatting":"Bij de buurman.","fouten":[{"soort":"grammatica",)"
                             R"("origineel":"Hij word altijd boos","voorstel":"Hij wordt altijd )"
                             R"(boos","uitleg":"Bij hij hoort wordt."}],"show":[]})";
const std::string FOUT_TWEE = R"({"samenvatting":"Een fiets.","fouten":[{"soort":"spelling",)"
                              R"("origineel":"hij rijd heel fijn","voorstel":"hij rijdt heel )"
                              R"(fijn","uitleg":"Met dt."}],"show":[]})";

const std::string KLAAR =
    "Nakijken klaar\r\n\r\nHet nakijken is klaar. Ik heb 2 voorstellen: 2 voor grammatica, "
    "spelling en interpunctie, 0 voor show, don't tell, 0 over het plot, 0 over personages en 0 "
    "algemene tips. Bij elk voorstel kies je zelf: accepteren of afwijzen.";
const std::vector<std::string> TWEE_REGELS{
    "1 van 2. Grammatica. Nu: Hij word altijd boos Voorstel: Hij wordt altijd boos",
    "2 van 2. Spelling. Nu: hij rijd heel fijn Voorstel: hij rijdt heel fijn"};

class Nakijken : public gui::NepServerTest {
  protected:
    // Een antwoord op het volgende verzoek met dit systeembericht; een ander krijgt het niet.
    void antwoord(const std::string& tekst, int vertragingMs = 0,
                  std::string_view systeem = nakijken::NAKIJK_SYSTEEM_COLUMN_BRIEF) {
        besturing("/nep/gedrag", Json{{"systeem", std::string(systeem)},
                                      {"tekst", tekst},
                                      {"startVertragingMs", vertragingMs}}
                                     .dump());
    }
    std::vector<std::string> prompts() {
        std::vector<std::string> uit;
        for (const Json& j : chatvragen()) uit.push_back(j["messages"][1]["content"]);
        return uit;
    }

    static std::string tekst(const Programma& p, Bediening b) {
        return Programma::tekstVan(p.element(b));
    }
    static bool wachtOpStatus(const Programma& p, std::string_view stuk) {
        return gui::wachtTot(
            [&] { return tekst(p, Bediening::NakijkStatus).find(stuk) != std::string::npos; },
            std::chrono::seconds(30));
    }
    static std::vector<std::string> lijstregels(const Programma& p) {
        return Programma::lijstregels(p.element(Bediening::Voorstellen));
    }
    // Wacht op een melding, geeft haar tekst en klikt haar weg met deze knop.
    static std::string melding(const Programma& p, const std::string& titel, int knop = IDOK) {
        HWND m = p.wachtOpVenster(L"#32770", titel + " - Inktvonk", std::chrono::seconds(30));
        if (!m) {
            ADD_FAILURE() << "geen melding " << titel;
            return {};
        }
        std::string t = Programma::meldingTekst(m);
        Programma::klik(m, knop);
        return t;
    }

    // De tekst van het tabblad Nakijken zoals hij automatisch in het verhaal bewaard is.
    static std::string bewaardeTekst(const std::string& verhaal) {
        auto j = gegevens::leesJsonBestand(verhaal);
        return j ? j->value("NakijkTekst", "") : "";
    }

    // Haalt een tekst op met opdracht 1701 en de echte open-dialoog.
    static void kiesBestand(const Programma& p, const std::string& pad) {
        p.opdracht(venster::opdracht::EigenVerhaalUitBestand);
        HWND dialoog = p.wachtOpVenster(L"#32770", "Kies je eigen verhaal (Word of tekstbestand)");
        ASSERT_NE(dialoog, nullptr);
        ASSERT_TRUE(Programma::kiesInDialoog(dialoog, pad));
    }
    void laadBrief(const Programma& p, const std::string& pad) {
        kiesBestand(p, pad);
        EXPECT_EQ(melding(p, "Tekst geladen"),
                  "Tekst geladen\r\n\r\nJe tekst is geladen. Het zijn 741 woorden. Je "
                  "oorspronkelijke bestand blijft ongewijzigd. Ik zie dit als een brief. Klopt dat "
                  "niet, kies dan bij Soort tekst een ander soort. Kies Nakijken starten om het "
                  "te laten controleren.");
        p.wachtStil();
    }
};

TEST_F(Nakijken, AannemenOngedaanMakenEnDoorgaanNaSluiten) {
    ASSERT_TRUE(systeem::maakMappen(gegevens::documentenMap()).has_value());
    const std::string verhaal = systeem::padSamen(gegevens::documentenMap(), "Oma.verhaal");
    testhulp::schrijfBestand(verhaal, R"({"Titel": "Oma"})");
    const std::string brief = systeem::padSamen(gegevens::documentenMap(), "Brief aan oma.txt");
    testhulp::schrijfBestand(brief, BRIEF);
    antwoord(FOUT_EEN);
    antwoord(FOUT_TWEE);
    {
        Programma p({verhaal});
        ASSERT_NE(p.venster(), nullptr);
        laadBrief(p, brief);
        ASSERT_EQ(p.tabblad(), venster::pagina::Nakijken);
        EXPECT_EQ(tekst(p, Bediening::NakijkTekst), BRIEF);
        EXPECT_EQ(Programma::tekstVan(p.element(Bediening::NakijkSoort)), "Brief");

        p.toets('K', true, true);
        EXPECT_EQ(melding(p, "Nakijken klaar"), KLAAR);
        p.wachtStil();
        EXPECT_EQ(lijstregels(p), TWEE_REGELS);
        EXPECT_EQ(tekst(p, Bediening::VoorstelUitleg),
                  "Soort: Grammatica\r\n\r\nDit staat er nu:\r\nHij word altijd boos\r\n\r\n"
                  "Voorstel:\r\nHij wordt altijd boos\r\n\r\nWaarom:\r\nBij hij hoort wordt.");
        EXPECT_TRUE(p.schermafdrukBijDpi("nakijken-klaar.png"));

        // Aannemen verandert precies het gekozen stukje; ongedaan maken zet alles terug.
        p.toets('A', true, true);
        ASSERT_TRUE(wachtOpStatus(p, "Aangepast in je verhaal. Er zijn nog 1 voorstellen."))
            << tekst(p, Bediening::NakijkStatus);
        std::string aangepast = BRIEF;
        aangepast.replace(aangepast.find("Hij word "), 9, "Hij wordt ");
        EXPECT_EQ(tekst(p, Bediening::NakijkTekst), aangepast);
        // Het vervangen stuk is geselecteerd, in UTF-16 geteld zoals het invoervak telt.
        const auto begin = systeem::breed(aangepast.substr(0, aangepast.find("Hij wordt"))).size();
        const DWORD selectie =
            static_cast<DWORD>(SendMessageW(p.element(Bediening::NakijkTekst), EM_GETSEL, 0, 0));
        EXPECT_EQ(LOWORD(selectie), begin);
        EXPECT_EQ(HIWORD(selectie), begin + std::string_view("Hij wordt altijd boos").size());
        p.wachtStil();
        EXPECT_EQ(p.focus(), p.element(Bediening::Voorstellen));
        EXPECT_EQ(bewaardeTekst(verhaal), aangepast);
        EXPECT_EQ(lijstregels(p), std::vector<std::string>{
                                      "1 van 1. Spelling. Nu: hij rijd heel fijn Voorstel: hij "
                                      "rijdt heel fijn"});
        p.toets('Z', true, true);
        EXPECT_EQ(melding(p, "Ongedaan gemaakt"),
                  "Ongedaan gemaakt\r\n\r\nDe laatste wijziging is ongedaan gemaakt. Het voorstel "
                  "staat weer in de lijst.");
        p.wachtStil();
        EXPECT_EQ(tekst(p, Bediening::NakijkTekst), BRIEF);
        EXPECT_EQ(lijstregels(p), TWEE_REGELS);
        EXPECT_EQ(bewaardeTekst(verhaal), BRIEF);

        // Een tweede ronde: het eerste deel komt terug, het tweede blijft hangen.
        antwoord(FOUT_EEN);
        antwoord(FOUT_TWEE, 120000);
        p.toets('K', true, true);
        melding(p, "Opnieuw beginnen?", IDYES);
        ASSERT_TRUE(wachtOpStatus(p, "Deel 2 van 2 wordt nagekeken. Het duurt nu "))
            << tekst(p, Bediening::NakijkStatus);
        EXPECT_FALSE(IsWindowEnabled(p.element(Bediening::NakijkStartKnop)));
        EXPECT_TRUE(IsWindowEnabled(p.element(Bediening::NakijkStopKnop)));
        EXPECT_TRUE(p.schermafdrukBijDpi("nakijken-bezig.png"));

        PostMessageW(p.venster(), WM_CLOSE, 0, 0);
        EXPECT_EQ(melding(p, "Stoppen?", IDYES),
                  "Stoppen?\r\n\r\nEr wordt nog nagekeken of gecontroleerd. Wil je stoppen en het "
                  "programma sluiten? Wat al klaar is, blijft bewaard.");
        ASSERT_TRUE(p.wachtOpEinde());
    }
    // Het verhaal weet waar de ronde stond: bij deel 2, met het voorstel van deel 1.
    auto bewaard = gegevens::leesJsonBestand(verhaal);
    ASSERT_TRUE(bewaard) << bewaard.error();
    EXPECT_EQ((*bewaard)["NakijkHervat"], "delen");
    EXPECT_EQ((*bewaard)["NakijkIndex"], 1);
    EXPECT_EQ((*bewaard)["NakijkVoorstellen"].size(), 1u);
    EXPECT_EQ((*bewaard)["NakijkTekst"], BRIEF);

    antwoord(FOUT_TWEE);
    Programma p({verhaal});
    ASSERT_NE(p.venster(), nullptr);
    p.toets('7', true);
    ASSERT_TRUE(gui::wachtTot([&] { return p.tabblad() == venster::pagina::Nakijken; }));
    EXPECT_EQ(tekst(p, Bediening::NakijkStatus),
              "Het nakijken is nog niet af. Er staan 1 voorstellen klaar. Kies Doorgaan met "
              "nakijken om verder te gaan.");
    EXPECT_EQ(tekst(p, Bediening::NakijkTekst), BRIEF);
    p.toets('D', true, true);
    EXPECT_EQ(melding(p, "Nakijken klaar"), KLAAR);
    p.wachtStil();
    EXPECT_EQ(lijstregels(p), TWEE_REGELS);
    EXPECT_TRUE(p.schermafdrukBijDpi("nakijken-doorgegaan.png"));

    // Vijf verzoeken: twee rondes van twee delen, en na het openen alleen deel 2 nog eens.
    auto gevraagd = prompts();
    ASSERT_EQ(gevraagd.size(), 5u);
    const char* deel[] = {"TEKSTDEEL 1 VAN 2\n<<<\n", "TEKSTDEEL 2 VAN 2\n<<<\n",
                          "TEKSTDEEL 1 VAN 2\n<<<\n", "TEKSTDEEL 2 VAN 2\n<<<\n",
                          "TEKSTDEEL 2 VAN 2\n<<<\n"};
    for (std::size_t i = 0; i < gevraagd.size(); ++i)
        EXPECT_NE(gevraagd[i].find(deel[i]), std::string::npos) << i << ": " << gevraagd[i];
}

// Een verhaal: na het laden haalt het programma meteen de personages eruit; daarna loopt een
// ronde door alle vier de stappen en opent aan het eind de analyse.
TEST_F(Nakijken, EenVerhaalDoorAlleStappen) {
    const std::string pad = systeem::padSamen(gegevens::documentenMap(), "De vuurtoren.txt");
    ASSERT_TRUE(systeem::maakMappen(gegevens::documentenMap()).has_value());
    testhulp::schrijfBestand(pad,
                             "Mila woont met haar opa in de vuurtoren. Elke ochtend Mila word "
                             "wakker van de meeuwen. Op een nacht ziet ze een licht op "
                             "zee.\r\n");
    const std::string gegevens =
        R"({"soort":"kort verhaal","sfeer":"spannend","vertelwijze":"hij- en zij-vorm",)"
        R"("tijd":"verleden tijd","plaats":"een vuurtoren","samenvatting":"Mila ziet een licht.",)"
        R"("feiten":["Mila woont in de vuurtoren."],"open_draden":["Wat is het licht?"],)"
        R"("personages":[{"naam":"Mila","rol":"hoofdpersoon","leeftijd":"12"}]})";
    antwoord(gegevens, 0, nakijken::VERHAALGEGEVENS_SYSTEEM);
    antwoord(R"({"samenvatting":"Mila ziet een licht.","fouten":[{"soort":"grammatica",)"
             R"("origineel":"Mila word wakker","voorstel":"Mila wordt wakker","uitleg":"t"}],)"
             R"("show":[]})",
             0, nakijken::NAKIJK_SYSTEEM_VERHAAL);
    antwoord(R"({"plot":[{"punt":"Het licht komt plots","tip":"Kondig het aan"}],)"
             R"("personages":[],"tips":[{"tip":"Lees het hardop"}]})",
             0, nakijken::PLOT_SYSTEEM);
    antwoord(gegevens, 0, nakijken::VERHAALGEGEVENS_SYSTEEM);
    antwoord(R"({"samenvatting":"Een meisje in een vuurtoren.","sterk":["Het begin"],)"
             R"("stijl":["Korte zinnen"],"ideeen":[{"titel":"De boot","uitleg":"Er komt een )"
             R"(boot."}],"begin":"De volgende ochtend liep Mila naar het strand."})",
             0, nakijken::ANALYSE_SYSTEEM);

    Programma p;
    ASSERT_NE(p.venster(), nullptr);
    kiesBestand(p, pad);
    EXPECT_NE(melding(p, "Tekst geladen").find(" Ik haal nu de personages"), std::string::npos);
    EXPECT_NE(melding(p, "Personages gehaald").find("Nieuw op het tabblad Personages: Mila."),
              std::string::npos);
    p.wachtStil();
    EXPECT_EQ(Programma::tekstVan(p.element(Bediening::NakijkSoort)), "Verhaal");

    p.toets('K', true, true);
    const std::string klaar = melding(p, "Nakijken klaar");
    EXPECT_TRUE(klaar.starts_with(
        "Nakijken klaar\r\n\r\nHet nakijken is klaar. Ik heb 3 voorstellen: 1 voor grammatica, "
        "spelling en interpunctie, 0 voor show, don't tell, 1 over het plot, 0 over personages en "
        "1 algemene tips."))
        << klaar;
    EXPECT_NE(klaar.find(" De analyse en de ideeën om verder te schrijven staan klaar."),
              std::string::npos)
        << klaar;
    HWND analyse = p.wachtOpVenster(L"InktvonkVenster", "Analyse van je verhaal");
    ASSERT_NE(analyse, nullptr);
    const std::string rapport = Programma::tekstVan(GetDlgItem(analyse, 100));
    EXPECT_NE(rapport.find("Een meisje in een vuurtoren."), std::string::npos) << rapport;
    EXPECT_NE(rapport.find("De volgende ochtend liep Mila naar het strand."), std::string::npos);
    Programma::klik(analyse, venster::KNOP_SLUITEN);
    p.wachtStil();
    EXPECT_EQ(lijstregels(p).size(), 3u);

    // Het personage halen, en dan de ronde: taal, plot, verhaalgegevens, analyse.
    auto vragen = chatvragen();
    ASSERT_EQ(vragen.size(), 5u);
    const std::string_view systemen[] = {
        nakijken::VERHAALGEGEVENS_SYSTEEM, nakijken::NAKIJK_SYSTEEM_VERHAAL, nakijken::PLOT_SYSTEEM,
        nakijken::VERHAALGEGEVENS_SYSTEEM, nakijken::ANALYSE_SYSTEEM};
    const int grenzen[] = {2400, 1800, 1800, 2400, 2000};
    for (std::size_t i = 0; i < vragen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vragen[i]["messages"][0]["content"], std::string(systemen[i]));
        EXPECT_EQ(vragen[i]["options"]["num_predict"], grenzen[i]);
        EXPECT_EQ(vragen[i]["options"]["temperature"], 0.2);
        EXPECT_EQ(vragen[i]["format"], "json");
    }
}

}  // namespace
