/*
 * Turns the findings of the spelling check into suggestions in the shared list, and lets the user
 * add an unknown word to their own word list. zetSpellingvoorstellen replaces the earlier
 * dictionary suggestions and leaves the others alone. voegToeAanWoordenlijst then works on an
 * index in that list and removes the suggestions that have become needless. The remaining
 * functions word the progress and the result.
 */
#include "nakijken/woordenboekvoorstellen.h"

#include <algorithm>

#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace nakijken {

namespace {

std::string uitlegVan(const spelling::Bevinding& b) {
    // A doubled word gets only this reason; other possibilities are not mentioned for it.
    if (b.soort == spelling::Bevindingsoort::Dubbel)
        return "Dit woord staat twee keer achter elkaar.";
    std::string uit = "Dit woord staat niet in het woordenboek.";
    if (b.anderen.empty()) return uit;
    uit += " Andere mogelijkheden: ";
    // With "huis" and "muis" the sentence ends in "Andere mogelijkheden: huis, muis."
    for (std::size_t i = 0; i < b.anderen.size(); ++i) uit += (i ? ", " : "") + b.anderen[i];
    return uit + ".";
}

// leesTeken moves i on to the next character, which is why the loop has no step of its own.
// Reading whole characters also finds white space that takes several bytes.
bool heeftWitruimte(std::string_view s) {
    for (std::size_t i = 0; i < s.size();)
        if (tekst::isWitruimte(tekst::leesTeken(s, i))) return true;
    return false;
}

std::string getal(std::size_t n) {
    return std::to_string(n);
}

}  // namespace

Voorstel voorstelVan(const spelling::Bevinding& b) {
    Voorstel v;
    v.soort = soort::Woordenboek;
    v.origineel = b.woord;
    v.voorstel = b.voorstel;
    v.uitleg = uitlegVan(b);
    v.punt = b.zin;
    // The start of the finding serves both as sort key and as the place where accepteer first
    // looks for the word, so it must be a position in the text that was checked.
    v.volgorde = static_cast<double>(b.begin);
    return v;
}

// White space tells a doubled word such as "de de" from a single word; only the latter can go into
// the word list.
bool isWoordVanWoordenboek(const Voorstel& v) {
    return v.soort == soort::Woordenboek && !v.origineel.empty() && !heeftWitruimte(v.origineel);
}

// tekst must be the text that uitslag was made from, since the positions of the new suggestions
// refer to it.
void zetSpellingvoorstellen(NakijkStaat& staat, std::string tekst,
                            const spelling::Spellinguitslag& uitslag) {
    // Clearing the old findings first keeps a repeated check from listing the same word twice.
    std::erase_if(staat.voorstellen,
                  [](const Voorstel& v) { return v.soort == soort::Woordenboek; });
    for (const spelling::Bevinding& b : uitslag.bevindingen)
        staat.voorstellen.push_back(voorstelVan(b));
    // Places the new suggestions among the remaining ones by position in the text.
    sorteer(staat.voorstellen);
    staat.tekst = std::move(tekst);
    // Zoals na een ronde: als de laatste is afgehandeld, volgt de slotmelding; niet zolang een
    // onderbroken ronde nog verder moet.
    staat.heeftVoorstellen = staat.fase.empty() && !staat.voorstellen.empty();
}

// Returns nothing, and changes nothing, for an index outside the list or a suggestion that is not
// a single dictionary word.
std::optional<Toevoeging> voegToeAanWoordenlijst(gegevens::Instellingen& instellingen,
                                                 NakijkStaat& staat, std::size_t index) {
    if (index >= staat.voorstellen.size() || !isWoordVanWoordenboek(staat.voorstellen[index]))
        return std::nullopt;
    Toevoeging t;
    // Takes a copy, because the suggestion itself is erased below.
    t.woord = staat.voorstellen[index].origineel;
    std::string lijst = gegevens::tekstVan(instellingen, gegevens::instelling::Woordenlijst);
    t.nieuw = !spelling::EigenWoorden(lijst, {}).bevat(t.woord);
    if (t.nieuw) {
        // Without this line break the new word would stick to the last one: "fiets" and "molen"
        // would become "fietsmolen".
        if (!lijst.empty() && lijst.back() != '\n') lijst += "\r\n";
        gegevens::zetTekstWaarde(instellingen, gegevens::instelling::Woordenlijst, lijst + t.woord);
    }
    const std::string klein = tekst::kleineLetters(t.woord);
    // Ignores capitals, so adding "Molen" also removes suggestions for "molen". This happens even
    // when the word was already in the list, and t.weg receives the number removed.
    t.weg = std::erase_if(staat.voorstellen, [&](const Voorstel& v) {
        return isWoordVanWoordenboek(v) && tekst::kleineLetters(v.origineel) == klein;
    });
    return t;
}

std::string spellingStatus(const spelling::SpellingToestand& toestand) {
    if (toestand.laden) return std::string(WOORDENBOEK_LADEN);
    // Progress comes in tenths: 7 is shown as 70 procent.
    return "De spelling wordt gecontroleerd: " + getal(toestand.tienden * 10) + " procent.";
}

std::string spellingKlaarBericht(const spelling::Spellinguitslag& uitslag) {
    std::size_t onbekend = 0, dubbel = 0;
    for (const spelling::Bevinding& b : uitslag.bevindingen)
        ++(b.soort == spelling::Bevindingsoort::Dubbel ? dubbel : onbekend);
    if (uitslag.bevindingen.empty())
        return "De spelling is gecontroleerd. Alle " + getal(uitslag.woorden) +
               " woorden staan in het woordenboek of in je woordenlijst.";
    std::string b = "De spelling is gecontroleerd. Ik heb " + getal(onbekend) +
                    (onbekend == 1 ? " woord gevonden dat niet in het woordenboek staat"
                                   : " woorden gevonden die niet in het woordenboek staan") +
                    " en " + getal(dubbel) + " keer een woord dat twee keer achter elkaar staat.";
    // Counts places left out of the list, so they are not included in the two numbers above.
    const std::size_t n = uitslag.nietGemeld;
    if (n > 0)
        b += " Nog " + getal(n) + (n == 1 ? " plek staat" : " plekken staan") +
             " niet in de lijst, omdat hetzelfde woord er al vijf keer in staat.";
    return b + " Je vindt ze in de lijst bij de soort Woordenboek.";
}

// over is the number of suggestions left after the removal, while t.weg is the number taken out.
std::string toegevoegdBericht(const Toevoeging& t, std::size_t over) {
    return (t.nieuw ? t.woord + " staat nu in je woordenlijst. "
                    : t.woord + " stond al in je woordenlijst. ") +
           "Ik heb " + getal(t.weg) + (t.weg == 1 ? " voorstel" : " voorstellen") +
           " voor dit woord uit de lijst gehaald. Er zijn nog " + getal(over) + " voorstellen.";
}

}  // namespace nakijken
