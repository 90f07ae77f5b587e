/*
 * Builds a timeline in two rounds: first the events are collected from each story part, then one
 * extra request puts them all in order of time. tijdlijnStappen and leesGebeurtenissen serve the
 * first round, volgordeStap and leesVolgorde the second. The rounds are linked by number: an
 * event's place in the collected list, counted from 1, is its number in the request and in the
 * answer. That list must therefore not be reordered or shortened between the two. Numbers from the
 * model are filtered before they are stored, because later code uses them as indexes.
 */
#include "controleren/tijdlijn.h"

#include <algorithm>
#include <charconv>

#include "nakijken/modeljson.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace controleren {

using gegevens::Json;
using nakijken::veldTekst;
using schrijver::Blok;
using schrijver::BlokSoort;

// leesGebeurtenissen reads exactly the keys of this JSON shape. The limit of 12 events is only a
// request to the model; the reader accepts more.
const std::string_view GEBEURTENISSEN_SYSTEEM =
    "Je bent een zorgvuldige Nederlandse redacteur. Je krijgt een deel van een verhaal. Haal de "
    "belangrijke gebeurtenissen eruit.\n\nRegels die je altijd volgt\n- Gebruik alleen wat er "
    "echt in de tekst staat. Verzin niets.\n- Geef bij elke gebeurtenis: wat er gebeurt (een "
    "korte zin), wanneer (zoals in de tekst staat, bijvoorbeeld die ochtend, tien jaar eerder, of "
    "onbekend), of het tijdstip zeker is (true of false), welke personen meedoen, of het een "
    "terugblik is (true of false) en welke eerdere gebeurtenis er nodig is voordat dit kan "
    "gebeuren (leeg als dat niet speelt).\n- Alleen belangrijke gebeurtenissen, maximaal 12 per "
    "tekstdeel.\n- Schrijf in het Nederlands, in eenvoudige woorden.\n\nAntwoord ALLEEN met "
    "JSON, zonder tekst ervoor of erna, in precies deze "
    "vorm:\n{\"gebeurtenissen\":[{\"wat\":\"\",\"wanneer\":\"\",\"zeker\":true,\"personen\":\"\","
    "\"terugblik\":false,\"vereist\":\"\"}]}\nZijn er geen gebeurtenissen, gebruik dan een lege "
    "lijst.";

// The keys here belong to leesVolgorde. The model is asked to use each number once, but
// maakVolgorde does not rely on that.
const std::string_view VOLGORDE_SYSTEEM =
    "Je bent een zorgvuldige Nederlandse redacteur. Je krijgt een genummerde lijst met "
    "gebeurtenissen uit een verhaal, in de volgorde waarin ze verteld worden.\nZet de nummers in "
    "de volgorde waarin de gebeurtenissen echt plaatsvinden in de tijd van het verhaal. Een "
    "terugblik hoort eerder in de tijd dan het moment waarop er op wordt teruggekeken.\nSignaleer "
    "ook problemen: een gebeurtenis die plaatsvindt voordat een noodzakelijke eerdere gebeurtenis "
    "heeft plaatsgevonden, of een volgorde die niet zeker is.\n\nRegels die je altijd volgt\n- "
    "Gebruik alleen de gebeurtenissen uit de lijst. Verzin geen nieuwe.\n- Gebruik elk nummer "
    "precies een keer in volgorde.\n- Twijfel je? Zet het onder de problemen met soort onzeker, en "
    "laat het op zijn plaats staan.\n- Je past niets aan. Je geeft alleen de volgorde en "
    "meldingen.\n- Schrijf in het Nederlands, in eenvoudige woorden.\n\nAntwoord ALLEEN met JSON, "
    "zonder tekst ervoor of erna, in precies deze "
    "vorm:\n{\"volgorde\":[3,1,2],\"problemen\":[{\"soort\":\"fout of onzeker\",\"tekst\":\"korte "
    "uitleg\",\"nummers\":[4,2]}]}\nZijn er geen problemen, gebruik dan een lege lijst.";

