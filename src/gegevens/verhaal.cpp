#include "gegevens/verhaal.h"

#include <algorithm>

#include "gegevens/mappen.h"
#include "gegevens/tijdstempel.h"
#include "systeem/paden.h"
#include "tekst/utf8.h"

namespace gegevens {

namespace {

// Compares exactly, including upper and lower case, and returns the first match or -1.
template <std::size_t N>
int indexIn(const std::array<std::string_view, N>& lijst, std::string_view naam) {
    for (std::size_t i = 0; i < N; ++i)
        if (lijst[i] == naam) return static_cast<int>(i);
    return -1;
}

// Text that is empty after trimming counts as no text.
bool heeftTekst(const Verhaal& v, std::string_view sleutel) {
    return !tekst::bijgesneden(tekstVan(v, sleutel)).empty();
}

}  // namespace

int soortIndex(std::string_view soort) {
    for (std::size_t i = 0; i < SOORTEN.size(); ++i)
        if (SOORTEN[i].naam == soort) return static_cast<int>(i);
    return -1;
}

int sfeerIndex(std::string_view sfeer) {
    return indexIn(SFEREN, sfeer);
}

// "Radio" is a name in STIJL_SOORTEN but not in SOORTEN, where the kind is called "Radiotekst".
// Without this first test it would fall through to 0, the style of a story. "Brief" goes through
// the table and gives 2.
int stijlSoortIndex(std::string_view soort) {
    if (soort == "Radio") return 4;
    int i = soortIndex(soort);
    return i < 0 ? 0 : SOORTEN[static_cast<std::size_t>(i)].stijlSoort;
}

// Value i belongs to entry i of PERSONAGE_VELDEN, here and when reading. Reordering that table
// keeps the JSON correct, but Personage::naam() needs "Naam" to stay at position 0.
Json personageAlsJson(const Personage& p) {
    Json o = Json::object();
    for (std::size_t i = 0; i < AANTAL_PERSONAGEVELDEN; ++i)
        o[std::string(PERSONAGE_VELDEN[i].sleutel)] = p.velden[i];
    return o;
}

// Only the ten known keys are taken over, so other keys in the object do not survive a trip
// through leesPersonages and zetPersonages.
Personage personageUitJson(const Json& object) {
    Personage p;
    for (std::size_t i = 0; i < AANTAL_PERSONAGEVELDEN; ++i)
        p.velden[i] = tekstVan(object, PERSONAGE_VELDEN[i].sleutel);
    return p;
}

std::vector<Hoofdstuk> leesHoofdstukken(const Verhaal& verhaal) {
    std::vector<Hoofdstuk> uit;
    for (const Json& h : lijstVan(verhaal, sleutel::Hoofdstukken)) {
        // Entries that are not objects are skipped, so positions in the result can differ from
        // positions in the stored list.
        if (!h.is_object()) continue;
        // Een negatief nummer (met de hand geschreven) zou rondslaan naar een reuzengetal.
        auto nr = std::max<std::int64_t>(getalVan(h, sleutel::Nr).value_or(0), 0);
        uit.push_back({static_cast<std::uint64_t>(nr), tekstVan(h, sleutel::Titel),
                       tekstVan(h, sleutel::Tekst), tekstVan(h, sleutel::Samenvatting)});
    }
    return uit;
}

// Replaces the whole stored list; an empty vector stores an empty array. Each chapter is built
// anew with four keys, so anything else in a stored chapter is dropped.
void zetHoofdstukken(Verhaal& verhaal, const std::vector<Hoofdstuk>& hoofdstukken) {
    Json lijst = Json::array();
    for (const Hoofdstuk& h : hoofdstukken) {
        Json o = Json::object();
        o[std::string(sleutel::Nr)] = h.nr;
        o[std::string(sleutel::Titel)] = h.titel;
        o[std::string(sleutel::Tekst)] = h.tekst;
        o[std::string(sleutel::Samenvatting)] = h.samenvatting;
        lijst.push_back(std::move(o));
    }
    zetWaarde(verhaal, sleutel::Hoofdstukken, std::move(lijst));
}

std::vector<Personage> leesPersonages(const Verhaal& verhaal) {
    std::vector<Personage> uit;
    for (const Json& p : lijstVan(verhaal, sleutel::Personages))
        if (p.is_object()) uit.push_back(personageUitJson(p));
    return uit;
}

void zetPersonages(Verhaal& verhaal, const std::vector<Personage>& personages) {
    Json lijst = Json::array();
    for (const Personage& p : personages) lijst.push_back(personageAlsJson(p));
    zetWaarde(verhaal, sleutel::Personages, std::move(lijst));
}

std::string nieuweVerhaalnaam(const systeem::Tijdstip& moment) {
    return "Verhaal-" + bestandsStempel(moment) + ".verhaal";
}

Verhaal nieuwVerhaal(std::string pad) {
    using namespace sleutel;
    // One empty array serves all list keys: zet takes its value by copy, so the lists stay
    // independent of each other.
    const Json leeg = Json::array();
    Verhaal v = Json::object();
    auto zet = [&v](std::string_view k, Json w) { v[std::string(k)] = std::move(w); };
    // The object keeps the order of insertion, so the order of these calls is the order of the
    // keys in a saved story. A new key needs its own line here to have a default when a file
    // without it is read.
    zet(Versie, 1);
    zet(Titel, "");
    zet(Beschrijving, "");
    zet(Soort, SOORTEN[0].naam);
    // The counts come from the same entry as the kind, so a new story starts as a short story with
    // 2 chapters of 900 words.
    zet(AantalHoofdstukken, SOORTEN[0].hoofdstukken);
    zet(WoordenPerHoofdstuk, SOORTEN[0].woordenPerHoofdstuk);
    zet(EigenSfeer, false);
    zet(Sfeer, SFEREN[0]);
    zet(Aantekeningen, "");
    zet(Plan, "");
    zet(Personages, leeg);
    zet(Hoofdstukken, leeg);
    zet(Concept, "");
    zet(ConceptTitel, "");
    zet(ConceptSamenvatting, "");
    zet(NakijkTekst, "");
    zet(NakijkNaam, "");
    zet(NakijkVoorstellen, leeg);
    zet(NakijkDelen, leeg);
    zet(NakijkSamenvattingen, leeg);
    zet(NakijkIndex, 0);
    zet(NakijkHervat, "");
    zet(NakijkSoort, "Verhaal");
    zet(Voltooid, false);
    zet(VoltooidOp, "");
    zet(NakijkAnalyse, "");
    zet(NakijkGeaccepteerd, 0);
    zet(NakijkAfgewezen, 0);
    zet(Verhaalgegevens, "");
    zet(ConceptFeiten, "");
    zet(Pad, std::move(pad));
    return v;
}

Verhaal nieuwVerhaal() {
    return nieuwVerhaal(systeem::padSamen(verhalenMap(), nieuweVerhaalnaam(systeem::lokaleTijd())));
}

std::string weergaveTitel(const Verhaal& verhaal) {
    std::string titel(tekst::bijgesneden(tekstVan(verhaal, sleutel::Titel)));
    return titel.empty() ? "Mijn verhaal" : titel;
}

std::string weergaveNaam(const Personage& personage) {
    std::string naam(tekst::bijgesneden(personage.naam()));
    return naam.empty() ? "(naamloos personage)" : naam;
}

bool heeftInhoud(const Verhaal& verhaal) {
    using namespace sleutel;
    for (std::string_view k :
         {Titel, Beschrijving, Aantekeningen, Concept, NakijkTekst, Verhaalgegevens})
        if (heeftTekst(verhaal, k)) return true;
    return lijstLengte(verhaal, Personages) > 0 || lijstLengte(verhaal, Hoofdstukken) > 0;
}

}  // namespace gegevens
