/*
 * Links what the model quotes to byte positions in the writer's text, and judges how far a
 * suggestion departs from it. A search tries the literal quote first and then a pattern built by
 * soepelPatroon; both accept a hit only if opWoordgrens agrees. Parts of the text are located by
 * counting words, so deelBereik and deelVanPositie depend on telWoorden and woordbegins seeing the
 * same words. Bescherming and woordafstand work on the passage once it is found. Positions are
 * bytes, so steps through the text go by whole UTF-8 characters.
 */
#include "nakijken/citaat.h"

#include <algorithm>
#include <array>

#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace nakijken {

namespace {

// leesTeken moves the position it is given; i is a copy here, so the caller's position stays where
// it was.
char32_t tekenOp(std::string_view t, std::size_t i) {
    return tekst::leesTeken(t, i);
}

// Needs i > 0, since the first step back would otherwise wrap around. It walks back over UTF-8
// continuation bytes, at most four bytes in all. For "é" (two bytes) ending at 2 it passes byte 1
// and reads from byte 0.
char32_t tekenVoor(std::string_view t, std::size_t i) {
    std::size_t j = i;
    do --j;
    while (j > 0 && i - j < 4 && (static_cast<unsigned char>(t[j]) & 0xC0) == 0x80);
    return tekenOp(t, j);
}

bool woordteken(char32_t c) {
    return tekst::isLetterOfCijfer(c);
}

// De aanhalingstekens die het model vaak anders typt dan de schrijver.
constexpr std::array<std::string_view, 6> DUBBELE{"\"", "«", "»", "“", "”", "„"};
constexpr std::array<std::string_view, 3> ENKELE{"'", "‘", "’"};

// For example, zei "ja" becomes zei, \s+, a class with the double marks, ja, and that class again.
// Other characters go through letterlijk, so a point or bracket in the quote is not read as a
// regex sign.
std::string soepelPatroon(std::string_view citaat) {
    std::string p;
    for (std::size_t i = 0; i < citaat.size();) {
        const std::size_t start = i;
        char32_t c = tekst::leesTeken(citaat, i);
        std::string_view teken = citaat.substr(start, i - start);
        if (tekst::isWitruimte(c)) {
            // j looks one character ahead and i follows only if that is whitespace too. The first
            // character after the run is thus left for the next pass.
            std::size_t j = i;
            while (j < citaat.size() && tekst::isWitruimte(tekst::leesTeken(citaat, j))) i = j;
            p += "\\s+";
        } else if (std::find(DUBBELE.begin(), DUBBELE.end(), teken) != DUBBELE.end()) {
            p += "[\"“”„«»]";
        } else if (std::find(ENKELE.begin(), ENKELE.end(), teken) != ENKELE.end()) {
            p += "['‘’]";
        } else {
            p += tekst::letterlijk(teken);
        }
    }
    return p;
}

std::optional<Bereik> letterlijkIn(std::string_view t, std::string_view citaat, Bereik gebied) {
    // The hit must end inside gebied, but its word boundaries are judged in the whole text, so a
    // letter just outside the area counts. After a rejected hit the search goes on one byte
    // further: for "kat" in "katten kat" the second one is found. The quote must not be empty.
    for (std::size_t pos = t.find(citaat, gebied.begin);
         pos != std::string_view::npos && pos + citaat.size() <= gebied.eind;
         pos = t.find(citaat, pos + 1))
        if (opWoordgrens(t, {pos, pos + citaat.size()})) return Bereik{pos, pos + citaat.size()};
    return std::nullopt;
}

std::optional<Bereik> patroonIn(std::string_view t, const tekst::Regex& patroon, Bereik gebied) {
    std::string_view stuk = t.substr(gebied.begin, gebied.eind - gebied.begin);
    tekst::Zoektocht z(patroon, stuk);
    // Ongeldige UTF-8 wordt als kopie doorzocht; de posities horen dan niet bij de tekst.
    if (z.tekst().data() != stuk.data()) return std::nullopt;
    // After a rejected hit the search resumes one character past its beginning, not at its end.
    // Overlapping hits are still seen this way, and an empty hit can't keep the loop in place.
    for (std::size_t vanaf = 0; vanaf <= stuk.size();) {
        auto tr = z.zoek(vanaf);
        if (!tr) return std::nullopt;
        // The hit is relative to stuk; adding gebied.begin makes it a position in the whole text.
        Bereik b{gebied.begin + tr->begin, gebied.begin + tr->eind};
        if (b.eind > b.begin && opWoordgrens(t, b)) return b;
        vanaf = z.tekenVerder(tr->begin);
    }
    return std::nullopt;
}

std::optional<Bereik> zoekIn(std::string_view t, std::string_view citaat,
                             const std::optional<tekst::Regex>& patroon, Bereik gebied) {
    // A literal hit wins even if the pattern would match earlier in the area. Without a pattern
    // the literal search is all there is.
    if (auto b = letterlijkIn(t, citaat, gebied)) return b;
    if (patroon) return patroonIn(t, *patroon, gebied);
    return std::nullopt;
}

// De beginposities van alle woorden in t.
std::vector<std::size_t> woordbegins(std::string_view t) {
    std::vector<std::size_t> uit;
    bool inWoord = false;
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t start = i;
        const bool wit = tekst::isWitruimte(tekst::leesTeken(t, i));
        // A word begins where non-whitespace follows whitespace or the start: "de  kat" gives 0
        // and 4.
        if (!wit && !inWoord) uit.push_back(start);
        inWoord = !wit;
    }
    return uit;
}

