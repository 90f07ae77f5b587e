#pragma once
// De spellingcontrole met het woordenboek in de lijst van het nakijken: de bevindingen als
// voorstellen van de soort Woordenboek, die je aanneemt, afwijst en ongedaan maakt als elk ander
// voorstel; een woord in de woordenlijst zetten, waarmee elk voorstel voor dat woord vervalt; en de
// teksten van de statusregel en de meldingen.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "gegevens/instellingen.h"
#include "nakijken/staat.h"
#include "spelling/controle.h"
#include "spelling/taak.h"

namespace nakijken {

Voorstel voorstelVan(const spelling::Bevinding& b);
// Een voorstel van het woordenboek over één woord (niet over een dubbel woord).
bool isWoordVanWoordenboek(const Voorstel& v);

// Zet de uitslag van de controle van tekst in de staat: de voorstellen van een vorige
// spellingcontrole vervallen, die van het model blijven staan.
void zetSpellingvoorstellen(NakijkStaat& staat, std::string tekst,
                            const spelling::Spellinguitslag& uitslag);

struct Toevoeging {
    std::string woord;
    bool nieuw = false;   // het woord stond nog niet in de woordenlijst
    std::size_t weg = 0;  // voorstellen voor dit woord die uit de lijst zijn gehaald
};
// Zet het woord van voorstel index achteraan in de woordenlijst (een regel per woord), als het er
// nog niet in staat, en haalt elk voorstel van het woordenboek voor dat woord weg, in welke
// schrijfwijze van hoofd- en kleine letters ook. Geen waarde (en niets veranderd) als dat voorstel
// geen woord van het woordenboek is. Het bewaren van de instellingen doet de aanroeper.
std::optional<Toevoeging> voegToeAanWoordenlijst(gegevens::Instellingen& instellingen,
                                                 NakijkStaat& staat, std::size_t index);

inline constexpr std::string_view GEEN_WOORD_TITEL = "Geen woord";
inline constexpr std::string_view GEEN_WOORD =
    "Kies eerst in de lijst een woord dat het woordenboek niet kent. Alleen zo'n woord kan in de "
    "woordenlijst.";
inline constexpr std::string_view WOORDENBOEK_LADEN = "Het woordenboek wordt geladen.";

// De statusregel terwijl de controle loopt.
std::string spellingStatus(const spelling::SpellingToestand& toestand);
// De slotmelding van een controle.
std::string spellingKlaarBericht(const spelling::Spellinguitslag& uitslag);
// Wat na Toevoegen aan woordenlijst gemeld wordt; over is het aantal regels dat nog in de lijst
// staat.
std::string toegevoegdBericht(const Toevoeging& t, std::size_t over);

}  // namespace nakijken
