#include "venster/meldingen.h"

#include "gegevens/logboek.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "venster/verversen.h"

namespace venster {

std::string meldingBijschrift(std::string_view titel) {
    return std::string(titel) + " - Inktvonk";
}

std::string meldingInhoud(std::string_view titel, std::string_view tekst) {
    std::string_view t = tekst::bijgesneden(tekst);
    if (tekst.empty()) return tekst::metCrLf(titel);
    if (t.empty() || t == tekst::bijgesneden(titel)) return tekst::metCrLf(tekst);
    return tekst::metCrLf(std::string(titel) + "\n\n" + std::string(tekst));
}

void toonMelding(Venster& v, std::string_view titel, std::string_view tekst) {
    werkSchermBij(v);
    v.scherm.melding(titel, tekst, Melding::Informatie);
}

bool vraag(Venster& v, std::string_view titel, std::string_view tekst) {
    werkSchermBij(v);
    return v.scherm.melding(titel, tekst, Melding::Vraag) == Antwoord::Ja;
}

Antwoord vraagMetAnnuleren(Venster& v, std::string_view titel, std::string_view tekst) {
    werkSchermBij(v);
    return v.scherm.melding(titel, tekst, Melding::VraagMetAnnuleren);
}

void toonFout(Venster& v, std::string_view tekst) {
    gegevens::schrijfLog("Melding: " + std::string(tekst));
    werkSchermBij(v);
    v.scherm.melding("Er ging iets mis", tekst, Melding::Fout);
}

std::optional<int> kiesUitLijst(Venster& v, std::string_view titel, std::string_view label,
                                const std::vector<std::string>& regels, int voorkeuze) {
    werkSchermBij(v);
    return v.scherm.kiesUitLijst(titel, label, regels, voorkeuze);
}

TekstvensterAntwoord toonTekst(Venster& v, const Tekstvenster& venster) {
    werkSchermBij(v);
    return v.scherm.toonTekst(venster);
}

LijstvensterAntwoord toonLijst(Venster& v, const Lijstvenster& venster) {
    werkSchermBij(v);
    return v.scherm.toonLijst(venster);
}

FormulierAntwoord toonFormulier(Venster& v, const Formulier& formulier) {
    werkSchermBij(v);
    return v.scherm.toonFormulier(formulier);
}

std::optional<std::string> kiesBestand(Venster& v, const BestandsKeuze& keuze) {
    werkSchermBij(v);
    return v.scherm.kiesBestand(keuze);
}

}  // namespace venster
