#include "stijl/stijlmeting.h"

#include <algorithm>

#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace stijl {

namespace {

// De patronen, precies zoals ze gelden; P1 tot en met P9 zonder onderscheid in hoofdletters.
constexpr std::string_view P_IK = R"(\b(ik|mijn|me|mij|m['\x{2019}]n|mezelf)\b)";
constexpr std::string_view P_JIJ = R"(\b(je|jij|jouw|jou)\b)";
constexpr std::string_view P_HIJ_ZIJ = R"(\b(hij|ze|zij|haar|hem)\b)";
constexpr std::string_view P_TEGENWOORDIG =
    R"(\b(ik|je|jij|hij|ze|zij|het|we|wij)\s+(ben|is|heb|heeft|ga|gaat|kom|komt|zie|ziet|zeg|zegt|vind|vindt|werk|werkt|kijk|kijkt|loop|loopt|weet|wil|kan|moet|zit|staat|doe|doet|maak|maakt|voel|voelt|denk|denkt|krijg|krijgt|geef|geeft|pak|pakt|hoor|hoort|snap|snapt)\b)";
constexpr std::string_view P_VERLEDEN =
    R"(\b(ik|je|jij|hij|ze|zij|het|we|wij)\s+(was|waren|had|hadden|ging|gingen|kwam|kwamen|zag|zagen|zei|zeiden|vond|vonden|werkte|keek|liep|wist|wilde|kon|konden|moest|zat|stond|deed|maakte|lag|voelde|dacht|leek|kreeg|gaf|pakte|hoorde|besloot|begon|snapte)\b)";
constexpr std::string_view P_GEVOEL =
    R"(\b(enthousiast|blij|leuk|fijn|geweldig|fantastisch|gezellig|prettig|mooi|vervelend|onrustig|trots|bang|verdrietig)\b)";
constexpr std::string_view P_STREEPJE = R"(\s[\x{2013}\x{2014}]\s)";
constexpr std::string_view P_GRAP = R"(\b(ahum|ehm|bah|zeg nou zelf|grapt|grappig)\b)";
constexpr std::string_view P_TOCH = R"(\btoch\?)";
constexpr std::string_view P_REGELEINDE = R"(\s*\r?\n\s*)";
constexpr std::string_view P_SOORTKOP = R"((?i)^(column|collumn|gedicht|verhaal|facebook)\b)";

std::size_t aantalKeer(std::string_view t, char c) {
    return static_cast<std::size_t>(std::count(t.begin(), t.end(), c));
}

std::size_t tel(std::string_view patroon, std::string_view t) {
    auto r = tekst::bewaardeRegex(patroon, true);
    return r ? r->tel(t) : 0;
}

bool isLeeg(std::string_view regel) {
    return tekst::bijgesneden(regel).empty();
}

bool begintMetAanhaling(std::string_view regel) {
    std::string_view kern = tekst::bijgesneden(regel);
    if (kern.empty()) return false;
    std::size_t i = 0;
    char32_t c = tekst::leesTeken(kern, i);
    return c == U'"' || c == U'\u00AB' || c == U'\u201E' || c == U'\u201C';
}

double per(std::size_t aantal, std::size_t deler, double schaal) {
    return schaal * static_cast<double>(aantal) /
           static_cast<double>(std::max<std::size_t>(deler, 1));
}

// Regels, aanhalingsregels en alinea's (vul velden 10, 16 en 17).
void meetRegels(std::string_view t, Stijlmeting& m) {
    std::size_t gevuld = 0, aanhaling = 0, alineas = 0, alineaWoorden = 0;
    for (std::string_view regel : tekst::tekstRegels(t)) {
        if (isLeeg(regel)) {
            ++m.legeRegels;
            continue;
        }
        ++gevuld;
        if (begintMetAanhaling(regel)) {
            ++aanhaling;
        } else {
            ++alineas;
            alineaWoorden += tekst::telWoorden(regel);
        }
    }
    m.dialoogPct = per(aanhaling, gevuld, 100);
    m.alinealengte = per(alineaWoorden, alineas, 1);
}

// Zinnen over de tekst met samengevoegde regeleinden (velden 2, 3 en 4).
void meetZinnen(std::string_view t, Stijlmeting& m) {
    auto regeleinde = tekst::bewaardeRegex(P_REGELEINDE);
    const std::string doorlopend = regeleinde ? regeleinde->vervangAlle(t, " ") : std::string(t);
    std::size_t aantal = 0, woorden = 0, kort = 0, lang = 0;
    for (std::string_view zin : tekst::zinnen(doorlopend)) {
        if (isLeeg(zin)) continue;
        const std::size_t w = tekst::telWoorden(zin);
        ++aantal;
        woorden += w;
        if (w < 7) ++kort;
        if (w >= 25) ++lang;
    }
    m.zinslengte = per(woorden, aantal, 1);
    m.korteZinnenPct = per(kort, aantal, 100);
    m.langeZinnenPct = per(lang, aantal, 100);
}

}  // namespace

