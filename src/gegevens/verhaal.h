#pragma once
// Het verhaal: één geordend JSON-object met 31 bekende sleutels (onbekende sleutels blijven
// bewaard), de soorten en sferen, hoofdstukken en personages als records, en de bewerkingen
// op verhaalniveau.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/json.h"
#include "gegevens/lezers.h"
#include "systeem/systeem.h"

namespace gegevens {

using Verhaal = Json;

// De opgeslagen sleutels van een verhaal, in standaardvolgorde.
namespace sleutel {
inline constexpr std::string_view Versie = "Versie";
inline constexpr std::string_view Titel = "Titel";
inline constexpr std::string_view Beschrijving = "Beschrijving";
inline constexpr std::string_view Soort = "Soort";
inline constexpr std::string_view AantalHoofdstukken = "AantalHoofdstukken";
inline constexpr std::string_view WoordenPerHoofdstuk = "WoordenPerHoofdstuk";
inline constexpr std::string_view EigenSfeer = "EigenSfeer";
inline constexpr std::string_view Sfeer = "Sfeer";
inline constexpr std::string_view Aantekeningen = "Aantekeningen";
inline constexpr std::string_view Plan = "Plan";
inline constexpr std::string_view Personages = "Personages";
inline constexpr std::string_view Hoofdstukken = "Hoofdstukken";
inline constexpr std::string_view Concept = "Concept";
inline constexpr std::string_view ConceptTitel = "ConceptTitel";
inline constexpr std::string_view ConceptSamenvatting = "ConceptSamenvatting";
inline constexpr std::string_view NakijkTekst = "NakijkTekst";
inline constexpr std::string_view NakijkNaam = "NakijkNaam";
inline constexpr std::string_view NakijkVoorstellen = "NakijkVoorstellen";
inline constexpr std::string_view NakijkDelen = "NakijkDelen";
inline constexpr std::string_view NakijkSamenvattingen = "NakijkSamenvattingen";
inline constexpr std::string_view NakijkIndex = "NakijkIndex";
inline constexpr std::string_view NakijkHervat = "NakijkHervat";
inline constexpr std::string_view NakijkSoort = "NakijkSoort";
inline constexpr std::string_view Voltooid = "Voltooid";
inline constexpr std::string_view VoltooidOp = "VoltooidOp";
inline constexpr std::string_view NakijkAnalyse = "NakijkAnalyse";
inline constexpr std::string_view NakijkGeaccepteerd = "NakijkGeaccepteerd";
inline constexpr std::string_view NakijkAfgewezen = "NakijkAfgewezen";
inline constexpr std::string_view Verhaalgegevens = "Verhaalgegevens";
inline constexpr std::string_view ConceptFeiten = "ConceptFeiten";
inline constexpr std::string_view Pad = "Pad";
// Binnen een hoofdstuk (Titel en Samenvatting zijn gedeeld met het verhaal).
inline constexpr std::string_view Nr = "Nr";
inline constexpr std::string_view Tekst = "Tekst";
inline constexpr std::string_view Samenvatting = "Samenvatting";
}  // namespace sleutel

inline constexpr std::size_t AANTAL_VERHAALSLEUTELS = 31;

// De acht soorten tekst, in de volgorde van de lijst op het scherm.
struct SoortTekst {
    std::string_view naam;
    int hoofdstukken;
    int woordenPerHoofdstuk;
    int stijlSoort;  // index in STIJL_SOORTEN
};
inline constexpr std::array<SoortTekst, 8> SOORTEN{{
    {"Kort verhaal", 2, 900, 0},
    {"Sprookje", 3, 500, 0},
    {"Novelle", 8, 1500, 0},
    {"Manuscript voor een boek", 20, 2500, 0},
    {"Column", 1, 700, 1},
    {"Brief", 1, 800, 2},
    {"Gedicht", 1, 200, 3},
    {"Radiotekst", 1, 150, 4},
}};
// De soorten waar het programma zelf iets mee doet.
inline constexpr const SoortTekst& SOORT_KORT_VERHAAL = SOORTEN[0];
inline constexpr const SoortTekst& SOORT_SPROOKJE = SOORTEN[1];
inline constexpr const SoortTekst& SOORT_BOEK = SOORTEN[3];
// Wat geldt als een verhaal zijn aantallen niet noemt: die van een kort verhaal.
inline constexpr int STANDAARD_HOOFDSTUKKEN = SOORT_KORT_VERHAAL.hoofdstukken;
inline constexpr int STANDAARD_WOORDEN = SOORT_KORT_VERHAAL.woordenPerHoofdstuk;
inline constexpr std::array<std::string_view, 5> STIJL_SOORTEN{"Verhaal", "Column", "Brief",
                                                               "Gedicht", "Radio"};
inline constexpr std::array<std::string_view, 4> SFEREN{"Vrolijk", "Spannend", "Romantisch",
                                                        "Droevig"};

// De index van een soort in SOORTEN, of -1.
int soortIndex(std::string_view soort);
int sfeerIndex(std::string_view sfeer);
// De stijlsoort (index in STIJL_SOORTEN) van een Soort-tekst; al het andere is "Verhaal".
int stijlSoortIndex(std::string_view soort);

struct Hoofdstuk {
    std::uint64_t nr = 0;
    std::string titel, tekst, samenvatting;
};

// Eén veld van een personage: sleutel, kort en lang label, en of het meer regels heeft.
struct PersonageVeld {
    std::string_view sleutel;
    std::string_view kortLabel;
    std::string_view langLabel;
    bool meerRegels;
};
inline constexpr std::size_t AANTAL_PERSONAGEVELDEN = 10;
inline constexpr std::array<PersonageVeld, AANTAL_PERSONAGEVELDEN> PERSONAGE_VELDEN{{
    {"Naam", "Naam", "Naam van het personage", false},
    {"Rol", "Rol in het verhaal", "Rol in het verhaal (bijvoorbeeld held, schurk of hulpje)",
     false},
    {"Leeftijd", "Leeftijd", "Leeftijd", false},
    {"Uiterlijk", "Uiterlijk", "Uiterlijk: hoe ziet het personage eruit en wat draagt het?", true},
    {"Stem", "Stem en manier van praten", "Stem en manier van praten", true},
    {"Karakter", "Karakter", "Karakter: sterke en zwakke kanten", true},
    {"Achtergrond", "Achtergrond", "Achtergrond en verleden", true},
    {"Wensen", "Wensen en angsten",
     "Wensen en angsten: wat wil het personage en waar is het bang voor?", true},
    {"Relaties", "Relaties met andere personages", "Relaties met andere personages", true},
    {"Bijzonderheden", "Bijzonderheden", "Bijzonderheden: gewoontes, spullen en geheimen", true},
}};

struct Personage {
    std::array<std::string, AANTAL_PERSONAGEVELDEN> velden;
    const std::string& naam() const { return velden[0]; }
};

Json personageAlsJson(const Personage& p);
Personage personageUitJson(const Json& object);

std::vector<Hoofdstuk> leesHoofdstukken(const Verhaal& verhaal);
void zetHoofdstukken(Verhaal& verhaal, const std::vector<Hoofdstuk>& hoofdstukken);
std::vector<Personage> leesPersonages(const Verhaal& verhaal);
void zetPersonages(Verhaal& verhaal, const std::vector<Personage>& personages);

// "Verhaal-JJJJMMDD-UUMMSS.verhaal" voor een nieuw verhaal op dit moment.
std::string nieuweVerhaalnaam(const systeem::Tijdstip& moment);
// Een nieuw verhaal met de 31 sleutels en hun standaardwaarden; Pad krijgt de gegeven waarde.
Verhaal nieuwVerhaal(std::string pad);
// Een nieuw verhaal in de verhalenmap, genoemd naar de huidige lokale tijd.
Verhaal nieuwVerhaal();

std::string weergaveTitel(const Verhaal& verhaal);
// De bijgesneden Naam, of "(naamloos personage)".
std::string weergaveNaam(const Personage& personage);
bool heeftInhoud(const Verhaal& verhaal);

}  // namespace gegevens
