/*
 * Turns a story or a loose text into the input for the checks. maakDelen cuts the source into
 * ordered parts, and genoegTekst decides whether they hold enough words. gegevensBlokken combines
 * the fixed facts of the story with the first parts of that list, bouwGegevens joins those blocks
 * into one text, and bronTekst puts the full parts after it. Nothing is kept between calls, but
 * the order of the parts matters: a part's position decides whether it counts as earlier and how
 * old it is.
 */
#include "controleren/context.h"

#include <algorithm>

#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace controleren {

using gegevens::Verhaal;
using schrijver::Blok;
using schrijver::BlokSoort;

namespace {

std::string bijgesneden(std::string_view s) {
    return std::string(tekst::bijgesneden(s));
}

std::string hoofdstukLabel(const gegevens::Hoofdstuk& h) {
    return "Hoofdstuk " + std::to_string(h.nr) + " (" + h.titel + ")";
}

// Gives for example "- Anna; label: value" and a line end. The loop starts at 1 because the name
// is already there, and fields that are empty after trimming are left out. PERSONAGE_VELDEN and
// velden must keep the same order, since one index serves both.
std::string personageRegel(const gegevens::Personage& p) {
    std::string regel = "- " + bijgesneden(p.naam());
    for (std::size_t i = 1; i < gegevens::AANTAL_PERSONAGEVELDEN; ++i) {
        std::string waarde = bijgesneden(p.velden[i]);
        if (!waarde.empty())
            regel += "; " + std::string(gegevens::PERSONAGE_VELDEN[i].kortLabel) + ": " + waarde;
    }
    return regel + "\r\n";
}

std::string personagesTekst(const Verhaal& verhaal) {
    std::string uit;
    for (const gegevens::Personage& p : gegevens::leesPersonages(verhaal))
        if (!bijgesneden(p.naam()).empty()) uit += personageRegel(p);
    // The heading appears only if at least one character has a name.
    return uit.empty() ? uit : "PERSONAGES\r\n" + uit;
}

Blok vast(std::string naam, std::string inhoud) {
    return Blok{std::move(naam), BlokSoort::Vast, "", std::move(inhoud)};
}

// Een begrensd blok "KOP\r\n{eerste n woorden}\r\n", of niets als de tekst leeg is.
void begrensd(std::vector<Blok>& uit, std::string naam, std::string_view kop,
              std::string_view waarde, std::size_t grens) {
    if (tekst::bijgesneden(waarde).empty()) return;
    // Nothing is shortened here: the whole text goes into the block together with its limit.
    uit.push_back(Blok{std::move(naam), BlokSoort::Begrensd, std::string(kop) + "\r\n",
                       std::string(waarde), grens, "\r\n"});
}

}  // namespace

std::vector<ControleDeel> maakDelen(ControleBron bron, const Verhaal& verhaal,
                                    std::string_view conceptTekst, std::string_view eigenTekst) {
    std::vector<ControleDeel> delen;
    // For a loose text the story and the concept are ignored, and the parts are numbered from 1.
    if (bron == ControleBron::EigenTekst) {
        std::size_t i = 0;
        for (std::string& d : tekst::verdeelInDelen(eigenTekst, EIGEN_DEEL_WOORDEN))
            delen.push_back({"Deel " + std::to_string(++i), std::move(d), {}});
        return delen;
    }
    for (gegevens::Hoofdstuk& h : gegevens::leesHoofdstukken(verhaal))
        delen.push_back({hoofdstukLabel(h), std::move(h.tekst), std::move(h.samenvatting)});
    // The concept comes last, after all chapters, and has no summary.
    if (!tekst::bijgesneden(conceptTekst).empty())
        delen.push_back({"Het concept", std::string(conceptTekst), {}});
    return delen;
}

bool genoegTekst(const std::vector<ControleDeel>& delen) {
    std::size_t woorden = 0;
    for (const ControleDeel& d : delen) woorden += tekst::telWoorden(d.tekst);
    // The total over all parts counts: 12 and 18 words are just enough, and an empty list is not.
    return woorden >= MIN_CONTROLE_WOORDEN;
}

std::vector<Blok> gegevensBlokken(const Verhaal& verhaal, const std::vector<ControleDeel>& delen,
                                  std::size_t aantalEerder) {
    std::vector<Blok> uit;
    uit.push_back(vast("de gegevens", "GEGEVENS\r\n" + personagesTekst(verhaal)));
    begrensd(uit, "de aantekeningen", "AANTEKENINGEN",
             gegevens::tekstVan(verhaal, gegevens::sleutel::Aantekeningen), AANTEKENING_WOORDEN);
    begrensd(uit, "de vaststaande feiten", "VASTSTAANDE FEITEN",
             gegevens::tekstVan(verhaal, gegevens::sleutel::Verhaalgegevens), FEITEN_WOORDEN);
    // Keeps delen[j] within the list: asking for 5 earlier parts when there are 3 gives 3.
    const std::size_t eerder = std::min(aantalEerder, delen.size());
    if (eerder > 0) uit.push_back(vast("de eerdere delen", "EERDERE DELEN (samenvatting)\r\n"));
    // The last field of each block is its age: with 3 earlier parts they get 3, 2 and 1. A part
    // without a summary supplies its own text instead, under the same word limit.
    for (std::size_t j = 0; j < eerder; ++j) {
        const ControleDeel& d = delen[j];
        const bool metSamenvatting = !tekst::bijgesneden(d.samenvatting).empty();
        // Hoe verder terug, hoe ouder: het budget krimpt de oudste samenvatting eerst.
        uit.push_back(Blok{"de samenvatting van " + d.label, BlokSoort::Samenvatting,
                           d.label + ": ", metSamenvatting ? d.samenvatting : d.tekst,
                           EERDER_WOORDEN, "\r\n", static_cast<std::int64_t>(eerder - j)});
    }
    uit.push_back(vast("de gegevens", "\r\n"));
    return uit;
}

std::string bouwGegevens(const Verhaal& verhaal, const std::vector<ControleDeel>& delen,
                         std::size_t aantalEerder) {
    return schrijver::samengesteld({gegevensBlokken(verhaal, delen, aantalEerder)});
}

std::string bronTekst(const Verhaal& verhaal, const std::vector<ControleDeel>& delen) {
    // Passing delen.size() makes every part count as earlier, so the source holds the summaries as
    // well as the full texts.
    std::string uit = bouwGegevens(verhaal, delen, delen.size()) + "\n";
    for (std::size_t i = 0; i < delen.size(); ++i) {
        if (i > 0) uit += '\n';
        uit += delen[i].tekst;
    }
    return uit;
}

}  // namespace controleren
