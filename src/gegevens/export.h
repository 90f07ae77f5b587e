#pragma once
// Een verhaal exporteren: de goedgekeurde hoofdstukken als tekstbestand of als Word-document.
// De bouwers geven de tekst of de alinea's; schrijfExport zet ze in een bestand.
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/verhaal.h"
#include "systeem/uitkomst.h"

namespace gegevens {

enum class ExportSoort { Tekst, Word };

// De extensie zonder punt: "txt" of "docx".
std::string_view exportExtensie(ExportSoort soort);

// Een alinea van het Word-document; een lege stijl is de gewone stijl.
struct WordAlinea {
    std::string tekst;
    std::string stijl;
    bool paginaEindeVoor = false;
    bool operator==(const WordAlinea&) const = default;
};

inline constexpr std::string_view STIJL_TITEL = "Title";
inline constexpr std::string_view STIJL_KOP = "Heading1";

// Titel, dan elk hoofdstuk (met kop als er meer dan één is), alles met CR LF.
std::string exportTekst(const Verhaal& verhaal);
// Titel, dan per hoofdstuk een kop (als er meer dan één is) en één alinea per niet-lege regel.
std::vector<WordAlinea> exportAlineas(const Verhaal& verhaal);
std::string docxLichaam(const std::vector<WordAlinea>& alineas);

Uitkomst<void> schrijfExport(const Verhaal& verhaal, ExportSoort soort, const std::string& pad);

}  // namespace gegevens
