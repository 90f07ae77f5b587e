/*
 * Reads a document according to its extension, turns text bytes of unknown encoding into UTF-8,
 * and writes text in such a way that a broken-off save leaves the existing file alone. Decoding
 * also strips byte-order marks, which writing puts in front. Bytes go to a temporary file beside
 * the target, are flushed and closed, and only then does a rename put them in place. Making a file
 * name from a title stands apart from this and touches no disk.
 */
#include "tekst/tekstbestand.h"

#include <array>
#include <utility>

#include "systeem/paden.h"
#include "systeem/schrijfnaad.h"
#include "systeem/systeem.h"
#include "tekst/docx.h"
#include "tekst/odt.h"
#include "tekst/utf8.h"

namespace tekst {

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";
constexpr std::string_view GEEN_NAAM = "Mijn verhaal";
constexpr std::size_t MAX_NAAMTEKENS = 100;

// Windows-1252 voor de bytes 80 tot 9F; de vijf lege plaatsen houden hun eigen waarde.
constexpr std::array<char16_t, 32> CP1252_80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte-order mark is converted along with the rest and becomes U+FEFF, which decodeerBytes
// removes afterwards. An odd last byte cannot form a unit and becomes one replacement character.
std::string vanUtf16Bytes(std::string_view bytes, bool grootEinde) {
    std::u16string eenheden(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < eenheden.size(); ++i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        eenheden[i] = static_cast<char16_t>(grootEinde ? (a << 8 | b) : (b << 8 | a));
    }
    std::string uit = vanUtf16(eenheden);
    if (bytes.size() % 2) voegTekenToe(uit, VERVANGTEKEN);
    return uit;
}

// Outside 80 to 9F a byte equals its code point, so E9 becomes U+00E9; 80 goes through the table
// and becomes U+20AC. Each byte gives a character, so this conversion cannot fail.
std::string vanCp1252(std::string_view bytes) {
    std::string uit;
    uit.reserve(bytes.size() + bytes.size() / 4);
    for (char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        voegTekenToe(uit, c >= 0x80 && c <= 0x9F ? CP1252_80[c - 0x80] : char32_t{c});
    }
    return uit;
}

bool isVerbodenInNaam(char32_t c) {
    return c <= 0x20 || std::u32string_view(U"\\/:*?\"<>|").find(c) != std::u32string_view::npos;
}

}  // namespace

BestandsSoort bestandsSoort(std::string_view pad) {
    const std::string naam = systeem::bestandsnaam(pad);
    // Only the last dot counts: verhaal.oud.DOCX is Word, while "verhaal." has an empty extension
    // and is unknown.
    const std::size_t punt = naam.rfind('.');
    // Een naam die met zijn enige punt begint (".txt") heeft geen extensie.
    if (punt == std::string::npos || punt == 0) return BestandsSoort::Onbekend;
    std::string extensie = naam.substr(punt + 1);
    for (char& c : extensie)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (extensie == "txt") return BestandsSoort::Tekst;
    if (extensie == "docx") return BestandsSoort::Word;
    if (extensie == "odt") return BestandsSoort::OpenDocument;
    return BestandsSoort::Onbekend;
}

Uitkomst<std::string> leesDocument(const std::string& pad) {
    switch (bestandsSoort(pad)) {
        case BestandsSoort::Tekst:
            return leesTekstBestand(pad);
        case BestandsSoort::Word:
            return leesDocx(pad);
        case BestandsSoort::OpenDocument:
            return leesOdt(pad);
        case BestandsSoort::Onbekend:
            break;
    }
    return fout(std::string(ONBEKENDE_SOORT));
}

namespace {

// Neemt de bytes over: geldige UTF-8, het gewone geval, wordt zo zonder kopie de tekst.
std::string decodeerBytes(std::string&& bytes) {
    // FE and FF never occur in valid UTF-8, so the two UTF-16 checks cannot claim a UTF-8 text.
    // Windows-1252 has to come last because it accepts any bytes.
    std::string uit;
    if (bytes.starts_with("\xFE\xFF"))
        uit = vanUtf16Bytes(bytes, true);
    else if (bytes.starts_with("\xFF\xFE"))
        uit = vanUtf16Bytes(bytes, false);
    else if (isGeldigUtf8(bytes))
        uit = std::move(bytes);
    else
        uit = vanCp1252(bytes);
    // A text that already had a mark can have been saved with another in front, so all leading
    // marks go.
    std::size_t bommen = 0;
    while (std::string_view(uit).substr(bommen).starts_with(BOM)) bommen += BOM.size();
    uit.erase(0, bommen);
    return uit;
}

}  // namespace

