#pragma once
// Meldingen, vragen en dialogen vanuit de vensterlogica. Elk van deze functies werkt eerst het
// scherm bij (verversen.h): achter een dialoog en erna klopt wat er aan en uit staat, ook als de
// afhandeling daarna nog verder gaat.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "venster/venster.h"

namespace venster {

// Het bijschrift "{titel} - Inktvonk" en de tekst van een meldingvenster: de titel staat ook in
// de tekst, zodat een schermlezer hem met de melding voorleest.
std::string meldingBijschrift(std::string_view titel);
std::string meldingInhoud(std::string_view titel, std::string_view tekst);

// Een informatiemelding met titel en tekst.
void toonMelding(Venster& v, std::string_view titel, std::string_view tekst);
// Een vraag met Ja en Nee; true bij Ja.
bool vraag(Venster& v, std::string_view titel, std::string_view tekst);
// Een vraag met Ja, Nee en Annuleren en een waarschuwingsteken.
Antwoord vraagMetAnnuleren(Venster& v, std::string_view titel, std::string_view tekst);
// Toont een foutmelding en schrijft "Melding: {}" in het logboek.
void toonFout(Venster& v, std::string_view tekst);

std::optional<int> kiesUitLijst(Venster& v, std::string_view titel, std::string_view label,
                                const std::vector<std::string>& regels, int voorkeuze);
TekstvensterAntwoord toonTekst(Venster& v, const Tekstvenster& venster);
LijstvensterAntwoord toonLijst(Venster& v, const Lijstvenster& venster);
FormulierAntwoord toonFormulier(Venster& v, const Formulier& formulier);
std::optional<std::string> kiesBestand(Venster& v, const BestandsKeuze& keuze);

}  // namespace venster
