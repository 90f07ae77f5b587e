// De controles tegen de nagebootste server: de werkdraad praat echt, de test wacht tot een
// antwoord binnen is en draait dan zelf de tik van timer 3. Elk antwoord hoort bij één stap: de
// server kiest het op een stuk van de vraag (het deel dat gecontroleerd wordt).
#include "venster/werk/controle.h"

#include "controleren/samenvatting.h"
#include "controleren/tegenstrijdigheden.h"
#include "controleren/tijdlijn.h"
#include "gegevens/verhaalbestand.h"
#include "schrijver/budget.h"
#include "venster/controlepagina.h"
#include "venster/paginas.h"
#include "venster/vullen.h"
#include "werkopzet.h"

namespace {

using namespace venster;
using gegevens::Json;
using Regels = std::vector<std::string>;

using Controlevraag = testhulp::Chatvraag;

class Controle : public testhulp::WerkOpzet {
  protected:
    // A test can end with a check still running, for instance after a failed ASSERT. The task is
    // therefore taken out of its slot and told to stop before the base class clears up.
    void TearDown() override {
        if (auto t = neemStapUit<ControleTaak>(v, v.controleTaak, TIMER_CONTROLE)) t->seinStop();
        WerkOpzet::TearDown();
    }

    void hoofdstukken(std::vector<gegevens::Hoofdstuk> h) {
        gegevens::zetHoofdstukken(v.verhaal, h);
    }
    // The phrase should fit one request only. Chapter names also return in the summary of earlier
    // parts, so the tests put TEKSTDEEL: in front; the bracket after the number keeps chapter 1
    // apart from a chapter 10.
    void antwoordOp(std::string_view bevat, std::string json) {
        nepollama::Gedrag g;
        g.bevat = bevat;
        g.tekst = std::move(json);
        server.voegToe(g);
    }
    ControleTaak* stap() { return stapIn<ControleTaak>(v.controleTaak); }
    void volgendAntwoord() { antwoordEnTik<ControleTaak>(v.controleTaak, TIMER_CONTROLE); }
    void totKlaar() { totVakLeeg<ControleTaak>(v.controleTaak, TIMER_CONTROLE, 100); }
    std::vector<Controlevraag> vragen() const { return chatvragen(); }
    Regels resultaten() { return scherm.lijsten[Bediening::Resultaten]; }
    std::string status() { return scherm.teksten[Bediening::ControleStatus]; }
};

// The sources are fixed at the vague words eerst and later. In which chapter a quote really stands
// has to be found from the quote itself.
std::string bevinding(std::string_view onderwerp, std::string_view soort, std::string_view c1,
                      std::string_view c2) {
    return Json{{"onderwerp", onderwerp},
                {"soort", soort},
                {"bron1", "eerst"},
                {"citaat1", c1},
                {"bron2", "later"},
                {"citaat2", c2},
                {"uitleg", "Dit kan niet allebei."}}
        .dump();
}
std::string bevindingen(std::initializer_list<std::string> b) {
    std::string s = R"({"bevindingen":[)";
    // The bracket test puts a comma before each finding except the first, since s ends in [ only
    // at the start. An empty list gives {"bevindingen":[]}, a readable answer without findings.
    for (const std::string& x : b) s += (s.back() == '[' ? "" : ",") + x;
    return s + "]}";
}

// Drie hoofdstukken over Mila; haar personageblad noemt groene ogen, geen hoofdstuk doet dat.
class Tegenstrijdigheden : public Controle {
  protected:
    void SetUp() override {
        Controle::SetUp();
        scherm.teksten[Bediening::Titel] = "De zee";
        gegevens::Personage mila;
        mila.velden[0] = "Mila";
        mila.velden[3] = "groene ogen";
        gegevens::zetPersonages(v.verhaal, {mila});
        // The quotes in the tests are literal pieces of these texts, so changing a colour here
        // decides whether a finding survives. Only chapter 1 has a stored summary.
        hoofdstukken(
            {{1, "Thuis", "Mila had blauwe ogen en een rode jas. Ze woonde in Gent bij haar oma.",
              "Mila woont bij oma."},
             {2, "Zee", "Mila keek met haar bruine ogen naar de zee. Ze droeg een groene jas.", ""},
             {3, "Nacht", "Mila sliep in Gent. De kat lag op het bed bij oma.", ""}});
    }
};

TEST_F(Tegenstrijdigheden, DrieDelenMetEchteBewusteDubbeleEnVerzonnenBevindingen) {
    antwoordOp("TEKSTDEEL: Hoofdstuk 1 (", "Sorry, ik weet het niet.");
    antwoordOp(
        "TEKSTDEEL: Hoofdstuk 2 (",
        bevindingen({bevinding("ogen", "echt", "blauwe ogen", "bruine ogen"),
                     bevinding("jas", "mogelijk bewust", "een rode jas", "een groene jas")}));
    // The first repeats the finding about the eyes with other capitals. The second quotes words
    // that no chapter contains. The third quotes the character sheet correctly, but its other
    // quote, paarse ogen, stands nowhere. So all three drop out.
    antwoordOp("TEKSTDEEL: Hoofdstuk 3 (",
               bevindingen({bevinding("OGEN", "echt", "Blauwe ogen", "BRUINE ogen"),
                            bevinding("vleugels", "echt", "zilveren vleugels", "vloog weg"),
                            bevinding("oogkleur", "echt", "groene ogen", "paarse ogen")}));
    opdracht(opdracht::Tegenstrijdigheden);
    ASSERT_TRUE(v.controleTaak.loopt());
    EXPECT_EQ(status(), "De controle begint. Er zijn 3 stappen.");
    EXPECT_EQ(scherm.tabblad, pagina::Controleren);
    EXPECT_TRUE(scherm.heeftFocus(Bediening::ControleStopKnop));
    EXPECT_TRUE(scherm.timers.count(TIMER_CONTROLE));
    EXPECT_FALSE(scherm.ingeschakeld(Bediening::ControleStartKnop));
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::ControleStopKnop));
    EXPECT_TRUE(scherm.menuAan[opdracht::ControleStoppen]);
    totKlaar();

    const auto vr = vragen();
    ASSERT_EQ(vr.size(), 3u);
    for (const Controlevraag& q : vr) {
        EXPECT_EQ(q.systeem, controleren::TEGENSTRIJDIGHEDEN_SYSTEEM);
        EXPECT_EQ(q.opties["num_predict"], 1800);
        EXPECT_EQ(q.opties["num_ctx"], 16384);
        EXPECT_EQ(q.opties["temperature"], 0.2);
        EXPECT_FALSE(q.stroom);
        EXPECT_EQ(q.formaat, "json");
    }
    // In the third request the earlier chapters appear in short form: chapter 1 with its stored
    // summary, chapter 2, which has none, with the beginning of its own text.
    EXPECT_TRUE(vr[2].gebruiker.starts_with(
        "GEGEVENS\r\nPERSONAGES\r\n- Mila; Uiterlijk: groene ogen\r\nEERDERE DELEN "
        "(samenvatting)\r\nHoofdstuk 1 (Thuis): Mila woont bij oma.\r\nHoofdstuk 2 (Zee): Mila "
        "keek"));

    // Five findings came in and two remain. The chapter in brackets is that of the second quote,
    // the place where the story departs from what was said earlier.
    EXPECT_EQ(resultaten(), (Regels{"1. Echte tegenstrijdigheid: ogen (Hoofdstuk 2 (Zee))",
                                    "2. Mogelijk bewust veranderd: jas (Hoofdstuk 2 (Zee))"}));
    const std::string slot =
        "De controle is klaar. Ik heb 2 mogelijke tegenstrijdigheden gevonden: 1 echte en 1 die "
        "misschien bewust zijn veranderd. Er is niets aangepast. Jij bepaalt wat je ermee doet. "
        "Let op: 1 stap of stappen kon ik niet goed lezen.";
    ASSERT_NE(melding("Controleren"), nullptr);
    EXPECT_EQ(melding("Controleren")->tekst, slot);
    EXPECT_EQ(status(), slot);
    EXPECT_EQ(scherm.voortgang[Bediening::ControleVoortgang], 100);
    EXPECT_FALSE(scherm.timers.count(TIMER_CONTROLE));
    EXPECT_TRUE(scherm.heeftFocus(Bediening::Resultaten));
    // Step 3 gets no announcement of its own: the closing message takes its place, so step 2 is
    // the last one announced.
    EXPECT_EQ(scherm.aankondigingen.back(), "Stap 2 van 3 is klaar.");
    EXPECT_NE(logboek().find("Controle klaar: " + slot), std::string::npos);
    EXPECT_FALSE(scherm.menuAan[opdracht::ControleStoppen]);
    EXPECT_TRUE(scherm.ingeschakeld(Bediening::ControleStartKnop));

    // De uitleg van de gekozen regel zegt waar elk citaat staat.
    scherm.keuzes[Bediening::Resultaten] = 0;
    // Setting the choice changes only the list, so the test itself sends the event that makes the
    // window fill in the explanation.
    bijGebeurtenis(v, Bediening::Resultaten, Gebeurtenis::Keuze);
    EXPECT_NE(scherm.teksten[Bediening::ResultaatUitleg].find(
                  "Het eerste citaat staat in: Hoofdstuk 1 (Thuis)\r\nHet tweede citaat staat in: "
                  "Hoofdstuk 2 (Zee)"),
              std::string::npos);
}

