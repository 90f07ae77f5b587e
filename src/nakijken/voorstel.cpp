/*
 * Handles a single suggestion and lists of them: storing as JSON and reading back, grouping by
 * kind, sorting, filtering and wording for the screen. The kind is kept as text and groepVan maps
 * it to a group, on which the filter relies. Filtering yields positions in the full list rather
 * than copies, so a chosen line leads back to the stored suggestion.
 */
#include "nakijken/voorstel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "nakijken/modeljson.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace nakijken {

using gegevens::Json;

namespace {

// voorstelAlsJson and voorstelUitJson use these keys by index, and leesVolgorde uses index 6.
// Reordering them puts values in the wrong fields; renaming one makes stored suggestions lose that
// field.
constexpr std::array<std::string_view, 7> SLEUTELS{"Soort", "Origineel", "Voorstel", "Uitleg",
                                                   "Punt",  "Tip",       "Volgorde"};

// Accepts a number or a text holding a number; anything else gives 0, which sorts at the start.
double leesVolgorde(const Json& object) {
    auto it = object.find(SLEUTELS[6]);
    if (it == object.end()) return 0;
    if (it->is_number()) return it->get<double>();
    if (!it->is_string()) return 0;
    std::string_view s = tekst::bijgesneden(it->get_ref<const std::string&>());
    // from_chars does not accept a leading plus sign, so "+12" would otherwise become 0.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double d = 0;
    auto [eind, fout] = std::from_chars(s.data(), s.data() + s.size(), d);
    // The whole text must be used up: "12" gives 12, but "12a" gives 0 instead of 12.
    if (fout != std::errc() || eind != s.data() + s.size() || s.empty()) return 0;
    // from_chars also reads "inf" and "nan", which are of no use as a position.
    return std::isfinite(d) ? d : 0;
}

}  // namespace

// Compares exactly, including capitals. An unknown kind lands in Overig, which no separate filter
// choice shows.
Groep groepVan(std::string_view s) {
    if (s == soort::Grammatica || s == soort::Spelling || s == soort::Interpunctie)
        return Groep::Fouten;
    if (s == soort::Show) return Groep::Show;
    if (s == soort::Plot) return Groep::Plot;
    if (s == soort::Personage) return Groep::Personages;
    if (s == soort::Tip) return Groep::Tips;
    if (s == soort::Woordenboek) return Groep::Woordenboek;
    return Groep::Overig;
}

Json voorstelAlsJson(const Voorstel& v) {
    Json j = Json::object();
    j[SLEUTELS[0]] = v.soort;
    j[SLEUTELS[1]] = v.origineel;
    j[SLEUTELS[2]] = v.voorstel;
    j[SLEUTELS[3]] = v.uitleg;
    j[SLEUTELS[4]] = v.punt;
    j[SLEUTELS[5]] = v.tip;
    j[SLEUTELS[6]] = v.volgorde;
    return j;
}

// The values follow the order of the fields in Voorstel, because this is positional
// initialisation.
Voorstel voorstelUitJson(const Json& o) {
    return {veldTekst(o, SLEUTELS[0]),          veldTekst(o, SLEUTELS[1]),
            veldTekst(o, SLEUTELS[2]),          veldTekst(o, SLEUTELS[3]),
            veldTekst(o, SLEUTELS[4]),          veldTekst(o, SLEUTELS[5]),
            o.is_object() ? leesVolgorde(o) : 0};
}

void sorteer(std::vector<Voorstel>& voorstellen) {
    // Een NaN uit een vreemd bestand sorteert als 0, zodat de ordening strikt blijft.
    auto sleutel = [](const Voorstel& v) { return v.volgorde == v.volgorde ? v.volgorde : 0.0; };
    std::stable_sort(voorstellen.begin(), voorstellen.end(),
                     [&](const Voorstel& a, const Voorstel& b) { return sleutel(a) < sleutel(b); });
}

// The case numbers are indexes in FILTERS, so both must change together. 0 and values outside the
// list let everything through, including Overig.
bool doorFilter(const Voorstel& v, int filter) {
    Groep g = groepVan(v.soort);
    switch (filter) {
        case 1:
            return g == Groep::Fouten;
        case 2:
            return g == Groep::Show;
        case 3:
            return g == Groep::Plot;
        case 4:
            return g == Groep::Personages;
        case 5:
            return g == Groep::Tips;
        case 6:
            return g == Groep::Woordenboek;
        default:
            return true;
    }
}

// The results are indexes in voorstellen itself, as accepteer and wijsAf expect them. After a
// removal or a sort they no longer fit and must be computed again.
std::vector<std::size_t> gefilterd(const std::vector<Voorstel>& voorstellen, int filter) {
    std::vector<std::size_t> uit;
    for (std::size_t i = 0; i < voorstellen.size(); ++i)
        if (doorFilter(voorstellen[i], filter)) uit.push_back(i);
    return uit;
}

// Three forms: with an improvement the old and new text, without a text fragment the tip or else
// the point, and otherwise the explanation with its fragment. Suggestion 2 of 5 thus starts with
// "2 van 5. Spelling. Nu: ".
std::string lijstregel(const Voorstel& v, std::size_t i, std::size_t n) {
    std::string regel = std::to_string(i) + " van " + std::to_string(n) + ". " + v.soort + ". ";
    if (!v.voorstel.empty())
        return regel + "Nu: " + tekst::kort(v.origineel, 60) +
               " Voorstel: " + tekst::kort(v.voorstel, 60);
    if (v.origineel.empty()) return regel + tekst::kort(v.tip.empty() ? v.punt : v.tip, 110);
    return regel + tekst::kort(v.uitleg, 110) + " Bij: " + tekst::kort(v.origineel, 50);
}

std::string_view zonderVerbetering(const Voorstel& v) {
    return v.soort == soort::Woordenboek ? WOORD_ZONDER_VOORSTEL : TIP_ZONDER_VERBETERING;
}

std::string uitlegTekst(const Voorstel& v) {
    std::string uit = "Soort: " + v.soort;
    // Bij het woordenboek is Punt de zin waarin het woord staat.
    const bool woordenboek = v.soort == soort::Woordenboek;
    // Holds pointers to the fields of v, so no text is copied; the order here is the order on
    // screen.
    const std::pair<std::string_view, const std::string*> paren[] = {
        {"Dit staat er nu:", &v.origineel},
        {"Voorstel:", &v.voorstel},
        {woordenboek ? "In de zin:" : "Wat valt op:", &v.punt},
        {"Tip:", &v.tip},
        {"Waarom:", &v.uitleg}};
    // Skips empty fields with their label, so no heading stands without text below it.
    for (const auto& [label, waarde] : paren)
        if (!waarde->empty()) uit += "\r\n\r\n" + std::string(label) + "\r\n" + *waarde;
    if (v.voorstel.empty()) uit += "\r\n\r\n" + std::string(zonderVerbetering(v));
    return uit;
}

}  // namespace nakijken
