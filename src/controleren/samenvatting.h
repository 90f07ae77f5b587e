#pragma once
// De samenvatting van een hoofdstuk: de vraag aan het model, het lezen van het antwoord, de tekst
// die de schrijver ziet en de twee eenvoudige naamcontroles tegen het hoofdstuk.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controleren/run.h"

namespace controleren {

extern const std::string_view SAMENVATTING_SYSTEEM;
inline constexpr std::int64_t SAMENVATTING_LIMIET = 1200;
inline constexpr std::size_t SAMENVATTING_WOORDEN = 3000;

ControleStap samenvattingStap(std::uint64_t nr, std::string_view titel, std::string_view tekst);

struct SamenvattingAntwoord {
    std::string samenvatting;
    std::vector<std::string> gebeurtenissen, personages, ontwikkelingen;
};
// Niets als er geen JSON-object is of de samenvatting leeg is.
std::optional<SamenvattingAntwoord> leesSamenvatting(std::string_view antwoord);
std::string samenvattingTekst(const SamenvattingAntwoord& a);

// Namen in de samenvatting die het hoofdstuk niet heeft.
std::vector<std::string> vreemdeNamen(std::string_view samenvatting, std::string_view hoofdstuk);
// Namen die midden in zinnen van het hoofdstuk minstens twee keer staan, maar niet in de
// samenvatting.
std::vector<std::string> ontbrekendeNamen(std::string_view samenvatting,
                                          std::string_view hoofdstuk);
// Het rapport van de naamcontrole voor de schrijver.
std::string naamRapport(std::string_view samenvatting, std::string_view hoofdstuk);

}  // namespace controleren
