#pragma once
// Een modelantwoord in stukken: denkblokken eruit, de secties achter de markeerregels, de
// titelregels, het plan, en het aan elkaar plakken van de delen van een hoofdstuk. Zuivere
// tekstfuncties die nooit falen en lineair blijven in de lengte van het antwoord.
#include <array>
#include <string>
#include <string_view>

namespace schrijver {

inline constexpr std::string_view MARKEER_TEKST = "===TEKST===";
inline constexpr std::string_view MARKEER_SAMENVATTING = "===SAMENVATTING===";
inline constexpr std::string_view MARKEER_FEITEN = "===FEITEN===";
inline constexpr std::string_view MARKEER_PLAN = "===PLAN===";
inline constexpr std::array<std::string_view, 4> MARKEERREGELS{MARKEER_TEKST, MARKEER_SAMENVATTING,
                                                               MARKEER_FEITEN, MARKEER_PLAN};
inline constexpr std::string_view LABEL_HOOFDSTUKTITEL = "HOOFDSTUKTITEL:";
inline constexpr std::string_view LABEL_VERHAALTITEL = "VERHAALTITEL:";

struct HoofdstukAntwoord {
    std::string hoofdstukTitel, verhaalTitel, tekst, samenvatting, feiten, plan;
};

struct SamenvattingEnFeiten {
    std::string samenvatting, feiten;
};

std::string zonderDenken(std::string_view antwoord);
std::string sectie(std::string_view tekst, std::string_view markeer);
std::string labelWaarde(std::string_view kop, std::string_view label);
std::string tekstDeel(std::string_view antwoord);
HoofdstukAntwoord leesAntwoord(std::string_view antwoord);
SamenvattingEnFeiten leesSamenvatting(std::string_view antwoord);
std::string leesPlan(std::string_view antwoord);
std::string plakDeel(std::string_view totNu, std::string_view nieuwDeel);

}  // namespace schrijver
