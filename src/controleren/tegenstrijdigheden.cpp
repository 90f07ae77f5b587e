/*
 * Looks for contradictions by asking a model about one story part at a time and keeping only
 * answers that can be tied to the story. tegenstrijdighedenStappen makes a request for each part,
 * with background data in front of it. leesTegenstrijdigheden later reads each answer and appends
 * to the findings of the whole run, so a repeat from another part is recognised. Quotes are looked
 * up in the story parts, not in the background data.
 */
#include "controleren/tegenstrijdigheden.h"

#include <algorithm>

#include "nakijken/citaat.h"
#include "nakijken/modeljson.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/woorden.h"

namespace controleren {

using schrijver::Blok;
using schrijver::BlokSoort;

// The keys in the JSON shape, and the word "bewust" in the value of soort, are what
// leesTegenstrijdigheden looks for. Change them on both sides together.
const std::string_view TEGENSTRIJDIGHEDEN_SYSTEEM =
    "Je bent een zorgvuldige Nederlandse redacteur die let op consistentie in een verhaal. Je "
    "krijgt GEGEVENS (personages, aantekeningen, vaststaande feiten en samenvattingen van eerdere "
    "delen) en daarna een TEKSTDEEL.\nZoek dingen in het tekstdeel die niet kloppen met de "
    "gegevens of met zichzelf: namen, leeftijden, oogkleur en haarkleur, uiterlijk, relaties, "
    "plaatsen, tijden en gebeurtenissen.\n\nRegels die je altijd volgt\n- Gebruik alleen wat er "
    "echt in de tekst staat. Verzin niets.\n- Geef bij elke bevinding de plek (bijvoorbeeld: "
    "personage Mila, of: Hoofdstuk 3) en een kort letterlijk citaat van beide kanten.\n- Maak "
    "onderscheid: echt (het kan niet allebei waar zijn) of mogelijk bewust (het kan een bewuste "
    "verandering zijn, bijvoorbeeld door de tijd, een verkleedpartij of een ander moment in het "
    "verhaal).\n- Twijfel je? Laat het dan weg. Meld geen verschillen in stijl of woordkeuze.\n- "
    "Je past niets aan. Je geeft alleen meldingen.\n- Schrijf in het Nederlands, in eenvoudige "
    "woorden.\n\nAntwoord ALLEEN met JSON, zonder tekst ervoor of erna, in precies deze "
    "vorm:\n{\"bevindingen\":[{\"onderwerp\":\"oogkleur van "
    "Mila\",\"soort\":\"echt of mogelijk bewust\",\"bron1\":\"waar het eerst "
    "staat\",\"citaat1\":\"letterlijk citaat\",\"bron2\":\"waar het "
    "tegenspreekt\",\"citaat2\":\"letterlijk citaat\",\"uitleg\":\"waarom dit "
    "opvalt\"}]}\nZijn er geen bevindingen, gebruik dan een lege lijst.";

namespace {

// The background blocks come first, because the instructions promise GEGEVENS before the
// TEKSTDEEL. Only the first DEEL_WOORDEN words of the part are sent, but vindplaats searches its
// full text. The label becomes the label of the step, and verwerkAntwoord passes it back as the
// deel of each finding.
ControleStap deelStap(const gegevens::Verhaal& verhaal, const std::vector<ControleDeel>& delen,
                      std::size_t i) {
    schrijver::Prompt p{gegevensBlokken(verhaal, delen, i)};
    const ControleDeel& d = delen[i];
    p.blokken.push_back(Blok{"de opdracht", BlokSoort::Vast, "",
                             schrijver::aanhalingBegin("TEKSTDEEL: " + d.label)});
    p.blokken.push_back(
        Blok{d.label, BlokSoort::Onaantastbaar, "", tekst::eersteWoorden(d.tekst, DEEL_WOORDEN)});
    p.blokken.push_back(
        Blok{"de opdracht", BlokSoort::Vast, "",
             schrijver::aanhalingEind(
                 "Zoek tegenstrijdigheden in dit tekstdeel. Antwoord alleen met JSON.")});
    return {d.label, std::move(p), TEGENSTRIJDIGHEDEN_SYSTEEM, CONTROLE_LIMIET};
}

// Het label van het eerste deel waarin het citaat staat, of leeg.
std::string vindplaats(const std::vector<ControleDeel>& delen, std::string_view citaat) {
    if (citaat.empty()) return {};
    for (const ControleDeel& d : delen)
        if (nakijken::zoekOrigineel(d.tekst, citaat)) return d.label;
    return {};
}

}  // namespace

std::vector<ControleStap> tegenstrijdighedenStappen(const gegevens::Verhaal& verhaal,
                                                    const std::vector<ControleDeel>& delen) {
    std::vector<ControleStap> stappen;
    for (std::size_t i = 0; i < delen.size(); ++i) stappen.push_back(deelStap(verhaal, delen, i));
    return stappen;
}

bool leesTegenstrijdigheden(std::string_view antwoord, std::string_view deel,
                            const std::vector<ControleDeel>& delen,
                            std::vector<Bevinding>& bevindingen) {
    auto json = nakijken::leesModelJson(antwoord);
    // Only an answer without readable JSON counts as failed. An empty list of findings still
    // returns true, since it means that nothing was found.
    if (!json) return false;
    using nakijken::veldTekst;
    for (const gegevens::Json& e : nakijken::veldObjecten(*json, "bevindingen")) {
        Bevinding b;
        b.onderwerp = veldTekst(e, "onderwerp");
        b.citaat1 = veldTekst(e, "citaat1");
        b.citaat2 = veldTekst(e, "citaat2");
        if (b.onderwerp.empty() || b.citaat1.empty() || b.citaat2.empty()) continue;
        // Alleen in de eigen tekst van het verhaal: een citaat dat alleen in de personages of
        // de samenvattingen staat, kan de schrijver niet in zijn verhaal terugvinden.
        b.vindplaats1 = vindplaats(delen, b.citaat1);
        b.vindplaats2 = vindplaats(delen, b.citaat2);
        // One quote in the story is enough. The other side may come from a character sheet or a
        // summary, so demanding both would drop contradictions between the story and that data.
        if (b.vindplaats1.empty() && b.vindplaats2.empty()) continue;
        // The key joins subject and both quotes in lowercase, so a repeat that differs only in
        // capitals is skipped and the first finding keeps its deel. The sources and the
        // explanation are left out, as a model may word them differently for the same finding. The
        // same quotes in swapped order give another key and stay separate.
        b.sleutel = tekst::kleineLetters(b.onderwerp + "|" + b.citaat1 + "|" + b.citaat2);
        if (std::any_of(bevindingen.begin(), bevindingen.end(),
                        [&](const Bevinding& x) { return x.sleutel == b.sleutel; }))
            continue;
        b.bron1 = veldTekst(e, "bron1");
        b.bron2 = veldTekst(e, "bron2");
        b.uitleg = veldTekst(e, "uitleg");
        b.deel = std::string(deel);
        // Real is the default: a missing or unknown soort counts as echt. "Mogelijk bewust" gives
        // false, and so does the literal example "echt of mogelijk bewust" if the model copies it.
        b.echt = tekst::kleineLetters(veldTekst(e, "soort")).find("bewust") == std::string::npos;
        bevindingen.push_back(std::move(b));
    }
    return true;
}

}  // namespace controleren
