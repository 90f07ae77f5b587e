/*
 * Cleans example texts, keeps those that are long enough, joins them and turns counts into
 * averages and rates. Each example goes through schoneRegels and voegRegelsToe, and is kept from
 * 20 words on; the joined text needs 150 words or there is no value. This happens either in one go
 * in kiesEnVoegSamen or in two steps with separate strings, and both ways must keep the same
 * limits and separator. The counting itself is done by telTekst; meetStijl only divides.
 */
#include "stijl/stijlmeting.h"

#include <algorithm>

#include "stijl/doorgang.h"
#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace stijl {

namespace {

constexpr std::string_view P_SOORTKOP = R"((?i)^(column|collumn|gedicht|verhaal|facebook)\b)";

bool isLeeg(std::string_view regel) {
    return tekst::bijgesneden(regel).empty();
}

// A divisor of 0 counts as 1, so an empty text gives 0 instead of a division by zero. Example: 3
// out of 150 at scale 100 gives 2.
double per(std::size_t aantal, std::size_t deler, double schaal) {
    return schaal * static_cast<double>(aantal) /
           static_cast<double>(std::max<std::size_t>(deler, 1));
}

// Zonder de hele tekst te tellen: eersteWoorden geeft de tekst alleen ongewijzigd terug bij
// hoogstens n woorden.
bool meerDanWoorden(std::string_view t, std::size_t n) {
    return tekst::eersteWoorden(t, n).size() < t.size();
}

// Een ASCII-teken is alleen hoofdletterongevoelig gelijk aan zichzelf in een andere grootte, dus
// een regel die met een ander ASCII-teken begint dan de eerste letter van een soortnaam, hoeft het
// patroon niet te zien.
bool isSoortkop(std::string_view regel) {
    // The letters tested below are the first letters of the names in P_SOORTKOP; a new name with
    // another initial must be added there too, or it is never recognised. An empty line gives b =
    // 0 and is rejected by the same test.
    static const std::optional<tekst::Regex> kop = tekst::bewaardeRegex(P_SOORTKOP);
    const auto b = regel.empty() ? 0 : static_cast<unsigned char>(regel[0]);
    if (b < 0x80 &&
        std::string_view("cgvfCGVF").find(static_cast<char>(b)) == std::string_view::npos)
        return false;
    return kop && kop->komtVoor(regel);
}

// De regels die na het schoonmaken overblijven: zonder kop, titel en ondertekening.
std::vector<std::string_view> schoneRegels(std::string_view t, std::string_view soort) {
    std::vector<std::string_view> regels = tekst::tekstRegels(t);
    auto begin = std::find_if_not(regels.begin(), regels.end(), isLeeg);
    regels.erase(regels.begin(), begin);
    if (regels.empty()) return {};
    // With more than two lines regels[1] exists, and a very short text does not lose its first
    // line. A title is at most 8 words, without comma or semicolon, and has a blank line below it.
    if (regels.size() > 2) {
        std::string_view eerste = regels[0];
        bool isKop = isSoortkop(tekst::bijgesneden(eerste));
        bool isTitel = tekst::telWoorden(eerste) <= 8 &&
                       eerste.find_first_of(",;") == std::string_view::npos && isLeeg(regels[1]);
        if (isKop || isTitel) regels.erase(regels.begin());
    }
    while (!regels.empty() && isLeeg(regels.back())) regels.pop_back();
    // Een groet of naam onderaan hoort niet bij de stijl; bij de radio juist wel.
    if (soort != "Radio" && regels.size() > 1 && tekst::telWoorden(regels.back()) <= 3)
        regels.pop_back();
    // Blank lines next to a removed title or signature may still be here; voegRegelsToe trims
    // them. The result holds views, so the source text must stay alive.
    return regels;
}

// Voegt de regels met CR LF ertussen achter aan uit toe, bijgesneden.
void voegRegelsToe(std::string& uit, const std::vector<std::string_view>& regels) {
    const std::size_t begin = uit.size();
    for (std::size_t i = 0; i < regels.size(); ++i) {
        if (i > 0) uit += "\r\n";
        uit += regels[i];
    }
    const std::string_view deel = std::string_view(uit).substr(begin);
    const std::string_view kern = tekst::bijgesneden(deel);
    // Computed before the erase, because kern points into uit and its data is no longer valid
    // afterwards; only its size is still used. Text that was in uit before begin stays untouched.
    const auto voor = static_cast<std::size_t>(kern.data() - deel.data());
    if (voor > 0) uit.erase(begin, voor);
    uit.resize(begin + kern.size());
}

}  // namespace

std::string maakVoorbeeldSchoon(std::string_view t, std::string_view soort) {
    std::string uit;
    voegRegelsToe(uit, schoneRegels(t, soort));
    return uit;
}