namespace {

Blok vast(std::string inhoud) {
    return Blok{"de opdracht", BlokSoort::Vast, "", std::move(inhoud)};
}

ControleStap deelStap(const ControleDeel& d) {
    schrijver::Prompt p;
    p.blokken.push_back(vast(schrijver::aanhalingBegin("TEKSTDEEL: " + d.label)));
    p.blokken.push_back(
        Blok{d.label, BlokSoort::Onaantastbaar, "", tekst::eersteWoorden(d.tekst, DEEL_WOORDEN)});
    p.blokken.push_back(vast(schrijver::aanhalingEind(
        "Haal de belangrijke gebeurtenissen eruit. Antwoord alleen met JSON.")));
    return {d.label, std::move(p), GEBEURTENISSEN_SYSTEEM, CONTROLE_LIMIET};
}

// Gives the model one line per event, such as "2. [Hoofdstuk 1] Mila vertrekt (wanneer: die
// ochtend; zeker; terugblik)". This is the form inside the request; the line the writer sees is
// made in resultaten.cpp.
std::string gebeurtenisRegel(std::size_t nr, const Gebeurtenis& g) {
    std::string r = std::to_string(nr) + ". [" + g.deel + "] " + g.wat + " (wanneer: " + g.wanneer +
                    "; " + (g.zeker ? "zeker" : "onzeker");
    if (g.terugblik) r += "; terugblik";
    if (!g.vereist.empty()) r += "; heeft eerst nodig: " + g.vereist;
    return r + ")";
}

bool eenVan(std::string_view w, std::initializer_list<std::string_view> lijst) {
    return std::find(lijst.begin(), lijst.end(), w) != lijst.end();
}

// De nummers van een lijst die binnen 1..aantal vallen, in volgorde, dubbele toegestaan.
std::vector<std::int64_t> nummersBinnen(const Json& object, std::string_view sleutel,
                                        std::size_t aantal) {
    std::vector<std::int64_t> uit;
    auto it = object.find(sleutel);
    // A missing key or a value that is no list gives an empty result, not an error. With aantal 3,
    // the list [3, 0, 7, "2", 3] becomes 3, 2, 3: numbers out of range go, text with digits counts
    // and repeats stay.
    if (it == object.end() || !it->is_array()) return uit;
    for (const Json& e : *it)
        if (auto n = leesNummer(e); n && *n >= 1 && static_cast<std::uint64_t>(*n) <= aantal)
            uit.push_back(*n);
    return uit;
}

// The result is either empty or holds each number from 1 to aantal exactly once. With aantal 4 and
// the answer [3, 1, 3], the second 3 is skipped, which leaves 3, 1; the missing 2 and 4 follow in
// story order, giving 3, 1, 2, 4. tijdlijnRegels depends on this to show all events and to index
// without a check.
std::vector<std::int64_t> maakVolgorde(const Json& object, std::size_t aantal) {
    std::vector<std::int64_t> uit;
    // One element extra, so that the numbers can be used as indexes directly; element 0 stays
    // unused.
    std::vector<bool> genomen(aantal + 1, false);
    for (std::int64_t n : nummersBinnen(object, "volgorde", aantal)) {
        if (genomen[static_cast<std::size_t>(n)]) continue;
        genomen[static_cast<std::size_t>(n)] = true;
        uit.push_back(n);
    }
    // Zonder een enkel bruikbaar nummer is er niets gecontroleerd; dan geen schijnvolgorde.
    if (uit.empty()) return uit;
    for (std::size_t n = 1; n <= aantal; ++n)
        if (!genomen[n]) uit.push_back(static_cast<std::int64_t>(n));
    return uit;
}

}  // namespace

std::vector<ControleStap> tijdlijnStappen(const std::vector<ControleDeel>& delen) {
    std::vector<ControleStap> stappen;
    for (const ControleDeel& d : delen) stappen.push_back(deelStap(d));
    return stappen;
}