// Alleen de eerste stap van een controle krijgt na acht seconden de laadmelding, één keer hardop.
TEST_F(Tegenstrijdigheden, DeLaadmeldingBijDeEersteStap) {
    for (int i = 0; i < 3; ++i) {
        nepollama::Gedrag traag;
        traag.tekst = bevindingen({});
        traag.startVertragingMs = 300;
        server.voegToe(traag);
    }
    opdracht(opdracht::Tegenstrijdigheden);
    ASSERT_TRUE(testhulp::wachtTot([&] { return vragen().size() == 1; }));
    verstrijk(std::chrono::seconds(8));
    bijTimer(v, TIMER_CONTROLE);
    EXPECT_EQ(status(), ollama::LAADMELDING);
    volgendAntwoord();
    ASSERT_TRUE(testhulp::wachtTot([&] { return vragen().size() == 2; }));
    verstrijk(std::chrono::seconds(8));
    bijTimer(v, TIMER_CONTROLE);
    EXPECT_EQ(status().find("Bezig met stap 2 van 3"), 0u) << status();
    EXPECT_EQ(
        std::count(scherm.aankondigingen.begin(), scherm.aankondigingen.end(), ollama::LAADMELDING),
        1);
    totKlaar();
}

TEST_F(Tegenstrijdigheden, RapportNoemtHetGecontroleerdeVerhaalOokNaEenAnderVerhaal) {
    antwoordOp("TEKSTDEEL: Hoofdstuk 2 (",
               bevindingen({bevinding("ogen", "echt", "blauwe ogen", "bruine ogen")}));
    opdracht(opdracht::Tegenstrijdigheden);
    totKlaar();
    // The other story is put in after the check. The report must take its title from the finished
    // run and not from the story that is open when saving.
    vervangVerhaal(v, gegevens::nieuwVerhaal(verhalen("Ander.verhaal")));

    const std::string pad = map / "rapport.txt";
    scherm.bestanden.push_back(pad);
    opdracht(opdracht::ResultatenOpslaan);
    ASSERT_EQ(scherm.bestandsvragen.size(), 1u);
    EXPECT_EQ(scherm.bestandsvragen[0].voorgesteldeNaam,
              "Controle op tegenstrijdigheden De zee.txt");
    EXPECT_EQ(scherm.bestandsvragen[0].filter, "Tekstbestand (*.txt)|*.txt");
    const std::string inhoud = testhulp::leesBestand(pad);
    // The literal is split after the three bytes of the UTF-8 mark, because the C of CONTROLE is
    // also a hexadecimal digit and would be read as part of the escape.
    EXPECT_TRUE(
        inhoud.starts_with("\xEF\xBB\xBF"
                           "CONTROLE OP TEGENSTRIJDIGHEDEN\r\nGemaakt op 2026-12-12 "
                           "14:05:09 voor het verhaal: De zee\r\n"));
    EXPECT_NE(inhoud.find("1. Echte tegenstrijdigheid: ogen (Hoofdstuk 2 (Zee))\r\n   Soort: "),
              std::string::npos);
    EXPECT_EQ(melding("Opgeslagen")->tekst, "De resultaten zijn opgeslagen in: " + pad);

    opdracht(opdracht::ResultatenKopieren);
    ASSERT_EQ(scherm.klembord.size(), 1u);
    EXPECT_EQ(scherm.klembord[0], inhoud.substr(3));
}