std::optional<Samengevoegd> kiesEnVoegSamen(const std::vector<std::string>& voorbeelden,
                                            std::string_view soort) {
    Samengevoegd s;
    std::size_t lengte = 0;
    // An estimate that avoids regrowth: the extra eighth leaves room for line ends that get longer
    // as CR LF.
    for (const std::string& v : voorbeelden) lengte += v.size() + v.size() / 8 + NAAD.size();
    s.tekst.reserve(lengte);
    auto& delen = s.delen;
    for (const std::string& v : voorbeelden) {
        // The length before the separator, so that rejecting an example removes its text and the
        // separator together.
        const std::size_t voor = s.tekst.size();
        if (!delen.empty()) s.tekst += NAAD;
        const std::size_t begin = s.tekst.size();
        voegRegelsToe(s.tekst, schoneRegels(v, soort));
        // Stored as offset and length, since views would dangle when the text grows or moves. If
        // the first example takes 400 bytes, the next one starts at 404, after the 4 bytes of
        // NAAD.
        if (meerDanWoorden(std::string_view(s.tekst).substr(begin), 19))
            delen.emplace_back(begin, s.tekst.size() - begin);
        else
            s.tekst.resize(voor);
    }
    if (delen.empty() || !meerDanWoorden(s.tekst, MIN_WOORDEN_VOOR_METING - 1)) return std::nullopt;
    return s;
}

// The views point into tekst and hold only as long as this object lives and its text is unchanged.
std::vector<std::string_view> Samengevoegd::voorbeelden() const {
    std::vector<std::string_view> uit;
    for (auto [begin, n] : delen) uit.push_back(std::string_view(tekst).substr(begin, n));
    return uit;
}

std::vector<std::string> kiesVoorbeelden(const std::vector<std::string>& voorbeelden,
                                         std::string_view soort) {
    std::vector<std::string> gekozen;
    for (const std::string& v : voorbeelden) {
        std::string schoon = maakVoorbeeldSchoon(v, soort);
        if (meerDanWoorden(schoon, 19)) gekozen.push_back(std::move(schoon));
    }
    return gekozen;
}

std::optional<std::string> voegVoorbeeldenSamen(const std::vector<std::string>& gekozen) {
    std::string samen;
    std::size_t lengte = 0;
    for (const std::string& v : gekozen) lengte += v.size() + NAAD.size();
    samen.reserve(lengte);
    for (const std::string& v : gekozen) {
        // Skipping the separator while samen is empty puts it only between examples, as the
        // strings from kiesVoorbeelden are not empty.
        if (!samen.empty()) samen += NAAD;
        samen += v;
    }
    if (gekozen.empty() || !meerDanWoorden(samen, MIN_WOORDEN_VOOR_METING - 1)) return std::nullopt;
    return samen;
}

Stijlmeting meetStijl(std::string_view t) {
    // No seams are passed along here, so the text is counted as a single whole.
    Tekenkennis& kennis = Tekenkennis::vanDezeDraad();
    return meetStijl(telTekst(t, kennis));
}

Stijlmeting meetStijl(const Teksttelling& t) {
    Stijlmeting m;
    const std::size_t w = std::max<std::size_t>(t.woorden, 1);
    // A text without words is reported as 1 word, the same value that serves as divisor below.
    m.woorden = w;
    // The sentence figures use their own word and sentence totals, not w: 120 words in 10
    // sentences give 12.
    m.zinslengte = per(t.zinnen.woorden, t.zinnen.aantal, 1);
    m.korteZinnenPct = per(t.zinnen.kort, t.zinnen.aantal, 100);
    m.langeZinnenPct = per(t.zinnen.lang, t.zinnen.aantal, 100);
    m.ikPer100 = per(t.ik, w, 100);
    m.jijPer100 = per(t.jij, w, 100);
    m.hijZijPer100 = per(t.hijZij, w, 100);
    m.tegenwoordigeTijd = t.tegenwoordig;
    m.verledenTijd = t.verleden;
    m.dialoogPct = per(t.aanhalingsregels, t.gevuldeRegels, 100);
    m.vragenPer1000 = per(t.vragen, w, 1000);
    m.uitroepenPer1000 = per(t.uitroepen, w, 1000);
    m.gevoelPer1000 = per(t.gevoel, w, 1000);
    m.gedachtestreepjes = t.streepjes;
    m.puntkommas = t.puntkommas;
    m.alinealengte = per(t.alineaWoorden, t.alineas, 1);
    m.legeRegels = t.legeRegels;
    m.grapjes = t.grapjes;
    m.gekruldeAanhaling = t.gekruld;
    return m;
}

}  // namespace stijl
