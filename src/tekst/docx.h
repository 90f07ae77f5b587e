#pragma once
// Word-documenten (.docx): de platte tekst lezen uit het hoofddocument, en een klein document
// van vijf onderdelen schrijven uit alinea's die de aanroeper met docxAlinea bouwt.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"
#include "tekst/zip.h"

namespace tekst {

// De naamruimte van WordprocessingML en het onderdeel met de tekst van het document.
inline constexpr std::string_view WORD_NAAMRUIMTE =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr std::string_view DOCUMENT_ONDERDEEL = "word/document.xml";

inline constexpr std::string_view GEEN_WORD_BESTAND = "Dit is geen geldig Word-bestand (.docx).";

// Grenzen tegen zip-bommen en kwaadaardige XML; een manuscript van 1000 bladzijden is een paar MB.
inline constexpr std::uint64_t MAX_DOCUMENT_XML = 256ull << 20;
inline constexpr std::uint64_t MAX_DOCUMENT_TEKST = 256ull << 20;
// Alinea's in alinea's komen alleen uit tekstvakken; zo diep nest geen tekstverwerker ze.
inline constexpr std::size_t MAX_OPEN_ALINEAS = 256;

// De tekst van een document: alinea's gescheiden door CR LF, of een fouttekst.
Uitkomst<std::string> leesDocx(const std::string& pad);
Uitkomst<std::string> leesDocxUit(ZipBron& bron);
// Hetzelfde voor de XML van het hoofddocument zelf.
Uitkomst<std::string> leesDocumentXml(std::string_view xml);

// Eén alinea met één stuk platte tekst; een lege stijl betekent geen stijl.
std::string docxAlinea(std::string_view tekst, std::string_view stijl = {},
                       bool paginaEindeVoor = false);
// Schrijft het document met de gegeven alinea's en vervangt pad daarmee in één stap.
Uitkomst<void> schrijfDocx(const std::string& pad, std::string_view lichaam);

}  // namespace tekst
