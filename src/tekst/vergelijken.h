#pragma once
// Twee versies van een tekst vergelijken: per alinea, en binnen een veranderde alinea per woord.
// Het verslag is gewone tekst met CR LF tussen de regels; er wordt niets aangepast.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tekst {

// Grenzen aan de tabel van langste gemeenschappelijke deelrijen, in cellen (n + 1) × (m + 1).
inline constexpr std::uint64_t MAX_ALINEACELLEN = 1'500'000;
inline constexpr std::uint64_t MAX_WOORDCELLEN = 250'000;

inline constexpr std::string_view TE_VEEL_VERSCHIL =
    "De teksten verschillen te veel om te vergelijken. Vergelijk ze per hoofdstuk.";
inline constexpr std::string_view ALINEA_TE_LANG =
    "De alinea is te lang om woord voor woord te vergelijken.";

enum class Stap { Gelijk, Weg, Erbij };

// Eén stap van het verschil: een alinea of woord met zijn plaats (vanaf 0) in de oude en de
// nieuwe reeks.
struct Wijziging {
    std::string_view tekst;
    std::size_t oud = 0, nieuw = 0;
    Stap soort = Stap::Gelijk;
    bool operator==(const Wijziging&) const = default;
};

// Een zo lang mogelijke reeks weggehaalde en toegevoegde stappen tussen twee gelijke.
struct Blok {
    std::vector<Wijziging> weg, erbij;
};

// Past een tabel van (n + 1) × (m + 1) cellen binnen maxCellen? Zonder overloop, ook bij
// reeksen waarvan het product niet in 64 bits past.
bool pastInTabel(std::uint64_t n, std::uint64_t m, std::uint64_t maxCellen);

// Het verschil van a naar b. De gelijke stukken vooraan en achteraan tellen niet mee voor de
// tabel; vraagt het midden meer dan maxCellen cellen, dan is er geen script.
std::optional<std::vector<Wijziging>> verschilScript(const std::vector<std::string_view>& a,
                                                     const std::vector<std::string_view>& b,
                                                     std::uint64_t maxCellen);
std::vector<Blok> blokken(const std::vector<Wijziging>& script);

// Wat er binnen een veranderde alinea van woord tot woord anders is, in stukken met "; "
// ertussen; leeg als alleen de witruimte verschilt.
std::string woordVerschil(std::string_view oud, std::string_view nieuw);

std::string maakVergelijking(std::string_view oud, std::string_view nieuw, std::string_view oudNaam,
                             std::string_view nieuwNaam);

}  // namespace tekst
