/*
 * Moves a checking round into and out of the story's fields and works out what to show after
 * loading. Both directions use the same keys, except that tekst is only read here, so a field
 * added on one side needs its counterpart on the other. The failure count, the undo stack and what
 * StapBijbel gathers are not written and come back at their defaults. standNaLaden then reads the
 * loaded state, where a filled fase means an interrupted round.
 */
#include "nakijken/opslag.h"

#include <algorithm>

namespace nakijken {

using gegevens::Json;
namespace s = gegevens::sleutel;

namespace {

Json tekstlijst(const std::vector<std::string>& lijst) {
    Json j = Json::array();
    for (const std::string& t : lijst) j.push_back(t);
    return j;
}

std::vector<std::string> teksten(const gegevens::Verhaal& v, std::string_view sleutel) {
    std::vector<std::string> uit;
    // An element that isn't text becomes an empty string instead of being skipped, so later
    // entries keep their position and deelIndex still points at the same part.
    for (const Json& e : gegevens::lijstVan(v, sleutel))
        uit.push_back(e.is_string() ? e.get<std::string>() : std::string());
    return uit;
}

std::int64_t teller(const gegevens::Verhaal& v, std::string_view sleutel) {
    // Negative numbers become 0, because deelIndex is later cast to an unsigned type, where -1
    // would turn into a huge index.
    return std::max<std::int64_t>(gegevens::getalVan(v, sleutel).value_or(0), 0);
}

}  // namespace

void staatNaarVerhaal(const NakijkStaat& staat, std::string_view hervat,
                      gegevens::Verhaal& verhaal) {
    using gegevens::zetTekstWaarde, gegevens::zetWaarde;
    zetTekstWaarde(verhaal, s::NakijkNaam, staat.bestandsnaam);
    Json voorstellen = Json::array();
    for (const Voorstel& v : staat.voorstellen) voorstellen.push_back(voorstelAlsJson(v));
    zetWaarde(verhaal, s::NakijkVoorstellen, std::move(voorstellen));
    zetWaarde(verhaal, s::NakijkDelen, tekstlijst(staat.delen));
    zetWaarde(verhaal, s::NakijkSamenvattingen, tekstlijst(staat.samenvattingen));
    zetWaarde(verhaal, s::NakijkIndex, static_cast<std::int64_t>(staat.deelIndex));
    zetTekstWaarde(verhaal, s::NakijkHervat, std::string(hervat));
    zetTekstWaarde(verhaal, s::NakijkAnalyse, staat.analyse);
    zetWaarde(verhaal, s::NakijkGeaccepteerd, staat.geaccepteerd);
    zetWaarde(verhaal, s::NakijkAfgewezen, staat.afgewezen);
}

NakijkStaat staatUitVerhaal(const gegevens::Verhaal& verhaal) {
    NakijkStaat staat;
    staat.tekst = gegevens::tekstVan(verhaal, s::NakijkTekst);
    staat.bestandsnaam = gegevens::tekstVan(verhaal, s::NakijkNaam);
    staat.delen = teksten(verhaal, s::NakijkDelen);
    staat.samenvattingen = teksten(verhaal, s::NakijkSamenvattingen);
    // Without parts there is nothing to resume, so the stored phase is dropped.
    staat.fase = staat.delen.empty() ? "" : gegevens::tekstVan(verhaal, s::NakijkHervat);
    staat.analyse = gegevens::tekstVan(verhaal, s::NakijkAnalyse);
    for (const Json& e : gegevens::lijstVan(verhaal, s::NakijkVoorstellen))
        if (e.is_object()) staat.voorstellen.push_back(voorstelUitJson(e));
    // Een vreemd of verouderd bestand geeft nooit een deel voorbij het laatste.
    staat.deelIndex = static_cast<std::size_t>(std::min<std::int64_t>(
        teller(verhaal, s::NakijkIndex), static_cast<std::int64_t>(staat.delen.size())));
    staat.geaccepteerd = teller(verhaal, s::NakijkGeaccepteerd);
    staat.afgewezen = teller(verhaal, s::NakijkAfgewezen);
    // Needs fase and voorstellen filled in first; suggestions from an interrupted round don't
    // count yet.
    staat.heeftVoorstellen = !staat.voorstellen.empty() && staat.fase.empty();
    staat.volgnummer = 100;
    return staat;
}

Stand standNaLaden(const NakijkStaat& staat, const NakijkOpties& opties) {
    const std::string aantal = std::to_string(staat.voorstellen.size());
    if (staat.fase.empty()) {
        if (staat.voorstellen.empty()) return {0, std::string(NOG_NIET_NAGEKEKEN)};
        return {100, "Er staan " + aantal + " voorstellen klaar."};
    }
    // An unknown phase name gives 0. For a Verhaal with 4 parts, deelIndex 2, phase delen and only
    // plot switched on, the bar shows 2 * 100 / 5 = 40.
    auto code = faseCode(staat.fase);
    return {code ? voortgangBijStap(*code, staat, opties, false) : 0,
            "Het nakijken is nog niet af. Er staan " + aantal +
                " voorstellen klaar. Kies Doorgaan met nakijken om verder te gaan."};
}

}  // namespace nakijken
