#pragma once
// De zelftest "--proef-update": één updatecontrole, met "--installeer" ook de installatie, en
// een rapport van één of twee regels.
#include <string>

#include "update/zoeken.h"

namespace hoofd {

// De rapporttekst van één uitslag, zonder regeleinde.
std::string updateRapportregel(const update::UpdateUitslag& uitslag);
// "GESTART" of "MISLUKT \"{}\"" met " en \ in de fout voorafgegaan door een \.
std::string installeerRapport(const Uitkomst<void>& gestart);

// Draait de zelftest met de gegeven bron en schrijft het rapport; de afsluitcode is altijd 0.
int proefUpdate(const std::string& rapport, bool installeren, const update::UpdateBron& bron);

}  // namespace hoofd