std::size_t woordeinde(std::string_view t, std::size_t begin) {
    std::size_t i = begin;
    while (i < t.size()) {
        std::size_t j = i;
        if (tekst::isWitruimte(tekst::leesTeken(t, j))) break;
        i = j;
    }
    return i;
}

// The results are views into t and last no longer than the text behind it.
std::vector<std::string_view> woordenVan(std::string_view t) {
    std::vector<std::string_view> uit;
    for (std::size_t b : woordbegins(t)) uit.push_back(t.substr(b, woordeinde(t, b) - b));
    return uit;
}

void voegToeZonderDubbel(std::vector<std::string>& lijst, std::string woord) {
    if (woord.empty()) return;
    if (std::find(lijst.begin(), lijst.end(), woord) == lijst.end())
        lijst.push_back(std::move(woord));
}

}  // namespace

bool opWoordgrens(std::string_view t, Bereik b) {
    if (b.begin > b.eind || b.eind > t.size()) return false;
    if (b.begin == b.eind) return true;
    // The order of the tests matters: tekenVoor may not be called at position 0. One side without
    // a letter or digit is enough, so "kat" fails in "katten" but passes in "kat, hond".
    const bool voor =
        b.begin == 0 || !woordteken(tekenOp(t, b.begin)) || !woordteken(tekenVoor(t, b.begin));
    const bool na =
        b.eind == t.size() || !woordteken(tekenVoor(t, b.eind)) || !woordteken(tekenOp(t, b.eind));
    return voor && na;
}

std::optional<Bereik> zoekOrigineel(std::string_view t, std::string_view citaat, Bereik voorkeur) {
    citaat = tekst::bijgesneden(citaat);
    if (citaat.empty()) return std::nullopt;
    std::optional<tekst::Regex> patroon;
    if (auto r = tekst::Regex::maak(soepelPatroon(citaat))) patroon = std::move(*r);
    voorkeur.eind = std::min(voorkeur.eind, t.size());
    // The default voorkeur is empty and skips straight to the whole text. A hit in the preferred
    // area goes before an earlier one elsewhere, which matters when a phrase occurs more than
    // once.
    if (voorkeur.begin < voorkeur.eind)
        if (auto b = zoekIn(t, citaat, patroon, voorkeur)) return b;
    return zoekIn(t, citaat, patroon, {0, t.size()});
}

std::optional<Bereik> zoekOrigineelBinnen(std::string_view t, std::string_view citaat,
                                          Bereik gebied) {
    citaat = tekst::bijgesneden(citaat);
    gebied.eind = std::min(gebied.eind, t.size());
    if (citaat.empty() || gebied.begin >= gebied.eind) return std::nullopt;
    std::optional<tekst::Regex> patroon;
    if (auto r = tekst::Regex::maak(soepelPatroon(citaat))) patroon = std::move(*r);
    return zoekIn(t, citaat, patroon, gebied);
}

Bereik deelBereik(std::string_view t, const std::vector<std::string>& delen, std::size_t deel) {
    if (deel >= delen.size()) return {};
    std::size_t eerste = 0;
    // With parts of three and two words, part 1 starts at word 3 and ends at word 4, counted from
    // 0.
    for (std::size_t k = 0; k < deel; ++k) eerste += tekst::telWoorden(delen[k]);
    const std::size_t aantal = tekst::telWoorden(delen[deel]);
    std::vector<std::size_t> begins = woordbegins(t);
    if (aantal == 0 || eerste >= begins.size()) return {};
    // If the text has fewer words than the parts claim, the range ends at the last word that
    // exists.
    const std::size_t laatste = std::min(eerste + aantal, begins.size()) - 1;
    return {begins[eerste], woordeinde(t, begins[laatste])};
}

