/*
 * Runs one proofreading step on a fixed text and turns the result into a report.
 * proefNakijkenRapport starts a round, builds the prompt for StapDelen, sends it through the given
 * environment and reads the answer back into the same round state, from which the report lists the
 * proposals. proefNakijken supplies the real server and clock, writes the report and derives the
 * exit code from it.
 */
#include "main/proefnakijken.h"

#include "gegevens/verhaal.h"
#include "main/opdrachtregel.h"
#include "nakijken/lezen.h"
#include "nakijken/prompt.h"

namespace hoofd {

// A const at namespace scope would normally be visible in this file only; the extern declaration
// in the included header is what makes it available elsewhere.
const std::string_view PROEF_NAKIJKTEKST =
    "Gisteren liep ik naar de winkel. Hij word altijd boos als het regent, zei mijn buurman."
    "\r\n\r\n"
    "Wij hebben een nieuwe hond, die heet Max. Ik vind hem heel lief en hij speelt de hele dag in "
    "de tuin. Max was verdrietig toen we weggingen, maar hij at daarna zijn eten weer op."
    "\r\n\r\n"
    "De volgende dag gingen we naar het strand. De zon scheen en de zee was rustig. We hebben een "
    "zandkasteel gebouwd met een gracht eromheen. Toen kwam er een grote golf en was alles weg. "
    "Maar dat vonden we niet erg.";

namespace {

constexpr std::int64_t WACHTEN = 900;

}  // namespace

std::string proefNakijkenRapport(const ProefOmgeving& o) {
    auto modellen = o.zorgVoorServer();
    if (!modellen) return "FOUT: Ollama draait niet";
    const std::string model = kiesProefmodel(*modellen);
    const gegevens::Verhaal verhaal = gegevens::nieuwVerhaal("");
    // This one state runs through the whole check: the prompt is built from it, leesFouten gets it
    // together with the answer, and the report takes the parts and proposals from it.
    nakijken::NakijkStaat staat = nakijken::nieuweRonde(std::string(PROEF_NAKIJKTEKST), "");
    const nakijken::NakijkOpties opties;  // Verhaal
    nakijken::NakijkPrompt p = nakijken::bouwNakijkPrompt(nakijken::StapDelen, opties.soort, staat,
                                                          verhaal, o.instellingen);
    // Read after the prompt is built, so the seconds cover only the request.
    const std::int64_t begin = o.millis();
    // The values follow the field order of ModelVraag. The plain prompt stays empty because the
    // text travels in blokken, the last field, and true asks for a JSON answer.
    ModelVraag vraag{
        model, p.systeem,          {}, p.numPredict, nakijken::NAKIJK_TEMPERATUUR, WACHTEN,
        true,  std::move(p.prompt)};
    auto antwoord = o.vraag(vraag);
    if (!antwoord) return "FOUT: " + antwoord.error() + "\r\n";
    const std::string seconden = std::to_string((o.millis() - begin) / 1000);
    // An unreadable answer does not stop the report: it shows false and still includes the raw
    // answer.
    const bool leesbaar = nakijken::leesFouten(antwoord->tekst, staat, opties, o.instellingen);
    // Sorting comes before the numbering below, so the numbers follow the sorted order. Three
    // proposals get 1 to 3 with total 3; without proposals the report ends after its heading.
    nakijken::sorteer(staat.voorstellen);
    std::string rapport = "Model " + model + ", " + seconden + " s, delen " +
                          std::to_string(staat.delen.size()) +
                          ", antwoord leesbaar: " + (leesbaar ? "true" : "false") +
                          "\r\nANTWOORD:\r\n" + antwoord->tekst + "\r\nVOORSTELLEN:\r\n";
    const std::size_t n = staat.voorstellen.size();
    for (std::size_t i = 0; i < n; ++i)
        rapport += nakijken::lijstregel(staat.voorstellen[i], i + 1, n) + "\r\n---\r\n";
    return rapport;
}

int proefNakijken(const std::string& rapportPad) {
    const std::string rapport = proefNakijkenRapport(modelOmgeving(productServer(), echteKlok()));
    schrijfRapport(rapportPad, rapport);
    return afsluitcodeVan(rapport);
}

}  // namespace hoofd
