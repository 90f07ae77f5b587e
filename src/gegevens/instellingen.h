#pragma once
// De instellingen: één geordend JSON-object in "instellingen.json" in de datamap, met hun
// standaardwaarden, het laden met de twee eenmalige omzettingen en de ingebouwde teksten,
// het bewaren, de woordenlijst en de lijst van recente verhalen. Het venster leest en zet elke
// instelling met de getypte functies hieronder, niet bij haar sleutel; sleutels die het programma
// niet kent, blijven in het object staan en gaan mee bij elk bewaren.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/json.h"
#include "gegevens/lezers.h"
#include "ollama/serversoort.h"
#include "systeem/uitkomst.h"

namespace gegevens {

using Instellingen = Json;

namespace instelling {
inline constexpr std::string_view Model = "Model";
inline constexpr std::string_view AutoOpslaan = "AutoOpslaan";
inline constexpr std::string_view MeldingKlaar = "MeldingKlaar";
inline constexpr std::string_view LaatsteProject = "LaatsteProject";
inline constexpr std::string_view StijlGebruiken = "StijlGebruiken";
inline constexpr std::string_view StijlVermijdAI = "StijlVermijdAI";
inline constexpr std::string_view NkPlot = "NkPlot";
inline constexpr std::string_view NkPersonages = "NkPersonages";
inline constexpr std::string_view NkAnalyseMaken = "NkAnalyseMaken";
inline constexpr std::string_view Woordenlijst = "Woordenlijst";
inline constexpr std::string_view RecenteProjecten = "RecenteProjecten";
inline constexpr std::string_view Modelserver = "Modelserver";
inline constexpr std::string_view ModelserverSoort = "ModelserverSoort";
inline constexpr std::string_view ModelserverSleutel = "ModelserverSleutel";
}  // namespace instelling

inline constexpr std::string_view INSTELLINGEN_BESTAND = "instellingen.json";
inline constexpr std::size_t AANTAL_INSTELLINGSLEUTELS = 31;

// De vier velden van een schrijfstijl, in sleutelvolgorde.
inline constexpr std::array<std::string_view, 4> STIJL_VELDEN{"Beschrijving", "Voorbeeld", "Vaak",
                                                              "Nooit"};
// "Stijl{soort}{veld}", bijvoorbeeld StijlVerhaalBeschrijving.
std::string stijlSleutel(int stijlSoort, int veld);

struct StijlTeksten {
    std::string beschrijving, voorbeeld, vaak, nooit;
};

Instellingen standaardInstellingen();
// Stappen 1 tot en met 8 van het laden, over wat er uit het bestand kwam (of niet).
Instellingen instellingenUit(const Uitkomst<Json>& gelezen);
std::string instellingenPad();
Instellingen laadInstellingen();
// Schrijft het bestand; een fout komt alleen in het logboek.
void bewaarInstellingen(const Instellingen& instellingen);

// De instellingen die aan of uit staan.
enum class Schakelaar {
    AutoOpslaan,
    MeldingKlaar,
    StijlGebruiken,
    StijlVermijdAI,
    NkPlot,
    NkPersonages,
    NkAnalyseMaken
};
std::string_view sleutelVan(Schakelaar s);
// Aan als de waarde waar is (zoals waarheidVan leest); ontbreekt ze of is ze onleesbaar, dan uit.
bool staatAan(const Instellingen& instellingen, Schakelaar s);
void zetAan(Instellingen& instellingen, Schakelaar s, bool aan);

// Het gekozen model; leeg voor het ingebouwde.
std::string gekozenModel(const Instellingen& instellingen);
void zetGekozenModel(Instellingen& instellingen, std::string_view model);
// De modelserver als "naam:poort"; ontbreekt ze (ze staat niet tussen de standaardwaarden, zodat
// een instellingenbestand zonder andere server blijft zoals het was) of is ze leeg, dan Ollama op
// deze computer. Of het adres mag, zegt de modelclient.
std::string modelServer(const Instellingen& instellingen);
void zetModelServer(Instellingen& instellingen, std::string_view adres);
// De soort modelserver; ontbreekt ze of is ze onleesbaar, dan Ollama. Net als Modelserver staat ze
// niet tussen de standaardwaarden.
ollama::ServerSoort modelServerSoort(const Instellingen& instellingen);
void zetModelServerSoort(Instellingen& instellingen, ollama::ServerSoort soort);
// De sleutel van de modelserver zoals hij bewaard is: beschermd (ollama/sleutel.h maakt en leest
// hem), nooit de sleutel zelf. Leeg: geen sleutel. Een lege sleutel zetten haalt hem weg.
std::string modelServerSleutel(const Instellingen& instellingen);
void zetModelServerSleutel(Instellingen& instellingen, std::string_view beschermd);
// Het verhaal dat het laatst geopend of bewaard is.
std::string laatsteProject(const Instellingen& instellingen);
void zetLaatsteProject(Instellingen& instellingen, std::string_view pad);
// De woordenlijst zoals de schrijver hem typte (woordenlijst() geeft de losse woorden).
std::string woordenlijstTekst(const Instellingen& instellingen);
void zetWoordenlijstTekst(Instellingen& instellingen, std::string_view tekst);
// Eén van de vier teksten van een schrijfstijl: stijlsoort 0 tot en met 4, veld in de volgorde van
// STIJL_VELDEN.
std::string stijlTekst(const Instellingen& instellingen, int stijlSoort, int veld);
void zetStijlTekst(Instellingen& instellingen, int stijlSoort, int veld, std::string_view tekst);

StijlTeksten stijlVoorSoort(const Instellingen& instellingen, int stijlSoort);
std::vector<std::string> woordenlijst(const Instellingen& instellingen);

inline constexpr std::size_t MAX_RECENT = 8;
struct RecentVerhaal {
    std::string titel, pad;
};
std::vector<RecentVerhaal> recenteVerhalen(const Instellingen& instellingen);
void voegRecentToe(Instellingen& instellingen, std::string_view titel, std::string_view pad);

}  // namespace gegevens
