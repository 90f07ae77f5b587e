/*
 * Checks which actions are refused while a task runs or when the story is completed, and with
 * which words. The first test is a table that feeds a guard and a state to weigeringVoor, without
 * any window. The tests after it use the window fixture to see that a refusal leaves the story,
 * the screen and the running task alone, and that the silent mode hides only some refusals. The
 * guards come from the command table or from the constants in bewaking, for actions that check at
 * another moment than when the command starts.
 */
#include "venster/wachters.h"

#include "gegevens/instellingen.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "vensteropzet.h"

namespace {

using namespace venster;

// Wat er loopt, en of het verhaal voltooid is.
enum Vlag { GEEN = 0, S = 1, N = 2, C = 4, V = 8 };

// The flags are separate bits, so a row can combine states with |. For example S | N is 3, which
// sets schrijven and nakijken and leaves the other two false.
Stand standMet(int vlaggen) {
    Stand s;
    s.schrijven = vlaggen & S;
    s.nakijken = vlaggen & N;
    s.controleren = vlaggen & C;
    s.voltooid = vlaggen & V;
    return s;
}

// Looks the guard up in the command table, so the rows test what a command really uses. An unknown
// number gives a default guard instead of a null pointer that is dereferenced.
Bewaking van(int opdracht) {
    const Opdracht* o = zoekOpdracht(opdracht);
    return o ? o->bewaking : Bewaking{};
}

using Verwacht = std::optional<std::pair<std::string_view, std::string_view>>;
const std::string_view EG = "Even geduld";
// These two are not the same. NIETS means the action may go ahead; STIL means it is refused, but
// with an empty title and text, so there is nothing to report.
const Verwacht NIETS = std::nullopt, STIL = std::pair{"", ""};
// Three wordings for a running chapter follow. This one is for switching to another story, AL for
// asking to write once more, and NOG for actions such as a check or fetching characters.
const Verwacht NU{{EG, "Er wordt nu geschreven. Stop eerst met F8."}};
const Verwacht AL{{EG, "Er wordt al een hoofdstuk geschreven. Wacht even, of stop het met F8."}};
const Verwacht NOG{{EG, "Er wordt nog een hoofdstuk geschreven. Wacht even, of stop het met F8."}};
const Verwacht NAKIJKEN{
    {EG, "Het nakijken is nog bezig. Wacht even, of stop het op het tabblad Nakijken."}};
// The short form does not name a tab. Checks, the summary and loading an own text use it; the
// longer form above belongs to the other refusals.
const Verwacht NAKIJKEN_KORT{{EG, "Het nakijken is nog bezig. Wacht even, of stop het."}};
const Verwacht CONTROLE{
    {EG, "Er loopt een controle. Wacht even, of stop die op het tabblad Controleren."}};
// The one text for a completed story, whichever guard refuses.
const Verwacht VOLTOOID{
    {"Verhaal voltooid",
     "Dit verhaal is voltooid. Je kunt geen hoofdstukken meer laten schrijven en de personages "
     "niet meer aanpassen. Wil je toch verder? Kies op het tabblad Verhaal de knop Verhaal weer "
     "openen om verder te schrijven, of kies Bestand, Verhaal weer open zetten."}};

// Per opdracht (uit de opdrachttabel, of de bewaking die een opdracht op zijn plaats uitvoert)
// en per stand: de weigering, een stille weigering of niets.
TEST(Bewaking, WeigeringPerOpdrachtEnStand) {
    namespace b = bewaking;
    using namespace opdracht;
    // Combined states show which reason wins. HOOFDSTUK_STARTEN refuses silently with S | N, names
    // the review with N | C, the check with C | V, and the completed story with V alone. The order
    // differs per guard: TerugNaarConcept with S | V reports the completed story, while Goedkeuren
    // with the same state stays silent. Changing the order of the reasons within a guard therefore
    // changes these rows.
    struct Geval {
        const char* naam;
        Bewaking bewaking;
        int stand;
        Verwacht weigering;
    } gevallen[] = {
        // Een ander verhaal terwijl een taak loopt.
        {"nieuw tijdens schrijven", van(NieuwVerhaal), S, NU},
        {"nieuw tijdens nakijken", van(NieuwVerhaal), N, NAKIJKEN},
        {"nieuw tijdens controle", van(NieuwVerhaal), C, CONTROLE},
        {"nieuw, voltooid", van(NieuwVerhaal), V, NIETS},
        {"openen tijdens schrijven", van(VerhaalOpenen), S, NU},
        {"openen tijdens nakijken", van(VerhaalOpenen), N, NAKIJKEN},
        {"openen tijdens controle", van(VerhaalOpenen), C, CONTROLE},
        {"terugzetten tijdens schrijven", van(ReservekopieTerugzetten), S, NU},
        {"terugzetten tijdens nakijken", van(ReservekopieTerugzetten), N, NAKIJKEN},
        {"terugzetten tijdens controle", van(ReservekopieTerugzetten), C, CONTROLE},
        {"uit een lijst tijdens schrijven", b::VERHAAL_UIT_LIJST, S, STIL},
        {"uit een lijst tijdens nakijken", b::VERHAAL_UIT_LIJST, N, NAKIJKEN},
        {"uit een lijst tijdens controle", b::VERHAAL_UIT_LIJST, C, CONTROLE},
        // Schrijven.
        {"F5 tijdens schrijven", van(SchrijfVolgende), S, AL},
        {"F5 tijdens nakijken: pas bij de start", van(SchrijfVolgende), N, NIETS},
        {"F6 tijdens schrijven", van(HerschrijfMetOpmerking), S, AL},
        {"F9 tijdens schrijven", van(HerschrijfInStijl), S, AL},
        {"start tijdens schrijven", b::HOOFDSTUK_STARTEN, S | N, STIL},
        {"start tijdens nakijken en controle", b::HOOFDSTUK_STARTEN, N | C, NAKIJKEN},
        {"start tijdens controle", b::HOOFDSTUK_STARTEN, C | V, CONTROLE},
        {"start, voltooid", b::HOOFDSTUK_STARTEN, V, VOLTOOID},
        {"schrijf alles tijdens schrijven en nakijken", van(SchrijfAlles), S | N,
         Verwacht{{EG, "Er wordt al geschreven. Wacht even, of stop het met F8 of Escape."}}},
        {"schrijf alles tijdens nakijken", van(SchrijfAlles), N | C, NAKIJKEN},
        {"schrijf alles tijdens controle", van(SchrijfAlles), C | V, CONTROLE},
        {"schrijf alles, voltooid", van(SchrijfAlles), V, VOLTOOID},
        {"F7 tijdens schrijven, voltooid", van(Goedkeuren), S | V, STIL},
        {"F7, voltooid", van(Goedkeuren), V, VOLTOOID},
        {"F7 tijdens nakijken", van(Goedkeuren), N, NIETS},
        {"naar concept tijdens schrijven, voltooid", van(TerugNaarConcept), S | V, VOLTOOID},
        {"naar concept tijdens schrijven", van(TerugNaarConcept), S,
         Verwacht{{EG, "Er wordt nu geschreven. Wacht tot het klaar is, of stop het met F8."}}},
        {"hoofdstuk bewaren, voltooid", van(HoofdstukWijzigingBewaren), V, VOLTOOID},
        {"hoofdstuk bewaren tijdens schrijven", van(HoofdstukWijzigingBewaren), S, NIETS},
        {"nieuw personage, voltooid", van(NieuwPersonage), V, VOLTOOID},
        {"personage verwijderen, voltooid", van(PersonageVerwijderen), V, VOLTOOID},
        {"stoppen tijdens schrijven, voltooid", van(StopSchrijven), S | V, NIETS},
        // Nakijken en controleren.
        {"nakijken of controle", b::NAKIJKEN_OF_CONTROLE, N | C, NAKIJKEN},
        {"controle tijdens controle en schrijven", b::CONTROLEREN, C | S, CONTROLE},
        {"controle tijdens schrijven en nakijken", b::CONTROLEREN, S | N, NOG},
        {"controle tijdens nakijken", b::CONTROLEREN, N, NAKIJKEN_KORT},
        {"controle, voltooid", b::CONTROLEREN, V, NIETS},
        {"samenvatting, voltooid tijdens controle", b::SAMENVATTING, V | C, VOLTOOID},
        {"samenvatting tijdens nakijken", b::SAMENVATTING, N, NAKIJKEN_KORT},
        {"nakijken starten tijdens schrijven en controle", b::NAKIJKEN_STARTEN, S | C, NOG},
        {"nakijken starten tijdens controle en nakijken", b::NAKIJKEN_STARTEN, C | N, CONTROLE},
        {"nakijken starten tijdens nakijken", b::NAKIJKEN_STARTEN, N | V,
         Verwacht{{"Al bezig",
                   "Het nakijken is al bezig. Stop het eerst als je opnieuw wilt beginnen."}}},
        {"nakijken starten, voltooid", b::NAKIJKEN_STARTEN, V, VOLTOOID},
        {"doorgaan tijdens nakijken", b::NAKIJKEN_DOORGAAN, N | V,
         Verwacht{{"Al bezig", "Het nakijken is al bezig."}}},
        {"personages halen tijdens schrijven", b::PERSONAGES_HALEN, S | N, NOG},
        {"personages halen tijdens nakijken", b::PERSONAGES_HALEN, N | C, NAKIJKEN},
        {"personages halen, voltooid", b::PERSONAGES_HALEN, V, VOLTOOID},
        {"eigen tekst laden tijdens schrijven", b::EIGEN_TEKST_LADEN, S | C, NIETS},
        {"eigen tekst laden tijdens nakijken", b::EIGEN_TEKST_LADEN, N | V, NAKIJKEN_KORT},
        {"eigen tekst laden, voltooid", b::EIGEN_TEKST_LADEN, V, VOLTOOID},
    };
    for (const Geval& g : gevallen) {
        // Puts the name of the row in a failure, because the line number is the same for all rows.
        SCOPED_TRACE(g.naam);
        auto w = weigeringVoor(g.bewaking, standMet(g.stand));
        // First both sides must agree on whether there is a refusal. After that, an empty w means
        // an empty expectation too, so the row is done; otherwise both can be dereferenced. A
        // mismatch ends the whole test, so later rows are then not tried.
        ASSERT_EQ(w.has_value(), g.weigering.has_value());
        if (!w) continue;
        EXPECT_EQ(w->titel, g.weigering->first);
        EXPECT_EQ(w->tekst, g.weigering->second);
    }
    // Zonder taak en met een open verhaal weigert geen enkele opdracht.
    for (const Opdracht& o : opdrachten())
        EXPECT_FALSE(weigeringVoor(o.bewaking, {}).has_value()) << o.id;
}

using Bewaakt = testhulp::VensterOpzet;

// Een taak die loopt, houdt haar verhaal vast: nieuw, openen, terugzetten en een recent verhaal
// weigeren met alleen de melding, zonder vraag of keuzevenster, en het verhaal blijft.
TEST_F(Bewaakt, EenLopendeTaakHoudtHaarVerhaalVast) {
    const std::string ander = schrijfVerhaal("Ander.verhaal", R"({"Titel":"Ander"})");
    // Without this entry the command EersteRecent would have no story to open, and the last check
    // of this test depends on it.
    gegevens::voegRecentToe(v.instellingen, "Ander", ander);
    const std::string pad = verhaalPad(v);
    // The pointer to member lets a row name which of the tasks in the window is running; v.*g.vak
    // then reaches that task in the window of this test.
    struct Geval {
        int opdracht;
        Taakvak Venster::*vak;
        std::string tekst;
    } gevallen[] = {
        {opdracht::NieuwVerhaal, &Venster::nakijkTaak, std::string(NAKIJKEN->second)},
        {opdracht::VerhaalOpenen, &Venster::controleTaak, std::string(CONTROLE->second)},
        {opdracht::ReservekopieTerugzetten, &Venster::nakijkTaak, std::string(NAKIJKEN->second)},
        {opdracht::ReservekopieTerugzetten, &Venster::schrijfTaak, std::string(NU->second)},
        {opdracht::EersteRecent, &Venster::controleTaak, std::string(CONTROLE->second)},
    };
    // The rows share one window, so each round ends by emptying the task and the messages. Without
    // that, the next round would start with an old task and count too many messages.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.opdracht);
        // A recognisable title: loading another story or filling the fields again would replace
        // it, even if the path stayed the same.
        scherm.teksten[Bediening::Titel] = "Onaangeroerd";
        startNepTaak(v.*g.vak);
        voerOpdrachtUit(v, g.opdracht);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(scherm.meldingen[0].titel, "Even geduld");
        EXPECT_EQ(scherm.meldingen[0].tekst, g.tekst);
        // The refusal must come before any dialog, so the user is not asked to choose a file or
        // backup that cannot be opened anyway.
        EXPECT_TRUE(scherm.bestandsvragen.empty());
        EXPECT_TRUE(scherm.lijstvragen.empty());
        EXPECT_EQ(verhaalPad(v), pad);
        EXPECT_EQ(scherm.teksten[Bediening::Titel], "Onaangeroerd");
        EXPECT_TRUE((v.*g.vak).loopt());
        // The task not only still runs, it was not asked to stop either.
        EXPECT_EQ(stops, 0);
        (v.*g.vak).leeg();
        scherm.meldingen.clear();
    }
    // Zonder taak gaat het recente verhaal gewoon open.
    voerOpdrachtUit(v, opdracht::EersteRecent);
    // This is the same command as in the last row, so the refusal there came from the running
    // check and not from a recent story that could not be opened.
    EXPECT_EQ(verhaalPad(v), ander);
}

