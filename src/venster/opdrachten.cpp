#include "venster/opdrachten.h"

#include "venster/bestandsmenu.h"
#include "venster/beurt.h"
#include "venster/controlepagina.h"
#include "venster/exporteren.h"
#include "venster/helpmenu.h"
#include "venster/hulpteksten.h"
#include "venster/kopieren.h"
#include "venster/lezen.h"
#include "venster/modeldialoog.h"
#include "venster/modellen.h"
#include "venster/modelserver.h"
#include "venster/nakijkopdrachten.h"
#include "venster/nakijkpagina.h"
#include "venster/opties.h"
#include "venster/paginas.h"
#include "venster/personagepagina.h"
#include "venster/reservekopieen.h"
#include "venster/stijlopdrachten.h"
#include "venster/tabbladen.h"
#include "venster/updatedraad.h"
#include "venster/vergelijken.h"
#include "venster/voltooid.h"
#include "venster/werk/allesschrijven.h"
#include "venster/werk/controle.h"
#include "venster/werk/controlesamenvatting.h"
#include "venster/werk/download.h"
#include "venster/werk/goedkeuren.h"
#include "venster/werk/hoofdstuk.h"
#include "venster/werk/nakijken.h"
#include "venster/werk/plan.h"
#include "venster/werk/serverstap.h"
#include "venster/werk/spelling.h"
#include "venster/zoeken.h"

namespace venster {

namespace {

using gegevens::Schakelaar;

static_assert(opdracht::LaatsteTabblad - opdracht::EersteTabblad + 1 == AANTAL_PAGINAS);
static_assert(opdracht::LaatsteRecent - opdracht::EersteRecent + 1 ==
              static_cast<int>(gegevens::MAX_RECENT));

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

// Schrijft de regels van één menu in de tabel, in de volgorde van het menu.
class Menuregels {
  public:
    Menuregels(std::vector<Opdracht>& t, std::optional<Menu> menu) : t_(t), menu_(menu) {}
    void item(int id, std::string tekst, int groep, std::vector<Sneltoets> toetsen, Afhandeling f,
              Bewaking bewaking = {}) {
        t_.push_back({id, std::move(tekst), menu_, groep, std::move(toetsen), f, bewaking});
    }
    // Een opdracht die alleen laat zien (een tabblad, een hulptekst): zonder kopie van het scherm.
    void toont(int id, std::string tekst, int groep, std::vector<Sneltoets> toetsen,
               Afhandeling f) {
        item(id, std::move(tekst), groep, std::move(toetsen), f);
        t_.back().leestModel = false;
    }

