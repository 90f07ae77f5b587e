#pragma once
// Tijdstempels in lokale tijd, met voorloopnullen: "JJJJ-MM-DD UU:MM:SS" voor het logboek en
// opgeslagen datums, "JJJJMMDD-UUMMSS" in bestandsnamen.
#include <string>

#include "systeem/systeem.h"

namespace gegevens {

std::string datumTijdTekst(const systeem::Tijdstip& t);
std::string bestandsStempel(const systeem::Tijdstip& t);

}  // namespace gegevens
