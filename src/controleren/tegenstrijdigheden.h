#pragma once
// De controle op tegenstrijdigheden: één stap per deel met het blok GEGEVENS en de eerdere delen,
// en het toegeeflijk lezen van de bevindingen, die alleen tellen als een citaat echt in een van
// de delen van het verhaal staat.
#include <string_view>
#include <vector>

#include "controleren/run.h"

namespace controleren {

extern const std::string_view TEGENSTRIJDIGHEDEN_SYSTEEM;

std::vector<ControleStap> tegenstrijdighedenStappen(const gegevens::Verhaal& verhaal,
                                                    const std::vector<ControleDeel>& delen);

// Voegt de nieuwe bevindingen van het antwoord toe; false als er geen JSON-object in stond.
bool leesTegenstrijdigheden(std::string_view antwoord, std::string_view deel,
                            const std::vector<ControleDeel>& delen,
                            std::vector<Bevinding>& bevindingen);

}  // namespace controleren
