#pragma once
// Wat de schrijver van een controle ziet: de regels van de lijst met hun uitleg, het bericht aan
// het eind of bij een vroeg einde, en het rapport om te kopiëren of te bewaren.
#include <string>
#include <string_view>
#include <vector>

#include "controleren/run.h"
#include "systeem/systeem.h"

namespace controleren {

inline constexpr std::string_view TITEL_TEGENSTRIJDIGHEDEN = "Controle op tegenstrijdigheden";
inline constexpr std::string_view TITEL_TIJDLIJN = "Tijdlijn van het verhaal";
inline constexpr std::string_view NIETS_AANGEPAST =
    "Er is niets aangepast. Jij bepaalt wat je ermee doet.";

std::vector<Resultaat> tegenstrijdigheidRegels(const std::vector<Bevinding>& bevindingen);
std::vector<Resultaat> tijdlijnRegels(const std::vector<Gebeurtenis>& gebeurtenissen,
                                      const std::vector<std::int64_t>& volgorde,
                                      const std::vector<Volgordeprobleem>& problemen);

// Het bericht als een run normaal klaar is.
std::string eindbericht(const ControleRun& run);
std::string stopbericht(const ControleRun& run);
// De titel van het rapport bij een soort (leeg bij de samenvatting, die geen rapport maakt).
std::string_view rapportTitel(std::string_view soort);

// Het rapport met de regels van de run en het verhaal dat gecontroleerd is.
std::string maakRapport(const ControleRun& run, const systeem::Tijdstip& gemaakt);
// "{titel} {verhaal}.txt", veilig als bestandsnaam.
std::string rapportBestandsnaam(const ControleRun& run);

}  // namespace controleren
