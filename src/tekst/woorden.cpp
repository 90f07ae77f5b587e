#include "tekst/woorden.h"

#include <optional>

#include "tekst/utf8.h"

namespace tekst {

namespace {

// Loopt door de woorden van s: bij het begin van elk woord (1, 2, ...) en na het eind ervan
// roept het bijBegin(nummer, positie) en bijEind(nummer, positie) aan; stopt zodra een van
// beide false geeft.
template <class Begin, class Eind>
void langsWoorden(std::string_view s, Begin bijBegin, Eind bijEind) {
    std::size_t n = 0;
    bool inWoord = false;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t hier = i;
        // ASCII eerst: dat is het leeuwendeel van elke tekst.
        const auto b = static_cast<unsigned char>(s[i]);
        bool wit;
        if (b < 0x80) {
            wit = b == ' ' || (b >= 0x09 && b <= 0x0D);
            ++i;
        } else {
            wit = isWitruimte(leesTeken(s, i));
        }
        if (!wit && !inWoord && !bijBegin(++n, hier)) return;
        if (wit && inWoord && !bijEind(n, hier)) return;
        inWoord = !wit;
    }
}

constexpr auto altijdDoor = [](std::size_t, std::size_t) { return true; };

}  // namespace

std::size_t telWoorden(std::string_view s) {
    std::size_t n = 0;
    langsWoorden(
        s, [&n](std::size_t nr, std::size_t) { return n = nr, true; }, altijdDoor);
    return n;
}

std::vector<std::string_view> woordenVan(std::string_view s) {
    std::vector<std::string_view> uit;
    std::size_t begin = 0;
    bool open = false;
    langsWoorden(
        s, [&](std::size_t, std::size_t pos) { return begin = pos, open = true; },
        [&](std::size_t, std::size_t pos) {
            uit.push_back(s.substr(begin, pos - begin));
            open = false;
            return true;
        });
    // Het laatste woord loopt tot het eind van de tekst.
    if (open) uit.push_back(s.substr(begin));
    return uit;
}

std::string eersteWoorden(std::string_view s, std::size_t n) {
    // Het eind van woord n telt pas als er nog een woord op volgt.
    std::size_t eindN = 0;
    std::optional<std::size_t> eind;
    langsWoorden(
        s,
        [&](std::size_t nr, std::size_t) {
            if (nr <= n) return true;
            eind = eindN;
            return false;
        },
        [&](std::size_t nr, std::size_t pos) {
            if (nr == n) eindN = pos;
            return true;
        });
    return std::string(s.substr(0, eind.value_or(s.size())));
}

std::string laatsteWoorden(std::string_view s, std::size_t n) {
    const std::size_t totaal = telWoorden(s);
    if (n == 0) return {};
    if (totaal <= n) return std::string(bijgesneden(s));
    std::size_t begin = 0;
    langsWoorden(
        s,
        [&](std::size_t nr, std::size_t pos) {
            if (nr < totaal - n + 1) return true;
            begin = pos;
            return false;
        },
        altijdDoor);
    return std::string(bijgesneden(s.substr(begin)));
}

}  // namespace tekst
