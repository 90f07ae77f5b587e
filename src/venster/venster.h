#pragma once
// De vensterlogica: de staat van het venster (het open verhaal, de instellingen, de vlaggen en
// de taakvakken) en de bewerkingen die het venster op het verhaal doet, geschreven tegen het
// abstracte scherm. Alles hier draait op de draad van het venster.
#include <chrono>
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
#include "systeem/systeem.h"
#include "systeem/uitkomst.h"
#include "tekst/tekstgereedschap.h"
#include "venster/scherm.h"

namespace venster {

struct Venster;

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

// Een taakvak is leeg of houdt één lopende taak met de functie die zijn timer afhandelt.
struct Taakvak {
    std::unique_ptr<LopendeTaak> taak;
    void (*tik)(Venster&) = nullptr;
    bool loopt() const { return taak != nullptr; }
    void leeg() {
        taak.reset();
        tik = nullptr;
    }
};

inline constexpr int TIMER_SCHRIJVEN = 1, TIMER_NAKIJKEN = 2, TIMER_CONTROLE = 3;

struct Venster {
    Venster(Scherm& s, gegevens::Verhaal v, gegevens::Instellingen i, Klok k = Klok::vanSysteem());

    Scherm& scherm;
    gegevens::Verhaal verhaal;
    gegevens::Instellingen instellingen;
    Klok klok;
    // De modelserver van de taken; de tests zetten er hun nagebootste server in.
    ollama::Server server;
    // De personagebibliotheek, eenmaal gelezen bij het starten.
    std::vector<gegevens::Personage> bibliotheek;

    // Leeg na het starten, na een nieuw verhaal en na het openen van een verhaal.
    std::optional<Klok::Moment> laatsteReservekopie;
    // De gebruiker heeft de tekst van het hoofdstuk op het tabblad Lezen veranderd.
    bool hoofdstukAangepast = false;
    // Het programma zet zelf een veldtekst; de wijzigingsmelding telt dan niet.
    bool programmaSchrijft = false;
    // Het hoofdstuk (index in Hoofdstukken) waarvan de tekst op het tabblad Lezen staat.
    std::optional<std::size_t> getoondHoofdstuk;
    // Het personage (index in Personages) waarvan de velden getoond worden.
    std::optional<std::size_t> huidigPersonage;
    // De stijlsoort die het tabblad Schrijfstijl toont; leeg tot het tabblad gevuld is.
    std::optional<int> stijlSoort;

    Taakvak schrijfTaak, nakijkTaak, controleTaak;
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
};

using tekst::metCrLf;
// Het bijschrift "{titel} - Inktvonk" en de tekst van een meldingvenster: de titel staat ook in
// de tekst, zodat een schermlezer hem met de melding voorleest.
std::string meldingBijschrift(std::string_view titel);
std::string meldingInhoud(std::string_view titel, std::string_view tekst);

// Een informatiemelding met titel en tekst.
void toonMelding(Venster& v, std::string_view titel, std::string_view tekst);
// Een vraag met Ja en Nee; true bij Ja.
bool vraag(Venster& v, std::string_view titel, std::string_view tekst);
// Toont een foutmelding en schrijft "Melding: {}" in het logboek.
void toonFout(Venster& v, std::string_view tekst);

// De statusregel van Schrijven, Nakijken of Controleren; alleen herschreven als de tekst
// verandert, zodat een schermlezer niet steeds hetzelfde hoort.
void zetStatus(Venster& v, Bediening statusregel, std::string_view tekst);

// Laat een schermlezer de tekst uitspreken; alleen witruimte zegt niets.
void kondigAan(Venster& v, std::string_view tekst);

// Zet een veldtekst zo dat de wijzigingsmelding niet als bewerking door de gebruiker telt.
void zetVeldtekst(Venster& v, Bediening b, std::string_view tekst);

// "Inktvonk", " - {titel}", " (bezig met schrijven)", " (voltooid)".
std::string venstertitel(const Venster& v);
void werkTitelBij(Venster& v);
bool isVoltooid(const Venster& v);

// Vensterveld naar verhaal (voor elk bewaren, elke reservekopie en elke export) en terug (na
// openen, een nieuw verhaal en terugzetten).
void kopieerVeldenNaarVerhaal(Venster& v);
void vulVensterUitVerhaal(Venster& v);
// Maakt de velden alleen-lezen en zet de knoppen naar de stand Voltooid van het verhaal.
void pasVoltooidToe(Venster& v);

// Opent een verhaal uit een bestand; bij een fout blijft het huidige verhaal staan.
void openVerhaal(Venster& v, const std::string& pad);
// Vervangt het open verhaal door een ander en begint met een schone staat van het venster.
void vervangVerhaal(Venster& v, gegevens::Verhaal nieuw);
// Bewaart het verhaal onder pad, met instellingen, reservekopie en logboek; bij een fout
// verandert er buiten Pad niets.
Uitkomst<void> slaVerhaalOp(Venster& v, const std::string& pad);
std::string verhaalPad(const Venster& v);

}  // namespace venster