std::string decodeerTekst(std::string_view bytes) {
    return decodeerBytes(std::string(bytes));
}

Uitkomst<std::string> leesTekstBestand(const std::string& pad) {
    // Checked before reading, so a file of 300 MB is refused without loading it. When the size is
    // unknown, the read below still gets the same limit.
    if (auto grootte = systeem::bestandsgrootte(pad); grootte && *grootte > MAX_TEKSTBESTAND)
        return fout("Het bestand is te groot (" + std::to_string(*grootte >> 20) +
                    " MB); ik lees tekstbestanden tot " + std::to_string(MAX_TEKSTBESTAND >> 20) +
                    " MB.");
    auto bytes = systeem::leesAlleBytes(pad, MAX_TEKSTBESTAND);
    if (!bytes) return fout(bytes.error());
    return decodeerBytes(std::move(*bytes));
}

std::string tijdelijkPad(const std::string& pad) {
    return systeem::metExtensie(pad, "tijdelijk");
}

namespace {

// Schrijven, naar de schijf spoelen en sluiten; pas daarna mag het bestand het doel vervangen.
Uitkomst<void> schrijfGespoeld(systeem::Schrijfnaad& naad, const std::string& pad,
                               std::string_view bytes) {
    auto h = naad.maak(pad);
    if (!h) return fout(h.error());
    auto r = naad.schrijf(*h, bytes);
    if (r) r = naad.spoel(*h);
    // Closing also happens after a failed write or flush, so the handle is not left open. The
    // first error wins; a close error comes back only when everything before it succeeded.
    auto gesloten = naad.sluit(*h);
    return r ? gesloten : r;
}

}  // namespace

// De volgorde is de hele belofte: valt de stroom of het programma ergens weg, dan staat op pad
// het oude bestand of het nieuwe, helemaal.
Uitkomst<void> schrijfViaTijdelijk(const std::string& pad, std::string_view bytes) {
    systeem::Schrijfnaad& naad = systeem::schrijfnaad();
    const std::string tijdelijk = tijdelijkPad(pad);
    auto geschreven = schrijfGespoeld(naad, tijdelijk, bytes);
    if (!geschreven) return geschreven;
    auto vervangen = naad.hernoem(tijdelijk, pad);
    if (!vervangen) return vervangen;
    // The rename is a change in the folder, so the folder is flushed as well. The new file is
    // already in place here, so this step no longer decides the result.
    naad.spoelMap(systeem::ouderMap(pad));
    return {};
}

Uitkomst<void> schrijfTekstBestand(const std::string& pad, std::string_view tekst) {
    const std::string map = systeem::ouderMap(pad);
    if (!map.empty()) {
        auto r = systeem::maakMappen(map);
        if (!r) return r;
    }
    std::string bytes;
    bytes.reserve(BOM.size() + tekst.size());
    bytes += BOM;
    bytes += tekst;
    return schrijfViaTijdelijk(pad, bytes);
}

// A forbidden character becomes a space instead of vanishing, which keeps words apart: a/b becomes
// "a b".
std::string veiligeBestandsnaam(std::string_view titel) {
    std::string schoon;
    schoon.reserve(titel.size());
    for (std::size_t i = 0; i < titel.size();) {
        const std::size_t begin = i;
        const char32_t c = leesTeken(titel, i);
        if (isVerbodenInNaam(c))
            schoon += ' ';
        else
            schoon.append(titel.substr(begin, i - begin));
    }
    // Bijsnijden en punten achteraan weghalen tot er niets meer verandert: "...??.." wordt zo
    // ook leeg, net als elke titel van alleen punten en verboden tekens.
    std::string_view naam = schoon;
    // The start value differs from the size to force a first pass. Trimming can expose a dot and
    // removing a dot can expose a space: "a. ." becomes "a. " in the first pass and "a" in the
    // second.
    for (std::size_t voor = naam.size() + 1; naam.size() != voor;) {
        voor = naam.size();
        naam = bijgesneden(naam);
        while (naam.ends_with('.')) naam.remove_suffix(1);
    }
    if (naam.empty()) naam = GEEN_NAAM;
    std::size_t eind = 0;
    // The limit counts characters, not bytes, so the cut does not split a multi-byte character.
    for (std::size_t n = 0; n < MAX_NAAMTEKENS && eind < naam.size(); ++n) leesTeken(naam, eind);
    return std::string(naam.substr(0, eind));
}

}  // namespace tekst
