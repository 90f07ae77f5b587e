#include "controleren/zoeken.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "gegevens/jsonbestand.h"
#include "gegevens/verhaal.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/utf8.h"

namespace controleren {

using gegevens::Json;
namespace sleutel = gegevens::sleutel;

namespace {

constexpr std::string_view EXTENSIE = ".verhaal";

struct Verhaalveld {
    std::string_view sleutel, vindplaats;
};
constexpr std::array<Verhaalveld, 7> VERHAALVELDEN{{
    {sleutel::Titel, "de titel"},
    {sleutel::Beschrijving, "de beschrijving"},
    {sleutel::Aantekeningen, "de aantekeningen"},
    {sleutel::Verhaalgegevens, "wat er al vaststaat"},
    {sleutel::Plan, "het hoofdstukplan"},
    {sleutel::Concept, "het concept"},
    {sleutel::NakijkTekst, "de tekst bij Nakijken"},
}};

bool isVerhaalnaam(std::string_view naam) {
    return naam.size() > EXTENSIE.size() && naam.ends_with(EXTENSIE);
}

// De elementen van een lijst in het verhaal die zelf een object zijn; de rest telt niet mee.
template <class Doe>
void langsObjecten(const Json& verhaal, std::string_view lijst, Doe doe) {
    auto it = verhaal.find(lijst);
    if (it == verhaal.end() || !it->is_array()) return;
    for (const Json& element : *it)
        if (element.is_object()) doe(element);
}

class Zoeker {
  public:
    Zoeker(const tekst::Regex& patroon, bool heleWoorden, std::vector<tekst::Zoektreffer>& lijst,
           tekst::Zoektreffer herkomst)
        : patroon_(patroon),
          heleWoorden_(heleWoorden),
          lijst_(lijst),
          herkomst_(std::move(herkomst)) {}

    void zoek(const Json& object, std::string_view sleutel, std::string vindplaats) {
        herkomst_.vindplaats = std::move(vindplaats);
        tekst::zoekTreffers(veldAlsTekst(object, sleutel), patroon_, heleWoorden_, lijst_,
                            herkomst_);
    }

  private:
    const tekst::Regex& patroon_;
    bool heleWoorden_;
    std::vector<tekst::Zoektreffer>& lijst_;
    tekst::Zoektreffer herkomst_;
};

void zoekInPersonage(Zoeker& z, const Json& personage) {
    const std::string naam = veldAlsTekst(personage, gegevens::PERSONAGE_VELDEN[0].sleutel);
    for (const gegevens::PersonageVeld& veld : gegevens::PERSONAGE_VELDEN)
        z.zoek(personage, veld.sleutel, "personage " + naam + ", " + std::string(veld.kortLabel));
}

// Mag de snelle voorkeuring op de bytes van een bestand? Alleen als elke treffer in een veld dan
// ook letterlijk in de bytes staat: de zoektekst heeft geen teken dat JSON ontsnapt (" \ en
// stuurtekens), en bestaat niet alleen uit tekens van een getal (dat wordt gelezen als zijn eigen
// JSON-tekst: 1e3 staat in de bytes, 1000.0 in het veld).
bool voorkeuringMag(std::string_view zoektekst) {
    bool alleenGetaltekens = true;
    for (char c : zoektekst) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || c == '"' || c == '\\') return false;
        if (std::string_view("0123456789.eE+-").find(c) == std::string_view::npos)
            alleenGetaltekens = false;
    }
    return !alleenGetaltekens;
}

// Kunnen de bytes van een verhaal een treffer geven? Zonder \u- en \/-ontsnappingen komt elk
// teken van een veld dat geen " \ of stuurteken is letterlijk uit de bytes; een treffer in een
// veld staat dan ook in de bytes. Met zulke ontsnappingen is het niet te zeggen.
bool kanTreffen(std::string_view bytes, const tekst::Regex& patroon) {
    if (bytes.find("\\u") != std::string_view::npos || bytes.find("\\/") != std::string_view::npos)
        return true;
    return patroon.komtVoor(bytes);
}

