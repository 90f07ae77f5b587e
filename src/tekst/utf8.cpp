/*
 * Decodes, encodes, checks and converts UTF-8, and decides what counts as whitespace. Decoding
 * goes through leesTeken, which moves the caller's position past what it has read; encoding goes
 * through voegTekenToe. Bad input raises no error but turns into VERVANGTEKEN. That character can
 * also really occur in a text, so isGeldigUtf8 and bijgesneden look at the bytes themselves to
 * tell the two cases apart. No state is kept between calls.
 */
#include "tekst/utf8.h"

#include <cstdint>
#include <cstring>

namespace tekst {

namespace {
bool isVervolg(unsigned char b) {
    return (b & 0xC0) == 0x80;
}
}  // namespace

// Needs i < s.size(), because the first byte is read without a check. Every path consumes at least
// one byte, so a loop that calls this until the end of the text does finish.
char32_t leesTeken(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t lengte;
    char32_t c;
    // Four lead bytes narrow the range of the second byte: E0 and F0 exclude forms longer than
    // needed, ED the surrogates, F4 everything above U+10FFFF. C0 and C1 could only start such
    // overlong forms, so no branch below accepts them.
    unsigned char min1 = 0x80, max1 = 0xBF;  // toegestane tweede byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        lengte = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        lengte = 3;
        c = b0 & 0x0F;
        if (b0 == 0xE0) min1 = 0xA0;
        if (b0 == 0xED) max1 = 0x9F;  // geen surrogaten
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        lengte = 4;
        c = b0 & 0x07;
        if (b0 == 0xF0) min1 = 0x90;
        if (b0 == 0xF4) max1 = 0x8F;
    } else {
        ++i;
        return VERVANGTEKEN;
    }
    std::size_t j = i + 1;
    for (std::size_t k = 1; k < lengte; ++k, ++j) {
        if (j >= s.size()) {
            i = j;
            return VERVANGTEKEN;
        }
        const auto b = static_cast<unsigned char>(s[j]);
        bool goed = k == 1 ? (b >= min1 && b <= max1) : isVervolg(b);
        if (!goed) {
            // The byte that does not fit is not consumed, since it may start a character itself:
            // in C3 41 the C3 gives VERVANGTEKEN and the next call reads 41 as the letter A.
            i = j;
            return VERVANGTEKEN;
        }
        // Each following byte adds six bits: C3 A9 starts with 3 and becomes 3 × 64 + 41 = 233,
        // which is U+00E9.
        c = (c << 6) | (b & 0x3F);
    }
    i = j;
    return c;
}

// Expects a Unicode scalar value. The ranges only choose the length, so a surrogate would come out
// as three bytes that leesTeken rejects.
void voegTekenToe(std::string& uit, char32_t c) {
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        uit += static_cast<char>(0xE0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (c >> 18));
        uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isGeldigUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // Acht ASCII-bytes tegelijk: het gewone geval in een Nederlandse tekst.
        std::uint64_t acht;
        // The size test must come first, or memcpy would read past the end. The mask looks at the
        // top bit of each byte, so byte order plays no part.
        if (s.size() - i >= 8 &&
            (std::memcpy(&acht, s.data() + i, 8), !(acht & 0x8080808080808080u))) {
            i += 8;
            continue;
        }
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t voor = i;
        char32_t c = leesTeken(s, i);
        // Een echt U+FFFD in de tekst is drie bytes lang; een vervanging niet altijd.
        if (c == VERVANGTEKEN && !(i - voor == 3 && s.substr(voor, 3) == "\xEF\xBF\xBD"))
            return false;
    }
    return true;
}

std::string maakGeldigUtf8(std::string_view s) {
    if (isGeldigUtf8(s)) return std::string(s);
    std::string uit;
    uit.reserve(s.size() + 16);
    for (std::size_t i = 0; i < s.size();) {
        std::size_t voor = i;
        char32_t c = leesTeken(s, i);
        // A real U+FFFD takes this branch too and is written back as the same three bytes, EF BF
        // BD.
        if (c == VERVANGTEKEN)
            voegTekenToe(uit, c);
        else
            uit.append(s.substr(voor, i - voor));
    }
    return uit;
}

std::u16string naarUtf16(std::string_view s) {
    std::u16string uit;
    uit.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = leesTeken(s, i);
        if (c >= 0x10000) {
            // U+1F600 leaves F600 here, which splits into the halves D83D and DE00.
            c -= 0x10000;
            uit += static_cast<char16_t>(0xD800 + (c >> 10));
            uit += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            uit += static_cast<char16_t>(c);
        }
    }
    return uit;
}

std::string vanUtf16(std::u16string_view s) {
    std::string uit;
    uit.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // A high half counts only with a low half right behind it; otherwise it falls to the next
        // branch, and the unit after it is handled on its own.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = VERVANGTEKEN;
        }
        voegTekenToe(uit, c);
    }
    return uit;
}

bool isWitruimte(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

namespace {
// Het einde van het laatste teken dat geen witruimte is, van voren af gelezen.
std::size_t eindeVanVoren(std::string_view s, std::size_t begin) {
    std::size_t eind = begin;
    for (std::size_t i = begin; i < s.size();) {
        if (!isWitruimte(leesTeken(s, i))) eind = i;
    }
    return eind;
}
}  // namespace

std::string_view bijgesneden(std::string_view s) {
    std::size_t begin = 0;
    while (begin < s.size()) {
        std::size_t i = begin;
        if (!isWitruimte(leesTeken(s, i))) break;
        begin = i;
    }
    // Van achteren af: een lange tekst hoeft niet helemaal gelezen te worden. Een geldig teken
    // vlak voor het einde leest van voren af precies zo (een beginbyte hoort nooit bij een
    // eerder teken); bij ongeldige bytes daar leest de langzame weg van voren af.
    std::size_t eind = s.size();
    while (eind > begin) {
        std::size_t start = eind - 1;
        while (start > begin && eind - start < 4 && isVervolg(static_cast<unsigned char>(s[start])))
            --start;
        std::size_t i = start;
        const char32_t c = leesTeken(s, i);
        // The character must end exactly at eind. What lies behind eind is already known to be
        // whitespace, so the slow route only reads the part before it.
        if (i != eind || (c == VERVANGTEKEN && s.substr(start, eind - start) != "\xEF\xBF\xBD"))
            return s.substr(begin, eindeVanVoren(s.substr(0, eind), begin) - begin);
        if (!isWitruimte(c)) break;
        eind = start;
    }
    return s.substr(begin, eind - begin);
}

std::size_t aantalTekens(std::string_view s) {
    std::size_t n = 0;
    // An invalid sequence counts as one character, so the count stays the same after
    // maakGeldigUtf8.
    for (std::size_t i = 0; i < s.size(); ++n) leesTeken(s, i);
    return n;
}

}  // namespace tekst
