#pragma once
// Het woordenboek dat gecomprimeerd (gzip) in het programma zit, als bestanden op de schijf waar
// Hunspell ze kan lezen. Een kopie die er al heel en gelijk staat, blijft staan; anders wordt hij
// via een tijdelijk bestand in één stap vervangen, zodat er nooit een half woordenboek staat.
#include <cstddef>
#include <string>
#include <string_view>

#include "spelling/woordenboek.h"
#include "systeem/uitkomst.h"

namespace spelling {

// Een woordenboek is een paar MB; meer dan dit uit een gzip-stroom is geen woordenboek.
inline constexpr std::size_t MAX_UITGEPAKT = std::size_t{64} << 20;

// Pakt één gzip-stroom uit en controleert zijn CRC en lengte.
Uitkomst<std::string> pakGzipUit(std::string_view gz, std::size_t maximum = MAX_UITGEPAKT);
// Zorgt dat pad precies inhoud bevat; de map moet bestaan.
Uitkomst<void> zorgVoorKopie(const std::string& pad, std::string_view inhoud);
// nl.aff en nl.dic uitgepakt in map (die zo nodig gemaakt wordt).
Uitkomst<WoordenboekBestanden> pakWoordenboekUit(std::string_view affGz, std::string_view dicGz,
                                                 const std::string& map);

}  // namespace spelling
