#include "venster/werk/goedkeuren.h"

#include "gegevens/logboek.h"
#include "schrijver/opdrachten.h"
#include "tekst/utf8.h"
#include "venster/lezen.h"
#include "venster/paginas.h"
#include "venster/reservekopieen.h"
#include "venster/stijlpagina.h"
#include "venster/tabbladen.h"
#include "venster/voltooid.h"
#include "venster/werk/hoofdstuk.h"

namespace venster {

using namespace gegevens;

namespace {

std::string feitenKop(std::int64_t nr) {
    return "Na hoofdstuk " + std::to_string(nr) + ":";
}

std::string_view zonderWitAchteraan(std::string_view t) {
    std::size_t eind = 0;
    for (std::size_t i = 0; i < t.size();) {
        char32_t c = tekst::leesTeken(t, i);
        if (!tekst::isWitruimte(c)) eind = i;
    }
    return t.substr(0, eind);
}

// De eerste n tekens.
std::string begin(std::string_view t, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < t.size(); ++k) tekst::leesTeken(t, i);
    return std::string(t.substr(0, i));
}

bool eigenStijlIngevuld(const Venster& v) {
    if (!waarheidVan(v.instellingen, instelling::StijlGebruiken).value_or(false)) return false;
    StijlTeksten s =
        stijlVoorSoort(v.instellingen, stijlSoortIndex(tekstVan(v.verhaal, sleutel::Soort)));
    for (const std::string* t : {&s.beschrijving, &s.voorbeeld, &s.vaak, &s.nooit})
        if (!tekst::bijgesneden(*t).empty()) return true;
    return false;
}

// F6 en F9 eisen een tekst in het concept.
bool magHerschrijven(Venster& v, std::string_view titel, std::string_view tekst) {
    if (heeftConcept(v)) return true;
    toonMelding(v, titel, tekst);
    return false;
}

}  // namespace

std::string metFeitenblok(std::string_view gegevens, std::int64_t nr, std::string_view feiten) {
    std::string uit(zonderWitAchteraan(gegevens));
    if (!uit.empty()) uit += "\r\n\r\n";
    return uit + feitenKop(nr) + "\r\n" + std::string(feiten);
}

Feitenblok haalFeitenblokWeg(std::string_view gegevens, std::int64_t nr) {
    const std::string kop = feitenKop(nr);
    const std::size_t plek = gegevens.find(kop);
    if (plek == std::string_view::npos) return {std::string(gegevens), std::nullopt};
    std::string uit(zonderWitAchteraan(gegevens.substr(0, plek)));
    const std::size_t begin = plek + kop.size();
    const std::size_t volgende = gegevens.find("Na hoofdstuk ", begin);
    if (volgende != std::string_view::npos)
        uit += "\r\n\r\n" + std::string(gegevens.substr(volgende));
    return {std::string(tekst::bijgesneden(uit)),
            std::string(tekst::bijgesneden(gegevens.substr(begin, volgende - begin)))};
}

void keurGoed(Venster& v) {
    if (!heeftConcept(v)) {
        toonMelding(v, "Nog geen concept",
                    "Er is nog geen concept om goed te keuren. Laat eerst een hoofdstuk schrijven "
                    "met F5.");
        return;
    }
    auto [goedgekeurd, totaal] = keurConceptGoed(v);
    werkSchrijfknoppenBij(v);
    if (goedgekeurd < totaal) {
        zetStatus(v, Bediening::SchrijfStatus,
                  "Hoofdstuk " + std::to_string(goedgekeurd) +
                      " is goedgekeurd. Je kunt nu hoofdstuk " + std::to_string(goedgekeurd + 1) +
                      " laten schrijven.");
        v.scherm.focus(Bediening::SchrijfKnop);
        return;
    }
    zetStatus(
        v, Bediening::SchrijfStatus,
        "Alle " + std::to_string(totaal) + " hoofdstukken zijn goedgekeurd. Je verhaal is af!");
    verhaalAf(v);
}

std::pair<std::int64_t, std::int64_t> keurConceptGoed(Venster& v) {
    const std::string tekst(tekst::bijgesneden(v.scherm.tekst(Bediening::Concept)));
    kopieerVeldenNaarVerhaal(v);
    auto hoofdstukken = leesHoofdstukken(v.verhaal);
    const auto nr = static_cast<std::int64_t>(hoofdstukken.size()) + 1;
    std::string titel = tekstVan(v.verhaal, sleutel::ConceptTitel);
    std::string samenvatting = tekstVan(v.verhaal, sleutel::ConceptSamenvatting);
    if (titel.empty()) titel = "Hoofdstuk " + std::to_string(nr);
    if (samenvatting.empty()) samenvatting = begin(tekst, 600);
    hoofdstukken.push_back({static_cast<std::uint64_t>(nr), titel, tekst, samenvatting});
    zetHoofdstukken(v.verhaal, hoofdstukken);

    const std::string feiten =
        metCrLf(tekst::bijgesneden(tekstVan(v.verhaal, sleutel::ConceptFeiten)));
    for (auto sleutel : {sleutel::ConceptFeiten, sleutel::Concept, sleutel::ConceptTitel,
                         sleutel::ConceptSamenvatting})
        zetTekstWaarde(v.verhaal, sleutel, "");
    if (!feiten.empty()) {
        std::string gegevens =
            metFeitenblok(v.scherm.tekst(Bediening::Verhaalgegevens), nr, feiten);
        zetVeldtekst(v, Bediening::Verhaalgegevens, gegevens);
        zetTekstWaarde(v.verhaal, sleutel::Verhaalgegevens, std::move(gegevens));
    }
    zetVeldtekst(v, Bediening::Concept, "");
    zetVeldtekst(v, Bediening::Opmerking, "");
    // Wie op het tabblad Lezen iets aanpaste en het nog niet bewaarde, houdt dat hoofdstuk in
    // beeld.
    if (!v.hoofdstukAangepast) v.getoondHoofdstuk.reset();

    autoOpslaan(v);
    maakReservekopie(v, "hoofdstuk " + std::to_string(nr) + " goedgekeurd", true);
    vulHoofdstukkeuze(v);
    schrijfLog("Hoofdstuk " + std::to_string(nr) + " goedgekeurd.");
    return {nr, geplandeHoofdstukken(v.verhaal)};
}

