/*
 * Provides the building blocks around doorloop: preparing the text of an XML part, picking
 * attributes out of a start tag, converting references and finding the prefix bound to a
 * namespace. A caller first runs the bytes through alsTekst, because voorvoegsel hands its text to
 * PCRE2 with the UTF-8 check switched off. The rest argument that doorloop passes to start is the
 * input for attribuut and bewaartWitruimte. attribuut returns the raw value, which metTekens can
 * then convert with leesVerwijzing. Nothing here keeps state between calls, and the string_view
 * results point into the caller's memory.
 */
#include "tekst/xmlscanner.h"

#include <pcre2.h>

#include <cstdint>

#include "tekst/utf8.h"

namespace tekst::xml {

// Trims the four XML whitespace characters of tekst::xml, not the Unicode whitespace of tekst: the
// inner isWitruimte hides the outer one. A text of nothing but whitespace gives an empty view.
std::string_view zonderWitruimte(std::string_view s) {
    while (!s.empty() && isWitruimte(s.front())) s.remove_prefix(1);
    while (!s.empty() && isWitruimte(s.back())) s.remove_suffix(1);
    return s;
}

// The result points into bytes or, after a repair, into kopie, so both must outlive it and kopie
// must not be changed meanwhile.
std::string_view alsTekst(std::string_view bytes, std::string& kopie) {
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    std::string_view xml = bytes;
    if (!isGeldigUtf8(xml)) {
        kopie = maakGeldigUtf8(xml);
        xml = kopie;
    }
    while (xml.starts_with(BOM)) xml.remove_prefix(BOM.size());
    return xml;
}

std::string_view lokaleNaam(std::string_view naam) {
    const std::size_t dubbelePunt = naam.find(':');
    return dubbelePunt == std::string_view::npos ? naam : naam.substr(dubbelePunt + 1);
}

namespace {

void slaWitruimteOver(std::string_view s, std::size_t& i) {
    while (i < s.size() && isWitruimte(s[i])) ++i;
}

}  // namespace

// Loopt de attributen een voor een af, zodat een naam in de waarde van een ander attribuut
// niet meetelt.
std::optional<std::string_view> attribuut(std::string_view rest, std::string_view naam) {
    std::size_t i = 0;
    while (i < rest.size()) {
        slaWitruimteOver(rest, i);
        const std::size_t begin = i;
        while (i < rest.size() && !isWitruimte(rest[i]) && rest[i] != '=' && rest[i] != '/') ++i;
        const std::string_view gevonden = rest.substr(begin, i - begin);
        slaWitruimteOver(rest, i);
        if (i >= rest.size() || rest[i] != '=') {
            // Without this step a "/" would leave i where it was and the outer loop would never
            // end.
            if (i == begin) ++i;  // een losse "/" of iets anders onverwachts
            continue;
        }
        ++i;
        slaWitruimteOver(rest, i);
        // A value without quotes is not accepted; the scan goes on at its first character and
        // reads it as a new name.
        if (i >= rest.size() || (rest[i] != '"' && rest[i] != '\'')) continue;
        const std::size_t sluit = rest.find(rest[i], i + 1);
        // With no closing quote the value runs to the end of rest; i then lands past the end and
        // the loop stops.
        const std::size_t eind = sluit == std::string_view::npos ? rest.size() : sluit;
        if (gevonden == naam) return rest.substr(i + 1, eind - i - 1);
        i = eind + 1;
    }
    return std::nullopt;
}

bool bewaartWitruimte(std::string_view rest) {
    constexpr std::string_view NAAM = "xml:space";
    for (std::size_t p = rest.find(NAAM); p != std::string_view::npos; p = rest.find(NAAM, p + 1)) {
        std::size_t i = p + NAAM.size();
        slaWitruimteOver(rest, i);
        if (i >= rest.size() || rest[i] != '=') continue;
        slaWitruimteOver(rest, ++i);
        if (i >= rest.size() || (rest[i] != '"' && rest[i] != '\'')) continue;
        const std::string_view waarde = rest.substr(i + 1);
        // "preserve" has 8 characters, so the size test guarantees that waarde[8] exists. The
        // quote demanded there rejects a longer word such as "preserved".
        if (waarde.size() > 8 && waarde.starts_with("preserve") &&
            (waarde[8] == '"' || waarde[8] == '\''))
            return true;
    }
    return false;
}

namespace {

int cijferWaarde(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (!hex) return -1;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Needs a non-empty s, since substr(1) skips the "&" unseen. c is set only when the result is not
// 0.
std::size_t leesVerwijzing(std::string_view s, char32_t& c) {
    static constexpr struct {
        std::string_view naam;
        char teken;
    } ENTITEITEN[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
    const std::string_view na = s.substr(1);
    for (const auto& e : ENTITEITEN) {
        if (na.starts_with(e.naam)) {
            c = static_cast<unsigned char>(e.teken);
            return 1 + e.naam.size();
        }
    }
    if (!na.starts_with('#')) return 0;
    std::size_t i = 1;
    const bool hex = i < na.size() && (na[i] == 'x' || na[i] == 'X');
    if (hex) ++i;
    const std::size_t begin = i;
    std::uint32_t waarde = 0;
    // Once waarde passes 0x10FFFF the digits are still consumed but no longer added. The largest
    // possible value is 0x10FFFF * 16 + 15 = 17825791, so 32 bits cannot overflow however long the
    // number is.
    for (int d; i < na.size() && (d = cijferWaarde(na[i], hex)) >= 0; ++i)
        if (waarde <= 0x10FFFF) waarde = waarde * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    if (i == begin || i == na.size() || na[i] != ';') return 0;
    if (waarde > 0x10FFFF || (waarde >= 0xD800 && waarde <= 0xDFFF)) return 0;
    c = waarde;
    // Counts the "&", the i characters from "#" to the last digit, and the ";". For "&#x41;" i is
    // 4 and the result 6.
    return 1 + i + 1;
}

// Works in one pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<".
std::string metTekens(std::string_view ruw) {
    std::string uit;
    for (std::size_t i = 0; i < ruw.size();) {
        const std::size_t amp = ruw.find('&', i);
        uit.append(ruw.substr(i, amp == std::string_view::npos ? amp : amp - i));
        if (amp == std::string_view::npos) break;
        char32_t c = 0;
        const std::size_t lengte = leesVerwijzing(ruw.substr(amp), c);
        if (lengte == 0) {
            uit += '&';
            i = amp + 1;
        } else {
            voegTekenToe(uit, c);
            i = amp + lengte;
        }
    }
    return uit;
}

std::optional<std::string> voorvoegsel(std::string_view xml,
                                       const std::vector<std::string_view>& uris) {
    // Group 1 catches the prefix and stays unset for a plain xmlns=. The URIs become alternatives
    // in one pattern, so the earliest binding in the text wins, whatever the order of uris.
    std::string patroon = R"(xmlns(?::([A-Za-z_][\w.\-]*))?\s*=\s*["'](?:)";
    for (std::size_t u = 0; u < uris.size(); ++u) {
        if (u > 0) patroon += '|';
        for (char c : uris[u]) {
            // Only the dot is escaped; other characters of a URI go into the pattern as they are.
            if (c == '.') patroon += '\\';
            patroon += c;
        }
    }
    patroon += R"()["'])";
    int fout = 0;
    PCRE2_SIZE waar = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(patroon.data()), patroon.size(),
                                     PCRE2_UTF | PCRE2_UCP, &fout, &waar, nullptr);
    if (!code) return std::nullopt;
    pcre2_match_data* gegevens = pcre2_match_data_create_from_pattern(code, nullptr);
    std::optional<std::string> uit;
    // De tekst is al geldige UTF-8; PCRE2 hoeft dat niet nog eens na te gaan.
    const int r = gegevens ? pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(xml.data()), xml.size(),
                                         0, PCRE2_NO_UTF_CHECK, gegevens, nullptr)
                           : -1;
    // r is one more than the highest group that took part: 1 means a match without a prefix, 2 a
    // match with one. Zero or less covers no match and errors, and leaves uit empty.
    if (r > 0) {
        const PCRE2_SIZE* v = pcre2_get_ovector_pointer(gegevens);
        uit = r > 1 && v[2] != PCRE2_UNSET ? std::string(xml.substr(v[2], v[3] - v[2])) + ":"
                                           : std::string();
    }
    pcre2_match_data_free(gegevens);
    pcre2_code_free(code);
    return uit;
}

}  // namespace tekst::xml
