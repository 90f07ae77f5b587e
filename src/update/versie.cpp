/*
 * Converts version numbers between text, packed halves and four separate numbers, which compare
 * from left to right.
 */
#include "update/versie.h"

#include <charconv>

namespace update {

namespace {

std::uint32_t leesStuk(std::string_view stuk) {
    while (!stuk.empty() && (stuk.front() == ' ' || stuk.front() == '\t')) stuk.remove_prefix(1);
    while (!stuk.empty() && (stuk.back() == ' ' || stuk.back() == '\t')) stuk.remove_suffix(1);
    // from_chars accepts no plus sign, so a single one is removed first.
    if (!stuk.empty() && stuk.front() == '+') stuk.remove_prefix(1);
    std::uint32_t waarde = 0;
    auto [einde, fout] = std::from_chars(stuk.data(), stuk.data() + stuk.size(), waarde);
    // The number must fill the whole piece: "6b" counts as 0, and so does a value beyond 32 bits.
    if (stuk.empty() || fout != std::errc() || einde != stuk.data() + stuk.size()) return 0;
    return waarde;
}

}  // namespace

Versie leesVersie(std::string_view tekst) {
    Versie v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto punt = tekst.find('.');
        // Without a dot, substr takes the rest. "1.2" gives 1, 2, 0, 0, and anything after a
        // fourth dot is ignored.
        v[i] = leesStuk(tekst.substr(0, punt));
        if (punt == std::string_view::npos) break;
        tekst.remove_prefix(punt + 1);
    }
    return v;
}

std::string versieTekst(const Versie& v) {
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

// Each half holds two 16-bit numbers: 0x00010002 gives 1 and 2.
Versie versieUitHelften(std::uint32_t hoog, std::uint32_t laag) {
    return {hoog >> 16, hoog & 0xFFFF, laag >> 16, laag & 0xFFFF};
}

}  // namespace update