void verhaalAf(Venster& v) {
    toonMelding(v, "Verhaal af",
                "Alle hoofdstukken zijn goedgekeurd. Je verhaal is af! Bewaar het als Word, Google "
                "Docs of tekstbestand via het menu Bestand, Verhaal exporteren.");
    if (vraag(v, "Op voltooid zetten?",
              "Wil je het verhaal nu op voltooid zetten? Je kunt het later altijd weer openen."))
        zetVoltooid(v, true);
    v.scherm.focus(Bediening::Titel);
}

void herschrijfMetOpmerking(Venster& v) {
    if (!magHerschrijven(v, "Nog geen concept",
                         "Er is nog geen concept. Laat eerst een hoofdstuk schrijven met F5."))
        return;
    startHoofdstuk(v, true, "");
}

void herschrijfInStijl(Venster& v) {
    if (!magHerschrijven(v, "Nog geen tekst",
                         "Er is nog geen tekst om te herschrijven. Laat eerst een hoofdstuk "
                         "schrijven met F5, of plak zelf een tekst in het vak van het concept."))
        return;
    kopieerVeldenNaarVerhaal(v);
    bewaarStijlpagina(v);
    if (eigenStijlIngevuld(v)) {
        startHoofdstuk(v, true, schrijver::STIJL_HERSCHRIJF_OPMERKING);
        return;
    }
    toonMelding(v, "Eerst je schrijfstijl invullen",
                "Vul eerst je schrijfstijl in op het tabblad Schrijfstijl. Plak een stuk tekst van "
                "jezelf en zet het vinkje Schrijf in mijn eigen stijl aan. Daarna kun je hier "
                "herschrijven.");
    toonTabblad(v, pagina::Schrijfstijl, true);
}

void zetTerugNaarConcept(Venster& v) {
    if (heeftConcept(v)) {
        toonMelding(v, "Er staat al een concept",
                    "Er staat al een concept klaar. Keur dat eerst goed of maak het vak leeg.");
        return;
    }
    auto hoofdstukken = leesHoofdstukken(v.verhaal);
    if (hoofdstukken.empty()) {
        toonMelding(v, "Geen hoofdstuk", "Er is nog geen goedgekeurd hoofdstuk.");
        return;
    }
    const auto nr = static_cast<std::int64_t>(hoofdstukken.back().nr);
    if (!vraag(v, "Terugzetten naar concept?",
               "Hoofdstuk " + std::to_string(nr) + ": " + hoofdstukken.back().titel +
                   " gaat terug naar het concept, zodat je het opnieuw kunt laten schrijven of "
                   "aanpassen. Eerst maak ik een reservekopie. Doorgaan?"))
        return;
    // Aanpassingen op het tabblad Lezen gaan niet stilletjes verloren.
    vraagHoofdstukBewaren(v);
    kopieerVeldenNaarVerhaal(v);
    maakReservekopie(v, "voor terugzetten hoofdstuk " + std::to_string(nr), true);

    hoofdstukken = leesHoofdstukken(v.verhaal);
    const Hoofdstuk laatste = hoofdstukken.back();
    hoofdstukken.pop_back();
    zetHoofdstukken(v.verhaal, hoofdstukken);
    const std::string tekst = metCrLf(laatste.tekst);
    zetTekstWaarde(v.verhaal, sleutel::Concept, tekst);
    zetTekstWaarde(v.verhaal, sleutel::ConceptTitel, laatste.titel);
    zetTekstWaarde(v.verhaal, sleutel::ConceptSamenvatting, laatste.samenvatting);
    Feitenblok blok = haalFeitenblokWeg(tekstVan(v.verhaal, sleutel::Verhaalgegevens), nr);
    const std::string gegevens = std::move(blok.zonder);
    zetTekstWaarde(v.verhaal, sleutel::Verhaalgegevens, gegevens);
    // De feiten gaan mee terug naar het concept: wie het opnieuw goedkeurt, krijgt ze terug.
    if (blok.feiten) zetTekstWaarde(v.verhaal, sleutel::ConceptFeiten, std::move(*blok.feiten));

    v.getoondHoofdstuk.reset();
    zetVeldtekst(v, Bediening::Verhaalgegevens, gegevens);
    zetVeldtekst(v, Bediening::Concept, tekst);
    vulHoofdstukkeuze(v);
    werkSchrijfknoppenBij(v);
    autoOpslaan(v);
    toonTabblad(v, pagina::Schrijven, false);
    zetFocusNaSchrijven(v);
    zetStatus(v, Bediening::SchrijfStatus,
              "Hoofdstuk " + std::to_string(nr) + " staat weer als concept klaar.");
}

}  // namespace venster
