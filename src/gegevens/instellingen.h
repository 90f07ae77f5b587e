#pragma once
// De instellingen: één geordend JSON-object in "instellingen.json" in de datamap, met hun
// standaardwaarden, het laden met de twee eenmalige omzettingen en de ingebouwde teksten,
// het bewaren, de woordenlijst en de lijst van recente verhalen.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/json.h"
#include "gegevens/lezers.h"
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

StijlTeksten stijlVoorSoort(const Instellingen& instellingen, int stijlSoort);
// De eigen stijl doet mee: het vinkje StijlGebruiken staat aan en voor deze stijlsoort is er
// iets meer dan witruimte ingevuld.
bool eigenStijlInGebruik(const Instellingen& instellingen, int stijlSoort);
std::vector<std::string> woordenlijst(const Instellingen& instellingen);

inline constexpr std::size_t MAX_RECENT = 8;
struct RecentVerhaal {
    std::string titel, pad;
};
std::vector<RecentVerhaal> recenteVerhalen(const Instellingen& instellingen);
void voegRecentToe(Instellingen& instellingen, std::string_view titel, std::string_view pad);

}  // namespace gegevens
