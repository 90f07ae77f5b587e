#pragma once
// De wachters voor opdrachten: ze weigeren terwijl een taak loopt of als het verhaal voltooid
// is, tonen zelf de melding en zeggen of de opdracht door mag.
#include <string_view>

#include "venster/venster.h"

namespace venster {

inline constexpr std::string_view SCHRIJFT_AL =
    "Er wordt al een hoofdstuk geschreven. Wacht even, of stop het met F8.";
inline constexpr std::string_view SCHRIJFT_NU = "Er wordt nu geschreven. Stop eerst met F8.";

// Weigert terwijl een schrijftaak loopt; true als de opdracht door mag.
bool schrijfWachter(Venster& v, std::string_view tekst = SCHRIJFT_AL);
// Weigert terwijl het nakijken of een controle loopt; stil toont geen melding.
bool nakijkOfControleWachter(Venster& v, bool stil = false);
// Weigert terwijl een controle, een schrijftaak of het nakijken loopt.
bool controleWachter(Venster& v);
// True als het verhaal voltooid is; de weigering is dan al getoond.
bool weigerBijVoltooid(Venster& v);

}  // namespace venster
