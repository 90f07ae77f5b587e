#pragma once
// De vensterlogica: de staat van het venster (het open verhaal, de instellingen, de vlaggen en
// de taakvakken) en de kleine bewerkingen op het abstracte scherm die elke afhandeling gebruikt.
// Alles hier draait op de draad van het venster.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controleren/run.h"
#include "gegevens/instellingen.h"
#include "gegevens/verhaal.h"
#include "nakijken/staat.h"
#include "ollama/server.h"
#include "spelling/lader.h"
#include "systeem/systeem.h"
#include "venster/aanzicht.h"
#include "venster/bestandsrij.h"
#include "venster/scherm.h"

namespace venster {

// De klok van het venster; de tests zetten er een eigen klok in.
struct Klok {
    using Moment = std::chrono::steady_clock::time_point;
    std::function<Moment()> monotoon;
    std::function<systeem::Tijdstip()> lokaal;
    static Klok vanSysteem();
};

// Een lopende taak in een taakvak. De soorten taken komen met de onderdelen die ze starten.
class LopendeTaak {
  public:
    virtual ~LopendeTaak() = default;
    // Vraagt de taak te stoppen; de taak eindigt dan zelf, niemand wacht erop.
    virtual void seinStop() = 0;
};

// Een taakvak is leeg of houdt één lopende taak. Welke tik bij welk vak en welke timer hoort,
// staat in de tabel van bijTimer (gebeurtenissen.cpp).
struct Taakvak {
    std::unique_ptr<LopendeTaak> taak;
    bool loopt() const { return taak != nullptr; }
    void leeg() { taak.reset(); }
};

inline constexpr int TIMER_SCHRIJVEN = 1, TIMER_NAKIJKEN = 2, TIMER_CONTROLE = 3,
                     TIMER_DOWNLOAD = 4;
// Geen timer die loopt, alleen de wekker van de bestandsrij: wat op de achtergrond geschreven is,
// meldt zich zo op de draad van het venster (een export met zijn melding).
inline constexpr int TIMER_BESTANDEN = 5;
// Ook geen timer: de wekker van wat na de beurt moet (doeNaDeBeurt). Dat bericht staat voor het
// tekenen en voor elke toets in de rij, en het venster antwoordt ertussen.
inline constexpr int TIMER_NA_DE_BEURT = 6;

struct Venster {
    Venster(Scherm& s, gegevens::Verhaal v, gegevens::Instellingen i, Klok k = Klok::vanSysteem());

    Scherm& scherm;
    gegevens::Verhaal verhaal;
    gegevens::Instellingen instellingen;
    Klok klok;
    // De modelserver van elk verzoek: de instelling Modelserver, gelezen bij het starten en bij
    // elke verandering. De tests zetten er hun nagebootste server in.
    ollama::Server server;
    // Het werkgeheugen van de computer, voor het model dat het programma aanraadt; de tests geven
    // hun eigen getal.
    std::function<std::optional<std::uint64_t>()> werkgeheugen = systeem::totaalGeheugen;
    // De personagebibliotheek, eenmaal gelezen bij het starten.
    std::vector<gegevens::Personage> bibliotheek;
    // Het woordenboek van de spellingcontrole, geladen bij de eerste controle; de tests zetten er
    // hun eigen lader in.
    std::shared_ptr<spelling::WoordenboekLader> woordenboek =
        std::make_shared<spelling::WoordenboekLader>();

