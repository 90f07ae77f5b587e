/*
 * Turns what a run has collected into Dutch text for the writer: numbered list lines with an
 * explanation, closing messages and a plain text report. tegenstrijdigheidRegels and
 * tijdlijnRegels build Resultaat pairs, which maakRegels in run.cpp stores in run.regels.
 * maakRapport and stopbericht work from those stored lines, while eindbericht counts the
 * underlying findings, events and problems. Event numbers count from 1, so each lookup in the
 * event list subtracts one.
 */
#include "controleren/resultaten.h"

#include "gegevens/tijdstempel.h"
#include "tekst/tekstbestand.h"
#include "tekst/tekstgereedschap.h"

namespace controleren {

namespace {

std::string getal(std::size_t n) {
    return std::to_string(n);
}

// The text begins with a line break because it is appended to an explanation that has already
// started. An empty plaats is a normal case: a finding is kept when just one of its two quotes was
// found in the story.
std::string vindplaatsRegel(std::string_view welk, const std::string& plaats) {
    if (plaats.empty())
        return "\r\nHet " + std::string(welk) + " citaat staat niet letterlijk in je verhaal.";
    return "\r\nHet " + std::string(welk) + " citaat staat in: " + plaats;
}

Resultaat bevindingRegel(std::size_t nr, const Bevinding& b) {
    const std::string soort = b.echt ? "Echte tegenstrijdigheid" : "Mogelijk bewust veranderd";
    Resultaat r;
    r.regel = getal(nr) + ". " + soort + ": " + b.onderwerp + " (" + b.deel + ")";
    r.uitleg = "Soort: " + soort + "\r\nOnderwerp: " + b.onderwerp + "\r\nEerst: " + b.bron1 +
               ": \"" + b.citaat1 + "\"\r\nDaarna of ook: " + b.bron2 + ": \"" + b.citaat2 +
               "\"\r\nWaarom dit opvalt: " + b.uitleg + "\r\nGevonden bij: " + b.deel +
               vindplaatsRegel("eerste", b.vindplaats1) + vindplaatsRegel("tweede", b.vindplaats2) +
               "\r\n\r\n" + std::string(NIETS_AANGEPAST);
    return r;
}

std::string wanneerTekst(const Gebeurtenis& g) {
    return g.wanneer.empty() ? "tijd onbekend" : g.wanneer;
}

Resultaat gebeurtenisRegel(std::size_t nr, const Gebeurtenis& g) {
    Resultaat r;
    r.regel = getal(nr) + ". " + (g.zeker ? "" : "Onzeker: ") + wanneerTekst(g) + ": " + g.wat +
              " (" + g.deel + ")";
    r.uitleg = "Gebeurtenis: " + g.wat + "\r\nWanneer: " + wanneerTekst(g) +
               "\r\nWaar in het verhaal: " + g.deel;
    if (!g.personen.empty()) r.uitleg += "\r\nPersonen: " + g.personen;
    r.uitleg +=
        g.zeker ? "\r\nHet tijdstip is zeker." : "\r\nHet tijdstip of de volgorde is onzeker.";
    if (g.terugblik) r.uitleg += "\r\nDit is een terugblik.";
    if (!g.vereist.empty()) r.uitleg += "\r\nHier is eerst voor nodig: " + g.vereist;
    return r;
}

// The numbers in p.nummers are used as indexes without a check here. leesVolgorde has already
// dropped numbers outside 1 to the number of events, so the list passed in must be the same one or
// a longer one. Numbers 4 and 2 name event 4 first, then " en ", then event 2; without numbers the
// "Gaat over" line is left out.
Resultaat probleemRegel(const Volgordeprobleem& p, const std::vector<Gebeurtenis>& gebeurtenissen) {
    const std::string soort = p.fout ? "Let op, mogelijke fout in de tijdlijn" : "Let op, onzeker";
    Resultaat r{soort + ": " + tekst::kort(p.tekst, 100), soort + ": " + p.tekst};
    std::string over;
    for (std::int64_t n : p.nummers) {
        const Gebeurtenis& g = gebeurtenissen[static_cast<std::size_t>(n - 1)];
        over += (over.empty() ? "" : " en ") + ("\"" + g.wat + "\" (" + g.deel + ")");
    }
    if (!over.empty()) r.uitleg += "\r\nGaat over: " + over;
    r.uitleg += "\r\n\r\n" + std::string(NIETS_AANGEPAST);
    return r;
}

// Only a to z change. The bytes of accented letters in UTF-8 fall outside that range and stay
// intact, so "café" becomes "CAFé".
std::string hoofdletters(std::string_view s) {
    std::string uit(s);
    for (char& c : uit)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return uit;
}

std::string misluktZin(const ControleRun& run) {
    if (run.mislukt == 0) return {};
    return " Let op: " + getal(run.mislukt) + " stap of stappen kon ik niet goed lezen.";
}

std::string tegenstrijdighedenBericht(const ControleRun& run) {
    const std::size_t n = run.bevindingen.size();
    std::size_t echt = 0;
    for (const Bevinding& b : run.bevindingen) echt += b.echt ? 1 : 0;
    if (n == 0)
        return "De controle is klaar. Ik heb geen tegenstrijdigheden gevonden. Let op: een model "
               "op je eigen computer kan dingen missen.";
    return "De controle is klaar. Ik heb " + getal(n) +
           " mogelijke tegenstrijdigheden gevonden: " + getal(echt) + " echte en " +
           getal(n - echt) + " die misschien bewust zijn veranderd. " +
           std::string(NIETS_AANGEPAST);
}

std::string tijdlijnBericht(const ControleRun& run) {
    const std::size_t n = run.gebeurtenissen.size();
    std::string b = "De tijdlijn is klaar. Er staan " + getal(n) + " gebeurtenissen in";
    if (!run.problemen.empty())
        b += " en " + getal(run.problemen.size()) + " meldingen over de volgorde";
    b += ". Er is niets in je verhaal aangepast.";
    // With fewer than two events no order step is added, so an empty order means something only
    // from two events on. It stays empty when the answer held no JSON or no usable number, and
    // tijdlijnRegels then keeps story order.
    if (n >= 2 && run.volgorde.empty())
        b += " De volgorde kon niet worden gecontroleerd. De gebeurtenissen staan in de volgorde "
             "van het verhaal.";
    return b;
}

}  // namespace

// Two passes put the findings marked echt first and keep the order of finding within each group.
// The number comes from the size of the result so far and runs on across the groups: real,
// deliberate, real gives 1 and 2 to the real ones and 3 to the deliberate one.
std::vector<Resultaat> tegenstrijdigheidRegels(const std::vector<Bevinding>& bevindingen) {
    std::vector<Resultaat> uit;
    for (bool echt : {true, false})
        for (const Bevinding& b : bevindingen)
            if (b.echt == echt) uit.push_back(bevindingRegel(uit.size() + 1, b));
    return uit;
}

std::vector<Resultaat> tijdlijnRegels(const std::vector<Gebeurtenis>& gebeurtenissen,
                                      const std::vector<std::int64_t>& volgorde,
                                      const std::vector<Volgordeprobleem>& problemen) {
    std::vector<Resultaat> uit;
    // maakVolgorde fills up a partial order, so a non-empty volgorde names each event once and
    // none is lost here. The printed number is the place in time: order 3, 1, 2 shows the third
    // event as number 1.
    if (!volgorde.empty())
        for (std::int64_t n : volgorde)
            uit.push_back(
                gebeurtenisRegel(uit.size() + 1, gebeurtenissen[static_cast<std::size_t>(n - 1)]));
    else
        for (const Gebeurtenis& g : gebeurtenissen)
            uit.push_back(gebeurtenisRegel(uit.size() + 1, g));
    for (const Volgordeprobleem& p : problemen) uit.push_back(probleemRegel(p, gebeurtenissen));
    return uit;
}

std::string eindbericht(const ControleRun& run) {
    const std::string b =
        run.soort == SOORT_TIJDLIJN ? tijdlijnBericht(run) : tegenstrijdighedenBericht(run);
    return b + misluktZin(run);
}

std::string stopbericht(const ControleRun& run) {
    return "De controle is gestopt. Je ziet de resultaten die al klaar waren: " +
           getal(run.regels.size()) + ".";
}

std::string_view rapportTitel(std::string_view soort) {
    if (soort == SOORT_TEGENSTRIJDIGHEDEN) return TITEL_TEGENSTRIJDIGHEDEN;
    if (soort == SOORT_TIJDLIJN) return TITEL_TIJDLIJN;
    return {};
}

// De regels van het rapport met CR LF ertussen; de lege regel na het laatste resultaat is de
// laatste regel, dus het rapport eindigt op één CR LF.
std::string maakRapport(const ControleRun& run, const systeem::Tijdstip& gemaakt) {
    // The closing empty string separates the heading from the results, and makes the text end in a
    // line break even when there are no results.
    std::vector<std::string> regels{hoofdletters(run.rapportTitel),
                                    "Gemaakt op " + gegevens::datumTijdTekst(gemaakt) +
                                        " voor het verhaal: " + run.verhaalTitel,
                                    "Er is niets in je verhaal aangepast.", ""};
    for (const Resultaat& res : run.regels) {
        regels.push_back(res.regel);
        // The explanation holds several lines in one string; it is split first so that each of
        // them gets the indent.
        for (std::string_view regel : tekst::tekstRegels(res.uitleg))
            regels.push_back("   " + std::string(regel));
        regels.emplace_back();
    }
    std::string r;
    for (std::size_t i = 0; i < regels.size(); ++i) r += (i ? "\r\n" : "") + regels[i];
    return r;
}

std::string rapportBestandsnaam(const ControleRun& run) {
    return tekst::veiligeBestandsnaam(run.rapportTitel + " " + run.verhaalTitel) + ".txt";
}

}  // namespace controleren
