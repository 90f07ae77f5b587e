/*
 * Turns the model's JSON answers into suggestions in NakijkStaat. For language and show, each
 * quote is looked up in the text and passes a series of filters before it is added; feedback on
 * plot, characters and tips has no place in the text and gets a sort key of its own. The verwerk
 * functions are the outer layer: they count an unreadable answer, move on to the next part where
 * that applies, and sort the list. Because the current part is found through deelIndex, an answer
 * has to be processed before the index goes up.
 */
#include "nakijken/lezen.h"

#include <algorithm>

#include "nakijken/citaat.h"
#include "nakijken/modeljson.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace nakijken {

using gegevens::Json;

namespace {

struct Punt {
    std::string origineel, voorstel, uitleg;
};

Punt leesPunt(const Json& e) {
    return {veldTekst(e, "origineel"), veldTekst(e, "voorstel"), veldTekst(e, "uitleg")};
}

// Both texts must be equal to the byte. The same passage with another suggestion may therefore
// stand beside it.
bool bestaatAl(const NakijkStaat& staat, std::string_view origineel, std::string_view voorstel) {
    return std::any_of(staat.voorstellen.begin(), staat.voorstellen.end(), [&](const Voorstel& v) {
        return v.origineel == origineel && v.voorstel == voorstel;
    });
}

std::string foutSoort(std::string_view gegeven) {
    std::string s = tekst::kleineLetters(gegeven);
    // Parts of words are searched, so "Spelfout" also becomes Spelling. If both parts occur,
    // punctuation wins; an unknown or empty kind falls under Grammatica.
    if (s.find("interpunct") != std::string::npos) return std::string(soort::Interpunctie);
    if (s.find("spel") != std::string::npos) return std::string(soort::Spelling);
    return std::string(soort::Grammatica);
}

// Het voorstel voegt alleen toe wat er na het gevonden stuk al staat.
bool staatErAl(std::string_view t, Bereik b, std::string_view f, std::string_view v) {
    // In "Ik ga naar huis." the quote "huis" with the suggestion "huis." adds a point that already
    // follows. Accepting it would double the point.
    if (v.size() <= f.size() || v.substr(0, f.size()) != f) return false;
    return t.substr(b.eind).starts_with(v.substr(f.size()));
}

bool teVeelVeranderd(std::string_view f, std::string_view v) {
    const std::size_t woorden = tekst::telWoorden(f);
    // Forty percent of the words, rounded up, with a minimum of three changes: 2 words allow 3, 10
    // allow 4 and 11 allow 5.
    const std::size_t grens = std::max<std::size_t>(3, (woorden * 4 + 9) / 10);
    return woordafstand(f, v, grens) > grens;
}

// Holds a reference to the protection, so that object must outlive it; leesFouten keeps both for
// the duration of one answer.
struct Deelcontext {
    Bereik eigenDeel;
    const Bescherming& bescherming;
};

void leesFoutenlijst(const Json& antwoord, NakijkStaat& staat, const Deelcontext& c) {
    std::size_t toegevoegd = 0;
    for (const Json& e : veldObjecten(antwoord, "fouten")) {
        // The maximum counts suggestions that were added, so rejected entries take up no room.
        if (toegevoegd == MAX_FOUTEN_PER_DEEL) break;
        Punt p = leesPunt(e);
        if (p.origineel.empty() || p.voorstel.empty()) continue;
        auto b = zoekOrigineel(staat.tekst, p.origineel, c.eigenDeel);
        if (!b) continue;
        // From here on the passage comes from the text, not from the model's quote, since
        // quotation marks and whitespace may differ between the two.
        std::string f = staat.tekst.substr(b->begin, b->eind - b->begin);
        if (f == p.voorstel || staatErAl(staat.tekst, *b, f, p.voorstel)) continue;
        if (teVeelVeranderd(f, p.voorstel) || c.bescherming.raakt(f, p.voorstel)) continue;
        if (bestaatAl(staat, f, p.voorstel)) continue;
        // The start position is the sort key, which puts language and show suggestions in the
        // order of the text.
        staat.voorstellen.push_back({foutSoort(veldTekst(e, "soort")), std::move(f),
                                     std::move(p.voorstel), std::move(p.uitleg), "", "",
                                     static_cast<double>(b->begin)});
        ++toegevoegd;
    }
}

void leesShowlijst(const Json& antwoord, NakijkStaat& staat, const Deelcontext& c) {
    std::size_t toegevoegd = 0;
    for (const Json& e : veldObjecten(antwoord, "show")) {
        if (toegevoegd == MAX_SHOW_PER_DEEL) break;
        Punt p = leesPunt(e);
        if (p.origineel.empty()) continue;
        auto b = zoekOrigineel(staat.tekst, p.origineel, c.eigenDeel);
        if (!b) continue;
        std::string f = staat.tekst.substr(b->begin, b->eind - b->begin);
        // A show suggestion may be longer than its passage: up to 40 words, or three times the
        // passage if that is more. 10 words allow 40 and 20 allow 60.
        const std::size_t maxWoorden = std::max<std::size_t>(40, 3 * tekst::telWoorden(f));
        if (p.voorstel.empty() || tekst::telWoorden(p.voorstel) > maxWoorden || p.voorstel == f) {
            // Zonder bruikbare vervanging blijft alleen de tip over, als er uitleg is.
            if (p.uitleg.empty()) continue;
            p.voorstel.clear();
        }
        if (c.bescherming.raakt(f, p.voorstel) || bestaatAl(staat, f, p.voorstel)) continue;
        staat.voorstellen.push_back({std::string(soort::Show), std::move(f), std::move(p.voorstel),
                                     std::move(p.uitleg), "", "", static_cast<double>(b->begin)});
        ++toegevoegd;
    }
}

// basis separates the three kinds of feedback in the sorted list, and max limits how many one
// answer can add.
struct Feedbacklijst {
    std::string_view sleutel, soort;
    std::size_t max;
    double basis;
};
constexpr Feedbacklijst FEEDBACK[] = {
    {"plot", soort::Plot, MAX_PLOT, BASIS_PLOT},
    {"personages", soort::Personage, MAX_PERSONAGE, BASIS_PERSONAGE},
    {"tips", soort::Tip, MAX_TIPS, BASIS_TIP}};

void leesFeedback(const Json& antwoord, NakijkStaat& staat, const Feedbacklijst& lijst) {
    std::size_t toegevoegd = 0;
    const bool tips = lijst.soort == soort::Tip;
    for (const Json& e : veldObjecten(antwoord, lijst.sleutel)) {
        if (toegevoegd == lijst.max) break;
        std::string naam = veldTekst(e, "naam"), punt = veldTekst(e, "punt"),
                    tip = veldTekst(e, "tip");
        // A tip without text is useless, and its punt is dropped. The other kinds need at least
        // one of the two.
        if (tips) {
            if (tip.empty()) continue;
            punt.clear();
        } else if (punt.empty() && tip.empty()) {
            continue;
        }
        // There is no separate field for the name in a suggestion, so it goes before the point:
        // "Anna: blijft vlak".
        if (lijst.soort == soort::Personage && !naam.empty()) punt = naam + ": " + punt;
        // The number lives in staat and runs on across lists and answers, so within one kind the
        // order of arrival is kept.
        ++staat.volgnummer;
        staat.voorstellen.push_back({std::string(lijst.soort), "", "", "", std::move(punt),
                                     std::move(tip),
                                     lijst.basis + static_cast<double>(staat.volgnummer)});
        ++toegevoegd;
    }
}

}  // namespace

