#pragma once
// Word-documenten (.docx): de platte tekst lezen uit het hoofddocument, en een klein document
// van vijf onderdelen schrijven uit alinea's die de aanroeper met docxAlinea bouwt.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"
#include "tekst/alinealijst.h"
#include "tekst/zip.h"

namespace tekst {

// De naamruimte van WordprocessingML en het onderdeel met de tekst van het document.
inline constexpr std::string_view WORD_NAAMRUIMTE =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr std::string_view DOCUMENT_ONDERDEEL = "word/document.xml";

inline constexpr std::string_view GEEN_WORD_BESTAND = "Dit is geen geldig Word-bestand (.docx).";

// Grens tegen zip-bommen; een manuscript van 1000 bladzijden is een paar MB. De grenzen op de
// tekst zelf staan in alinealijst.h.
inline constexpr std::uint64_t MAX_DOCUMENT_XML = 256ull << 20;

// De tekst van een document: alinea's gescheiden door CR LF, of een fouttekst. Het hoofddocument
// is het doel van de relatie officeDocument in _rels/.rels, en zonder die relatie
// word/document.xml.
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