TEST_F(Tegenstrijdigheden, StoppenNaTweeStappenEnStoppenZonderControle) {
    // Zonder lopende controle doet Stoppen niets en zegt het niets.
    opdracht(opdracht::ControleStoppen);
    EXPECT_TRUE(scherm.meldingen.empty());

    antwoordOp("TEKSTDEEL: Hoofdstuk 1 (", bevindingen({}));
    antwoordOp("TEKSTDEEL: Hoofdstuk 2 (",
               bevindingen({bevinding("ogen", "echt", "blauwe ogen", "bruine ogen")}));
    // This answer has no phrase, so it goes to the request that the two above do not match:
    // chapter 3, which then hangs.
    server.voegToe(nepollama::metScenario(nepollama::Scenario::Hangt));
    opdracht(opdracht::Tegenstrijdigheden);
    // Two answers bring the check to its third step, where it waits for the server. Stopping now
    // must keep the finding from step 2.
    volgendAntwoord();
    volgendAntwoord();
    ASSERT_TRUE(v.controleTaak.loopt());
    opdracht(opdracht::ControleStoppen);
    EXPECT_FALSE(v.controleTaak.loopt());
    const std::string bericht =
        "De controle is gestopt. Je ziet de resultaten die al klaar waren: 1.";
    EXPECT_EQ(melding("Controleren")->tekst, bericht);
    EXPECT_EQ(status(), bericht);
    EXPECT_EQ(resultaten().size(), 1u);
    EXPECT_NE(logboek().find("Controle gestopt: " + bericht), std::string::npos);
    EXPECT_FALSE(scherm.menuAan[opdracht::ControleStoppen]);
}

