#pragma once
// Wat een teken is voor de stijlmeting (witruimte, \s en \w van de patronen, de ASCII-letter
// waar het hoofdletterongevoelig gelijk aan is), en het herkennen van ASCII-letters zestien
// bytes tegelijk. Elke vraag over een teken buiten ASCII gaat één keer naar PCRE2.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace stijl {

// Voor tekens buiten ASCII komt het antwoord van PCRE2 (\w en \s met Unicode-eigenschappen,
// hoofdletterongevoelig gelijk aan een ASCII-letter), zodat de uitkomst precies die van de
// patronen blijft.
class Tekenkennis {
  public:
    Tekenkennis();
    Tekenkennis(const Tekenkennis&) = delete;
    Tekenkennis& operator=(const Tekenkennis&) = delete;

    struct Soort {
        bool wit = false;     // Unicode-witruimte: scheidt woorden
        bool spatie = false;  // \s van de patronen
        bool woord = false;   // \w van de patronen
        char vouw = 0;        // de kleine ASCII-letter waar het hoofdletterongevoelig gelijk aan is
        char klein = 0;       // de kleine letter (zoals kleineLetters) als die ASCII is
        bool e = false;       // de kleine letter is è (van "hè")
    };
    const Soort& van(char32_t c);

    // Wat een teken is, hangt alleen van het teken af; elke draad houdt één kennis bij, zodat een
    // volgende meting niets opnieuw hoeft te vragen.
    static Tekenkennis& vanDezeDraad();

  private:
    const Soort& vraag(char32_t c);

    // Het Latijnse, Griekse en Cyrillische schrift en de leestekens direct; de rest (zeldzaam in
    // een Nederlandse tekst) in een hashtabel.
    static constexpr char32_t DIRECT = 0x3100;
    std::vector<Soort> soorten_;
    std::vector<std::uint8_t> bekend_;
    std::unordered_map<char32_t, Soort> verder_;
};

constexpr std::array<Tekenkennis::Soort, 128> asciiSoorten() {
    std::array<Tekenkennis::Soort, 128> t{};
    for (int c = 0; c < 128; ++c) {
        Tekenkennis::Soort& s = t[c];
        s.wit = c == ' ' || (c >= 0x09 && c <= 0x0D);
        s.spatie = s.wit;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        s.woord = letter || (c >= '0' && c <= '9') || c == '_';
        s.klein = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if (letter) s.vouw = s.klein;
    }
    return t;
}
inline constexpr std::array<Tekenkennis::Soort, 128> ASCII_SOORTEN = asciiSoorten();

// Het gewone geval hier, zodat de lus over de tekst het zonder aanroep afhandelt.
inline const Tekenkennis::Soort& Tekenkennis::van(char32_t c) {
    if (c < 0x80) return ASCII_SOORTEN[c];
    if (c < DIRECT && bekend_[c]) return soorten_[c];
    return vraag(c);
}

inline bool isAsciiLetter(unsigned char b) {
    return static_cast<unsigned char>((b | 0x20) - 'a') < 26;
}

#if defined(__SSE2__)
inline constexpr bool ZESTIEN_TEGELIJK = true;

// Bit j staat aan als p[j] een ASCII-letter is, voor zestien bytes tegelijk.
inline unsigned lettermasker(const char* p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i klein = _mm_or_si128(v, _mm_set1_epi8(0x20));
    // 'a' ... 'z' schuift naar -128 ... -103; al het andere, ook elke byte vanaf 0x80, niet.
    const __m128i verschoven = _mm_add_epi8(klein, _mm_set1_epi8(static_cast<char>(128 - 'a')));
    const __m128i letter = _mm_cmplt_epi8(verschoven, _mm_set1_epi8(static_cast<char>(-128 + 26)));
    return static_cast<unsigned>(_mm_movemask_epi8(letter));
}
#else
inline constexpr bool ZESTIEN_TEGELIJK = false;
inline unsigned lettermasker(const char*) {
    return 0;
}
#endif

}  // namespace stijl
