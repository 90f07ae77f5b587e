#pragma once
// De staat van een controle op het tabblad Controleren: de soort, de stappen (één chatverzoek
// elk), de delen waarin de citaten moeten staan, en wat de antwoorden opleverden.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "controleren/context.h"
#include "schrijver/budget.h"

namespace controleren {

inline constexpr std::string_view SOORT_TEGENSTRIJDIGHEDEN = "tegenstrijdigheden";
inline constexpr std::string_view SOORT_TIJDLIJN = "tijdlijn";
inline constexpr std::string_view SOORT_SAMENVATTING = "samenvatting";

inline constexpr std::string_view VOLGORDE_LABEL = "Volgorde controleren";
inline constexpr double CONTROLE_TEMPERATUUR = 0.2;
inline constexpr std::int64_t CONTROLE_LIMIET = 1800;
inline constexpr std::int64_t MAX_CONTROLE_SECONDEN = 14400;

struct ControleStap {
    std::string label;
    schrijver::Prompt prompt;
    std::string_view systeem;
    std::int64_t limiet = 0;
};

struct Bevinding {
    std::string sleutel, onderwerp;
    std::string bron1, citaat1, bron2, citaat2, uitleg;
    std::string deel;
    bool echt = true;
    // Het deel waarin elk citaat echt staat; leeg als het er niet staat.
    std::string vindplaats1, vindplaats2;
};

struct Gebeurtenis {
    std::string deel, wat, wanneer, personen, vereist;
    bool zeker = true;
    bool terugblik = false;
};

struct Volgordeprobleem {
    std::string tekst;
    std::vector<std::int64_t> nummers;
    bool fout = false;
};

struct Resultaat {
    std::string regel, uitleg;
};

struct ControleRun {
    std::string soort;
    std::vector<ControleStap> stappen;
    // De delen van het verhaal zelf: alleen daarin telt een citaat als gevonden.
    std::vector<ControleDeel> delen;
    std::size_t stapIndex = 0;
    std::vector<Bevinding> bevindingen;
    std::vector<Gebeurtenis> gebeurtenissen;
    std::vector<std::int64_t> volgorde;
    std::vector<Volgordeprobleem> problemen;
    bool volgordeToegevoegd = false;
    std::vector<Resultaat> regels;
    std::size_t mislukt = 0;
    // Het verhaal dat gecontroleerd is en de titel van het rapport, vastgelegd bij het begin:
    // ook na het openen van een ander verhaal noemt het rapport het goede.
    std::string verhaalTitel;
    std::string rapportTitel;
};

// Een nieuwe run van een soort met zijn stappen; titel is de weergavetitel van het verhaal.
ControleRun nieuweRun(std::string_view soort, std::vector<ControleStap> stappen,
                      std::vector<ControleDeel> delen, std::string titel);

// Leest het antwoord van de stap die net klaar is, telt hem als gedaan en maakt de regels opnieuw.
void verwerkAntwoord(ControleRun& run, std::string_view antwoord);
// Voegt na de laatste stap van een tijdlijn de volgordestap toe, als dat moet; true als er een
// stap bij kwam.
bool voegVolgordeStapToe(ControleRun& run);
void maakRegels(ControleRun& run);

}  // namespace controleren