// Stil zwijgt over een lopende taak, maar een voltooid verhaal meldt zich altijd.
TEST_F(Bewaakt, StilZwijgtAlleenOverEenTaak) {
    startNepTaak(v.nakijkTaak);
    // The result false means that the action may not go on. The third argument hides the message
    // but does not change that outcome.
    EXPECT_FALSE(bewaak(v, bewaking::PERSONAGES_HALEN, true));
    EXPECT_TRUE(scherm.meldingen.empty());
    // The task has to go first, so that the completed story is the only reason left for a refusal.
    v.nakijkTaak.leeg();
    v.verhaal[std::string(gegevens::sleutel::Voltooid)] = true;
    EXPECT_FALSE(bewaak(v, bewaking::PERSONAGES_HALEN, true));
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Verhaal voltooid"});
    // Mind the opposite meaning: weigerBijVoltooid returns true when it refuses, whereas bewaak
    // returns true when the action may go ahead.
    EXPECT_TRUE(weigerBijVoltooid(v));
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Verhaal voltooid"});
    v.verhaal[std::string(gegevens::sleutel::Voltooid)] = false;
    EXPECT_FALSE(weigerBijVoltooid(v));
    // With no task and an open story the guard lets the action through, and without a message even
    // though silence was not requested.
    EXPECT_TRUE(bewaak(v, bewaking::PERSONAGES_HALEN));
    EXPECT_TRUE(scherm.meldingen.empty());
}

}  // namespace
