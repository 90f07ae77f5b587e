#pragma once
// Reservekopieën van een verhaal: gedateerde kopieën in de map Reservekopieen, met de naam
// "{verhaal}__{JJJJMMDD-UUMMSS}__{reden}.verhaal", hoogstens 60 per verhaal, de nieuwste eerst.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/verhaal.h"
#include "systeem/systeem.h"
#include "systeem/uitkomst.h"

namespace gegevens {

inline constexpr std::size_t MAX_RESERVEKOPIEEN = 60;
inline constexpr std::chrono::seconds RESERVEKOPIE_TUSSENTIJD{600};

// De bestandsnaam van Pad zonder extensie, of "Verhaal" als Pad geen bestandsnaam heeft.
std::string reservekopieStam(const Verhaal& verhaal);
// Alleen ASCII-letters, cijfers en spaties, bijgesneden, elke spatie een streepje.
std::string redenInNaam(std::string_view reden);
std::string reservekopieNaam(std::string_view stam, const systeem::Tijdstip& moment,
                             std::string_view reden);

// De reservekopieën van een verhaal in map, de nieuwste eerst. "Reis" telt alleen namen die
// met "Reis__" beginnen, dus nooit die van "Reis naar Rome".
std::vector<std::string> reservekopieenVan(const std::string& map, std::string_view stam);

// Schrijft een reservekopie en ruimt op tot de nieuwste 60; geeft het pad van de kopie.
Uitkomst<std::string> schrijfReservekopie(const Verhaal& verhaal, std::string_view reden,
                                          const systeem::Tijdstip& moment, const std::string& map);

// Mag een reservekopie nu gemaakt worden? Niet geforceerd hoogstens één per tien minuten; een
// klok die terugloopt geeft geen kopie.
bool reservekopieNodig(std::optional<std::chrono::steady_clock::time_point> laatste,
                       std::chrono::steady_clock::time_point nu, bool geforceerd);

// Een reservekopie die hard werd afgebroken terwijl hij geschreven werd, laat haar tijdelijke
// bestand in map achter. Dat ruimt het programma bij het starten op, maar alleen als het ouder
// is dan een dag: een jonger bestand kan van een ander geopend exemplaar zijn dat nu schrijft (en
// een bestand dat een ander programma open heeft, laat Windows niet verwijderen). Geeft hoeveel
// bestanden er weg zijn.
inline constexpr std::chrono::hours OUDERDOM_RESTEN{24};
std::size_t ruimReservekopieRestenOp(const std::string& map);

// "12-12-2026 14:05 - opgeslagen" voor de lijst om terug te zetten; stam is de naam van het
// verhaal waar de kopie bij hoort.
std::string reservekopieLabel(std::string_view bestandsnaam, std::string_view stam);

}  // namespace gegevens