// At most MAX_VOLGORDE_GEBEURTENISSEN events go into the request. The answer is still read against
// the full count, so events beyond the limit are not lost: maakVolgorde places them at the end.
ControleStap volgordeStap(const std::vector<Gebeurtenis>& gebeurtenissen) {
    std::string lijst;
    const std::size_t n = std::min(gebeurtenissen.size(), MAX_VOLGORDE_GEBEURTENISSEN);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) lijst += '\n';
        lijst += gebeurtenisRegel(i + 1, gebeurtenissen[i]);
    }
    schrijver::Prompt p;
    p.blokken.push_back(vast("GEBEURTENISSEN\n"));
    p.blokken.push_back(Blok{"de gebeurtenissen", BlokSoort::Onaantastbaar, "", std::move(lijst)});
    p.blokken.push_back(
        vast("\nZet de nummers in de volgorde van de verhaaltijd en meld "
             "problemen. Antwoord alleen met JSON."));
    return {std::string(VOLGORDE_LABEL), std::move(p), VOLGORDE_SYSTEEM, CONTROLE_LIMIET};
}

// Accepts whole numbers and text that holds nothing but digits after trimming, with one optional
// plus sign: 4, "4" and " +4 " all give 4. A minus sign, a fraction such as 3.0 or text such as
// "4." gives no number.
std::optional<std::int64_t> leesNummer(const Json& w) {
    std::string s;
    // Going through text gives both kinds of value the same checks. A number too large for 64 bits
    // signed is then refused by from_chars and does not wrap round to a negative one.
    if (w.is_number_integer())
        s = w.dump();
    else if (w.is_string())
        s = std::string(tekst::bijgesneden(w.get_ref<const std::string&>()));
    else
        return std::nullopt;
    std::string_view cijfers = s;
    // std::from_chars does not accept a leading plus sign, so it is removed first. A second one
    // fails the digit test.
    if (cijfers.starts_with('+')) cijfers.remove_prefix(1);
    if (cijfers.empty() ||
        !std::all_of(cijfers.begin(), cijfers.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t n = 0;
    auto [eind, fout] = std::from_chars(cijfers.data(), cijfers.data() + cijfers.size(), n);
    if (fout != std::errc{} || eind != cijfers.data() + cijfers.size()) return std::nullopt;
    return n;
}

bool leesGebeurtenissen(std::string_view antwoord, std::string_view deel,
                        std::vector<Gebeurtenis>& gebeurtenissen) {
    auto json = nakijken::leesModelJson(antwoord);
    if (!json) return false;
    for (const Json& e : nakijken::veldObjecten(*json, "gebeurtenissen")) {
        Gebeurtenis g;
        g.wat = veldTekst(e, "wat");
        // An event without a description has nothing to show, so it is skipped; the other fields
        // may be empty. Equal events are not merged, so two parts can each add the same one.
        if (g.wat.empty()) continue;
        g.deel = std::string(deel);
        g.wanneer = veldTekst(e, "wanneer");
        g.personen = veldTekst(e, "personen");
        g.vereist = veldTekst(e, "vereist");
        // The two flags lean towards their defaults. An event is certain unless the answer clearly
        // says otherwise, and a flashback only if the answer clearly says so: "misschien" leaves
        // zeker true and terugblik false.
        g.zeker = !eenVan(tekst::kleineLetters(veldTekst(e, "zeker")),
                          {"nee", "onzeker", "false", "nooit"});
        g.terugblik = eenVan(tekst::kleineLetters(veldTekst(e, "terugblik")), {"ja", "true"});
        gebeurtenissen.push_back(std::move(g));
    }
    return true;
}

VolgordeAntwoord leesVolgorde(std::string_view antwoord, std::size_t aantal) {
    VolgordeAntwoord uit;
    auto json = nakijken::leesModelJson(antwoord);
    // Returning before gelezen is set lets verwerkAntwoord count the step as failed. Readable JSON
    // without a usable order does count as read, and its problems are still kept.
    if (!json) return uit;
    uit.gelezen = true;
    uit.volgorde = maakVolgorde(*json, aantal);
    for (const Json& e : nakijken::veldObjecten(*json, "problemen")) {
        std::string t = veldTekst(e, "tekst");
        if (t.empty()) continue;
        // A problem may have no valid numbers left and is then shown without event names. It
        // counts as an error when soort contains "fout", so a copied "fout of onzeker" does too;
        // an empty soort means uncertain.
        uit.problemen.push_back(
            {std::move(t), nummersBinnen(e, "nummers", aantal),
             tekst::kleineLetters(veldTekst(e, "soort")).find("fout") != std::string::npos});
    }
    return uit;
}

}  // namespace controleren
