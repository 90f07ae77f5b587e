#pragma once
// De woorden van de patronen van de stijlmeting (ik, jij, hij en zij, de tijden, gevoel, grapjes)
// als één tabel: per woord de soorten waar het bij hoort. Een woord wordt opgezocht met een
// sleutel van vijf bits per letter, die zonder lus uit de bytes van de tekst komt.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace stijl {

enum Woordsoort : std::uint16_t {
    IK = 1 << 0,
    JIJ = 1 << 1,
    HIJ_ZIJ = 1 << 2,
    VOORNAAMWOORD = 1 << 3,  // vóór een werkwoord in de tijden
    TEGENWOORDIG = 1 << 4,
    VERLEDEN = 1 << 5,
    GEVOEL = 1 << 6,
    GRAP = 1 << 7,
    ZEG = 1 << 8,  // "zeg nou zelf" bestaat uit drie woorden met één spatie
    NOU = 1 << 9,
    ZELF = 1 << 10,
    TOCH = 1 << 11,  // "toch?"
    M = 1 << 12,     // "m'n" en "m’n"
    N = 1 << 13,
};

inline constexpr std::size_t MAX_WOORDLENGTE = 12;

// Een woord van hoogstens twaalf letters als getal: vijf bits per letter (a = 1 ... z = 26, voor
// hoofd- en kleine letter gelijk), de eerste letter in de laagste bits, dus elk woord een eigen
// getal. Zo ligt de sleutel in dezelfde volgorde als de letters in het geheugen (zie
// sleutelVanLetters).
struct Sleutel {
    std::uint64_t k = 0;
    std::size_t lengte = 0;

    void voegToe(char letter) {
        if (lengte < MAX_WOORDLENGTE)
            k |= static_cast<std::uint64_t>(static_cast<unsigned char>(letter) & 31u)
                 << (5 * lengte);
        ++lengte;
    }
    bool bruikbaar() const { return lengte <= MAX_WOORDLENGTE; }
    bool operator==(const Sleutel&) const = default;
};

// De onderste vijf bits van acht bytes aaneen: byte j in de bits 5j tot 5j + 5.
inline std::uint64_t pakVijfBits(std::uint64_t v) {
    v &= 0x1F1F1F1F1F1F1F1Fu;
    v = (v & 0x001F001F001F001Fu) | ((v >> 3) & 0x03E003E003E003E0u);
    v = (v & 0x000003FF000003FFu) | ((v >> 6) & 0x000FFC00000FFC00u);
    return (v & 0xFFFFFu) | ((v >> 12) & 0xFFFFF00000u);
}

// De sleutel van de lengte letters op p, zonder lus over de letters; er moeten zestien bytes te
// lezen zijn.
inline std::uint64_t sleutelVanLetters(const char* p, std::size_t lengte) {
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 8, 8);
    const std::uint64_t k = pakVijfBits(a) | pakVijfBits(b) << 40;
    return k & ((std::uint64_t{1} << (5 * lengte)) - 1);
}

class Woordtabel {
  public:
    Woordtabel();

    // De soorten van het woord (Woordsoort); 0 voor elk ander woord.
    std::uint16_t soort(const Sleutel& s) const {
        if (!s.bruikbaar() || s.lengte == 0) return 0;
        for (std::size_t i = plek(s);; i = (i + 1) % GROOTTE) {
            if (vakken_[i].soort == 0) return 0;
            if (vakken_[i].sleutel == s) return vakken_[i].soort;
        }
    }

  private:
    static constexpr std::size_t GROOTTE = 512;
    struct Vak {
        Sleutel sleutel;
        std::uint16_t soort = 0;
    };

    static std::size_t plek(const Sleutel& s) {
        return static_cast<std::size_t>((s.k * 0x9E3779B97F4A7C15u) >> 55);  // 2^9 = GROOTTE
    }

    void voeg(std::initializer_list<std::string_view> woorden, std::uint16_t soort);

    std::array<Vak, GROOTTE> vakken_{};
};

// Eén tabel voor het hele programma; hij verandert niet meer na het opbouwen.
const Woordtabel& woordtabel();

}  // namespace stijl