std::string maakVoorbeeldSchoon(std::string_view t, std::string_view soort) {
    std::vector<std::string_view> regels = tekst::tekstRegels(t);
    auto begin = std::find_if_not(regels.begin(), regels.end(), isLeeg);
    regels.erase(regels.begin(), begin);
    if (regels.empty()) return {};
    if (regels.size() > 2) {
        std::string_view eerste = regels[0];
        auto kop = tekst::bewaardeRegex(P_SOORTKOP);
        bool isKop = kop && kop->komtVoor(tekst::bijgesneden(eerste));
        bool isTitel = tekst::telWoorden(eerste) <= 8 &&
                       eerste.find_first_of(",;") == std::string_view::npos && isLeeg(regels[1]);
        if (isKop || isTitel) regels.erase(regels.begin());
    }
    while (!regels.empty() && isLeeg(regels.back())) regels.pop_back();
    // Een groet of naam onderaan hoort niet bij de stijl; bij de radio juist wel.
    if (soort != "Radio" && regels.size() > 1 && tekst::telWoorden(regels.back()) <= 3)
        regels.pop_back();
    std::string samen;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        if (i > 0) samen += "\r\n";
        samen += regels[i];
    }
    return std::string(tekst::bijgesneden(samen));
}

std::vector<std::string> kiesVoorbeelden(const std::vector<std::string>& voorbeelden,
                                         std::string_view soort) {
    std::vector<std::string> gekozen;
    for (const std::string& v : voorbeelden) {
        std::string schoon = maakVoorbeeldSchoon(v, soort);
        if (tekst::telWoorden(schoon) > 19) gekozen.push_back(std::move(schoon));
    }
    return gekozen;
}

std::optional<std::string> voegVoorbeeldenSamen(const std::vector<std::string>& gekozen) {
    std::string samen;
    for (const std::string& v : gekozen) {
        if (!samen.empty()) samen += "\r\n\r\n";
        samen += v;
    }
    if (gekozen.empty() || tekst::telWoorden(samen) < MIN_WOORDEN_VOOR_METING) return std::nullopt;
    return samen;
}

Stijlmeting meetStijl(std::string_view t) {
    Stijlmeting m;
    const std::size_t w = std::max<std::size_t>(tekst::telWoorden(t), 1);
    m.woorden = w;
    meetRegels(t, m);
    meetZinnen(t, m);
    m.ikPer100 = per(tel(P_IK, t), w, 100);
    m.jijPer100 = per(tel(P_JIJ, t), w, 100);
    m.hijZijPer100 = per(tel(P_HIJ_ZIJ, t), w, 100);
    m.tegenwoordigeTijd = tel(P_TEGENWOORDIG, t);
    m.verledenTijd = tel(P_VERLEDEN, t);
    m.vragenPer1000 = per(aantalKeer(t, '?'), w, 1000);
    m.uitroepenPer1000 = per(aantalKeer(t, '!'), w, 1000);
    m.gevoelPer1000 = per(tel(P_GEVOEL, t), w, 1000);
    m.gedachtestreepjes = tel(P_STREEPJE, t);
    m.puntkommas = aantalKeer(t, ';');
    m.grapjes = tel(P_GRAP, t) + tel(P_TOCH, t);
    m.gekruldeAanhaling = t.find("\u201C") != std::string_view::npos;
    return m;
}

}  // namespace stijl
