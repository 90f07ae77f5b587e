#pragma once
// Het abstracte scherm: alles wat de vensterlogica van het venster vraagt of erop zet, bij
// naam van het bedieningselement. De Win32-schil zet het op echte besturingselementen; de
// tests gebruiken een nagebootst scherm. Het scherm beslist niets: het doet wat er staat.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace venster {

// De bedieningselementen die de logica bij naam leest of verandert, per tabblad.
enum class Bediening {
    Geen,
    // Verhaal
    Titel,
    Beschrijving,
    Soort,
    AantalHoofdstukken,
    WoordenPerHoofdstuk,
    EigenSfeer,
    Sfeer,
    VoltooidKnop,
    // Personages: de lijst en de tien velden in de volgorde van PERSONAGE_VELDEN
    PersonageLijst,
    PersonageNaam,
    PersonageRol,
    PersonageLeeftijd,
    PersonageUiterlijk,
    PersonageStem,
    PersonageKarakter,
    PersonageAchtergrond,
    PersonageWensen,
    PersonageRelaties,
    PersonageBijzonderheden,
    // Aantekeningen
    Aantekeningen,
    Verhaalgegevens,
    // Schrijfstijl: de soort, de vier velden in de volgorde van STIJL_VELDEN, de twee vinkjes
    StijlSoort,
    StijlBeschrijving,
    StijlVoorbeeld,
    StijlVaak,
    StijlNooit,
    StijlGebruiken,
    StijlVermijdAI,
    // Schrijven
    SchrijfKnop,
    SchrijfAllesKnop,
    Concept,
    Opmerking,
    HerschrijfKnop,
    StijlKnop,
    GoedkeurKnop,
    StopKnop,
    SchrijfStatus,
    HoofdstukVoortgang,
    VerhaalVoortgang,
    // Lezen
    HoofdstukKeuze,
    HoofdstukTekst,
    HoofdstukBewaren,
    TerugzetKnop,
    // Nakijken
    NakijkSoort,
    NakijkPlot,
    NakijkPersonages,
    NakijkAnalyse,
    NakijkStatus,
    NakijkVoortgang,
    NakijkTekst,
    VoorstelFilter,
    Voorstellen,
    VoorstelUitleg,
    // Controleren
    ControleBron,
    ControleStatus,
    ControleVoortgang,
    Resultaten,
    ResultaatUitleg,
    // Nakijken: de knoppen
    EigenTekstKnop,
    NakijkStartKnop,
    PersonagesHalenKnop,
    NakijkStopKnop,
    NakijkDoorgaanKnop,
    AnalyseKnop,
    VerbeterdOpslaanKnop,
    AccepteerKnop,
    AfwijsKnop,
    OngedaanKnop,
    SpellingKnop,
    WoordenlijstKnop,
    // Controleren: de knoppen met een eigen aan-uitregel
    ControleStartKnop,
    TijdlijnKnop,
    ControleStopKnop,
    ControleSamenvattingKnop,
};

// Het veld van personage-eigenschap i (0 tot 10) en van stijlveld i (0 tot 4).
constexpr Bediening personageVeld(int i) {
    return static_cast<Bediening>(static_cast<int>(Bediening::PersonageNaam) + i);
}
constexpr Bediening stijlVeld(int i) {
    return static_cast<Bediening>(static_cast<int>(Bediening::StijlBeschrijving) + i);
}

enum class Melding { Informatie, Vraag, VraagMetAnnuleren, Fout };
enum class Antwoord { Ok, Ja, Nee, Annuleren };

struct BestandsKeuze {
    bool opslaan = false;
    std::string titel;
    std::string filter;  // delen gescheiden door "|"
    std::string startMap;
    std::string voorgesteldeNaam;
    std::string standaardExtensie;
};

// Een knop van het modale venster. De laatste knop van een rij sluit en heeft id 2, het id dat
// ook Escape en het sluitvak geven.
struct Knop {
    int id;
    std::string tekst;
};
inline constexpr int KNOP_SLUITEN = 2;

struct Tekstvenster {
    std::string titel, label, tekst;
    bool bewerkbaar = false;
    std::vector<Knop> knoppen;
};
struct TekstvensterAntwoord {
    int knop = KNOP_SLUITEN;
    std::string tekst;  // de (bewerkte) tekst
};

// Een lijst met eigen knoppen: de knop sluit het venster, de logica doet de rest. Anders dan
// kiesUitLijst gaat het venster ook met een lege lijst open. Dubbelklikken in de lijst geeft
// knop 1, Enter de eerste knop.
struct Lijstvenster {
    std::string titel, label;
    std::vector<std::string> regels;
    int voorkeuze = 0;
    std::vector<Knop> knoppen;
};
struct LijstvensterAntwoord {
    int knop = KNOP_SLUITEN;
    std::optional<int> gekozen;  // de gekozen regel; niets bij een lege lijst
};