// De bytes van een verhaalbestand, met dezelfde grens als elk JSON-bestand van het programma.
std::optional<std::string> leesVerhaalbytes(const std::string& pad) {
    // Alleen gewone bestanden: een pijp of apparaat met deze naam zou het lezen laten wachten.
    if (!systeem::isGewoonBestand(pad)) return std::nullopt;
    auto grootte = systeem::bestandsgrootte(pad);
    if (!grootte || *grootte > gegevens::MAX_JSON_BESTAND) return std::nullopt;
    auto bytes = systeem::leesAlleBytes(pad, gegevens::MAX_JSON_BESTAND);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

void zoekInHoofdstuk(Zoeker& z, const Json& hoofdstuk) {
    const std::string nr = veldAlsTekst(hoofdstuk, sleutel::Nr);
    const std::string titel = veldAlsTekst(hoofdstuk, sleutel::Titel);
    const std::string naam = "hoofdstuk " + nr + (titel.empty() ? "" : " (" + titel + ")");
    z.zoek(hoofdstuk, sleutel::Titel, "titel van hoofdstuk " + nr);
    z.zoek(hoofdstuk, sleutel::Samenvatting, "samenvatting van " + naam);
    z.zoek(hoofdstuk, sleutel::Tekst, "tekst van " + naam);
}

}  // namespace

std::vector<std::string> verhaalbestanden(const std::string& map) {
    std::vector<std::pair<std::string, std::string>> namen;  // in kleine letters, zoals gegeven
    for (std::string& naam : systeem::mapInhoud(map)) {
        if (!isVerhaalnaam(naam) || systeem::isMap(systeem::padSamen(map, naam))) continue;
        namen.emplace_back(tekst::kleineLetters(naam), std::move(naam));
    }
    std::sort(namen.begin(), namen.end());
    std::vector<std::string> paden;
    for (const auto& [klein, naam] : namen) paden.push_back(systeem::padSamen(map, naam));
    return paden;
}

std::string veldAlsTekst(const Json& object, std::string_view sleutel) {
    if (!object.is_object()) return {};
    auto it = object.find(sleutel);
    if (it == object.end()) return {};
    if (it->is_string()) return std::string(tekst::bijgesneden(it->get_ref<const std::string&>()));
    if (it->is_boolean()) return it->get<bool>() ? "True" : "False";
    if (it->is_number()) return it->dump();
    return {};
}

std::string titelInResultaten(const Json& verhaal, const std::string& pad) {
    std::string titel = veldAlsTekst(verhaal, sleutel::Titel);
    if (!titel.empty()) return titel;
    std::string naam = systeem::bestandsnaam(pad);
    return naam.ends_with(EXTENSIE) ? naam.substr(0, naam.size() - EXTENSIE.size()) : naam;
}

void zoekInVerhaal(const Json& verhaal, const std::string& pad, const tekst::Regex& patroon,
                   bool heleWoorden, std::vector<tekst::Zoektreffer>& treffers) {
    Zoeker z(patroon, heleWoorden, treffers, {titelInResultaten(verhaal, pad), "", "", "", pad});
    for (const Verhaalveld& veld : VERHAALVELDEN)
        z.zoek(verhaal, veld.sleutel, std::string(veld.vindplaats));
    langsObjecten(verhaal, sleutel::Personages, [&](const Json& p) { zoekInPersonage(z, p); });
    langsObjecten(verhaal, sleutel::Hoofdstukken, [&](const Json& h) { zoekInHoofdstuk(z, h); });
}

Zoekuitslag zoekInVerhalen(const std::string& map, std::string_view zoektekst, bool heleWoorden) {
    Zoekuitslag uitslag;
    const std::vector<std::string> paden = verhaalbestanden(map);
    uitslag.verhalen = paden.size();
    const std::string_view gezocht = tekst::bijgesneden(zoektekst);
    auto patroon = tekst::Regex::maak(tekst::letterlijk(gezocht), true);
    if (!patroon) return uitslag;
    const bool voorkeuring = voorkeuringMag(gezocht);
    for (const std::string& pad : paden) {
        if (uitslag.treffers.size() >= tekst::MAX_TREFFERS) break;
        auto bytes = leesVerhaalbytes(pad);
        if (!bytes || (voorkeuring && !kanTreffen(*bytes, *patroon))) continue;
        auto verhaal = gegevens::leesJsonTekst(*bytes);
        if (!verhaal || !verhaal->is_object()) continue;
        zoekInVerhaal(*verhaal, pad, *patroon, heleWoorden, uitslag.treffers);
    }
    return uitslag;
}

}  // namespace controleren
