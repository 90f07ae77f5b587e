#pragma once
// Handtekeningen nagaan met de cryptografie van het systeem: ECDSA op P-256 over SHA-256.
// Windows gebruikt CNG (bcrypt), de eigen bouw OpenSSL.
#include <memory>
#include <string_view>

namespace systeem {

// Klopt de handtekening (64 bytes: r en dan s, big-endian) over de bytes voor de publieke
// sleutel (64 bytes: X en dan Y)? Een verkeerde lengte of een ongeldig punt is nooit geldig.
bool handtekeningKlopt(std::string_view bytes, std::string_view handtekening,
                       std::string_view publiekeSleutel);

// Hetzelfde voor bytes die in stukken binnenkomen: de controle houdt alleen de hash bij.
class Handtekeningcontrole {
  public:
    Handtekeningcontrole();
    ~Handtekeningcontrole();
    Handtekeningcontrole(const Handtekeningcontrole&) = delete;
    Handtekeningcontrole& operator=(const Handtekeningcontrole&) = delete;

    void voegToe(std::string_view stuk);
    // Sluit de hash af; daarna doet voegToe niets meer en is het antwoord steeds hetzelfde.
    bool klopt(std::string_view handtekening, std::string_view publiekeSleutel);

  private:
    struct Staat;
    std::unique_ptr<Staat> staat_;
};

}  // namespace systeem
