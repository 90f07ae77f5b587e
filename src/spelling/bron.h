#pragma once
// Waar het woordenboek vandaan komt. Op Windows zit het in Inktvonk.exe (de hulpbronnen NL_AFF en
// NL_DIC, gzip) en wordt het bij de eerste keer uitgepakt in de map Woordenboek van de datamap; in
// de eigen bouw zijn het de bestanden van Debians pakket hunspell-nl.
#include <string>
#include <string_view>

#include "spelling/woordenboek.h"
#include "systeem/uitkomst.h"

namespace spelling {

inline constexpr std::string_view WOORDENBOEK_MAP = "Woordenboek";

Uitkomst<WoordenboekBestanden> woordenboekBestanden();

}  // namespace spelling

namespace spelling {

// Alleen op Windows: het woordenboek uit de hulpbronnen van het lopende programma, uitgepakt in
// map, met paden die Hunspell ook opent als de map letters buiten de ANSI-codetabel heeft.
Uitkomst<WoordenboekBestanden> woordenboekUitProgramma(const std::string& map);

}  // namespace spelling