  private:
    std::vector<Opdracht>& t_;
    std::optional<Menu> menu_;
};

void bestand(std::vector<Opdracht>& t) {
    Menuregels r(t, Menu::Bestand);
    r.item(opdracht::NieuwVerhaal, "&Nieuw verhaal", 0, {ctrl('N')},
           zonderNummer<nieuwVerhaalOpdracht>, bewaking::VERHAAL_WISSELEN);
    r.item(opdracht::VerhaalOpenen, "Verhaal &openen...", 0, {ctrl('O')},
           zonderNummer<openOpdracht>, bewaking::VERHAAL_WISSELEN);
    r.item(opdracht::VerhaalOpslaan, "Verhaal op&slaan", 0, {ctrl('S')},
           zonderNummer<opslaanOpdracht>);
    r.item(opdracht::VerhaalOpslaanAls, "Verhaal opslaan &als...", 0, {ctrlShift('S')},
           zonderNummer<opslaanAlsOpdracht>);
    t.push_back({0, std::string(RECENT_MENU_TEKST), Menu::Bestand, 0, {}, nullptr, {}, true});
    r.item(opdracht::ExporterenWord, "Verhaal exporteren als &Word of Google Docs (.docx)...", 1,
           {ctrlShift('W')},
           [](Venster& v, int) { exporteerVerhaal(v, gegevens::ExportSoort::Word); });
    r.item(opdracht::ExporterenTekst, "Verhaal exporteren als &tekstbestand (.txt)...", 1,
           {ctrlShift('T')},
           [](Venster& v, int) { exporteerVerhaal(v, gegevens::ExportSoort::Tekst); });
    r.item(opdracht::OpVoltooidZetten, "Verhaal op &voltooid zetten", 2, {},
           zonderNummer<voltooidOpdracht>);
    r.item(opdracht::WeerOpenZetten, "Verhaal weer open zetten om verder te schrijven", 2, {},
           zonderNummer<heropenOpdracht>);
    r.item(opdracht::ReservekopieMaken, "Reservekopie &maken nu", 3, {},
           zonderNummer<maakReservekopieNu>);
    r.item(opdracht::ReservekopieTerugzetten, "Reservekopie &terugzetten...", 3, {},
           zonderNummer<zetReservekopieTerug>, bewaking::VERHAAL_WISSELEN);
    r.item(opdracht::ReservekopieMapBekijken, "Map met reservekopieën bekijken", 3, {},
           zonderNummer<openReservekopieMap>);
    r.item(opdracht::Afsluiten, "&Afsluiten", 4, {ctrl('Q')}, zonderNummer<afsluitenOpdracht>);
}

void verhaal(std::vector<Opdracht>& t) {
    Menuregels r(t, Menu::Verhaal);
    r.item(opdracht::SchrijfVolgende, "&Schrijf het volgende hoofdstuk", 0, {{toets::F5}},
           zonderNummer<schrijfVolgende>, bewaking::SCHRIJVEN);
    r.item(opdracht::SchrijfAlles, "Schrijf &alles: plan en alle hoofdstukken achter elkaar", 0,
           {ctrl(toets::F5)}, zonderNummer<schrijfAlles>, bewaking::SCHRIJF_ALLES);
    r.item(opdracht::HerschrijfMetOpmerking, "Hoofdstuk &opnieuw schrijven met mijn opmerking", 0,
           {{toets::F6}}, zonderNummer<herschrijfMetOpmerking>, bewaking::SCHRIJVEN);
    r.item(opdracht::HerschrijfInStijl, "Hoofdstuk herschrijven in mijn &stijl", 0, {{toets::F9}},
           zonderNummer<herschrijfInStijl>, bewaking::SCHRIJVEN);
    r.item(opdracht::Goedkeuren, "Hoofdstuk &goedkeuren", 0, {{toets::F7}}, zonderNummer<keurGoed>,
           bewaking::GOEDKEUREN);
    // F8 stopt ook een spellingcontrole, het wachten op Ollama en een download: stoppen is voor
    // de schrijver één toets.
    r.item(opdracht::StopSchrijven, "S&toppen met schrijven", 0, {{toets::F8}},
           [](Venster& v, int) {
               if (!stopSpellingcontrole(v) && !stopServerwacht(v) && !stopDownload(v))
                   stopSchrijven(v);
           });
    r.item(opdracht::VoortgangMelden, "&Voortgang melden", 0, {{toets::F4}},
           zonderNummer<hoeVerIsHet>);
    r.item(opdracht::ConceptKopieren, "Concept &kopiëren", 1, {ctrlShift('C')},
           zonderNummer<kopieerConcept>);
    r.item(
        opdracht::HoofdstukWijzigingBewaren, "&Wijzigingen in hoofdstuk bewaren", 1,
        {ctrlShift('U')}, [](Venster& v, int) { bewaarHoofdstukWijziging(v); },
        bewaking::ALLEEN_VOLTOOID);
    r.item(opdracht::TerugNaarConcept, "Laatste hoofdstuk terugzetten naar concept", 1, {},
           zonderNummer<zetTerugNaarConcept>, bewaking::TERUG_NAAR_CONCEPT);
    r.item(opdracht::PlanBekijken, "&Plan: hoofdstukplan bekijken of aanpassen...", 1, {},
           zonderNummer<toonPlan>);
    // Alleen een knop op het tabblad Lezen.
    Menuregels(t, std::nullopt)
        .item(opdracht::HoofdstukKopieren, "", 0, {}, zonderNummer<kopieerHoofdstuk>);
}

void personages(std::vector<Opdracht>& t) {
    Menuregels r(t, Menu::Personages);
    r.item(opdracht::NieuwPersonage, "&Nieuw personage", 0, {ctrlShift('N')},
           zonderNummer<nieuwPersonage>, bewaking::ALLEEN_VOLTOOID);
    // Kiezen mag ook bij een voltooid verhaal; het toevoegen weigert pas na de keuze.
    r.item(opdracht::PersonageUitBibliotheek, "Personage uit de &bibliotheek kiezen...", 0,
           {ctrlShift('L')}, zonderNummer<personageUitBibliotheek>);
    r.item(opdracht::Voorbeeldpersonage, "&Voorbeeldpersonage kiezen...", 0, {ctrlShift('V')},
           zonderNummer<voorbeeldPersonage>);
    r.item(opdracht::PersonageInBibliotheek, "Personage in bibliotheek b&ewaren", 0,
           {ctrlShift('B')}, zonderNummer<bewaarInBibliotheek>);
    r.item(opdracht::PersonageVerwijderen, "Personage &verwijderen", 0, {},
           zonderNummer<verwijderPersonage>, bewaking::ALLEEN_VOLTOOID);
    r.toont(opdracht::PersonageUitleg, "&Hoe beschrijf ik een personage goed?", 1, {},
            toonHulptekst);
}

void nakijken(std::vector<Opdracht>& t) {
    Menuregels r(t, Menu::Nakijken);
    r.item(opdracht::EigenVerhaalUitBestand, "Mijn eigen verhaal uit een &bestand halen...", 0, {},
           zonderNummer<laadEigenTekst>, bewaking::EIGEN_TEKST_LADEN);
    r.item(
        opdracht::PersonagesUitVerhaal, "&Personages uit mijn verhaal halen", 0, {ctrlShift('P')},
        [](Venster& v, int) { haalPersonages(v, false); }, bewaking::PERSONAGES_HALEN);
    r.item(opdracht::NakijkenStarten, "Nakijken &starten", 0, {ctrlShift('K')},
           zonderNummer<startNakijken>, bewaking::NAKIJKEN_STARTEN);
    r.item(opdracht::SpellingControleren, "Spe&lling controleren", 0, {ctrlShift('O')},
           zonderNummer<controleerSpelling>, bewaking::SPELLING_CONTROLEREN);
    r.item(opdracht::NakijkenStoppen, "S&toppen met nakijken", 0, {}, zonderNummer<stopNakijken>);
    r.item(opdracht::NakijkenDoorgaan, "&Doorgaan met nakijken", 0, {ctrlShift('D')},
           zonderNummer<doorgaanNakijken>, bewaking::NAKIJKEN_DOORGAAN);
    r.item(opdracht::AnalyseBekijken, "A&nalyse van mijn verhaal bekijken", 0, {ctrlShift('E')},
           zonderNummer<toonAnalyse>);
    r.item(opdracht::VoorstelAccepteren, "Voorstel &accepteren", 1, {ctrlShift('A')},
           zonderNummer<accepteerVoorstel>, bewaking::ALLEEN_VOLTOOID);
    r.item(opdracht::VoorstelAfwijzen, "Voorstel af&wijzen", 1, {ctrlShift('R')},
           zonderNummer<wijsVoorstelAf>);
    r.item(opdracht::WijzigingOngedaanMaken, "Laatste wijziging &ongedaan maken", 1,
           {ctrlShift('Z')}, zonderNummer<maakLaatsteOngedaan>, bewaking::ALLEEN_VOLTOOID);
    r.item(opdracht::ToevoegenAanWoordenlijst, "To&evoegen aan woordenlijst", 1, {ctrlShift('I')},
           zonderNummer<voegWoordToeAanWoordenlijst>);
    r.item(opdracht::WoordSpellen, "Spel het woo&rd", 1, {ctrlShift('Y')},
           zonderNummer<spelGekozenWoord>);
    r.item(opdracht::VerbeterdVerhaalOpslaan, "&Verbeterd verhaal opslaan als Word of tekst...", 2,
           {}, zonderNummer<bewaarVerbeterdVerhaal>);
    r.item(opdracht::MijnTekstKopieren, "Mijn tekst &kopiëren", 2, {},
           zonderNummer<kopieerMijnTekst>);
    r.toont(opdracht::NakijkenUitleg, "&Hoe werkt nakijken?", 2, {}, toonHulptekst);
}

void controleren(std::vector<Opdracht>& t) {
    Menuregels r(t, Menu::Controleren);
    r.item(opdracht::Tegenstrijdigheden, "Controle op &tegenstrijdigheden", 0, {ctrlShift('G')},
           zonderNummer<startTegenstrijdigheden>, bewaking::CONTROLEREN);
    r.item(opdracht::Tijdlijn, "T&ijdlijn van het verhaal maken", 0, {ctrlShift('J')},
           zonderNummer<startTijdlijn>, bewaking::CONTROLEREN);
    r.item(opdracht::ControleStoppen, "&Stoppen met controleren", 0, {},
           zonderNummer<stopControle>);
    // Zoeken en vergelijken lezen alleen: ze mogen ook terwijl er een taak loopt.
    r.item(opdracht::ZoekenInVerhalen, "&Zoeken in mijn verhalen...", 1, {ctrlShift('F')},
           zonderNummer<zoekInVerhalen>);
    r.item(opdracht::TekstenVergelijken, "Twee teksten &vergelijken...", 1, {ctrlShift('M')},
           zonderNummer<vergelijkTeksten>);
    r.item(opdracht::HoofdstukSamenvatting, "Samenvatting van een &hoofdstuk maken", 1,
           {ctrlShift('H')}, zonderNummer<maakHoofdstukSamenvatting>, bewaking::SAMENVATTING);
    r.item(opdracht::ResultatenKopieren, "Resultaten &kopiëren", 2, {},
           zonderNummer<kopieerResultaten>);
    r.item(opdracht::ResultatenOpslaan, "Resultaten &opslaan als tekst...", 2, {},
           zonderNummer<bewaarResultaten>);
    r.toont(opdracht::ControlerenUitleg, "Hoe &werkt controleren?", 2, {}, toonHulptekst);
}

void gaNaar(std::vector<Opdracht>& t) {
    Menuregels r(t, Menu::GaNaar);
    for (int i = 0; i < AANTAL_PAGINAS; ++i)
        r.toont(opdracht::EersteTabblad + i, std::string(PAGINA_NAMEN[static_cast<std::size_t>(i)]),
                0, {ctrl(static_cast<std::uint16_t>('1' + i))},
                [](Venster& v, int id) { toonTabblad(v, id - opdracht::EersteTabblad, true); });
    r.toont(opdracht::VolgendTabblad, "Volgend tabblad", 1,
            {ctrl(toets::Tab), ctrl(toets::PageDown)}, zonderNummer<volgendTabblad>);
    r.toont(opdracht::VorigTabblad, "Vorig tabblad", 1,
            {ctrlShift(toets::Tab), ctrl(toets::PageUp)}, zonderNummer<vorigTabblad>);
}

template <Schakelaar S>
void wissel(Venster& v, int) {
    wisselInstelling(v, S);
}

// De vinkjes van dit menu volgen uit de staat (optieVinkjes in beschikbaar.h).
void opties(std::vector<Opdracht>& t) {
    Menuregels r(t, Menu::Opties);
    r.item(opdracht::EigenSfeer, "Eigen &sfeer kiezen", 0, {}, zonderNummer<eigenSfeerOpdracht>);
    r.item(opdracht::AutoOpslaan, "&Automatisch opslaan na elk hoofdstuk", 0, {},
           wissel<Schakelaar::AutoOpslaan>);
    r.item(opdracht::MeldingKlaar, "&Melding geven als een hoofdstuk klaar is", 0, {},
           wissel<Schakelaar::MeldingKlaar>);
    r.item(opdracht::ModelKiezen, "&Instellingen (schrijfmodel)...", 0, {},
           zonderNummer<kiesModelDialoog>, bewaking::MODELLIJST);
    r.item(opdracht::ModellenBeheren, "Mo&dellen beheren...", 0, {}, zonderNummer<beheerModellen>,
           bewaking::MODELLEN);
    r.item(opdracht::Modelserver, "Modelse&rver...", 0, {}, zonderNummer<kiesModelserver>,
           bewaking::MODELLEN);
    r.item(opdracht::StijlGebruiken, "Mijn &eigen stijl gebruiken", 1, {},
           wissel<Schakelaar::StijlGebruiken>);
    r.item(opdracht::StijlVermijdAI, "&Taalmodel-trucs vermijden", 1, {},
           wissel<Schakelaar::StijlVermijdAI>);
    r.item(opdracht::Woordenlijst, "&Woordenlijst met eigen namen bewerken...", 1, {},
           zonderNummer<woordenlijstOpdracht>);
    r.item(opdracht::StijlUitTeksten, "Mijn stijl &uit teksten halen...", 1, {},
           zonderNummer<haalStijlUitTeksten>);
    r.item(opdracht::StijlTekstUitBestand,
           "Eigen tekst voor schrijfstijl uit een &bestand halen...", 1, {},
           zonderNummer<haalTekstUitBestand>);
    r.item(opdracht::StijlControleren, "Schrijfstijl &controleren", 1, {},
           zonderNummer<controleerSchrijfstijl>);
}

void help(std::vector<Opdracht>& t) {
    Menuregels r(t, Menu::Help);
    r.toont(opdracht::Handleiding, "&Handleiding", 0, {{toets::F1}}, toonHulptekst);
    r.toont(opdracht::StijlUitleg, "Hoe beschrijf ik mijn &schrijfstijl?", 0, {}, toonHulptekst);
    r.toont(opdracht::Sneltoetsen, "S&neltoetsen", 0, {}, toonHulptekst);
    r.item(opdracht::Logboek, "&Logboek bekijken of mailen aan Dorvan...", 0, {},
           zonderNummer<toonLogboek>);
    r.item(opdracht::UpdatesZoeken, "Controleren op &updates", 0, {},
           zonderNummer<zoekUpdatesOpdracht>);
    r.item(opdracht::OverInktvonk, "&Over Inktvonk", 0, {}, zonderNummer<toonOver>);
}

void recent(std::vector<Opdracht>& t) {
    Menuregels r(t, std::nullopt);
    for (int i = 0; i < static_cast<int>(gegevens::MAX_RECENT); ++i)
        r.item(opdracht::EersteRecent + i, "", 0, {}, [](Venster& v, int id) {
            openRecent(v, static_cast<std::size_t>(id - opdracht::EersteRecent));
        });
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

bool isOpdracht(int id) {
    return zoekOpdracht(id) != nullptr;
}

std::string menutekst(const Opdracht& o) {
    if (o.sneltoetsen.empty()) return o.tekst;
    return o.tekst + "\t" + sneltoetsTekst(o.sneltoetsen.front());
}

void voerOpdrachtUit(Venster& v, int id) {
    const Opdracht* o = zoekOpdracht(id);
    if (!o || !o->voerUit || !bewaak(v, o->bewaking)) return;
    beurt(v, o->leestModel ? Kopie::Ja : Kopie::Nee, [&] { o->voerUit(v, id); });
}

}  // namespace venster
