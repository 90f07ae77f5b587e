/*
 * Turns counts over a writer's examples into Dutch sentences in the first person, a sample text
 * and a list of frequent words. The examples are chosen and joined first, and the joined text is
 * then counted once; that one count feeds all three results. The places where the examples meet go
 * along to the counter, so that it can also keep sentence counts per example. The genre selects a
 * set of sentences, and thresholds on the measurements decide which of them appear.
 */
#include "stijl/beschrijving.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "stijl/doorgang.h"
#include "stijl/lijstwoorden.h"
#include "stijl/stijlmeting.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace stijl {

namespace {

// Deze uitdrukkingen tellen al bij één keer; de andere pas vanaf twee keer.
constexpr std::array<std::string_view, 4> TUSSENWERPSELS{"ahum", "tja", "bah", "ehm"};
constexpr std::size_t MAX_STOPWOORDEN = 14, MAX_UITDRUKKINGEN = 8, MAX_VOORBEELDEN = 5;

bool isLeeg(std::string_view regel) {
    return tekst::bijgesneden(regel).empty();
}

std::string getal(double x) {
    return std::to_string(afgerond(x));
}

// Lege regels binnen de voorbeelden zelf. De lege regel die de voorbeelden bij het samenvoegen
// scheidt (één per naad), zegt niets over hoe de schrijver schrijft.
bool heeftEigenLegeRegels(const Teksttelling& samen, std::size_t voorbeelden) {
    // Three examples bring two empty lines of their own making, so only a third one counts as the
    // writer's. voorbeelden must be at least 1, because the subtraction is unsigned.
    return samen.legeRegels > voorbeelden - 1;
}

std::vector<std::string> zinnenRadio(const Stijlmeting& m, bool legeRegels) {
    std::vector<std::string> z{"Mijn zinnen zijn kort: gemiddeld " + getal(m.zinslengte) +
                               " woorden."};
    if (legeRegels)
        z.emplace_back(
            "Ik zet vaak elke zin of gedachte in een eigen korte alinea, met een lege regel "
            "ertussen.");
    if (m.jijPer100 >= 1) z.emplace_back("Ik spreek de luisteraar rechtstreeks aan met je en jij.");
    if (m.uitroepenPer1000 >= 3)
        z.emplace_back(
            "Ik gebruik af en toe een uitroepteken om mijn enthousiasme te laten horen.");
    return z;
}

// Een lege regel heeft geen woorden, dus alle woorden staan op de gevulde regels.
std::vector<std::string> zinnenGedicht(const Teksttelling& samen) {
    return {"Mijn regels zijn kort: gemiddeld " +
                metEenDecimaal(samen.woorden, samen.gevuldeRegels) + " woorden.",
            "Mijn strofen worden door een lege regel van elkaar gescheiden.",
            "Rijm mag, maar hoeft niet."};
}

std::string zinslengteZin(const Stijlmeting& m) {
    // The limits named in the text (six or fewer, 25 or more) match those in Zinnenmachine::sluit,
    // so the wording and the counting have to change together.
    return "Mijn zinnen zijn gemiddeld " + getal(m.zinslengte) + " woorden lang. Ongeveer " +
           getal(m.korteZinnenPct) +
           " procent van mijn zinnen is heel kort (zes woorden of minder). " +
           (m.langeZinnenPct < 5 ? "Lange zinnen van 25 woorden of meer komen weinig voor."
                                 : "Af en toe schrijf ik een lange zin van 25 woorden of meer.");
}

std::optional<std::string_view> tijdZin(const Stijlmeting& m) {
    const double p = static_cast<double>(m.tegenwoordigeTijd);
    const double v = static_cast<double>(m.verledenTijd);
    // With fewer than five verbs counted, the proportion says too little and the sentence is left
    // out.
    if (p + v < 5) return std::nullopt;
    // One tense must exceed one and a half times the other to win. Present 8 and past 2 mentions
    // flashbacks, as 2 reaches a quarter of 8; with present 9 it does not. Present 6 and past 4
    // counts as alternating.
    if (p > 1.5 * v)
        return v >= 0.25 * p ? "Ik schrijf vooral in de tegenwoordige tijd, met terugblikken in "
                               "de verleden tijd."
                             : "Ik schrijf in de tegenwoordige tijd.";
    if (v > 1.5 * p) return "Ik schrijf in de verleden tijd.";
    return "Ik wissel de tegenwoordige en de verleden tijd af, zoals ik ook praat.";
}

std::string dialoogZin(const Stijlmeting& m) {
    std::string z =
        "Ik gebruik veel dialoog: elke zin van een gesprek staat op een eigen regel, zonder lege "
        "regel ertussen.";
    if (m.gekruldeAanhaling) z += " Ik gebruik gekrulde aanhalingstekens.";
    return z;
}

// Verhaal, column en brief.
std::vector<std::string> zinnenProza(const Stijlmeting& m, std::string_view soort,
                                     bool legeRegels) {
    // For a story, the sentences about addressing the reader, naming feelings and making jokes are
    // left out, however high those counts are.
    const bool verhaal = soort == "Verhaal";
    std::vector<std::string> z{zinslengteZin(m)};
    // The first person goes first: a text that passes both thresholds gets only the sentence about
    // ik.
    if (m.ikPer100 >= 4)
        z.emplace_back("Ik schrijf in de ik-vorm.");
    else if (m.hijZijPer100 >= 3)
        z.emplace_back("Ik vertel in de hij- en zij-vorm.");
    if (auto tijd = tijdZin(m)) z.emplace_back(*tijd);
    if (!verhaal && (m.jijPer100 >= 1.5 || m.vragenPer1000 >= 3))
        z.emplace_back(
            "Ik praat de lezer rechtstreeks aan met je en jij en stel af en toe een vraag.");
    if (m.dialoogPct >= 20) z.push_back(dialoogZin(m));
    if (!verhaal && m.gevoelPer1000 >= 5)
        z.emplace_back(
            "Ik noem gevoelens gewoon, bijvoorbeeld enthousiast, blij, fijn of geweldig.");
    if (m.uitroepenPer1000 >= 3)
        z.emplace_back(
            "Ik gebruik af en toe een uitroepteken om mijn enthousiasme te laten horen.");
    if (!verhaal && m.grapjes > 1)
        z.emplace_back("Ik laat af en toe een grapje of een knipoog zien.");
    // Both counts must be zero for the combined claim. Without semicolons but with dashes the next
    // branch applies, which speaks of semicolons only.
    if (m.puntkommas == 0 && m.gedachtestreepjes == 0)
        z.emplace_back("Ik gebruik geen gedachtestreepjes of puntkomma's.");
    else if (m.puntkommas <= 2)
        z.emplace_back("Ik gebruik bijna nooit een puntkomma.");
    if (legeRegels)
        z.push_back("Mijn alinea's zijn gemiddeld " + getal(m.alinealengte) +
                    " woorden lang en worden door een lege regel gescheiden.");
    return z;
}

std::string beschrijvingVan(const Teksttelling& telling, std::size_t voorbeelden,
                            std::string_view soort) {
    const Stijlmeting m = meetStijl(telling);
    const bool legeRegels = heeftEigenLegeRegels(telling, voorbeelden);
    // A genre other than these two is treated as prose. The poem takes the raw count, because its
    // average is worked out from whole numbers.
    std::vector<std::string> z = soort == "Radio"     ? zinnenRadio(m, legeRegels)
                                 : soort == "Gedicht" ? zinnenGedicht(telling)
                                                      : zinnenProza(m, soort, legeRegels);
    std::string uit;
    for (const std::string& zin : z) uit += (uit.empty() ? "" : " ") + zin;
    return uit;
}

// woord is a view, so the list it was taken from must outlive this.
struct Telling {
    std::string_view woord;
    std::size_t keer;
};

// De woorden uit de lijst die de drempel halen, vaakste eerst (gelijke in lijstvolgorde).
template <std::size_t N, class Drempel>
std::vector<Telling> vaakste(const std::array<std::string_view, N>& lijst, const std::size_t* keer,
                             Drempel drempel, std::size_t max) {
    std::vector<Telling> t;
    // keer runs parallel to lijst and must hold at least N counts.
    for (std::size_t i = 0; i < N; ++i)
        if (keer[i] >= drempel(lijst[i])) t.push_back({lijst[i], keer[i]});
    // The sort has to be stable to keep equal counts in list order; cutting off afterwards drops
    // the rarest words.
    std::stable_sort(t.begin(), t.end(),
                     [](const Telling& a, const Telling& b) { return a.keer > b.keer; });
    if (t.size() > max) t.resize(max);
    return t;
}

std::string vaakGebruiktIn(const Teksttelling& samen) {
    const auto& keer = samen.lijstwoorden;
    // One occurrence per 1500 words, with a minimum of 3: 12000 words require 8, 3000 words would
    // give 2 and so require 3.
    const auto t = static_cast<std::size_t>(
        std::max<std::int64_t>(3, afgerond(static_cast<double>(samen.woorden) / 1500)));
    auto a = vaakste(
        STOPWOORDEN, keer.data(), [t](std::string_view) { return t; }, MAX_STOPWOORDEN);
    // The counts of the expressions follow directly after those of the stop words in the same
    // array, hence the offset.
    auto b = vaakste(
        UITDRUKKINGEN, keer.data() + STOPWOORDEN.size(),
        [](std::string_view w) -> std::size_t {
            return std::find(TUSSENWERPSELS.begin(), TUSSENWERPSELS.end(), w) !=
                           TUSSENWERPSELS.end()
                       ? 1
                       : 2;
        },
        MAX_UITDRUKKINGEN);
    std::string uit;
    for (const auto& lijst : {a, b})
        for (const Telling& w : lijst) uit += (uit.empty() ? "" : ", ") + std::string(w.woord);
    return uit;
}

// De niet-lege regels van boven af zolang ze binnen het budget passen; de eerste altijd.
std::string beginVan(std::string_view voorbeeld, std::size_t budget) {
    std::string uit;
    std::size_t genomen = 0;
    for (std::string_view regel : tekst::tekstRegels(voorbeeld)) {
        if (isLeeg(regel)) continue;
        const std::size_t w = tekst::telWoorden(regel);
        // Stops at the first line that does not fit instead of trying shorter ones further on, so
        // no filled line is skipped in between. With a budget of 200, lines of 150, 80 and 20
        // words yield only the first.
        if (!uit.empty() && genomen + w > budget) break;
        if (!uit.empty()) uit += "\r\n";
        uit += regel;
        genomen += w;
    }
    return uit;
}

// De voorbeelden waarvan de zinslengte het dichtst bij het gemiddelde ligt, elk met een gelijk
// deel van de duizend woorden.
std::string voorbeeldtekstUit(const std::vector<std::string_view>& gekozen,
                              const Teksttelling& samen, Tekenkennis& kennis) {
    // The counts per example are usable only if the counter found every seam to be exactly one run
    // of whitespace; otherwise each example is counted again separately.
    const bool geteld = samen.perVoorbeeldKlopt && samen.perVoorbeeld.size() == gekozen.size();
    std::vector<double> lengte;
    for (std::size_t i = 0; i < gekozen.size(); ++i) {
        const Zinnentelling z = geteld ? samen.perVoorbeeld[i] : telZinnen(gekozen[i], kennis);
        // An example without sentences gets length 0 instead of a division by zero.
        lengte.push_back(static_cast<double>(z.woorden) /
                         static_cast<double>(std::max<std::size_t>(z.aantal, 1)));
    }
    // Each example weighs equally, whatever its size. Lengths 10, 12 and 20 average 14, at
    // distances 4, 2 and 6, so the second example comes first.
    const double gemiddeld =
        std::accumulate(lengte.begin(), lengte.end(), 0.0) / static_cast<double>(lengte.size());
    std::vector<std::size_t> volgorde(gekozen.size());
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(lengte[a] - gemiddeld) < std::abs(lengte[b] - gemiddeld);
    });
    volgorde.resize(std::min(volgorde.size(), MAX_VOORBEELDEN));
    // gekozen must not be empty, since the average and this budget both divide by a number of
    // examples. Three examples get 333 words each, five get 200; what one leaves unused does not
    // pass to another.
    const std::size_t budget = MAX_VOORBEELDWOORDEN / volgorde.size();
    std::string uit;
    for (std::size_t i : volgorde) {
        if (!uit.empty()) uit += "\r\n\r\n";
        uit += beginVan(gekozen[i], budget);
    }
    // Still needed after the budgets, because beginVan accepts a first line of any length.
    return tekst::eersteWoorden(uit, MAX_VOORBEELDWOORDEN);
}

