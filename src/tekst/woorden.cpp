#include "tekst/woorden.h"

#include "tekst/utf8.h"

namespace tekst {

std::size_t telWoorden(std::string_view s) {
    std::size_t n = 0;
    bool inWoord = false;
    for (std::size_t i = 0; i < s.size();) {
        // ASCII eerst: dat is het leeuwendeel van elke tekst.
        const auto b = static_cast<unsigned char>(s[i]);
        bool wit;
        if (b < 0x80) {
            wit = b == ' ' || (b >= 0x09 && b <= 0x0D);
            ++i;
        } else {
            wit = isWitruimte(leesTeken(s, i));
        }
        if (!wit && !inWoord) ++n;
        inWoord = !wit;
    }
    return n;
}

}  // namespace tekst
