#include "venster/paginas.h"

#include "gegevens/verhaal.h"
#include "nakijken/staat.h"
#include "nakijken/voorstel.h"
#include "venster/hulpteksten.h"
#include "venster/opdrachtnummers.h"

namespace venster {

namespace {

using B = Bediening;
using E = Element;

std::vector<std::string> namen(auto const& lijst) {
    std::vector<std::string> uit;
    for (auto const& x : lijst) {
        if constexpr (requires { x.naam; })
            uit.emplace_back(x.naam);
        else
            uit.emplace_back(x);
    }
    return uit;
}

void verhaal(std::vector<Besturingsrij>& r) {
    const int p = pagina::Verhaal;
    r.push_back(
        {p, E::Label, "Titel van het verhaal (mag leeg blijven: dan bedenkt het model een titel)"});
    r.push_back({p, E::Regel, "", -1, 0, B::Titel});
    r.push_back({p, E::Label,
                 "Beschrijf je verhaal: waar gaat het over, waar en wanneer speelt het, en wat "
                 "moet er gebeuren?"});
    r.push_back({p, E::Tekstvak, "", -1, 3, B::Beschrijving});
    r.push_back({p, E::Label, "Soort tekst"});
    r.push_back({p, E::Keuzelijst, "", 210, 0, B::Soort, namen(gegevens::SOORTEN)});
    r.push_back({p, E::Label, "Aantal hoofdstukken (1 tot en met 60)"});
    r.push_back({p, E::Getal, "", -1, 0, B::AantalHoofdstukken});
    r.push_back({p, E::Label, "Aantal woorden per hoofdstuk (50 tot en met 4000)"});
    r.push_back({p, E::Getal, "", -1, 0, B::WoordenPerHoofdstuk});
    r.push_back({p, E::Vinkje, "Ik kies zelf de sfeer", 211, 0, B::EigenSfeer});
    r.push_back({p, E::Label, "Sfeer"});
    r.push_back({p, E::Keuzelijst, "", -1, 0, B::Sfeer, namen(gegevens::SFEREN)});
    r.push_back({p, E::Knop, "Verhaal op voltooid zetten", 212, 0, B::VoltooidKnop});
}

void personages(std::vector<Besturingsrij>& r) {
    const int p = pagina::Personages;
    r.push_back({p, E::Label, "Personages in dit verhaal"});
    r.push_back({p, E::Lijst, "", 220, 2, B::PersonageLijst});
    r.push_back({p, E::Knop, "Nieuw personage", opdracht::NieuwPersonage});
    r.push_back({p, E::Knop, "Uit de bibliotheek kiezen", opdracht::PersonageUitBibliotheek});
    r.push_back({p, E::Knop, "Voorbeeldpersonage kiezen", opdracht::Voorbeeldpersonage});
    r.push_back({p, E::Knop, "In de bibliotheek bewaren", opdracht::PersonageInBibliotheek});
    r.push_back({p, E::Knop, "Personage verwijderen", opdracht::PersonageVerwijderen});
    r.push_back({p, E::Knop, TITEL_PERSONAGE_UITLEG, opdracht::PersonageUitleg});
    for (int i = 0; i < static_cast<int>(gegevens::AANTAL_PERSONAGEVELDEN); ++i) {
        const auto& veld = gegevens::PERSONAGE_VELDEN[static_cast<std::size_t>(i)];
        r.push_back({p, E::Label, std::string(veld.langLabel)});
        if (veld.meerRegels)
            r.push_back({p, E::Tekstvak, "", -1, 1, personageVeld(i)});
        else
            r.push_back({p, E::Regel, "", -1, 0, personageVeld(i)});
    }
}

void aantekeningen(std::vector<Besturingsrij>& r) {
    const int p = pagina::Aantekeningen;
    r.push_back({p, E::Label, "Aantekeningen: hier houdt het model altijd rekening mee"});
    r.push_back({p, E::Tekstvak, "", -1, 1, B::Aantekeningen});
    r.push_back(
        {p, E::Label,
         "Wat er al vaststaat in het verhaal (na elk goedgekeurd hoofdstuk komen er feiten bij)"});
    r.push_back({p, E::Tekstvak, "", -1, 1, B::Verhaalgegevens});
}

void schrijfstijl(std::vector<Besturingsrij>& r) {
    const int p = pagina::Schrijfstijl;
    r.push_back({p, E::Label, "Voor welk soort tekst is deze stijl?"});
    r.push_back({p, E::Keuzelijst, "", 230, 0, B::StijlSoort, namen(STIJL_SOORT_NAMEN)});
    r.push_back({p, E::Label, "Beschrijf hoe je schrijft"});
    r.push_back({p, E::Tekstvak, "", -1, 1, B::StijlBeschrijving});
    r.push_back({p, E::Label,
                 "Een stuk tekst dat je zelf hebt geschreven (de eerste 1000 woorden tellen)"});
    r.push_back({p, E::Tekstvak, "", -1, 3, B::StijlVoorbeeld});
    r.push_back({p, E::Label, "Woorden en uitdrukkingen die je vaak gebruikt"});
    r.push_back({p, E::Tekstvak, "", -1, 1, B::StijlVaak});
    r.push_back({p, E::Label, "Woorden en uitdrukkingen die je nooit gebruikt"});
    r.push_back({p, E::Tekstvak, "", -1, 1, B::StijlNooit});
    r.push_back({p, E::Vinkje, "Schrijf in mijn eigen stijl", 231, 0, B::StijlGebruiken});
    r.push_back({p, E::Vinkje, "Vermijd typische taalmodel-trucs", 232, 0, B::StijlVermijdAI});
    r.push_back({p, E::Knop, "Stijl uit mijn teksten halen...", opdracht::StijlUitTeksten});
    r.push_back({p, E::Knop, "Tekst uit een bestand halen...", opdracht::StijlTekstUitBestand});
    r.push_back({p, E::Knop, "Schrijfstijl controleren", opdracht::StijlControleren});
    r.push_back({p, E::Knop, TITEL_SCHRIJFSTIJL_UITLEG, opdracht::StijlUitleg});
}

void schrijven(std::vector<Besturingsrij>& r) {
    const int p = pagina::Schrijven;
    r.push_back(
        {p, E::Knop, "Schrijf hoofdstuk 1 (F5)", opdracht::SchrijfVolgende, 0, B::SchrijfKnop});
    r.push_back(
        {p, E::Knop, "Schrijf alles (Ctrl+F5)", opdracht::SchrijfAlles, 0, B::SchrijfAllesKnop});
    r.push_back({p, E::Label, "Concept van het hoofdstuk (je kunt het zelf aanpassen)"});
    r.push_back({p, E::Tekstvak, "", -1, 4, B::Concept});
    r.push_back({p, E::Label, "Wat moet er anders? Vul het in en kies Opnieuw schrijven (F6)"});
    r.push_back({p, E::Tekstvak, "", -1, 1, B::Opmerking});
    r.push_back({p, E::Knop, "Opnieuw schrijven met mijn opmerking (F6)",
                 opdracht::HerschrijfMetOpmerking, 0, B::HerschrijfKnop});
    r.push_back({p, E::Knop, "Herschrijf in mijn stijl (F9)", opdracht::HerschrijfInStijl, 0,
                 B::StijlKnop});
    r.push_back({p, E::Knop, "Goedkeuren (F7)", opdracht::Goedkeuren, 0, B::GoedkeurKnop});
    r.push_back({p, E::Knop, "Stoppen (F8)", opdracht::StopSchrijven, 0, B::StopKnop});
    r.push_back({p, E::Knop, "Hoe ver is het? (F4)", opdracht::VoortgangMelden});
    r.push_back({p, E::Knop, "Kopieer concept", opdracht::ConceptKopieren});
    r.push_back({p, E::Label, "Status"});
    r.push_back({p, E::Status, "", -1, 0, B::SchrijfStatus});
    r.push_back({p, E::Label, "Voortgang van dit hoofdstuk"});
    r.push_back({p, E::Voortgang, "", -1, 0, B::HoofdstukVoortgang});
    r.push_back({p, E::Label, "Voortgang van het hele verhaal"});
    r.push_back({p, E::Voortgang, "", -1, 0, B::VerhaalVoortgang});
}

void lezen(std::vector<Besturingsrij>& r) {
    const int p = pagina::Lezen;
    r.push_back({p, E::Label, "Kies een goedgekeurd hoofdstuk"});
    r.push_back({p, E::Keuzelijst, "", 250, 0, B::HoofdstukKeuze});
    r.push_back(
        {p, E::Label, "Tekst van het hoofdstuk (je kunt bijvoorbeeld een tikfout herstellen)"});
    r.push_back({p, E::Tekstvak, "", 251, 1, B::HoofdstukTekst});
    r.push_back({p, E::Knop, "Wijzigingen in dit hoofdstuk opslaan (Ctrl+Shift+U)",
                 opdracht::HoofdstukWijzigingBewaren, 0, B::HoofdstukBewaren});
    r.push_back({p, E::Knop, "Kopieer dit hoofdstuk", opdracht::HoofdstukKopieren});
    r.push_back({p, E::Knop, "Samenvatting van dit hoofdstuk maken (Ctrl+Shift+H)",
                 opdracht::HoofdstukSamenvatting});
    r.push_back({p, E::Knop, "Laatste hoofdstuk terugzetten naar concept",
                 opdracht::TerugNaarConcept, 0, B::TerugzetKnop});
}

void nakijken(std::vector<Besturingsrij>& r) {
    const int p = pagina::Nakijken;
    r.push_back({p, E::Knop, "Mijn verhaal uit een bestand halen...",
                 opdracht::EigenVerhaalUitBestand, 0, B::EigenTekstKnop});
    r.push_back({p, E::Knop, "Nakijken starten (Ctrl+Shift+K)", opdracht::NakijkenStarten, 0,
                 B::NakijkStartKnop});
    r.push_back({p, E::Knop, "Spelling controleren (Ctrl+Shift+O)", opdracht::SpellingControleren,
                 0, B::SpellingKnop});
    r.push_back({p, E::Knop, "Personages uit mijn verhaal halen (Ctrl+Shift+P)",
                 opdracht::PersonagesUitVerhaal, 0, B::PersonagesHalenKnop});
    r.push_back(
        {p, E::Knop, "Stoppen met nakijken", opdracht::NakijkenStoppen, 0, B::NakijkStopKnop});
    r.push_back({p, E::Knop, "Doorgaan met nakijken (Ctrl+Shift+D)", opdracht::NakijkenDoorgaan, 0,
                 B::NakijkDoorgaanKnop});
    r.push_back({p, E::Knop, "Analyse bekijken (Ctrl+Shift+E)", opdracht::AnalyseBekijken, 0,
                 B::AnalyseKnop});
    r.push_back({p, E::Knop, "Verbeterd verhaal opslaan...", opdracht::VerbeterdVerhaalOpslaan, 0,
                 B::VerbeterdOpslaanKnop});
    r.push_back({p, E::Knop, TITEL_NAKIJKEN_UITLEG, opdracht::NakijkenUitleg});
    r.push_back({p, E::Knop, "Kopieer mijn tekst", opdracht::MijnTekstKopieren});
    r.push_back({p, E::Knop, "Woordenlijst met eigen namen...", opdracht::Woordenlijst});
    r.push_back({p, E::Label,
                 "Soort tekst. Het programma let dan op het juiste. Bij een column, brief of "
                 "gedicht beoordeelt het geen plot en personages."});
    r.push_back({p, E::Keuzelijst, "", 260, 0, B::NakijkSoort, namen(nakijken::NAKIJK_SOORTEN)});
    r.push_back({p, E::Vinkje, "Ook plot en personages beoordelen", 261, 0, B::NakijkPlot});
    r.push_back(
        {p, E::Vinkje, "Ook personages en verhaalgegevens invullen", 262, 0, B::NakijkPersonages});
    r.push_back({p, E::Vinkje, "Ook een analyse maken met ideeën om verder te schrijven", 263, 0,
                 B::NakijkAnalyse});
    r.push_back({p, E::Label, "Status van het nakijken"});
    r.push_back({p, E::Status, "", -1, 0, B::NakijkStatus});
    r.push_back({p, E::Label, "Voortgang van het nakijken"});
    r.push_back({p, E::Voortgang, "", -1, 0, B::NakijkVoortgang});
    r.push_back({p, E::Label,
                 "Jouw verhaal. Plak het hier, of haal het uit een bestand. Je kunt het hier ook "
                 "zelf aanpassen."});
    r.push_back({p, E::Tekstvak, "", -1, 3, B::NakijkTekst});
    r.push_back({p, E::Label, "Welke voorstellen wil je zien?"});
    r.push_back({p, E::Keuzelijst, "", 264, 0, B::VoorstelFilter, namen(nakijken::FILTERS)});
    r.push_back({p, E::Label, "Voorstellen. Kies er een om de uitleg te lezen."});
    r.push_back({p, E::BredeLijst, "", 265, 2, B::Voorstellen});
    r.push_back({p, E::Label, "Uitleg bij het gekozen voorstel"});
    r.push_back({p, E::LeesTekstvak, "", -1, 2, B::VoorstelUitleg});
    r.push_back({p, E::Knop, "Accepteren (Ctrl+Shift+A)", opdracht::VoorstelAccepteren, 0,
                 B::AccepteerKnop});
    r.push_back(
        {p, E::Knop, "Afwijzen (Ctrl+Shift+R)", opdracht::VoorstelAfwijzen, 0, B::AfwijsKnop});
    r.push_back({p, E::Knop, "Toevoegen aan woordenlijst (Ctrl+Shift+I)",
                 opdracht::ToevoegenAanWoordenlijst, 0, B::WoordenlijstKnop});
    r.push_back({p, E::Knop, "Laatste wijziging ongedaan maken (Ctrl+Shift+Z)",
                 opdracht::WijzigingOngedaanMaken, 0, B::OngedaanKnop});
}

void controleren(std::vector<Besturingsrij>& r) {
    const int p = pagina::Controleren;
    r.push_back({p, E::Label,
                 "Wat wil je controleren? Dit geldt voor de controle op tegenstrijdigheden en de "
                 "tijdlijn."});
    r.push_back({p,
                 E::Keuzelijst,
                 "",
                 -1,
                 0,
                 B::ControleBron,
                 {"Hoofdstukken van dit verhaal", "Mijn tekst bij Nakijken"}});
    r.push_back({p, E::Knop, "Controle op tegenstrijdigheden (Ctrl+Shift+G)",
                 opdracht::Tegenstrijdigheden, 0, B::ControleStartKnop});
    r.push_back(
        {p, E::Knop, "Tijdlijn maken (Ctrl+Shift+J)", opdracht::Tijdlijn, 0, B::TijdlijnKnop});
    r.push_back(
        {p, E::Knop, "Stoppen met controleren", opdracht::ControleStoppen, 0, B::ControleStopKnop});
    r.push_back(
        {p, E::Knop, "Zoeken in mijn verhalen... (Ctrl+Shift+F)", opdracht::ZoekenInVerhalen});
    r.push_back(
        {p, E::Knop, "Twee teksten vergelijken... (Ctrl+Shift+M)", opdracht::TekstenVergelijken});
    r.push_back({p, E::Knop, "Samenvatting van een hoofdstuk maken (Ctrl+Shift+H)",
                 opdracht::HoofdstukSamenvatting, 0, B::ControleSamenvattingKnop});
    r.push_back({p, E::Label, "Status van de controle"});
    r.push_back({p, E::Status, "", -1, 0, B::ControleStatus});
    r.push_back({p, E::Label, "Voortgang van de controle"});
    r.push_back({p, E::Voortgang, "", -1, 0, B::ControleVoortgang});
    r.push_back({p, E::Label, "Resultaten. Kies er een om de uitleg te lezen."});
    r.push_back({p, E::BredeLijst, "", 270, 2, B::Resultaten});
    r.push_back({p, E::Label, "Uitleg bij het gekozen resultaat"});
    r.push_back({p, E::LeesTekstvak, "", -1, 1, B::ResultaatUitleg});
    r.push_back({p, E::Knop, "Resultaten kopiëren", opdracht::ResultatenKopieren});
    r.push_back({p, E::Knop, "Resultaten opslaan als tekst...", opdracht::ResultatenOpslaan});
    r.push_back({p, E::Knop, TITEL_CONTROLEREN_UITLEG, opdracht::ControlerenUitleg});
}

std::vector<Besturingsrij> maakBesturingen() {
    std::vector<Besturingsrij> r;
    verhaal(r);
    personages(r);
    aantekeningen(r);
    schrijfstijl(r);
    schrijven(r);
    lezen(r);
    nakijken(r);
    controleren(r);
    return r;
}

}  // namespace

std::string tabbladTekst(int p) {
    return std::string(PAGINA_NAMEN[static_cast<std::size_t>(p)]) + " (Ctrl+" +
           std::to_string(p + 1) + ")";
}

Indeling indelingVan(Element e) {
    switch (e) {
        case E::Label:
            return Indeling::Label;
        case E::Regel:
        case E::Getal:
        case E::Status:
            return Indeling::Regel;
        case E::Tekstvak:
        case E::LeesTekstvak:
            return Indeling::Tekstvak;
        case E::Keuzelijst:
            return Indeling::Keuzelijst;
        case E::Lijst:
        case E::BredeLijst:
            return Indeling::Lijst;
        case E::Knop:
            return Indeling::Knop;
        case E::Vinkje:
            return Indeling::Vinkje;
        case E::Voortgang:
            return Indeling::Voortgang;
    }
    return Indeling::Label;
}

const std::vector<Besturingsrij>& besturingen() {
    static const std::vector<Besturingsrij> rijen = maakBesturingen();
    return rijen;
}

const Besturingsrij* zoekBesturing(Bediening naam) {
    for (const Besturingsrij& r : besturingen())
        if (r.naam == naam) return &r;
    return nullptr;
}

int eersteFocus(int p, const std::function<bool(const Besturingsrij&)>& isIngeschakeld) {
    const auto& rijen = besturingen();
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const Besturingsrij& r = rijen[i];
        Indeling soort = indelingVan(r.element);
        if (r.pagina != p || soort == Indeling::Label || soort == Indeling::Voortgang) continue;
        if (isIngeschakeld(r)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace venster
