#include "gegevens/hoofdstukken.h"

#include <algorithm>

#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace gegevens {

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

}  // namespace

std::int64_t aantalHoofdstukken(const Verhaal& verhaal) {
    return getalVan(verhaal, sleutel::AantalHoofdstukken).value_or(STANDAARD_HOOFDSTUKKEN);
}

std::int64_t geplandeHoofdstukken(const Verhaal& verhaal) {
    return std::max<std::int64_t>(aantalHoofdstukken(verhaal), 1);
}

std::int64_t woordenPerHoofdstuk(const Verhaal& verhaal) {
    return getalVan(verhaal, sleutel::WoordenPerHoofdstuk).value_or(STANDAARD_WOORDEN);
}

std::int64_t goedgekeurdeHoofdstukken(const Verhaal& verhaal) {
    return static_cast<std::int64_t>(lijstLengte(verhaal, sleutel::Hoofdstukken));
}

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

std::int64_t keurConceptGoedInVerhaal(Verhaal& verhaal) {
    const std::string tekst(tekst::bijgesneden(tekstVan(verhaal, sleutel::Concept)));
    auto hoofdstukken = leesHoofdstukken(verhaal);
    const auto nr = static_cast<std::int64_t>(hoofdstukken.size()) + 1;
    std::string titel = tekstVan(verhaal, sleutel::ConceptTitel);
    std::string samenvatting = tekstVan(verhaal, sleutel::ConceptSamenvatting);
    if (titel.empty()) titel = "Hoofdstuk " + std::to_string(nr);
    if (samenvatting.empty()) samenvatting = begin(tekst, 600);
    hoofdstukken.push_back({static_cast<std::uint64_t>(nr), titel, tekst, samenvatting});
    zetHoofdstukken(verhaal, hoofdstukken);

    const std::string feiten =
        tekst::metCrLf(tekst::bijgesneden(tekstVan(verhaal, sleutel::ConceptFeiten)));
    for (auto sleutel : {sleutel::ConceptFeiten, sleutel::Concept, sleutel::ConceptTitel,
                         sleutel::ConceptSamenvatting})
        zetTekstWaarde(verhaal, sleutel, "");
    if (!feiten.empty())
        zetTekstWaarde(verhaal, sleutel::Verhaalgegevens,
                       metFeitenblok(tekstVan(verhaal, sleutel::Verhaalgegevens), nr, feiten));
    return nr;
}

std::optional<std::int64_t> zetLaatsteHoofdstukTerug(Verhaal& verhaal) {
    auto hoofdstukken = leesHoofdstukken(verhaal);
    if (hoofdstukken.empty()) return std::nullopt;
    const Hoofdstuk laatste = hoofdstukken.back();
    const auto nr = static_cast<std::int64_t>(laatste.nr);
    hoofdstukken.pop_back();
    zetHoofdstukken(verhaal, hoofdstukken);
    zetTekstWaarde(verhaal, sleutel::Concept, tekst::metCrLf(laatste.tekst));
    zetTekstWaarde(verhaal, sleutel::ConceptTitel, laatste.titel);
    zetTekstWaarde(verhaal, sleutel::ConceptSamenvatting, laatste.samenvatting);
    Feitenblok blok = haalFeitenblokWeg(tekstVan(verhaal, sleutel::Verhaalgegevens), nr);
    zetTekstWaarde(verhaal, sleutel::Verhaalgegevens, std::move(blok.zonder));
    // De feiten gaan mee terug naar het concept: wie het opnieuw goedkeurt, krijgt ze terug.
    if (blok.feiten) zetTekstWaarde(verhaal, sleutel::ConceptFeiten, std::move(*blok.feiten));
    return nr;
}

}  // namespace gegevens
