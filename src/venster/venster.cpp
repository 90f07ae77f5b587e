#include "venster/venster.h"

#include "gegevens/logboek.h"
#include "tekst/utf8.h"

namespace venster {

using namespace gegevens;

Klok Klok::vanSysteem() {
    return {[] { return std::chrono::steady_clock::now(); }, [] { return systeem::lokaleTijd(); }};
}

Venster::Venster(Scherm& s, Verhaal v, Instellingen i, Klok k)
    : scherm(s), verhaal(std::move(v)), instellingen(std::move(i)), klok(std::move(k)) {}

std::string meldingBijschrift(std::string_view titel) {
    return std::string(titel) + " - Inktvonk";
}

std::string meldingInhoud(std::string_view titel, std::string_view tekst) {
    std::string_view t = tekst::bijgesneden(tekst);
    if (tekst.empty()) return metCrLf(titel);
    if (t.empty() || t == tekst::bijgesneden(titel)) return metCrLf(tekst);
    return metCrLf(std::string(titel) + "\n\n" + std::string(tekst));
}

void toonMelding(Venster& v, std::string_view titel, std::string_view tekst) {
    v.scherm.melding(titel, tekst, Melding::Informatie);
}

bool vraag(Venster& v, std::string_view titel, std::string_view tekst) {
    return v.scherm.melding(titel, tekst, Melding::Vraag) == Antwoord::Ja;
}

void toonFout(Venster& v, std::string_view tekst) {
    schrijfLog("Melding: " + std::string(tekst));
    v.scherm.melding("Er ging iets mis", tekst, Melding::Fout);
}

void zetStatus(Venster& v, Bediening statusregel, std::string_view tekst) {
    if (v.scherm.tekst(statusregel) != metCrLf(tekst)) zetVeldtekst(v, statusregel, tekst);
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

bool isVoltooid(const Venster& v) {
    return waarheidVan(v.verhaal, sleutel::Voltooid).value_or(false);
}

std::string venstertitel(const Venster& v) {
    std::string titel = "Inktvonk";
    std::string opgeslagen = tekstVan(v.verhaal, sleutel::Titel);
    std::string_view verhaaltitel = tekst::bijgesneden(opgeslagen);
    if (!verhaaltitel.empty()) titel += " - " + std::string(verhaaltitel);
    if (v.schrijfTaak.loopt()) titel += " (bezig met schrijven)";
    if (isVoltooid(v)) titel += " (voltooid)";
    return titel;
}

void werkTitelBij(Venster& v) {
    v.scherm.zetVenstertitel(venstertitel(v));
}

std::string verhaalPad(const Venster& v) {
    return tekstVan(v.verhaal, sleutel::Pad);
}

}  // namespace venster