TEST_F(Tegenstrijdigheden, WeigeringenVooraf) {
    hoofdstukken({{1, "Kort", "Negen en twintig woorden is te weinig.", ""}});
    opdracht(opdracht::Tegenstrijdigheden);
    EXPECT_EQ(nieuweMeldingen(), Regels{"Nog geen tekst"});
    EXPECT_FALSE(v.controleTaak.loopt());

    // A fake task fills the slot of another kind of work. That alone is enough to refuse the
    // timeline, and in both refusals the server gets no request.
    startNepTaak(v.nakijkTaak);
    opdracht(opdracht::Tijdlijn);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(scherm.meldingen[0].tekst, "Het nakijken is nog bezig. Wacht even, of stop het.");
    EXPECT_TRUE(server.verzoeken().empty());
}

// De eigen tekst van Nakijken als bron: delen van 1200 woorden, zonder samenvatting.
TEST_F(Controle, EigenTekstInDelen) {
    scherm.keuzes[Bediening::ControleBron] = 1;
    std::string eigen;
    // 150 times 10 words is 1500, which makes a part of 1200 and a part of 300.
    for (int i = 0; i < 150; ++i) eigen += testhulp::woorden(10) + " ";
    scherm.teksten[Bediening::NakijkTekst] = eigen;
    opdracht(opdracht::Tegenstrijdigheden);
    totKlaar();
    const auto vr = vragen();
    ASSERT_EQ(vr.size(), 2u);
    EXPECT_NE(vr[1].gebruiker.find("EERDERE DELEN (samenvatting)\r\nDeel 1: woord1 woord2 "),
              std::string::npos);
    EXPECT_NE(vr[1].gebruiker.find("TEKSTDEEL: Deel 2\n<<<\n"), std::string::npos);
}

