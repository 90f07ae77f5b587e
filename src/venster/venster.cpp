#include "venster/venster.h"

#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace venster {

using namespace gegevens;

Klok Klok::vanSysteem() {
    return {[] { return std::chrono::steady_clock::now(); }, [] { return systeem::lokaleTijd(); }};
}

Venster::Venster(Scherm& s, Verhaal v, Instellingen i, Klok k)
    : scherm(s), verhaal(std::move(v)), instellingen(std::move(i)), klok(std::move(k)) {
    server = ollama::serverUitInstellingen(instellingen);
}

void zetStatus(Venster& v, Bediening statusregel, std::string_view tekst) {
    // Compares in CR LF form, as the screen returns it; otherwise a text with several lines would
    // seem changed each time.
    if (v.scherm.tekst(statusregel) != tekst::metCrLf(tekst)) zetVeldtekst(v, statusregel, tekst);
}

void kondigAan(Venster& v, std::string_view tekst) {
    if (!tekst::bijgesneden(tekst).empty()) v.scherm.kondigAan(tekst);
}

void zetVeldtekst(Venster& v, Bediening b, std::string_view tekst) {
    // Het scherm meldt de wijziging meteen, nog binnen zetTekst.
    bool was = v.programmaSchrijft;
    v.programmaSchrijft = true;
    v.scherm.zetTekst(b, tekst);
    v.programmaSchrijft = was;
}

void zetVerhaalveld(Venster& v, Bediening b, std::string_view sleutel, std::string_view tekst) {
    zetVeldtekst(v, b, tekst);
    zetTekstWaarde(v.verhaal, sleutel, tekst::metCrLf(tekst));
}

void sluitVenster(Venster& v) {
    v.bestanden.wacht();
    v.bestanden.meldAfgerond();
    v.gesloten = true;
    v.scherm.sluit();
}

bool isVoltooid(const Venster& v) {
    // A story without this value counts as unfinished.
    return waarheidVan(v.verhaal, sleutel::Voltooid).value_or(false);
}

std::string verhaalPad(const Venster& v) {
    return tekstVan(v.verhaal, sleutel::Pad);
}

}  // namespace venster
