#include "venster/opdrachten.h"

#include "venster/bestandsmenu.h"
#include "venster/exporteren.h"
#include "venster/helpmenu.h"
#include "venster/hulpteksten.h"
#include "venster/kopieren.h"
#include "venster/lezen.h"
#include "venster/modeldialoog.h"
#include "venster/opties.h"
#include "venster/paginas.h"
#include "venster/personagepagina.h"
#include "venster/reservekopieen.h"
#include "venster/tabbladen.h"
#include "venster/voltooid.h"
#include "venster/werk/allesschrijven.h"
#include "venster/werk/goedkeuren.h"
#include "venster/werk/hoofdstuk.h"
#include "venster/werk/plan.h"

namespace venster {

namespace {

using gegevens::instelling::AutoOpslaan;
using gegevens::instelling::MeldingKlaar;
using gegevens::instelling::StijlGebruiken;
using gegevens::instelling::StijlVermijdAI;

constexpr int EERSTE_TABBLAD = 1300;

Sneltoets ctrl(std::uint16_t t) {
    return {t, true, false};
}
Sneltoets ctrlShift(std::uint16_t t) {
    return {t, true, true};
}

// Voor opdrachten die hun nummer niet nodig hebben.
template <void (*F)(Venster&)>
void zonderNummer(Venster& v, int) {
    F(v);
}

void bestand(std::vector<Opdracht>& t) {
    const Menu m = Menu::Bestand;
    t.push_back(
        {1001, "&Nieuw verhaal\tCtrl+N", m, 0, {ctrl('N')}, zonderNummer<nieuwVerhaalOpdracht>});
    t.push_back(
        {1002, "Verhaal &openen...\tCtrl+O", m, 0, {ctrl('O')}, zonderNummer<openOpdracht>});
    t.push_back(
        {1003, "Verhaal op&slaan\tCtrl+S", m, 0, {ctrl('S')}, zonderNummer<opslaanOpdracht>});
    t.push_back({1004,
                 "Verhaal opslaan &als...\tCtrl+Shift+S",
                 m,
                 0,
                 {ctrlShift('S')},
                 zonderNummer<opslaanAlsOpdracht>});
    t.push_back({0, std::string(RECENT_MENU_TEKST), m, 0, {}, nullptr, nullptr, true});
    t.push_back({1005,
                 "Verhaal exporteren als &Word of Google Docs (.docx)...\tCtrl+Shift+W",
                 m,
                 1,
                 {ctrlShift('W')},
                 [](Venster& v, int) { exporteerVerhaal(v, gegevens::ExportSoort::Word); }});
    t.push_back({1006,
                 "Verhaal exporteren als &tekstbestand (.txt)...\tCtrl+Shift+T",
                 m,
                 1,
                 {ctrlShift('T')},
                 [](Venster& v, int) { exporteerVerhaal(v, gegevens::ExportSoort::Tekst); }});
    t.push_back({1007, "Verhaal op &voltooid zetten", m, 2, {}, zonderNummer<voltooidOpdracht>});
    t.push_back({1008,
                 "Verhaal weer open zetten om verder te schrijven",
                 m,
                 2,
                 {},
                 zonderNummer<heropenOpdracht>});
    t.push_back({1009, "Reservekopie &maken nu", m, 3, {}, zonderNummer<maakReservekopieNu>});
    t.push_back(
        {1010, "Reservekopie &terugzetten...", m, 3, {}, zonderNummer<zetReservekopieTerug>});
    t.push_back(
        {1011, "Map met reservekopieën bekijken", m, 3, {}, zonderNummer<openReservekopieMap>});
    t.push_back({1012, "&Afsluiten\tCtrl+Q", m, 4, {ctrl('Q')}, zonderNummer<afsluitenOpdracht>});
}

void verhaal(std::vector<Opdracht>& t) {
    const Menu m = Menu::Verhaal;
    t.push_back({1101,
                 "&Schrijf het volgende hoofdstuk\tF5",
                 m,
                 0,
                 {{toets::F5}},
                 zonderNummer<schrijfVolgende>});
    t.push_back({1112,
                 "Schrijf &alles: plan en alle hoofdstukken achter elkaar\tCtrl+F5",
                 m,
                 0,
                 {ctrl(toets::F5)},
                 zonderNummer<schrijfAlles>});
    t.push_back({1102,
                 "Hoofdstuk &opnieuw schrijven met mijn opmerking\tF6",
                 m,
                 0,
                 {{toets::F6}},
                 zonderNummer<herschrijfMetOpmerking>});
    t.push_back({1103,
                 "Hoofdstuk herschrijven in mijn &stijl\tF9",
                 m,
                 0,
                 {{toets::F9}},
                 zonderNummer<herschrijfInStijl>});
    t.push_back({1104, "Hoofdstuk &goedkeuren\tF7", m, 0, {{toets::F7}}, zonderNummer<keurGoed>});
    t.push_back(
        {1105, "S&toppen met schrijven\tF8", m, 0, {{toets::F8}}, zonderNummer<stopSchrijven>});
    t.push_back({1106, "&Voortgang melden\tF4", m, 0, {{toets::F4}}, zonderNummer<hoeVerIsHet>});
    t.push_back({1107,
                 "Concept &kopiëren\tCtrl+Shift+C",
                 m,
                 1,
                 {ctrlShift('C')},
                 zonderNummer<kopieerConcept>});
    t.push_back({1108,
                 "&Wijzigingen in hoofdstuk bewaren\tCtrl+Shift+U",
                 m,
                 1,
                 {ctrlShift('U')},
                 zonderNummer<bewaarHoofdstukOpdracht>});
    t.push_back({1109,
                 "Laatste hoofdstuk terugzetten naar concept",
                 m,
                 1,
                 {},
                 zonderNummer<zetTerugNaarConcept>});
    t.push_back(
        {1110, "&Plan: hoofdstukplan bekijken of aanpassen...", m, 1, {}, zonderNummer<toonPlan>});
    t.push_back({1111, "", std::nullopt, 0, {}, zonderNummer<kopieerHoofdstuk>});
}

void personages(std::vector<Opdracht>& t) {
    const Menu m = Menu::Personages;
    t.push_back({1201,
                 "&Nieuw personage\tCtrl+Shift+N",
                 m,
                 0,
                 {ctrlShift('N')},
                 zonderNummer<nieuwPersonage>});
    t.push_back({1202,
                 "Personage uit de &bibliotheek kiezen...\tCtrl+Shift+L",
                 m,
                 0,
                 {ctrlShift('L')},
                 zonderNummer<personageUitBibliotheek>});
    t.push_back({1203,
                 "&Voorbeeldpersonage kiezen...\tCtrl+Shift+V",
                 m,
                 0,
                 {ctrlShift('V')},
                 zonderNummer<voorbeeldPersonage>});
    t.push_back({1204,
                 "Personage in bibliotheek b&ewaren\tCtrl+Shift+B",
                 m,
                 0,
                 {ctrlShift('B')},
                 zonderNummer<bewaarInBibliotheek>});
    t.push_back({1205, "Personage &verwijderen", m, 0, {}, zonderNummer<verwijderPersonage>});
    t.push_back({1206, "&Hoe beschrijf ik een personage goed?", m, 1, {}, toonHulptekst});
}

void nakijken(std::vector<Opdracht>& t) {
    t.push_back(
        {1709, "Mijn tekst &kopiëren", Menu::Nakijken, 2, {}, zonderNummer<kopieerMijnTekst>});
    t.push_back({1708, "&Hoe werkt nakijken?", Menu::Nakijken, 2, {}, toonHulptekst});
}

void controleren(std::vector<Opdracht>& t) {
    t.push_back({1759, "Hoe &werkt controleren?", Menu::Controleren, 2, {}, toonHulptekst});
}

void gaNaar(std::vector<Opdracht>& t) {
    const Menu m = Menu::GaNaar;
    for (int i = 0; i < AANTAL_PAGINAS; ++i) {
        std::string nummer = std::to_string(i + 1);
        t.push_back({EERSTE_TABBLAD + i,
                     std::string(PAGINA_NAMEN[static_cast<std::size_t>(i)]) + "\tCtrl+" + nummer,
                     m,
                     0,
                     {ctrl(static_cast<std::uint16_t>('1' + i))},
                     [](Venster& v, int id) { toonTabblad(v, id - EERSTE_TABBLAD, true); }});
    }
    t.push_back({1601,
                 "Volgend tabblad\tCtrl+Tab",
                 m,
                 1,
                 {ctrl(toets::Tab), ctrl(toets::PageDown)},
                 zonderNummer<volgendTabblad>});
    t.push_back({1602,
                 "Vorig tabblad\tCtrl+Shift+Tab",
                 m,
                 1,
                 {ctrlShift(toets::Tab), ctrl(toets::PageUp)},
                 zonderNummer<vorigTabblad>});
}

template <const std::string_view* Sleutel>
void wissel(Venster& v, int) {
    wisselInstelling(v, *Sleutel);
}

void opties(std::vector<Opdracht>& t) {
    const Menu m = Menu::Opties;
    t.push_back({1401,
                 "Eigen &sfeer kiezen",
                 m,
                 0,
                 {},
                 zonderNummer<eigenSfeerOpdracht>,
                 [](const Stand& s) { return s.eigenSfeer; }});
    t.push_back({1402,
                 "&Automatisch opslaan na elk hoofdstuk",
                 m,
                 0,
                 {},
                 wissel<&AutoOpslaan>,
                 [](const Stand& s) { return s.autoOpslaan; }});
    t.push_back({1403,
                 "&Melding geven als een hoofdstuk klaar is",
                 m,
                 0,
                 {},
                 wissel<&MeldingKlaar>,
                 [](const Stand& s) { return s.meldingKlaar; }});
    t.push_back({1404, "&Instellingen (schrijfmodel)...", m, 0, {}, [](Venster& v, int) {
                     kiesModelDialoog(v, v.server);
                 }});
    t.push_back({1405,
                 "Mijn &eigen stijl gebruiken",
                 m,
                 1,
                 {},
                 wissel<&StijlGebruiken>,
                 [](const Stand& s) { return s.stijlGebruiken; }});
    t.push_back(
        {1406, "&Taalmodel-trucs vermijden", m, 1, {}, wissel<&StijlVermijdAI>, [](const Stand& s) {
             return s.stijlVermijdAI;
         }});
    t.push_back({1407,
                 "&Woordenlijst met eigen namen bewerken...",
                 m,
                 1,
                 {},
                 zonderNummer<woordenlijstOpdracht>});
}

void help(std::vector<Opdracht>& t) {
    const Menu m = Menu::Help;
    t.push_back({1501, "&Handleiding\tF1", m, 0, {{toets::F1}}, toonHulptekst});
    t.push_back({1505, "Hoe beschrijf ik mijn &schrijfstijl?", m, 0, {}, toonHulptekst});
    t.push_back({1502, "S&neltoetsen", m, 0, {}, toonHulptekst});
    t.push_back(
        {1503, "&Logboek bekijken of mailen aan Dorvan...", m, 0, {}, zonderNummer<toonLogboek>});
    t.push_back({1504, "&Over Inktvonk", m, 0, {}, zonderNummer<toonOver>});
}

void recent(std::vector<Opdracht>& t) {
    for (int i = 0; i < static_cast<int>(gegevens::MAX_RECENT); ++i)
        t.push_back({EERSTE_RECENT + i, "", std::nullopt, 0, {}, [](Venster& v, int id) {
                         openRecent(v, static_cast<std::size_t>(id - EERSTE_RECENT));
                     }});
}

std::vector<Opdracht> maakOpdrachten() {
    std::vector<Opdracht> t;
    bestand(t);
    verhaal(t);
    personages(t);
    nakijken(t);
    controleren(t);
    gaNaar(t);
    opties(t);
    help(t);
    recent(t);
    return t;
}

std::string toetsNaam(std::uint16_t t) {
    switch (t) {
        case toets::Tab:
            return "Tab";
        case toets::PageUp:
            return "Page Up";
        case toets::PageDown:
            return "Page Down";
        case toets::Escape:
            return "Esc";
        default:
            break;
    }
    if (t >= toets::F1 && t <= toets::F1 + 11) return "F" + std::to_string(t - toets::F1 + 1);
    return std::string(1, static_cast<char>(t));
}

}  // namespace

std::string sneltoetsTekst(const Sneltoets& s) {
    std::string uit;
    if (s.ctrl) uit += "Ctrl+";
    if (s.shift) uit += "Shift+";
    return uit + toetsNaam(s.toets);
}

const std::vector<Opdracht>& opdrachten() {
    static const std::vector<Opdracht> tabel = maakOpdrachten();
    return tabel;
}

const Opdracht* zoekOpdracht(int id) {
    if (id <= 0) return nullptr;
    for (const Opdracht& o : opdrachten())
        if (o.id == id) return &o;
    return nullptr;
}

void voerOpdrachtUit(Venster& v, int id) {
    const Opdracht* o = zoekOpdracht(id);
    if (o && o->voerUit) o->voerUit(v, id);
}

void werkOptieVinkjesBij(Venster& v) {
    Stand s = standVan(v);
    for (const Opdracht& o : opdrachten())
        if (o.vinkje) v.scherm.zetMenuVinkje(o.id, o.vinkje(s));
}

}  // namespace venster