TEST_F(Controle, ZestigHoofdstukkenBlijvenBinnenHetBudget) {
    std::vector<gegevens::Hoofdstuk> h;
    // The letter w closes the chapter number in each word. Without it word 31 of summary 1 and
    // word 1 of summary 13 would both be samenvatting131, and the searches below could not tell
    // the chapters apart.
    for (int i = 1; i <= 60; ++i)
        h.push_back({static_cast<std::uint64_t>(i), "H" + std::to_string(i),
                     testhulp::woorden(400, "tekst" + std::to_string(i) + "w"),
                     testhulp::woorden(150, "samenvatting" + std::to_string(i) + "w")});
    hoofdstukken(h);
    server.zetStandaard([] {
        nepollama::Gedrag g;
        g.tekst = R"({"bevindingen":[]})";
        return g;
    }());
    opdracht(opdracht::Tegenstrijdigheden);
    totKlaar();
    const auto vr = vragen();
    ASSERT_EQ(vr.size(), 60u);
    // Question and answer share the context of the model. The 1800 tokens an answer may take are
    // therefore subtracted before the estimate of the question is compared.
    for (const Controlevraag& q : vr)
        EXPECT_LE(schrijver::schatVerzoek(q.systeem.size(), q.gebruiker.size()),
                  ollama::CONTEXT_GROOTTE - 1800);
    // Het gecontroleerde deel gaat heel mee; de oudste samenvatting kromp, de jongste niet.
    const std::string& laatste = vr.back().gebruiker;
    EXPECT_NE(laatste.find("TEKSTDEEL: Hoofdstuk 60 (H60)\n<<<\n" + h[59].tekst + "\n>>>\n"),
              std::string::npos);
    std::string jongste = testhulp::woorden(120, "samenvatting59w");
    jongste.pop_back();  // de punt: na 120 woorden is de samenvatting afgebroken
    EXPECT_NE(laatste.find("Hoofdstuk 59 (H59): " + jongste + "\r\n"), std::string::npos);
    // Word 30 from the summary of chapter 1 is no longer followed by another word, so at most the
    // first 30 of its 150 words are left.
    EXPECT_EQ(laatste.find("samenvatting1w30 "), std::string::npos);
    EXPECT_NE(logboek().find("controle, Hoofdstuk 60 (H60)"), std::string::npos);
}

// Twee hoofdstukken: een terugblik, een onzeker tijdstip en iets dat eerst nodig is.
class Tijdlijn : public Controle {
  protected:
    void SetUp() override {
        Controle::SetUp();
        hoofdstukken(
            {{1, "Zolder",
              "Mila vond die ochtend de sleutel op zolder. Ze dacht aan haar vader, tien "
              "jaar eerder.",
              ""},
             {2, "Kist", "De kist ging open. Er lag een brief in van haar vader voor haar.", ""}});
        // Certainty is given in two ways: as a real true and as the word "nee" in text. Both have
        // to be understood, and the second event becomes uncertain.
        antwoordOp("TEKSTDEEL: Hoofdstuk 1 (",
                   R"({"gebeurtenissen":[{"wat":"Mila vindt de sleutel","wanneer":"die ochtend",)"
                   R"("zeker":true,"personen":"Mila"},{"wat":"Mila denkt aan haar vader",)"
                   R"("wanneer":"tien jaar eerder","zeker":"nee","terugblik":true}]})");
        // This event names no time and no certainty. It is then listed with an empty time and as
        // certain, and the thing it needs is passed on to the order step.
        antwoordOp("TEKSTDEEL: Hoofdstuk 2 (",
                   R"({"gebeurtenissen":[{"wat":"De kist gaat open","vereist":"de sleutel"}]})");
    }
};

