#pragma once
// OpenDocument-tekst (.odt, het eigen formaat van LibreOffice): de platte tekst lezen uit
// content.xml, met dezelfde grenzen en dezelfde alinea-indeling als de Word-lezer.
#include <cstdint>
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"
#include "tekst/alinealijst.h"
#include "tekst/zip.h"

namespace tekst {

inline constexpr std::string_view ODT_MIMETYPE = "application/vnd.oasis.opendocument.text";
inline constexpr std::string_view MIMETYPE_ONDERDEEL = "mimetype";
inline constexpr std::string_view INHOUD_ONDERDEEL = "content.xml";
inline constexpr std::string_view MANIFEST_ONDERDEEL = "META-INF/manifest.xml";

inline constexpr std::string_view GEEN_ODT_BESTAND =
    "Dit is geen geldig OpenDocument-bestand (.odt).";
inline constexpr std::string_view ODT_MET_WACHTWOORD =
    "Dit document is met een wachtwoord beveiligd; dat kan ik niet lezen. Bewaar het in "
    "LibreOffice zonder wachtwoord en kies het dan opnieuw.";

// Grens tegen zip-bommen, als bij het hoofddocument van Word.
inline constexpr std::uint64_t MAX_INHOUD_XML = 256ull << 20;

// De tekst van een document: alinea's en koppen gescheiden door CR LF, of een fouttekst.
Uitkomst<std::string> leesOdt(const std::string& pad);
Uitkomst<std::string> leesOdtUit(ZipBron& bron);
// Hetzelfde voor content.xml zelf.
Uitkomst<std::string> leesInhoudXml(std::string_view xml);

}  // namespace tekst
