#pragma once
// Hulp voor de updatetests: een wegwerpsleutelpaar dat openssl in een tijdelijke map maakt,
// ondertekenen met die sleutel, en kleine "installatieprogramma's" met versiegegevens.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "hulp/testmap.h"

namespace testhulp {

inline void draai(const std::string& opdracht) {
    if (std::system(opdracht.c_str()) != 0) throw std::runtime_error("mislukt: " + opdracht);
}

inline std::string hex(std::string_view bytes) {
    static const char* cijfers = "0123456789abcdef";
    std::string uit;
    for (unsigned char b : bytes) uit += {cijfers[b >> 4], cijfers[b & 15]};
    return uit;
}

// Eén geheel uit een DER-reeks, links aangevuld tot 32 bytes.
inline std::string derGeheel(std::string_view der, std::size_t& pos) {
    std::size_t lengte = static_cast<unsigned char>(der.at(pos + 1));
    std::string_view g = der.substr(pos + 2, lengte);
    pos += 2 + lengte;
    while (g.size() > 32 && g.front() == '\0') g.remove_prefix(1);
    return std::string(32 - g.size(), '\0') + std::string(g);
}

// Een sleutelpaar voor P-256; de privésleutel bestaat alleen in de map van de test.
class Sleutelpaar {
  public:
    Sleutelpaar(const TestMap& map, const std::string& naam)
        : map_(map), prive_(map / (naam + ".pem")) {
        draai("openssl ecparam -name prime256v1 -genkey -noout -out '" + prive_ + "' 2>/dev/null");
        std::string der = map / (naam + ".pub.der");
        draai("openssl ec -in '" + prive_ + "' -pubout -outform DER -out '" + der +
              "' 2>/dev/null");
        std::string pub = leesBestand(der);
        publiek_ = hex(pub.substr(pub.size() - 64));
    }
    // 128 hexadecimale cijfers: X en Y.
    const std::string& publiek() const { return publiek_; }
    const std::string& prive() const { return prive_; }

    // De handtekening als r en s van elk 32 bytes.
    std::string onderteken(std::string_view bytes) const {
        std::string in = map_ / "te-ondertekenen", uit = map_ / "handtekening.der";
        schrijfBestand(in, bytes);
        draai("openssl dgst -sha256 -sign '" + prive_ + "' -out '" + uit + "' '" + in + "'");
        std::string der = leesBestand(uit);
        std::size_t pos = 2;
        std::string r = derGeheel(der, pos);
        return r + derGeheel(der, pos);
    }

  private:
    const TestMap& map_;
    std::string prive_;
    std::string publiek_;
};

// Bytes die er voor de versiefuncties uitzien als een programma met bestandsversie a.b.c.d.
inline std::string programmaMetVersie(std::uint16_t a, std::uint16_t b, std::uint16_t c,
                                      std::uint16_t d, std::string_view vulling = "") {
    auto le32 = [](std::uint32_t w) {
        std::string s;
        for (int i = 0; i < 4; ++i) s += static_cast<char>((w >> (8 * i)) & 0xFF);
        return s;
    };
    std::string naam;
    for (char c : std::string_view("VS_VERSION_INFO")) naam += {c, '\0'};
    return "MZ" + std::string(vulling) + naam + std::string(4, '\0') + le32(0xFEEF04BD) +
           le32(0x00010000) + le32((std::uint32_t{a} << 16) | b) +
           le32((std::uint32_t{c} << 16) | d) + std::string(32, '\0');
}

}  // namespace testhulp