// Returns false before anything in staat is changed if the answer can't be read.
bool leesFouten(std::string_view antwoord, NakijkStaat& staat, const NakijkOpties& opties,
                const gegevens::Instellingen& instellingen) {
    auto json = leesModelJson(antwoord);
    if (!json) return false;
    // Also added when empty, so each answer that was read gives one entry.
    staat.samenvattingen.push_back(veldTekst(*json, "samenvatting"));
    const int stijl = stijlSoortVan(opties.soort);
    const Bescherming bescherming(
        beschermdeWoorden(tekst::bijgesneden(gegevens::stijlVoorSoort(instellingen, stijl).vaak),
                          gegevens::tekstVan(instellingen, gegevens::instelling::Woordenlijst)));
    // The part's range is the preferred search area, so a phrase that occurs more often is first
    // sought where the model read it.
    const Deelcontext c{deelBereik(staat.tekst, staat.delen, staat.deelIndex), bescherming};
    leesFoutenlijst(*json, staat, c);
    if (opties.soort == NAKIJK_SOORTEN[0]) leesShowlijst(*json, staat, c);
    return true;
}

bool leesPlot(std::string_view antwoord, NakijkStaat& staat) {
    auto json = leesModelJson(antwoord);
    if (!json) return false;
    for (const Feedbacklijst& lijst : FEEDBACK) leesFeedback(*json, staat, lijst);
    return true;
}

void verwerkDeelAntwoord(std::string_view antwoord, NakijkStaat& staat, const NakijkOpties& opties,
                         const gegevens::Instellingen& instellingen) {
    if (!leesFouten(antwoord, staat, opties, instellingen)) ++staat.mislukt;
    // Goes up after a failure as well; otherwise the round would stay on the same part.
    ++staat.deelIndex;
    sorteer(staat.voorstellen);
}

// Leaves deelIndex alone, because this step is not about one part of the text.
void verwerkPlotAntwoord(std::string_view antwoord, NakijkStaat& staat) {
    if (!leesPlot(antwoord, staat)) ++staat.mislukt;
    sorteer(staat.voorstellen);
}

}  // namespace nakijken
