/*
 * Cuts one JSON object out of a model answer and then reads fields from it. leesModelJson comes
 * first; the field readers take its result, or one of the objects veldObjecten gives back, and
 * look up keys through veld. A missing key and a value of an unusable type both end as an empty
 * result, so a caller can't tell them apart.
 */
#include "nakijken/modeljson.h"

#include "gegevens/jsonbestand.h"
#include "tekst/utf8.h"

namespace nakijken {

using gegevens::Json;

namespace {

// The pointer points into object, so it is valid only while object lives and stays unchanged.
const Json* veld(const Json& object, std::string_view sleutel) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(sleutel);
    return it == object.end() ? nullptr : &*it;
}

std::string alsTekst(const Json& w) {
    if (w.is_string()) return std::string(tekst::bijgesneden(w.get_ref<const std::string&>()));
    if (w.is_boolean() || w.is_number()) return w.dump();
    return {};
}

}  // namespace

std::optional<Json> leesModelJson(std::string_view antwoord) {
    std::string_view s = tekst::bijgesneden(antwoord);
    std::size_t open = s.find('{');
    if (open == std::string_view::npos) return std::nullopt;
    // Text around the object falls away: Sure {"a":1} ok becomes {"a":1}. Two separate objects are
    // cut out as one stretch, which is not valid JSON.
    std::size_t dicht = s.rfind('}');
    if (dicht == std::string_view::npos || dicht < open) return std::nullopt;
    // De gewone lezer van het programma: begrensde diepte, ongeldige UTF-8 vervangen.
    auto gelezen = gegevens::leesJsonTekst(s.substr(open, dicht - open + 1));
    if (!gelezen || !gelezen->is_object()) return std::nullopt;
    return std::move(*gelezen);
}

std::string veldTekst(const Json& object, std::string_view sleutel) {
    const Json* w = veld(object, sleutel);
    return w ? alsTekst(*w) : std::string();
}

std::vector<Json> veldObjecten(const Json& object, std::string_view sleutel) {
    std::vector<Json> uit;
    const Json* w = veld(object, sleutel);
    if (!w || !w->is_array()) return uit;
    for (const Json& e : *w)
        if (e.is_object()) uit.push_back(e);
    return uit;
}

std::vector<std::string> veldTeksten(const Json& object, std::string_view sleutel) {
    std::vector<std::string> uit;
    const Json* w = veld(object, sleutel);
    if (!w) return uit;
    // Booleans fall away here, while veldTekst keeps them as text.
    auto neem = [&](const Json& e) {
        if (e.is_number()) uit.push_back(e.dump());
        if (!e.is_string()) return;
        std::string t = alsTekst(e);
        if (!t.empty()) uit.push_back(std::move(t));
    };
    if (w->is_array())
        for (const Json& e : *w) neem(e);
    else
        neem(*w);
    return uit;
}

}  // namespace nakijken
