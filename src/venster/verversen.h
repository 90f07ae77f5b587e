#pragma once
// Het ene punt dat het scherm bijwerkt na een verandering van de staat: de venstertitel, de
// knoppen van Schrijven met hun tekst en de twee balken als er niet geschreven wordt, de knoppen
// van Nakijken en Controleren, de vergrendeling van een voltooid verhaal, de sfeerlijst, de
// vinkjes van het menu Opties en het menu Recente verhalen. Alles volgt uit de staat met de
// zuivere regels van beschikbaar.h en werk/voortgang.h; alleen wat verandert gaat naar het
// scherm, zodat een schermlezer niets twee keer hoort.
//
// De verdeler roept werkSchermBij na elke opdracht, gebeurtenis en tik die iets afrondt. Een
// afhandeling zelf verandert alleen de staat; moet het scherm al eerder kloppen (voor een dialoog,
// een ander tabblad of een focus), dan doen meldingen.h, tabbladen.h en zetFocus dat zelf.
#include <string>
#include <vector>

#include "gegevens/instellingen.h"
#include "venster/aanzicht.h"
#include "venster/beschikbaar.h"
#include "venster/venster.h"

namespace venster {

// "Inktvonk", " - {titel}", " (bezig met schrijven)", " (voltooid)".
std::string venstertitel(const Venster& v);
// De regels van het menu Recente verhalen: "&1 Titel" met de opdracht van die plaats.
std::vector<MenuRegel> recentMenuRegels(const gegevens::Instellingen& instellingen);

// Wat het scherm nu hoort te laten zien.
Aanzicht aanzichtVan(Venster& v);
Aanzicht aanzichtVan(Venster& v, const Stand& stand);
// Zet wat veranderd is sinds de vorige keer op het scherm.
void werkSchermBij(Venster& v);
// De focus naar een element, met het scherm eerst bijgewerkt: een knop die net aan gaat, kan dan
// ook de focus krijgen.
void zetFocus(Venster& v, Bediening b, bool cursorVooraan = false);

}  // namespace venster
