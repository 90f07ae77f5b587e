#pragma once
// De stand van een bedieningselement dat nog niet gemaakt is. Het hoofdvenster maakt bij het
// opstarten alleen de elementen van het eerste tabblad en de rest kort daarna of wanneer een
// tabblad getoond wordt. Tot dan bewaart een Schaduw wat de vensterlogica op het element zet,
// met dezelfde regels als de Windows-elementen, zodat lezen geeft wat op het gemaakte element
// zou staan; bij het maken komt de stand op het element.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "venster/paginas.h"

namespace venster {

// Of een element van deze soort alleen-lezen gemaakt wordt (zijn stijl).
constexpr bool alleenLezenGemaakt(Element e) {
    return e == Element::LeesTekstvak || e == Element::Status;
}

// Vanaf zoveel bytes gaat een tekst niet meteen in een tekstvak.
inline constexpr std::size_t WACHTEN_VANAF = 4096;
// Een lange tekst voor een tekstvak wacht, en komt er in een eigen bericht in zodra het venster
// klaar is met de rest van zijn beurt: nog voor het venster opnieuw tekent of een toets krijgt,
// en eerder als zijn tabblad getoond wordt of het vak de focus of een selectie krijgt. Een
// hoofdstuk van duizenden woorden in een tekstvak zetten kost onder Wine 50 tot 90 ms; met het
// bewaren en een melding erbij (goedkeuren, terugzetten, openen) antwoordde het venster zo lang
// niet.
bool tekstMagWachten(const Besturingsrij& rij, std::size_t lengte);

struct Schaduw {
    Element element = Element::Label;
    std::string tekst;  // zoals het element hem teruggeeft: met CR LF
    std::vector<std::string> regels;
    std::optional<int> keuze;
    bool vinkje = false;
    bool aan = true;
    bool alleenLezen = false;
    int voortgang = 0;

    // De stand van een pas gemaakt element van deze rij.
    static Schaduw van(const Besturingsrij& r);
    // De tekst die het element teruggeeft; een keuzelijst geeft de gekozen regel.
    std::string gelezenTekst() const;
    // Alle regels vervangen; daarna is niets gekozen.
    void zetRegels(std::vector<std::string> nieuw);
    // Een keuzelijst vergeet de keuze bij een index buiten de lijst; een lijst houdt dan zijn
    // keuze, behalve bij "geen keuze".
    void kies(std::optional<int> index);
    // Vervangt regel index; index gelijk aan het aantal voegt achteraan toe. De keuze blijft.
    void zetRegel(int index, std::string tekst);
    // Tussen 0 en 100, zoals de voortgangsbalk.
    void zetVoortgang(int procent);
};

}  // namespace venster