std::size_t deelVanPositie(std::string_view t, const std::vector<std::string>& delen,
                           std::size_t pos) {
    std::vector<std::size_t> begins = woordbegins(t);
    // upper_bound finds the first word that begins after pos; one back is the word at pos, or the
    // one before it if pos is in whitespace. With beginnings 0, 4 and 9, position 6 gives word 1.
    // A position before the first word counts as word 0.
    const auto na = std::upper_bound(begins.begin(), begins.end(), pos);
    const std::size_t woord = na == begins.begin() ? 0 : std::size_t(na - begins.begin()) - 1;
    std::size_t tot = 0;
    for (std::size_t k = 0; k < delen.size(); ++k) {
        tot += tekst::telWoorden(delen[k]);
        if (woord < tot) return k;
    }
    // A word beyond the counted parts falls in the last part.
    return delen.empty() ? 0 : delen.size() - 1;
}

std::vector<std::string> splitsLijst(std::string_view lijst) {
    std::vector<std::string> uit;
    std::size_t begin = 0;
    // The loop runs one step past the end, so the last piece is closed as if a separator followed:
    // "a, b;;c" gives a, b and c.
    for (std::size_t i = 0; i <= lijst.size(); ++i) {
        if (i < lijst.size() && std::string_view(",;\r\n").find(lijst[i]) == std::string_view::npos)
            continue;
        std::string_view stuk = tekst::bijgesneden(lijst.substr(begin, i - begin));
        if (!stuk.empty()) uit.emplace_back(stuk);
        begin = i + 1;
    }
    return uit;
}

std::vector<std::string> beschermdeWoorden(std::string_view vaak, std::string_view woordenlijst) {
    std::vector<std::string> uit;
    for (std::string_view w : {"ahum", "ehm", "bah", "hè", "nou ja", "ein-de-lijk"})
        voegToeZonderDubbel(uit, std::string(w));
    // The minimum of three characters applies to this list alone; the writer's own word list may
    // hold shorter words.
    for (const std::string& w : splitsLijst(vaak))
        if (tekst::aantalTekens(w) >= 3) voegToeZonderDubbel(uit, tekst::kleineLetters(w));
    // Een woordenlijst met CR LF geeft lege stukken; splitsLijst laat die al weg.
    for (const std::string& w : splitsLijst(woordenlijst))
        voegToeZonderDubbel(uit, tekst::kleineLetters(w));
    return uit;
}

Bescherming::Bescherming(const std::vector<std::string>& woorden) {
    for (const std::string& w : woorden) {
        if (w.empty()) continue;
        // Only letters next to the word block a match, so "bah2" still contains "bah". A word
        // whose pattern can't be made is left out.
        auto r =
            tekst::Regex::maak("(?:^|[^\\p{L}])" + tekst::letterlijk(w) + "(?:$|[^\\p{L}])", true);
        if (r) patronen_.push_back(std::move(*r));
    }
}

bool Bescherming::raakt(std::string_view gevonden, std::string_view voorstel) const {
    // One lost word is enough: "ja, ehm" changed to "ja" gives true. Presence counts, not number,
    // so going from two times "ehm" to one is allowed.
    for (const tekst::Regex& p : patronen_)
        if (p.komtVoor(gevonden) && !p.komtVoor(voorstel)) return true;
    return false;
}

std::size_t woordafstand(std::string_view a, std::string_view b, std::size_t grens) {
    std::vector<std::string_view> x = woordenVan(a), y = woordenVan(b);
    const std::size_t buiten = grens + 1;
    const std::size_t verschil = x.size() > y.size() ? x.size() - y.size() : y.size() - x.size();
    // The difference in length is the least number of changes needed, so a larger one settles it
    // before a table is made. It also bounds y, which is why just x is tested against the maximum.
    if (verschil > grens || x.size() > MAX_AFSTAND_WOORDEN) return buiten;
    // Alleen de strook van breedte 2 × grens rond de diagonaal telt; daarbuiten is het te veel.
    std::vector<std::size_t> vorige(y.size() + 1, buiten), rij(y.size() + 1, buiten);
    // Turning no words into j words takes j insertions; cells past the limit keep the value
    // buiten.
    for (std::size_t j = 0; j <= std::min(y.size(), grens); ++j) vorige[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        // With grens 3 and i 5, the row covers columns 2 to 8.
        const std::size_t van = i > grens ? i - grens : 1, tot = std::min(y.size(), i + grens);
        // After the swap rij holds values of an older row. Cells outside the strip have to be
        // buiten, or they would offer a path that is too short.
        std::fill(rij.begin(), rij.end(), buiten);
        if (i <= grens) rij[0] = i;
        std::size_t kleinste = rij[0];
        for (std::size_t j = van; j <= tot; ++j) {
            const std::size_t vervang = vorige[j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1);
            rij[j] = std::min({vorige[j] + 1, rij[j - 1] + 1, vervang, buiten});
            kleinste = std::min(kleinste, rij[j]);
        }
        // The smallest value of a row can't drop in later rows, so nothing within the limit can
        // follow.
        if (kleinste > grens) return buiten;
        std::swap(vorige, rij);
    }
    // The last row is in vorige after the swap. "de kat zit" against "de hond zit" gives 1.
    return vorige[y.size()];
}

}  // namespace nakijken
