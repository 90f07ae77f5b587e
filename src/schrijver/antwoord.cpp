#include "schrijver/antwoord.h"

#include <algorithm>

#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"

namespace schrijver {

namespace {

constexpr std::string_view DENKEN_BEGIN = "<think>";
constexpr std::string_view DENKEN_EIND = "</think>";

std::string_view schoon(std::string_view t) {
    return tekst::bijgesneden(t);
}

bool begintMetZonderHoofdletters(std::string_view regel, std::string_view label) {
    if (regel.size() < label.size()) return false;
    for (std::size_t i = 0; i < label.size(); ++i) {
        auto a = static_cast<unsigned char>(regel[i]), b = static_cast<unsigned char>(label[i]);
        if (a >= 'A' && a <= 'Z') a += 32;
        if (b >= 'A' && b <= 'Z') b += 32;
        if (a != b) return false;
    }
    return true;
}

// De eerste markeerregel vanaf pos (of npos).
std::size_t eersteMarkeer(std::string_view t, std::size_t pos, std::string_view behalve = {}) {
    std::size_t eerst = std::string_view::npos;
    for (std::string_view m : MARKEERREGELS)
        if (m != behalve) eerst = std::min(eerst, t.find(m, pos));
    return eerst;
}

std::string_view zonderWitAchteraan(std::string_view t) {
    std::string_view kern = tekst::bijgesneden(t);
    if (kern.empty()) return {};
    return t.substr(0, static_cast<std::size_t>(kern.data() - t.data()) + kern.size());
}

char32_t laatsteTeken(std::string_view t) {
    std::size_t i = t.size();
    while (i > 0 && (static_cast<unsigned char>(t[i - 1]) & 0xC0) == 0x80) --i;
    if (i > 0) --i;
    return tekst::leesTeken(t, i);
}

bool sluitZinAf(char32_t c) {
    return std::u32string_view(U".!?:)'\"\u2026\u2019\u201D").find(c) != std::u32string_view::npos;
}

}  // namespace

std::string zonderDenken(std::string_view antwoord) {
    std::string uit;
    std::size_t pos = 0;
    while (true) {
        std::size_t begin = antwoord.find(DENKEN_BEGIN, pos);
        if (begin == std::string_view::npos) {
            uit.append(antwoord.substr(pos));
            return uit;
        }
        uit.append(antwoord.substr(pos, begin - pos));
        std::size_t eind = antwoord.find(DENKEN_EIND, begin + DENKEN_BEGIN.size());
        if (eind == std::string_view::npos) return uit;
        pos = eind + DENKEN_EIND.size();
    }
}

std::string sectie(std::string_view t, std::string_view markeer) {
    std::size_t plek = t.find(markeer);
    if (plek == std::string_view::npos) return {};
    const std::size_t begin = plek + markeer.size();
    std::size_t eind = std::min(eersteMarkeer(t, begin, markeer), t.size());
    return std::string(schoon(t.substr(begin, eind - begin)));
}

std::string labelWaarde(std::string_view kop, std::string_view label) {
    for (std::string_view regel : tekst::tekstRegels(kop)) {
        regel = schoon(regel);
        if (begintMetZonderHoofdletters(regel, label))
            return std::string(schoon(regel.substr(label.size())));
    }
    return {};
}

std::string tekstDeel(std::string_view antwoord) {
    const std::string gedacht = zonderDenken(antwoord);
    const std::string_view t = schoon(gedacht);
    if (t.find(MARKEER_TEKST) != std::string_view::npos) return sectie(t, MARKEER_TEKST);
    std::size_t eerst = eersteMarkeer(t, 0);
    return std::string(eerst == std::string_view::npos ? t : schoon(t.substr(0, eerst)));
}

HoofdstukAntwoord leesAntwoord(std::string_view antwoord) {
    HoofdstukAntwoord a;
    const std::string_view t = schoon(antwoord);
    if (std::size_t plek = t.find(MARKEER_TEKST); plek != std::string_view::npos) {
        std::string_view kop = t.substr(0, plek);
        a.hoofdstukTitel = labelWaarde(kop, LABEL_HOOFDSTUKTITEL);
        a.verhaalTitel = labelWaarde(kop, LABEL_VERHAALTITEL);
        a.tekst = sectie(t, MARKEER_TEKST);
    } else {
        a.tekst = std::string(t);
    }
    a.samenvatting = sectie(t, MARKEER_SAMENVATTING);
    a.feiten = sectie(t, MARKEER_FEITEN);
    a.plan = sectie(t, MARKEER_PLAN);
    if (a.samenvatting.empty()) {
        std::size_t i = 0;
        for (int n = 0; n < 600 && i < a.tekst.size(); ++n) tekst::leesTeken(a.tekst, i);
        a.samenvatting = a.tekst.substr(0, i);
    }
    return a;
}

SamenvattingEnFeiten leesSamenvatting(std::string_view antwoord) {
    const std::string t = zonderDenken(antwoord);
    return {sectie(t, MARKEER_SAMENVATTING), sectie(t, MARKEER_FEITEN)};
}

std::string leesPlan(std::string_view antwoord) {
    std::string t = zonderDenken(antwoord);
    std::string zonderMarkeer;
    zonderMarkeer.reserve(t.size());
    for (std::size_t pos = 0;;) {
        std::size_t m = t.find(MARKEER_PLAN, pos);
        zonderMarkeer.append(t, pos, m == std::string::npos ? std::string::npos : m - pos);
        if (m == std::string::npos) break;
        pos = m + MARKEER_PLAN.size();
    }
    std::vector<std::string> alle, hoofdstukken;
    for (std::string_view regel : tekst::tekstRegels(zonderMarkeer)) {
        regel = schoon(regel);
        regel.remove_prefix(std::min(regel.find_first_not_of("-*# "), regel.size()));
        std::string zonderVet;
        for (std::size_t i = 0; i < regel.size(); ++i) {
            if (regel.compare(i, 2, "**") == 0) {
                ++i;
                continue;
            }
            zonderVet += regel[i];
        }
        std::string_view kern = schoon(zonderVet);
        if (kern.empty()) continue;
        if (tekst::kleineLetters(kern.substr(0, 64)).starts_with("hoofdstuk"))
            hoofdstukken.emplace_back(kern);
        alle.emplace_back(kern);
    }
    const auto& gekozen = hoofdstukken.empty() ? alle : hoofdstukken;
    std::string plan;
    for (const std::string& r : gekozen) {
        if (!plan.empty()) plan += "\r\n";
        plan += r;
    }
    return plan;
}

std::string plakDeel(std::string_view totNu, std::string_view nieuwDeel) {
    const std::string_view voor = zonderWitAchteraan(totNu), na = schoon(nieuwDeel);
    if (voor.empty()) return std::string(na);
    if (na.empty()) return std::string(voor);
    const std::string_view tussen = sluitZinAf(laatsteTeken(voor)) ? "\n\n" : " ";
    std::string uit;
    uit.reserve(voor.size() + tussen.size() + na.size());
    uit.append(voor).append(tussen).append(na);
    return uit;
}

}  // namespace schrijver
