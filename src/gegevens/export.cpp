#include "gegevens/export.h"

#include "tekst/docx.h"
#include "tekst/tekstbestand.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace gegevens {

namespace {

std::string hoofdstukKop(const Hoofdstuk& h) {
    return "Hoofdstuk " + std::to_string(h.nr) + ": " + h.titel;
}

}  // namespace

std::string_view exportExtensie(ExportSoort soort) {
    return soort == ExportSoort::Word ? "docx" : "txt";
}

std::string exportTekst(const Verhaal& verhaal) {
    const auto hoofdstukken = leesHoofdstukken(verhaal);
    std::string uit = weergaveTitel(verhaal) + "\r\n\r\n";
    for (const auto& h : hoofdstukken) {
        if (hoofdstukken.size() > 1) uit += hoofdstukKop(h) + "\r\n\r\n";
        uit += tekst::metCrLf(h.tekst);
        uit += "\r\n\r\n";
    }
    return uit;
}

std::vector<WordAlinea> exportAlineas(const Verhaal& verhaal) {
    const auto hoofdstukken = leesHoofdstukken(verhaal);
    std::vector<WordAlinea> uit{{weergaveTitel(verhaal), std::string(STIJL_TITEL)}};
    for (std::size_t i = 0; i < hoofdstukken.size(); ++i) {
        const auto& h = hoofdstukken[i];
        if (hoofdstukken.size() > 1)
            uit.push_back({hoofdstukKop(h), std::string(STIJL_KOP), i > 0});
        std::string_view rest = h.tekst;
        while (!rest.empty()) {
            const std::size_t lf = rest.find('\n');
            std::string_view regel = rest.substr(0, lf);
            rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
            if (regel.ends_with('\r')) regel.remove_suffix(1);
            if (!tekst::bijgesneden(regel).empty()) uit.push_back({std::string(regel), {}});
        }
    }
    return uit;
}

std::string docxLichaam(const std::vector<WordAlinea>& alineas) {
    std::string uit;
    for (const WordAlinea& a : alineas)
        uit += tekst::docxAlinea(a.tekst, a.stijl, a.paginaEindeVoor);
    return uit;
}

Uitkomst<void> schrijfExport(const Verhaal& verhaal, ExportSoort soort, const std::string& pad) {
    if (soort == ExportSoort::Word)
        return tekst::schrijfDocx(pad, docxLichaam(exportAlineas(verhaal)));
    return tekst::schrijfTekstBestand(pad, exportTekst(verhaal));
}

}  // namespace gegevens