TEST_F(Tijdlijn, VolgordeMetDubbeleTeGroteEnOntbrekendeNummers) {
    // There are three events. Of the list, 2 counts once, 9 does not exist, "1" is read as 1 and
    // the huge number is ignored, leaving 2, 1. Event 3 is missing and goes at the end, so the
    // order becomes 2, 1, 3.
    antwoordOp("GEBEURTENISSEN\n",
               R"({"volgorde":[2,2,9,"1",99999999999999999999999],"problemen":[{"soort":"fout",)"
               R"("tekst":"De kist gaat open voor de sleutel er is.","nummers":[3,1,12]}]})");
    opdracht(opdracht::Tijdlijn);
    // After these two answers two of the three steps are done: 200 / 3 is 66 when rounded down.
    volgendAntwoord();
    volgendAntwoord();
    // De volgordestap telt mee als derde stap.
    EXPECT_EQ(scherm.voortgang[Bediening::ControleVoortgang], 66);
    totKlaar();

    const auto vr = vragen();
    ASSERT_EQ(vr.size(), 3u);
    EXPECT_EQ(vr[0].systeem, controleren::GEBEURTENISSEN_SYSTEEM);
    EXPECT_EQ(vr[2].systeem, controleren::VOLGORDE_SYSTEEM);
    EXPECT_EQ(vr[2].gebruiker,
              "GEBEURTENISSEN\n1. [Hoofdstuk 1 (Zolder)] Mila vindt de sleutel (wanneer: die "
              "ochtend; zeker)\n2. [Hoofdstuk 1 (Zolder)] Mila denkt aan haar vader (wanneer: tien "
              "jaar eerder; onzeker; terugblik)\n3. [Hoofdstuk 2 (Kist)] De kist gaat open "
              "(wanneer: ; zeker; heeft eerst nodig: de sleutel)\nZet de nummers in de volgorde "
              "van de verhaaltijd en meld problemen. Antwoord alleen met JSON.");
    EXPECT_EQ(
        resultaten(),
        (Regels{"1. Onzeker: tien jaar eerder: Mila denkt aan haar vader (Hoofdstuk 1 (Zolder))",
                "2. die ochtend: Mila vindt de sleutel (Hoofdstuk 1 (Zolder))",
                "3. tijd onbekend: De kist gaat open (Hoofdstuk 2 (Kist))",
                "Let op, mogelijke fout in de tijdlijn: De kist gaat open voor de sleutel er "
                "is."}));
    EXPECT_EQ(melding("Controleren")->tekst,
              "De tijdlijn is klaar. Er staan 3 gebeurtenissen in en 1 meldingen over de "
              "volgorde. Er is niets in je verhaal aangepast.");
    EXPECT_EQ(v.controleRun.rapportTitel, "Tijdlijn van het verhaal");
}

// An empty object is valid JSON but holds no order. It must not pass for a checked timeline, so
// the message says so and the events stay in story order, with the key first instead of the
// flashback.
TEST_F(Tijdlijn, LeegObjectAlsVolgordeIsNietGecontroleerd) {
    antwoordOp("GEBEURTENISSEN\n", "{}");
    opdracht(opdracht::Tijdlijn);
    totKlaar();
    EXPECT_EQ(melding("Controleren")->tekst,
              "De tijdlijn is klaar. Er staan 3 gebeurtenissen in. Er is niets in je verhaal "
              "aangepast. De volgorde kon niet worden gecontroleerd. De gebeurtenissen staan in de "
              "volgorde van het verhaal.");
    EXPECT_EQ(resultaten()[0], "1. die ochtend: Mila vindt de sleutel (Hoofdstuk 1 (Zolder))");
}