// Waar de voorbeelden in de samengevoegde tekst van elkaar gescheiden worden.
std::vector<std::size_t> naden(const std::vector<std::string_view>& gekozen) {
    std::vector<std::size_t> uit;
    std::size_t pos = 0;
    // Each position is the byte where a separator starts, in ascending order, as the counter
    // compares them one by one while it advances. Lengths 100, 50 and 80 give 100 and 150 plus one
    // separator. The last example has none after it.
    for (std::size_t i = 0; i + 1 < gekozen.size(); ++i) {
        pos += gekozen[i].size();
        uit.push_back(pos);
        pos += NAAD.size();
    }
    return uit;
}

}  // namespace

std::int64_t afgerond(double x) {
    // De standaard afrondingsrichting van de processor is naar het dichtstbijzijnde, halven
    // naar even.
    return static_cast<std::int64_t>(std::llrint(x));
}

// A divisor of zero counts as 1, so a poem without filled lines gives "0".
std::string metEenDecimaal(std::uint64_t teller, std::uint64_t noemer) {
    // In gehele getallen, zodat een echt half (7,25) niet door een afrondingsfout van een
    // kommagetal de verkeerde kant op valt.
    noemer = std::max<std::uint64_t>(noemer, 1);
    // Works in tenths and looks at the remainder. 29 ÷ 4 gives 72 with remainder 2, exactly half,
    // and 72 is even, so it stays "7,2"; 31 ÷ 4 gives 77, which is odd and becomes "7,8".
    std::uint64_t tienden = teller * 10 / noemer;
    const std::uint64_t rest = teller * 10 % noemer;
    if (2 * rest > noemer || (2 * rest == noemer && tienden % 2 == 1)) ++tienden;
    std::string uit = std::to_string(tienden / 10);
    if (tienden % 10 != 0) uit += "," + std::to_string(tienden % 10);
    return uit;
}

Stijlbeschrijving beschrijfStijl(const std::vector<std::string>& voorbeelden,
                                 std::string_view soort) {
    const std::optional<Samengevoegd> samen = kiesEnVoegSamen(voorbeelden, soort);
    // If nothing could be chosen, the texts stay empty and the word count is 0.
    return samen ? beschrijfStijl(*samen, soort) : Stijlbeschrijving{};
}

Stijlbeschrijving beschrijfStijl(const Samengevoegd& samen, std::string_view soort) {
    const std::vector<std::string_view> gekozen = samen.voorbeelden();
    Tekenkennis& kennis = Tekenkennis::vanDezeDraad();
    const Teksttelling telling = telTekst(samen.tekst, kennis, naden(gekozen));
    // The values follow the field order of Stijlbeschrijving. The first three are all strings, so
    // swapping them would still compile.
    return {beschrijvingVan(telling, gekozen.size(), soort),
            voorbeeldtekstUit(gekozen, telling, kennis), vaakGebruiktIn(telling), telling.woorden};
}

}  // namespace stijl
