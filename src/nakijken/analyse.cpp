/*
 * Builds the analysis report as plain text from four sources: counts of the text itself, the
 * model's JSON answer, the characters in the story and the suggestions still open. maakAnalyse
 * passes one Rapport through the section functions, so the order of its calls is the order in the
 * report. Sections without content leave out their heading too. An unreadable answer costs just
 * the model's sections and sets gelezen to false. analyseWeergave later puts the current totals
 * under the stored report, which needs no rebuilding when suggestions are accepted or rejected.
 */
#include "nakijken/analyse.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "nakijken/modeljson.h"
#include "tekst/regex.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace nakijken {

using gegevens::Json;

namespace {

// zinnen starts at 1 because grootte divides by it; it must not become 0.
struct Tellingen {
    std::size_t woorden = 0, alineas = 0, legeRegels = 0, zinnen = 1, gesprek = 0;
};

// Kept as strings, not single chars, because most of these marks take several bytes in UTF-8.
constexpr std::array<std::string_view, 7> GESPREKSBEGIN{"\"", "«", "“", "„", "-", "–", "—"};

bool begintGesprek(std::string_view regel) {
    return std::any_of(GESPREKSBEGIN.begin(), GESPREKSBEGIN.end(),
                       [&](std::string_view b) { return regel.starts_with(b); });
}

Tellingen tel(std::string_view t) {
    Tellingen n;
    n.woorden = tekst::telWoorden(t);
    // Each pass handles one line, including what follows the last LF. So "a\n\nb" gives two
    // paragraphs and one empty line, "a\n" gives one of each, and an empty text counts as one
    // empty line.
    for (std::size_t begin = 0;;) {
        const std::size_t lf = t.find('\n', begin);
        // On the last line lf is npos; the length is then larger than what is left, and substr
        // stops at the end of the text.
        std::string_view regel = tekst::bijgesneden(t.substr(begin, lf - begin));
        if (regel.empty()) {
            ++n.legeRegels;
        } else {
            ++n.alineas;
            if (begintGesprek(regel)) ++n.gesprek;
        }
        if (lf == std::string_view::npos) break;
        begin = lf + 1;
    }
    // A run of marks counts as one sentence end, and whitespace or the end must follow. "Wat?!
    // Echt..." gives 2, while the point in "3.5" doesn't count. Text without an end mark stays at
    // 1.
    if (auto zin = tekst::bewaardeRegex("[.!?…]+(\\s|$)"))
        n.zinnen = std::max<std::size_t>(1, zin->tel(t));
    return n;
}

std::string metKomma(double d) {
    char buf[64];
    // One decimal with a decimal comma: 12.34 becomes "12,3".
    std::snprintf(buf, sizeof buf, "%.1f", d);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// De elementen van een lijstveld als teksten; lege vallen weg.
std::vector<std::string> punten(const Json& antwoord, std::string_view sleutel) {
    std::vector<std::string> uit;
    // A missing field or one that is not a list gives no points, so the caller drops the heading
    // as well.
    auto it = antwoord.find(sleutel);
    if (it == antwoord.end() || !it->is_array()) return uit;
    for (const Json& e : *it) {
        // veldTekst reads a field of an object, so each element is first put in a small object
        // under a key of its own. List elements then follow the same conversion rules as ordinary
        // fields.
        Json o = Json::object();
        o["w"] = e;
        std::string t = veldTekst(o, "w");
        if (!t.empty()) uit.push_back(std::move(t));
    }
    return uit;
}

// Regels die met CR LF worden samengevoegd.
class Rapport {
  public:
    void regel(std::string_view r) { regels_.emplace_back(r); }
    void kop(std::string_view k) {
        regel("");
        regel(k);
    }
    std::string tekst() const {
        std::string uit;
        // The line break goes before every line except the first, so the text does not end with
        // one.
        for (std::size_t i = 0; i < regels_.size(); ++i) uit += (i ? "\r\n" : "") + regels_[i];
        return uit;
    }

  private:
    std::vector<std::string> regels_;
};

void grootte(Rapport& r, const Tellingen& n) {
    r.regel("Hoe groot is je verhaal");
    r.regel("- " + std::to_string(n.woorden) + " woorden");
    r.regel("- " + std::to_string(n.alineas) + " alinea's en " + std::to_string(n.legeRegels) +
            " lege regels. De lege regels blijven staan zoals jij ze hebt gemaakt.");
    r.regel("- Ongeveer " + std::to_string(n.zinnen) + " zinnen, gemiddeld " +
            metKomma(static_cast<double>(n.woorden) / static_cast<double>(n.zinnen)) +
            " woorden per zin");
    r.regel("- " + std::to_string(n.gesprek) + " regels die met een gesprek beginnen");
}

void vanHetModel(Rapport& r, const Json& a) {
    if (std::string s = veldTekst(a, "samenvatting"); !s.empty()) {
        r.kop("Samenvatting");
        r.regel(s);
    }
    for (auto [sleutel, kop] : {std::pair{"sterk", "Sterke punten"}, {"stijl", "Zo schrijf jij"}}) {
        std::vector<std::string> lijst = punten(a, sleutel);
        if (lijst.empty()) continue;
        r.kop(kop);
        for (const std::string& p : lijst) r.regel("- " + p);
    }
}

void personages(Rapport& r, const gegevens::Verhaal& verhaal) {
    bool kop = false;
    for (const gegevens::Personage& p : gegevens::leesPersonages(verhaal)) {
        std::string_view naam = tekst::bijgesneden(p.naam()), rol = tekst::bijgesneden(p.velden[1]);
        if (naam.empty()) continue;
        // The heading waits for the first character with a name; without one the whole section
        // stays away.
        if (!kop) r.kop("Personages (ingevuld op het tabblad Personages)");
        kop = true;
        r.regel("- " + std::string(naam) + (rol.empty() ? "" : ": " + std::string(rol)));
    }
}

void feedback(Rapport& r, const NakijkStaat& staat) {
    bool kop = false;
    for (const Voorstel& v : staat.voorstellen) {
        Groep g = groepVan(v.soort);
        // Suggestions about language and show carry origineel and voorstel, with punt and tip
        // empty. Here they would print as a bare kind, so they are skipped.
        if (g != Groep::Plot && g != Groep::Personages && g != Groep::Tips) continue;
        if (!kop) r.kop("Wat nog beter kan");
        kop = true;
        std::string regel = "- " + v.soort + ": ";
        if (!v.punt.empty()) regel += v.punt + " ";
        if (!v.tip.empty()) regel += "Tip: " + v.tip;
        r.regel(regel);
    }
}

void verder(Rapport& r, const Json& a, bool column) {
    std::vector<std::string> ideeen;
    for (const Json& e : veldObjecten(a, "ideeen")) {
        std::string titel = veldTekst(e, "titel"), uitleg = veldTekst(e, "uitleg");
        if (titel.empty() && uitleg.empty()) continue;
        // The number follows from the ideas already kept, so a skipped one leaves no gap: if the
        // second of three is empty, the third gets number 2.
        ideeen.push_back(std::to_string(ideeen.size() + 1) + ". " + titel + ". " + uitleg);
    }
    if (!ideeen.empty()) {
        r.kop(column ? "Ideeën voor een volgende column" : "Zo kun je verder schrijven");
        for (const std::string& i : ideeen) r.regel(i);
    }
    if (std::string begin = veldTekst(a, "begin"); !begin.empty()) {
        r.kop(column
                  ? "Een mogelijk begin van een volgende column (alleen als inspiratie, het is "
                    "aan jou)"
                  : "Een mogelijk begin van het volgende stuk (alleen als inspiratie, het is aan "
                    "jou)");
        r.regel(begin);
    }
}

}  // namespace

Analyse maakAnalyse(std::string_view antwoord, std::string_view soort, const NakijkStaat& staat,
                    const gegevens::Verhaal& verhaal) {
    auto json = leesModelJson(antwoord);
    Rapport r;
    r.regel("ANALYSE VAN JE VERHAAL");
    if (std::string_view naam = tekst::bijgesneden(staat.bestandsnaam); !naam.empty())
        r.regel(naam);
    r.regel("");
    grootte(r, tel(staat.tekst));
    if (json) vanHetModel(r, *json);
    personages(r, verhaal);
    feedback(r, staat);
    // The kind affects just the wording of the headings here; the fields read from the answer are
    // the same.
    if (json) verder(r, *json, soort == NAKIJK_SOORTEN[1]);
    // Added as a heading to get the empty line before it.
    r.kop(
        "Deze analyse is gemaakt door een model op je eigen computer. Het kan zich vergissen. Jij "
        "beslist wat je ermee doet.");
    return {r.tekst(), json.has_value()};
}

// The three totals are read from staat at the moment of the call, so call this again after each
// choice the writer makes.
std::string analyseWeergave(const NakijkStaat& staat) {
    return staat.analyse + "\r\n\r\nNagekeken\r\n- Je hebt " + std::to_string(staat.geaccepteerd) +
           " voorstellen geaccepteerd en " + std::to_string(staat.afgewezen) +
           " afgewezen. Er staan nog " + std::to_string(staat.voorstellen.size()) +
           " voorstellen open.";
}

}  // namespace nakijken
