#include "venster/werk/controlesamenvatting.h"

#include "controleren/samenvatting.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"
#include "venster/meldingen.h"
#include "venster/opslaan.h"
#include "venster/paginas.h"
#include "venster/tabbladen.h"
#include "venster/wachters.h"

namespace venster {

using gegevens::Hoofdstuk;

namespace {

constexpr int KNOP_BEWAAR = 1, KNOP_KOPIEER = 3;

std::string nr(std::uint64_t n) {
    return std::to_string(n);
}

// De plaats van het hoofdstuk met dit nummer in het open verhaal, als het nog hetzelfde verhaal
// is; een ander verhaal of een verdwenen hoofdstuk geeft niets.
std::optional<std::size_t> zoekHoofdstuk(Venster& v, const SamenvattingDoel& doel,
                                         const std::vector<Hoofdstuk>& hoofdstukken) {
    if (verhaalPad(v) != doel.verhaalPad) return std::nullopt;
    for (std::size_t i = 0; i < hoofdstukken.size(); ++i)
        if (hoofdstukken[i].nr == doel.nr) return i;
    return std::nullopt;
}

void bewaar(Venster& v, const SamenvattingDoel& doel, std::string_view bewerkt) {
    const std::string tekst(tekst::bijgesneden(bewerkt));
    if (tekst.empty()) {
        toonMelding(v, "Leeg", "De samenvatting is leeg. Er is niets bewaard.");
        return;
    }
    if (weigerBijVoltooid(v)) return;
    auto hoofdstukken = gegevens::leesHoofdstukken(v.verhaal);
    auto i = zoekHoofdstuk(v, doel, hoofdstukken);
    if (!i) {
        toonMelding(v, "Niet gevonden",
                    "Het hoofdstuk is niet meer te vinden. De samenvatting is niet bewaard.");
        return;
    }
    hoofdstukken[*i].samenvatting = tekst;
    gegevens::zetHoofdstukken(v.verhaal, hoofdstukken);
    autoOpslaan(v);
    maakReservekopie(v, "samenvatting hoofdstuk " + nr(doel.nr), true);
    toonMelding(v, "Samenvatting bewaard",
                "De samenvatting is bewaard bij hoofdstuk " + nr(doel.nr) +
                    ". Het programma gebruikt hem bij het schrijven van de volgende hoofdstukken.");
}

void kopieer(Venster& v, std::string_view bewerkt) {
    if (v.scherm.naarKlembord(bewerkt))
        toonMelding(
            v, "Gekopieerd",
            "De samenvatting staat op het klembord. Hij is niet bewaard bij het hoofdstuk.");
}

// Het bewerkvenster; zonder bewaren als het hoofdstuk niet meer in het open verhaal staat.
void toonBewerkvenster(Venster& v, const SamenvattingDoel& doel, std::string tekst,
                       bool bewaarbaar) {
    Tekstvenster w;
    w.titel = "Samenvatting van een hoofdstuk";
    w.label = "Samenvatting van hoofdstuk " + nr(doel.nr) + " (" + doel.titel +
              "). Lees hem, pas hem aan als je wilt, en kies dan Bewaar bij dit hoofdstuk.";
    if (!bewaarbaar)
        w.label = "Samenvatting van hoofdstuk " + nr(doel.nr) + " (" + doel.titel +
                  "). Een ander verhaal is nu open; je kunt de samenvatting alleen kopiëren.";
    w.tekst = std::move(tekst);
    w.bewerkbaar = true;
    if (bewaarbaar) w.knoppen.push_back({KNOP_BEWAAR, "Bewaar bij dit hoofdstuk"});
    w.knoppen.push_back({KNOP_KOPIEER, "Kopiëren"});
    w.knoppen.push_back({KNOP_SLUITEN, "Annuleren"});
    TekstvensterAntwoord a = toonTekst(v, w);
    toonTabblad(v, pagina::Lezen, false);
    if (a.knop == KNOP_BEWAAR && bewaarbaar)
        bewaar(v, doel, a.tekst);
    else if (a.knop == KNOP_KOPIEER)
        kopieer(v, a.tekst);
    else
        toonMelding(v, "Niet bewaard", "De samenvatting is niet bewaard.");
}

}  // namespace

void maakHoofdstukSamenvatting(Venster& v) {
    auto hoofdstukken = gegevens::leesHoofdstukken(v.verhaal);
    auto keuze = v.scherm.keuze(Bediening::HoofdstukKeuze);
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= hoofdstukken.size()) {
        toonMelding(v, "Kies een hoofdstuk",
                    "Kies eerst een goedgekeurd hoofdstuk op het tabblad Lezen.");
        toonTabblad(v, pagina::Lezen, true);
        return;
    }
    const std::size_t i = static_cast<std::size_t>(*keuze);
    const Hoofdstuk& h = hoofdstukken[i];
    std::string tekst = h.tekst;
    if (v.getoondHoofdstuk == i && v.hoofdstukAangepast)
        tekst = v.scherm.tekst(Bediening::HoofdstukTekst);
    if (tekst::telWoorden(tekst) < controleren::MIN_CONTROLE_WOORDEN) {
        toonMelding(v, "Te kort", "Dit hoofdstuk is te kort om samen te vatten.");
        return;
    }
    auto stap = controleren::samenvattingStap(h.nr, h.titel, tekst);
    startSamenvattingStap(v, std::move(stap), {verhaalPad(v), h.nr, h.titel, std::move(tekst)});
}

void verwerkSamenvatting(Venster& v, const SamenvattingDoel& doel, std::string_view antwoord) {
    const auto hoofdstukken = gegevens::leesHoofdstukken(v.verhaal);
    const bool zelfdeVerhaal = verhaalPad(v) == doel.verhaalPad;
    if (zelfdeVerhaal && !zoekHoofdstuk(v, doel, hoofdstukken)) {
        toonMelding(v, "Niet gevonden",
                    "Het hoofdstuk is niet meer te vinden. De samenvatting is niet bewaard.");
        return;
    }
    auto a = controleren::leesSamenvatting(antwoord);
    if (!a) {
        toonFout(v, "Het model gaf geen goede samenvatting terug. Probeer het nog een keer.");
        toonTabblad(v, pagina::Lezen, true);
        return;
    }
    std::string tekst = controleren::samenvattingTekst(*a);
    toonMelding(v, "Controle van het programma", controleren::naamRapport(tekst, doel.tekst));
    toonBewerkvenster(v, doel, std::move(tekst), zelfdeVerhaal);
}

}  // namespace venster
