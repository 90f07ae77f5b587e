#include "gegevens/jsonbestand.h"

#include <charconv>
#include <cmath>

#include "tekst/tekstbestand.h"
#include "tekst/utf8.h"

namespace gegevens {

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";

void schrijfTekst(std::string& uit, const std::string& s) {
    static constexpr char HEX[] = "0123456789abcdef";
    const std::string geldig = tekst::isGeldigUtf8(s) ? std::string() : tekst::maakGeldigUtf8(s);
    const std::string& t = geldig.empty() ? s : geldig;
    uit += '"';
    std::size_t begin = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        uit.append(t, begin, i - begin);
        begin = i + 1;
        switch (c) {
            case '"':
                uit += "\\\"";
                break;
            case '\\':
                uit += "\\\\";
                break;
            case '\b':
                uit += "\\b";
                break;
            case '\f':
                uit += "\\f";
                break;
            case '\n':
                uit += "\\n";
                break;
            case '\r':
                uit += "\\r";
                break;
            case '\t':
                uit += "\\t";
                break;
            default:
                uit += "\\u00";
                uit += HEX[c >> 4];
                uit += HEX[c & 15];
        }
    }
    uit.append(t, begin, std::string::npos);
    uit += '"';
}

void schrijfGetal(std::string& uit, const Json& w) {
    char buf[32];
    std::to_chars_result r{};
    if (w.is_number_unsigned()) {
        r = std::to_chars(buf, buf + sizeof buf, w.get<std::uint64_t>());
    } else if (w.is_number_integer()) {
        r = std::to_chars(buf, buf + sizeof buf, w.get<std::int64_t>());
    } else {
        double d = w.get<double>();
        if (!std::isfinite(d)) {
            uit += "null";
            return;
        }
        r = std::to_chars(buf, buf + sizeof buf, d);
        std::string_view getal(buf, static_cast<std::size_t>(r.ptr - buf));
        uit += getal;
        if (getal.find_first_of(".e") == std::string_view::npos) uit += ".0";
        return;
    }
    uit.append(buf, r.ptr);
}

void inspringen(std::string& uit, int diepte) {
    uit += "\r\n";
    uit.append(static_cast<std::size_t>(diepte) * 2, ' ');
}

void schrijfWaarde(std::string& uit, const Json& w, int diepte) {
    switch (w.type()) {
        case Json::value_t::object: {
            if (w.empty()) {
                uit += "{}";
                return;
            }
            uit += '{';
            bool eerste = true;
            for (const auto& [k, v] : w.items()) {
                if (!eerste) uit += ',';
                eerste = false;
                inspringen(uit, diepte + 1);
                schrijfTekst(uit, k);
                uit += ": ";
                schrijfWaarde(uit, v, diepte + 1);
            }
            inspringen(uit, diepte);
            uit += '}';
            return;
        }
        case Json::value_t::array: {
            if (w.empty()) {
                uit += "[]";
                return;
            }
            uit += '[';
            bool eerste = true;
            for (const Json& v : w) {
                if (!eerste) uit += ',';
                eerste = false;
                inspringen(uit, diepte + 1);
                schrijfWaarde(uit, v, diepte + 1);
            }
            inspringen(uit, diepte);
            uit += ']';
            return;
        }
        case Json::value_t::string:
            schrijfTekst(uit, w.get_ref<const std::string&>());
            return;
        case Json::value_t::boolean:
            uit += w.get<bool>() ? "true" : "false";
            return;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            schrijfGetal(uit, w);
            return;
        default:
            uit += "null";
            return;
    }
}

}  // namespace

// Een eigen schrijver in plaats van dump(): hij schrijft BOM en CR LF in één doorgang en kopieert
// lange teksten in blokken, wat bij een heel boek het verschil maakt.
std::string jsonBestandsinhoud(const Json& waarde) {
    std::string uit;
    uit.reserve(1024);
    uit += BOM;
    schrijfWaarde(uit, waarde, 0);
    return uit;
}

std::string tijdelijkPad(const std::string& pad) {
    return tekst::tijdelijkPad(pad);
}

Uitkomst<void> schrijfJsonBestand(const std::string& pad, const Json& waarde) {
    std::string inhoud = jsonBestandsinhoud(waarde);
    // De tekstschrijver zet de BOM er zelf voor.
    return tekst::schrijfTekstBestand(pad, std::string_view(inhoud).substr(BOM.size()));
}

}  // namespace gegevens