    // Leeg na het starten, na een nieuw verhaal en na het openen van een verhaal.
    std::optional<Klok::Moment> laatsteReservekopie;
    // De gebruiker heeft de tekst van het hoofdstuk op het tabblad Lezen veranderd.
    bool hoofdstukAangepast = false;
    // Het programma zet zelf een veldtekst; de wijzigingsmelding telt dan niet.
    bool programmaSchrijft = false;
    // Het hoofdstuk (index in Hoofdstukken) waarvan de tekst op het tabblad Lezen staat.
    std::optional<std::size_t> getoondHoofdstuk;
    // Wat het programma het laatst in de keuzelijst en het tekstvak van Lezen zette; de tekst is
    // leeg zodra de gebruiker in het vak typt. Een hoofdstuk van duizenden woorden gaat zo niet
    // bij elk tonen van het tabblad opnieuw in het vak: dat liet het venster merkbaar wachten.
    std::optional<std::vector<std::string>> hoofdstukRegelsOpScherm;
    std::optional<std::string> hoofdstukTekstOpScherm;
    // Het personage (index in Personages) waarvan de velden getoond worden.
    std::optional<std::size_t> huidigPersonage;
    // De stijlsoort die het tabblad Schrijfstijl toont; leeg tot het tabblad gevuld is.
    std::optional<int> stijlSoort;

    Taakvak schrijfTaak, nakijkTaak, controleTaak;
    // Een model dat Ollama downloadt (timer 4); zolang start er geen taak met het model.
    Taakvak downloadTaak;
    // Schrijf alles loopt: een klaar hoofdstuk wordt meteen goedgekeurd en het volgende begint.
    bool schrijfAllesActief = false;
    // Het voorstel om een boek te schrijven is voor dit verhaal al gedaan.
    bool boekGevraagd = false;
    // De nakijkstaat van de eigen tekst op het tabblad Nakijken; bij openen uit het verhaal
    // gelezen, bij elk bewaren erin geschreven.
    nakijken::NakijkStaat nakijkStaat;
    // De voorstellen achter de regels van de lijst (posities in nakijkStaat.voorstellen), zoals
    // de lijst er nu staat; opnieuw gemaakt bij elke verversing.
    std::vector<std::size_t> voorstelRegels;
    // De laatste controle op het tabblad Controleren; haar resultaten blijven staan tot de
    // volgende controle van een andere soort begint.
    controleren::ControleRun controleRun;
    // Wat verversen het laatst op het scherm zette; leeg tot de eerste keer.
    std::optional<Aanzicht> getoond;
    // Het venster is in deze beurt gesloten (sluitVenster); het scherm wordt niet meer bijgewerkt.
    bool gesloten = false;
    // De reservekopieën en exports die nog geschreven worden; als laatste, zodat een venster dat
    // ophoudt eerst die klaar laat komen.
    Bestandsrij bestanden;
    // Wat een beurt voor de volgende bewaarde (doeNaDeBeurt), in volgorde.
    std::deque<std::function<void(Venster&)>> naDeBeurt;
};

// De statusregel van Schrijven, Nakijken of Controleren; alleen herschreven als de tekst
// verandert, zodat een schermlezer niet steeds hetzelfde hoort.
void zetStatus(Venster& v, Bediening statusregel, std::string_view tekst);

// Laat een schermlezer de tekst uitspreken; alleen witruimte zegt niets.
void kondigAan(Venster& v, std::string_view tekst);

// Zet een veldtekst zo dat de wijzigingsmelding niet als bewerking door de gebruiker telt.
void zetVeldtekst(Venster& v, Bediening b, std::string_view tekst);
// Een veld dat ook in het verhaal staat: beide krijgen de tekst, het verhaal zoals een kopie van
// het scherm hem zou lezen (met CR LF). Zo lopen scherm en verhaal nooit uiteen.
void zetVerhaalveld(Venster& v, Bediening b, std::string_view sleutel, std::string_view tekst);

// Sluit het venster meteen, zonder vragen. Eerst schrijft de rij wat erin stond, en wat zich dan
// nog moet melden (een export die klaar of mislukt is), meldt zich nu.
void sluitVenster(Venster& v);

bool isVoltooid(const Venster& v);
std::string verhaalPad(const Venster& v);

// Doet wat na deze beurt nog moet in een eigen beurt, zodra het venster zijn huidige bericht af
// heeft: zo valt een lange beurt (een dialoog die sluit en een boek dat opent) in twee die elk
// kort zijn. Sluiten doet eerst wat nog wachtte.
void doeNaDeBeurt(Venster& v, std::function<void(Venster&)> wat);

}  // namespace venster