// Een hoofdstuk om samen te vatten, gekozen op het tabblad Lezen.
class Samenvatting : public Controle {
  protected:
    // Joost occurs twice here and is missing from the summary below; Karel is in the summary but
    // not here. The name check has to report both directions.
    const std::string tekst =
        "Mila zat op de bank. Toen kwam Joost binnen met de hond. Ze zag Joost lachen bij het "
        "raam. Mila las verder in haar boek over de zee en verre landen vol avontuur en wind.";
    void SetUp() override {
        Controle::SetUp();
        zetAutoOpslaan(true);
        scherm.teksten[Bediening::Titel] = "Mila";
        hoofdstukken({{1, "Begin", testhulp::woorden(40), "oud"}, {2, "Bank", tekst, "oud"}});
        scherm.keuzes[Bediening::HoofdstukKeuze] = 1;
        antwoordOp("HOOFDSTUK 2: Bank\n<<<\n",
                   R"({"samenvatting":"Mila leest. Karel komt binnen.","personages":["Mila"]})");
    }
    // Index i counts from 0 and must point at an existing chapter. An unreadable file gives a text
    // that no test expects, so the comparison fails with a clear message instead of reading an
    // empty optional.
    std::string samenvattingOpSchijf(std::string_view pad, std::size_t i) {
        auto verhaal = gegevens::leesVerhaal(std::string(pad));
        return verhaal ? gegevens::leesHoofdstukken(*verhaal)[i].samenvatting : "(onleesbaar)";
    }
};

TEST_F(Samenvatting, NaamcontroleBewerkvensterEnBewarenMetReservekopie) {
    // De lijst houdt de resultaten van de vorige controle.
    v.controleRun = controleren::nieuweRun(controleren::SOORT_TIJDLIJN, {}, {}, "Mila");
    v.controleRun.regels = {{"1. iets", "uitleg"}};
    verversResultaten(v, 0);
    // Answer 1 presses the button for keeping, together with the text as the user changed it. That
    // text, with the spaces around it removed, is what gets stored, not the text of the model.
    scherm.tekstantwoorden.push_back({1, "  Mila leest een boek.  "});
    opdracht(opdracht::HoofdstukSamenvatting);
    ASSERT_TRUE(v.controleTaak.loopt());
    totKlaar();

    const auto vr = vragen();
    ASSERT_EQ(vr.size(), 1u);
    EXPECT_EQ(vr[0].systeem, controleren::SAMENVATTING_SYSTEEM);
    EXPECT_EQ(vr[0].opties["num_predict"], 1200);
    EXPECT_EQ(vr[0].opties["temperature"], 0.2);
    EXPECT_EQ(status(), "De samenvatting is klaar.");
    EXPECT_EQ(melding("Controle van het programma")->tekst,
              "Let op: deze namen of woorden uit de samenvatting staan niet in het hoofdstuk. "
              "Kijk of ze kloppen: Karel.\r\n\r\nLet op: deze namen komen vaak voor in het "
              "hoofdstuk maar staan niet in de samenvatting: Joost. Zijn ze belangrijk, voeg ze "
              "dan toe.");
    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    const Tekstvenster& w = scherm.tekstvensters[0];
    EXPECT_EQ(w.titel, "Samenvatting van een hoofdstuk");
    EXPECT_EQ(w.tekst,
              "Samenvatting\r\nMila leest. Karel komt binnen.\r\n\r\nPersonages\r\n- Mila");
    ASSERT_EQ(w.knoppen.size(), 3u);
    EXPECT_EQ(w.knoppen[0].tekst, "Bewaar bij dit hoofdstuk");

    EXPECT_EQ(gegevens::leesHoofdstukken(v.verhaal)[1].samenvatting, "Mila leest een boek.");
    EXPECT_EQ(samenvattingOpSchijf(verhaalPad(v), 1), "Mila leest een boek.");
    EXPECT_EQ(melding("Samenvatting bewaard")->tekst,
              "De samenvatting is bewaard bij hoofdstuk 2. Het programma gebruikt hem bij het "
              "schrijven van de volgende hoofdstukken.");
    bool kopie = false;
    for (const std::string& k : kopieen())
        kopie = kopie || k.find("samenvatting") != std::string::npos;
    EXPECT_TRUE(kopie);
    // The summary uses the same slot and timer as the checks but shows its result in its own
    // window, so the old results and the tab stay as they were.
    EXPECT_EQ(resultaten(), Regels{"1. iets"});
    EXPECT_EQ(scherm.tabblad, pagina::Lezen);
}

