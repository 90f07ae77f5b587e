#pragma once
// Hulp voor tests: een eigen tijdelijke map die na de test weer weg is, en omgevingsvariabelen
// die na de test hun oude waarde terugkrijgen.
#include <optional>
#include <string>
#include <string_view>

namespace testhulp {

// "stam1 stam2 ... stamn." met n woorden; een zin, zodat delen met een lege regel aan elkaar komen.
inline std::string woorden(int n, std::string_view stam = "woord") {
    std::string uit;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) uit += ' ';
        uit.append(stam).append(std::to_string(i));
    }
    return uit + ".";
}

class TestMap {
  public:
    TestMap();
    ~TestMap();
    TestMap(const TestMap&) = delete;
    TestMap& operator=(const TestMap&) = delete;

    const std::string& pad() const { return pad_; }
    std::string operator/(std::string_view naam) const;

  private:
    std::string pad_;
};

class Omgeving {
  public:
    Omgeving(std::string naam, std::optional<std::string> waarde);
    ~Omgeving();
    Omgeving(const Omgeving&) = delete;
    Omgeving& operator=(const Omgeving&) = delete;

  private:
    std::string naam_;
    std::optional<std::string> oud_;
};

void zetOmgeving(const std::string& naam, const std::optional<std::string>& waarde);

// Leest een bestand helemaal; leeg als het niet bestaat.
std::string leesBestand(const std::string& pad);
void schrijfBestand(const std::string& pad, std::string_view inhoud);

}  // namespace testhulp
