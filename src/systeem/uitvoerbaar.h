#pragma once
// Programmabestanden: de bestandsversie uit hun versiegegevens lezen, en een programma starten
// nadat zijn bytes zijn nagegaan, zonder dat het bestand er tussendoor verwisseld kan worden.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace systeem {

// De twee helften van de bestandsversie (hoog, laag), of niets zonder versiegegevens.
std::optional<std::array<std::uint32_t, 2>> bestandsversie(const std::string& pad);

struct Programmastart {
    enum class Soort { Gestart, Afgekeurd, Mislukt } soort = Soort::Mislukt;
    unsigned long foutcode = 0;  // bij Mislukt: de foutcode van het systeem
};

// Leest het bestand (tot maximum bytes) terwijl het voor schrijven en verwijderen op slot zit,
// laat controle de bytes beoordelen en start het pas als die ja zegt, met de parameters, zonder
// te wachten. Het slot blijft tot het programma gestart is.
Programmastart startNaControle(const std::string& pad, const std::string& parameters,
                               std::uint64_t maximum,
                               const std::function<bool(std::string_view)>& controle);

}  // namespace systeem
