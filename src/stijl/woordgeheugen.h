#pragma once
// Het woordgeheugen van de doorgang: wat de lijstautomaat met een heel woord van hoogstens twaalf
// letters doet vanuit een toestand, zodat een woord dat terugkomt niet opnieuw letter voor letter
// door de automaat hoeft.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace stijl {

// Waar de automaat na het woord uitkomt en waar onderweg een lijstwoord eindigt. Een tekst
// bestaat grotendeels uit dezelfde paar honderd woorden, dus meestal staat het antwoord hier al.
struct Geheugenvak {
    static constexpr std::size_t MAX_TREFFERS = 4;
    std::uint64_t sleutel = 0;  // 0: leeg; een woord heeft altijd letters
    std::uint16_t inRij = 0, uitRij = 0;
    std::uint16_t soort = 0;  // in de woordtabel
    std::uint8_t treffers = 0;
    std::array<std::uint8_t, MAX_TREFFERS> na{};  // letters vanaf het begin van het woord
    std::array<std::uint16_t, MAX_TREFFERS> rij{};
};

// Een vak per sleutel en toestand; een nieuw woord verdringt het oude. Vindt het geheugen te
// weinig terug (een tekst zonder herhaalde woorden), dan gaat het uit: zoeken en bijhouden kost dan
// meer dan het oplevert.
class Woordgeheugen {
  public:
    explicit Woordgeheugen(std::size_t tekstlengte) {
        const std::size_t n =
            std::clamp<std::size_t>(std::bit_ceil(tekstlengte / 32 + 1), 16, 4096);
        vakken_.resize(n);
        schuif_ = 64 - std::countr_zero(n);
    }
    bool aan() const { return aan_; }
    Geheugenvak& vak(std::uint64_t sleutel, std::size_t rij) {
        const std::uint64_t h = (sleutel + rij * 0x9E3779B97F4A7C15u) * 0xFF51AFD7ED558CCDu;
        return vakken_[h >> schuif_];
    }
    void tel(bool gevonden) {
        gevonden_ += gevonden;
        if (++gezocht_ < PROEF) return;
        aan_ = gevonden_ * 4 >= gezocht_;
        gezocht_ = gevonden_ = 0;
    }

  private:
    static constexpr std::size_t PROEF = 4096;
    std::vector<Geheugenvak> vakken_;
    int schuif_ = 64;
    bool aan_ = true;
    std::size_t gezocht_ = 0, gevonden_ = 0;
};

}  // namespace stijl
