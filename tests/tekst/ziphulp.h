#pragma once
// Hulp voor tests met ZIP-archieven: velden lezen en overschrijven om archieven te vervalsen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tekst/zip.h"

namespace testhulp {

inline std::uint32_t lees32(const std::string& s, std::size_t pos) {
    std::uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = w << 8 | static_cast<unsigned char>(s[pos + i]);
    return w;
}

inline void zet(std::string& s, std::size_t pos, std::uint32_t w, int bytes) {
    for (int i = 0; i < bytes; ++i) s[pos + i] = static_cast<char>(w >> (8 * i));
}

// Een archief met de posities die de vervalsingen nodig hebben.
struct Archief {
    std::string bytes;
    std::size_t einde() const { return bytes.size() - 22; }
    std::size_t opgave() const { return lees32(bytes, einde() + 16); }
};

inline Archief maakArchief(const std::vector<std::pair<std::string, std::string>>& onderdelen) {
    tekst::ZipSchrijver z;
    for (const auto& [naam, inhoud] : onderdelen) EXPECT_TRUE(z.voegToe(naam, inhoud));
    auto bytes = z.sluit();
    EXPECT_TRUE(bytes);
    return {*bytes};
}

}  // namespace testhulp
