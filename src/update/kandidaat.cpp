/*
 * Decides by name alone which archive entries count as installers and where they may be written.
 * An entry name is first cut down to its last part, then matched against the installer pattern,
 * and finally joined to the work directory with a check on the resulting path.
 */
#include "update/kandidaat.h"

#include <algorithm>

#include "systeem/paden.h"

namespace update {

namespace {

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay as they are,
// whatever the locale.
std::string klein(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

}  // namespace

std::string bestandsnaamUitItem(std::string_view itemnaam) {
    // Both separators count: "a/b\c.exe" gives "c.exe". A name ending in a separator gives an
    // empty string, which isVeiligeNaam refuses.
    auto scheiding = itemnaam.find_last_of("/\\");
    return std::string(scheiding == std::string_view::npos ? itemnaam
                                                           : itemnaam.substr(scheiding + 1));
}

bool isVeiligeNaam(std::string_view naam) {
    if (naam.empty() || naam == "." || naam == "..") return false;
    return std::none_of(naam.begin(), naam.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and fall below 0x20, refusing
        // accented names.
        auto b = static_cast<unsigned char>(c);
        return c == ':' || c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
    });
}

bool isKandidaat(std::string_view naam) {
    std::string k = klein(naam);
    return k.starts_with("inktvonk") && k.find("installatie") != std::string::npos &&
           k.ends_with(".exe");
}

std::optional<std::string> padInWerkmap(const std::string& werkmap, std::string_view naam) {
    if (!isVeiligeNaam(naam)) return std::nullopt;
    std::string pad = systeem::padSamen(werkmap, naam);
    // Ook met een veilige naam nagaan: wat we schrijven, ligt direct in de werkmap.
    if (!systeem::zelfdePad(systeem::ouderMap(pad), werkmap)) return std::nullopt;
    if (systeem::bestandsnaam(pad) != naam) return std::nullopt;
    return pad;
}

}  // namespace update
