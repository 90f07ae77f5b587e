#include "gegevens/lezers.h"

#include <cmath>
#include <limits>

#include "tekst/utf8.h"

namespace gegevens {

namespace {

const Json* zoek(const Json& object, std::string_view sleutel) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(sleutel);
    return it == object.end() ? nullptr : &*it;
}

constexpr std::int64_t GROOTST = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t KLEINST = std::numeric_limits<std::int64_t>::min();

std::int64_t afgekapt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9223372036854775808.0) return GROOTST;
    if (d < -9223372036854775808.0) return KLEINST;
    return static_cast<std::int64_t>(d);  // kapt af naar nul
}

}  // namespace

std::string tekstVan(const Json& object, std::string_view sleutel) {
    const Json* w = zoek(object, sleutel);
    if (!w) return {};
    if (w->is_string()) return w->get<std::string>();
    if (w->is_boolean() || w->is_number()) return w->dump();
    return {};
}

std::optional<std::int64_t> leesGeheelGetal(std::string_view tekst) {
    std::string_view s = tekst::bijgesneden(tekst);
    bool negatief = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negatief = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    // Opbouwen als negatief getal, zodat ook het kleinste getal past.
    std::int64_t waarde = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        int cijfer = c - '0';
        if (waarde < (KLEINST + cijfer) / 10) return std::nullopt;
        waarde = waarde * 10 - cijfer;
    }
    if (negatief) return waarde;
    if (waarde == KLEINST) return std::nullopt;
    return -waarde;
}

std::optional<std::int64_t> getalVan(const Json& object, std::string_view sleutel) {
    const Json* w = zoek(object, sleutel);
    if (!w) return std::nullopt;
    if (w->is_number_unsigned()) {
        auto u = w->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(GROOTST) ? GROOTST : static_cast<std::int64_t>(u);
    }
    if (w->is_number_integer()) return w->get<std::int64_t>();
    if (w->is_number_float()) return afgekapt(w->get<double>());
    if (w->is_string()) return leesGeheelGetal(w->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> waarheidVan(const Json& object, std::string_view sleutel) {
    const Json* w = zoek(object, sleutel);
    if (!w) return std::nullopt;
    if (w->is_boolean()) return w->get<bool>();
    if (w->is_number_unsigned()) return w->get<std::uint64_t>() != 0;
    if (w->is_number_integer()) return w->get<std::int64_t>() != 0;
    if (w->is_number_float()) return false;
    if (w->is_string()) {
        std::string s = w->get<std::string>();
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s == "1" || s == "ja" || s == "true";
    }
    return std::nullopt;
}

std::vector<Json> lijstVan(const Json& object, std::string_view sleutel) {
    const Json* w = zoek(object, sleutel);
    if (!w || w->is_null()) return {};
    if (w->is_array()) return std::vector<Json>(w->begin(), w->end());
    return {*w};
}

std::size_t lijstLengte(const Json& object, std::string_view sleutel) {
    const Json* w = zoek(object, sleutel);
    if (!w || w->is_null()) return 0;
    return w->is_array() ? w->size() : 1;
}

void zetTekstWaarde(Json& object, std::string_view sleutel, std::string tekst) {
    zetWaarde(object, sleutel, Json(std::move(tekst)));
}

void zetWaarde(Json& object, std::string_view sleutel, Json waarde) {
    object[std::string(sleutel)] = std::move(waarde);
}

}  // namespace gegevens