TEST_F(Samenvatting, AnderVerhaalTijdensHetWerkBewaartNiets) {
    opdracht(opdracht::HoofdstukSamenvatting);
    ASSERT_TRUE(v.controleTaak.loopt());
    const std::string eerste = verhaalPad(v);
    // Hetzelfde hoofdstuknummer in een ander verhaal.
    auto ander = gegevens::nieuwVerhaal(verhalen("Ander.verhaal"));
    // The other story also has a chapter 2 with exactly the text that is being summarised. Number
    // and text can therefore not tell the two apart; the old summary, van B, shows whether
    // something was written into the wrong one.
    gegevens::zetHoofdstukken(ander, {{1, "A", "a", ""}, {2, "B", tekst, "van B"}});
    vervangVerhaal(v, ander);
    scherm.tekstantwoorden.push_back({1, "Mila leest."});
    totKlaar();

    ASSERT_EQ(scherm.tekstvensters.size(), 1u);
    for (const Knop& k : scherm.tekstvensters[0].knoppen)
        EXPECT_NE(k.tekst, "Bewaar bij dit hoofdstuk");
    EXPECT_EQ(gegevens::leesHoofdstukken(v.verhaal)[1].samenvatting, "van B");
    EXPECT_EQ(melding("Niet bewaard")->tekst, "De samenvatting is niet bewaard.");
    EXPECT_EQ(melding("Samenvatting bewaard"), nullptr);
}

TEST_F(Samenvatting, WeigeringenEnFouten) {
    scherm.keuzes[Bediening::HoofdstukKeuze] = std::nullopt;
    opdracht(opdracht::HoofdstukSamenvatting);
    EXPECT_EQ(nieuweMeldingen(), Regels{"Kies een hoofdstuk"});
    EXPECT_EQ(scherm.tabblad, pagina::Lezen);

    scherm.keuzes[Bediening::HoofdstukKeuze] = 0;
    hoofdstukken({{1, "Kort", "Te kort.", ""}});
    opdracht(opdracht::HoofdstukSamenvatting);
    EXPECT_EQ(nieuweMeldingen(), Regels{"Te kort"});
    EXPECT_TRUE(server.verzoeken().empty());
}

TEST_F(Samenvatting, OnbruikbaarAntwoordEnLeegBewaren) {
    server.wis();
    hoofdstukken({{1, "Begin", tekst, "oud"}});
    scherm.keuzes[Bediening::HoofdstukKeuze] = 0;
    // The JSON is readable but the summary in it is empty. That counts as an error, and no window
    // opens in which the user could keep it.
    antwoordOp("HOOFDSTUK 1:", R"({"samenvatting":""})");
    opdracht(opdracht::HoofdstukSamenvatting);
    totKlaar();
    EXPECT_TRUE(scherm.tekstvensters.empty());
    ASSERT_FALSE(scherm.meldingen.empty());
    EXPECT_EQ(scherm.meldingen.back().soort, Melding::Fout);

    antwoordOp("HOOFDSTUK 1:", R"({"samenvatting":"Mila zat op de bank."})");
    // The user wipes the text and still chooses to keep it. After trimming nothing is left, and
    // the old summary is not overwritten by an empty one.
    scherm.tekstantwoorden.push_back({1, " \r\n "});
    opdracht(opdracht::HoofdstukSamenvatting);
    totKlaar();
    EXPECT_EQ(melding("Leeg")->tekst, "De samenvatting is leeg. Er is niets bewaard.");
    EXPECT_EQ(gegevens::leesHoofdstukken(v.verhaal)[0].samenvatting, "oud");
}

}  // namespace
