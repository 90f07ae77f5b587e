#pragma once
// De tijdlijn: per deel de belangrijke gebeurtenissen, daarna één vraag om ze in de volgorde van
// de verhaaltijd te zetten en problemen te melden. Het lezen is toegeeflijk: een nummer dat geen
// geldig geheel getal in 64 bits is, valt weg.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "controleren/run.h"
#include "gegevens/json.h"

namespace controleren {

extern const std::string_view GEBEURTENISSEN_SYSTEEM;
extern const std::string_view VOLGORDE_SYSTEEM;
inline constexpr std::size_t MAX_VOLGORDE_GEBEURTENISSEN = 120;

std::vector<ControleStap> tijdlijnStappen(const std::vector<ControleDeel>& delen);
ControleStap volgordeStap(const std::vector<Gebeurtenis>& gebeurtenissen);

// Een nummer uit een antwoord: een getal of een tekst met een optionele "+" en alleen cijfers,
// en het moet in 64 bits passen.
std::optional<std::int64_t> leesNummer(const gegevens::Json& w);

// False als het antwoord geen JSON-object bevat.
bool leesGebeurtenissen(std::string_view antwoord, std::string_view deel,
                        std::vector<Gebeurtenis>& gebeurtenissen);

struct VolgordeAntwoord {
    bool gelezen = false;
    // Leeg als het antwoord geen bruikbare volgorde had: dan is de volgorde niet gecontroleerd.
    std::vector<std::int64_t> volgorde;
    std::vector<Volgordeprobleem> problemen;
};
VolgordeAntwoord leesVolgorde(std::string_view antwoord, std::size_t aantal);

}  // namespace controleren
