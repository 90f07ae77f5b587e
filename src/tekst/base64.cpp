#include "tekst/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tekst {

namespace {

constexpr std::string_view ALFABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// De waarde van elk teken; 64 voor "=", 255 voor wat er niet in hoort.
constexpr std::array<unsigned char, 256> WAARDEN = [] {
    std::array<unsigned char, 256> w{};
    w.fill(255);
    for (std::size_t i = 0; i < ALFABET.size(); ++i) w[static_cast<unsigned char>(ALFABET[i])] = i;
    w['='] = 64;
    return w;
}();

bool isWit(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string naarBase64(std::string_view bytes) {
    std::string uit;
    uit.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t blok = 0;
        for (std::size_t j = 0; j < 3; ++j)
            blok = blok << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j)
            uit += j <= n ? ALFABET[(blok >> (18 - 6 * j)) & 63] : '=';
    }
    return uit;
}

std::optional<std::string> vanBase64(std::string_view tekst) {
    std::string tekens;
    for (char c : tekst)
        if (!isWit(c)) tekens += c;
    if (tekens.size() % 4 != 0) return std::nullopt;
    std::string uit;
    uit.reserve(tekens.size() / 4 * 3);
    for (std::size_t i = 0; i < tekens.size(); i += 4) {
        const bool laatste = i + 4 == tekens.size();
        std::uint32_t blok = 0;
        int opvulling = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            unsigned char w = WAARDEN[static_cast<unsigned char>(tekens[i + j])];
            if (w == 255) return std::nullopt;
            // Opvulling alleen aan het eind van het laatste blok, hoogstens twee tekens.
            if (w == 64) {
                if (!laatste || j < 2) return std::nullopt;
                ++opvulling;
                w = 0;
            } else if (opvulling > 0) {
                return std::nullopt;
            }
            blok = blok << 6 | w;
        }
        for (int j = 0; j < 3 - opvulling; ++j)
            uit += static_cast<char>((blok >> (16 - 8 * j)) & 255);
    }
    return uit;
}

}  // namespace tekst