// Een formulier: een rij velden, elk met zijn label ervoor, en een rij knoppen. De knop en wat er
// in de velden staat, komen terug. Een veld is een tekstregel, een keuzelijst (de waarde is de
// gekozen tekst uit keuzes) of een geheim veld dat alleen stippen laat zien.
enum class Veldsoort { Tekst, Keuze, Geheim };
struct Formulierveld {
    std::string label;
    std::string waarde;
    Veldsoort soort = Veldsoort::Tekst;
    std::vector<std::string> keuzes = {};
};
struct Formulier {
    std::string titel, label;
    // Uitleg boven de velden, over meer regels; leeg: geen.
    std::string uitleg;
    std::vector<Formulierveld> velden;
    std::vector<Knop> knoppen;
};
struct FormulierAntwoord {
    int knop = KNOP_SLUITEN;
    std::vector<std::string> waarden;  // in de volgorde van de velden
};

// Eén regel van het menu met recente verhalen; opdracht 0 is een uitgeschakelde regel.
struct MenuRegel {
    int opdracht;
    std::string tekst;
    bool operator==(const MenuRegel&) const = default;
};

class Scherm {
  public:
    virtual ~Scherm() = default;

    // --- velden ---
    virtual std::string tekst(Bediening b) = 0;
    // Zet de tekst met CR LF als regeleinde. Roep zetVeldtekst aan (venster.h), niet dit: de
    // wijzigingsmelding die het veroorzaakt mag niet als bewerking tellen.
    virtual void zetTekst(Bediening b, std::string_view tekst) = 0;
    virtual std::optional<int> keuze(Bediening b) = 0;
    virtual void kies(Bediening b, std::optional<int> index) = 0;
    // Vervangt alle regels van een keuzelijst of lijst; daarna is niets gekozen.
    virtual void zetRegels(Bediening b, const std::vector<std::string>& regels) = 0;
    virtual std::vector<std::string> regels(Bediening b) = 0;
    // Vervangt één regel op zijn plaats; de keuze blijft zoals hij was.
    virtual void zetRegel(Bediening b, int index, std::string_view tekst) = 0;
    virtual bool aangevinkt(Bediening b) = 0;
    virtual void vink(Bediening b, bool aan) = 0;
    virtual void schakel(Bediening b, bool aan) = 0;
    virtual bool ingeschakeld(Bediening b) = 0;
    virtual void zetAlleenLezen(Bediening b, bool alleenLezen) = 0;
    virtual void zetVoortgang(Bediening b, int procent) = 0;
    // Zet de focus op het element; bij een tekstvak desgevraagd met de cursor vooraan.
    virtual void focus(Bediening b, bool cursorVooraan = false) = 0;
    virtual bool heeftFocus(Bediening b) = 0;

    // --- tabbladen en venster ---
    virtual int huidigTabblad() = 0;
    // Kiest het tabblad, toont zijn elementen, schikt ze en zet de focus als dat gevraagd is.
    virtual void toonTabblad(int index, bool focus) = 0;
    // Schikt het huidige tabblad opnieuw (een knop is breed naar zijn tekst).
    virtual void schik() = 0;
    virtual void zetVenstertitel(std::string_view titel) = 0;
    virtual void zetMenuVinkje(int opdracht, bool aan) = 0;
    // Zet een menu-item aan of uit (grijs), zoals de knop met hetzelfde nummer.
    virtual void schakelMenu(int opdracht, bool aan) = 0;
    virtual void zetRecentMenu(const std::vector<MenuRegel>& regels) = 0;
    // Vraagt het venster zich te sluiten, met alle vragen die daarbij horen.
    virtual void vraagSluiten() = 0;
    // Sluit het venster meteen.
    virtual void sluit() = 0;
    virtual void startTimer(int id) = 0;
    virtual void stopTimer(int id) = 0;
    // Een wekker voor de tik van timer id: wie hem aanroept, van welke draad ook, laat het
    // venster die tik zo snel mogelijk op zijn eigen draad draaien. Hij wacht nergens op en mag
    // ook nog aangeroepen worden als het venster al weg is.
    virtual std::function<void()> wekker(int id) = 0;

    // --- dialogen ---
    virtual Antwoord melding(std::string_view titel, std::string_view tekst, Melding soort) = 0;
    virtual std::optional<int> kiesUitLijst(std::string_view titel, std::string_view label,
                                            const std::vector<std::string>& regels,
                                            int voorkeuze) = 0;
    virtual TekstvensterAntwoord toonTekst(const Tekstvenster& venster) = 0;
    virtual LijstvensterAntwoord toonLijst(const Lijstvenster& venster) = 0;
    virtual FormulierAntwoord toonFormulier(const Formulier& formulier) = 0;
    virtual std::optional<std::string> kiesBestand(const BestandsKeuze& keuze) = 0;

    // --- diensten ---
    virtual bool naarKlembord(std::string_view tekst) = 0;
    virtual void openMetVerkenner(const std::string& pad) = 0;
    // Laat een schermlezer de tekst uitspreken zonder de focus te verplaatsen.
    virtual void kondigAan(std::string_view tekst) = 0;
    virtual void speelKlaarGeluid() = 0;

    // --- tekstvakken ---
    // Selecteert in een tekstvak de tekens van begin tot eind, geteld in UTF-16-eenheden zoals het
    // tekstvak telt, en schuift de selectie in beeld.
    virtual void selecteer(Bediening b, std::size_t begin, std::size_t eind) = 0;
};

}  // namespace venster
