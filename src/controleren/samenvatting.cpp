/*
 * Asks a model to summarise a chapter, reads its JSON answer, lays it out for the writer and
 * compares the names in both texts. samenvattingStap builds the request, leesSamenvatting checks
 * the answer and samenvattingTekst formats it. naamRapport combines two name checks that run in
 * opposite directions, from summary to chapter and from chapter to summary. Both recognise names
 * by their capital letter, so the results are worded as hints.
 */
#include "controleren/samenvatting.h"

#include <map>
#include <set>

#include "nakijken/modeljson.h"
#include "tekst/regex.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace controleren {

using schrijver::Blok;
using schrijver::BlokSoort;

// The keys in the JSON shape are the ones leesSamenvatting reads, so change both together. A step
// stores only a view of this text, which therefore has to outlive it.
const std::string_view SAMENVATTING_SYSTEEM =
    "Je bent een zorgvuldige Nederlandse redacteur. Je maakt een samenvatting van een hoofdstuk "
    "van een verhaal, zodat de schrijver er later op kan terugvallen.\n\nRegels die je altijd "
    "volgt\n- Gebruik alleen wat er echt in het hoofdstuk staat. Verzin geen gebeurtenissen, "
    "personen, plaatsen of details.\n- Laat niets weg wat later belangrijk kan zijn: "
    "gebeurtenissen die het verhaal veranderen, wat personages te weten komen, afspraken, "
    "plaatsen, tijden en dingen die beloofd of nog niet opgelost zijn.\n- Gebruik de namen "
    "precies zoals ze in het hoofdstuk staan.\n- Schrijf in eenvoudige Nederlandse zinnen.\n- "
    "samenvatting: maximaal acht zinnen.\n- gebeurtenissen: de belangrijkste gebeurtenissen in "
    "volgorde, elk een korte zin.\n- personages: de personages die meedoen, met in een paar "
    "woorden wat ze doen of wat er met ze gebeurt.\n- ontwikkelingen: wat is er veranderd, en wat "
    "is nog niet opgelost.\n\nAntwoord ALLEEN met JSON, zonder tekst ervoor of erna, in precies "
    "deze "
    "vorm:\n{\"samenvatting\":\"\",\"gebeurtenissen\":[\"\"],\"personages\":[\"\"],"
    "\"ontwikkelingen\":[\"\"]}";

namespace {

// A capital followed by at least two letters, hyphens or apostrophes: "Jan" and "Anne-Marie" fit,
// while "Bo" is too short to be checked.
constexpr std::string_view NAAM = "[A-ZÀ-Ý][A-Za-zÀ-ÿ\\-']{2,}";

// The expression is fetched once, on first use. The result is dereferenced without a check, so the
// pattern has to compile.
const tekst::Regex& naamOveral() {
    static const tekst::Regex r = *tekst::bewaardeRegex("\\b" + std::string(NAAM) + "\\b");
    return r;
}
const tekst::Regex& naamHier() {
    static const tekst::Regex r = *tekst::bewaardeRegex("^" + std::string(NAAM) + "\\b");
    return r;
}

void lijst(std::string& uit, std::string_view kop, const std::vector<std::string>& regels) {
    if (regels.empty()) return;
    uit += "\r\n\r\n" + std::string(kop);
    for (const std::string& r : regels) uit += "\r\n- " + r;
}

bool isHoofdletter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDD);
}
// Looks at the character before the space. After a lowercase letter, comma or semicolon the
// sentence is still running, so a capital points to a name; after a full stop it may just start a
// new sentence.
bool eindigtZinsdeel(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFF) || c == ',' || c == ';';
}

struct Telling {
    std::string spelling;
    std::size_t aantal = 0;
};

// De woorden met een hoofdletter midden in een zin, geteld op hun kleine letters.
std::map<std::string, Telling> middenInZinnen(std::string_view tekst) {
    std::map<std::string, Telling> telling;
    // Two characters of history are enough: in "zag Mila" the M follows a space and a g, so Mila
    // counts. The zeros at the start are no letter or comma, so the first word of the text is not
    // counted.
    char32_t vorig2 = 0, vorig = 0;
    for (std::size_t i = 0; i < tekst.size();) {
        const std::size_t begin = i;
        const char32_t c = tekst::leesTeken(tekst, i);
        if (isHoofdletter(c) && tekst::isWitruimte(vorig) && eindigtZinsdeel(vorig2)) {
            // The expression is anchored to the start of this slice, so it tests the word at this
            // capital and cannot jump to a later one.
            tekst::Zoektocht z(naamHier(), tekst.substr(begin));
            if (auto t = z.zoek(0)) {
                std::string woord(z.tekst().substr(t->begin, t->eind - t->begin));
                Telling& tel = telling[tekst::kleineLetters(woord)];
                // The key is lowercase, so "Mila" and "MILA" share one count, and the spelling
                // seen first is the one reported.
                if (tel.aantal++ == 0) tel.spelling = std::move(woord);
            }
        }
        vorig2 = vorig;
        vorig = c;
    }
    return telling;
}

}  // namespace

// The chapter has to stay between the blocks made with aanhalingBegin and aanhalingEind, which
// mark where the quoted text starts and stops. Only its first SAMENVATTING_WOORDEN words go along.
ControleStap samenvattingStap(std::uint64_t nr, std::string_view titel, std::string_view tekst) {
    schrijver::Prompt p;
    p.blokken.push_back(Blok{
        "de opdracht", BlokSoort::Vast, "",
        schrijver::aanhalingBegin("HOOFDSTUK " + std::to_string(nr) + ": " + std::string(titel))});
    p.blokken.push_back(Blok{"het hoofdstuk", BlokSoort::Onaantastbaar, "",
                             tekst::eersteWoorden(tekst, SAMENVATTING_WOORDEN)});
    p.blokken.push_back(
        Blok{"de opdracht", BlokSoort::Vast, "",
             schrijver::aanhalingEind("Maak de samenvatting. Antwoord alleen met JSON.")});
    return {"Samenvatting van hoofdstuk " + std::to_string(nr), std::move(p), SAMENVATTING_SYSTEEM,
            SAMENVATTING_LIMIET};
}

std::optional<SamenvattingAntwoord> leesSamenvatting(std::string_view antwoord) {
    auto json = nakijken::leesModelJson(antwoord);
    if (!json) return std::nullopt;
    SamenvattingAntwoord a;
    a.samenvatting = nakijken::veldTekst(*json, "samenvatting");
    if (a.samenvatting.empty()) return std::nullopt;
    a.gebeurtenissen = nakijken::veldTeksten(*json, "gebeurtenissen");
    a.personages = nakijken::veldTeksten(*json, "personages");
    a.ontwikkelingen = nakijken::veldTeksten(*json, "ontwikkelingen");
    return a;
}

std::string samenvattingTekst(const SamenvattingAntwoord& a) {
    std::string uit = "Samenvatting\r\n" + a.samenvatting;
    lijst(uit, "Belangrijke gebeurtenissen", a.gebeurtenissen);
    lijst(uit, "Personages", a.personages);
    lijst(uit, "Ontwikkelingen en wat nog open staat", a.ontwikkelingen);
    return uit;
}

// Words at the start of a sentence are included here, so common words have to be filtered out with
// tekst::isGewoonWoord. gezien remembers a name whether or not the chapter has it, so a repeated
// name is looked up and reported once, in the order of the summary.
std::vector<std::string> vreemdeNamen(std::string_view samenvatting, std::string_view hoofdstuk) {
    std::vector<std::string> uit;
    std::set<std::string> gezien;
    tekst::Zoektocht z(naamOveral(), samenvatting);
    for (auto t = z.zoek(0); t; t = z.zoek(t->eind)) {
        std::string naam(z.tekst().substr(t->begin, t->eind - t->begin));
        if (gezien.contains(tekst::kleineLetters(naam)) || tekst::isGewoonWoord(naam)) continue;
        gezien.insert(tekst::kleineLetters(naam));
        if (!tekst::heelWoordKomtVoor(hoofdstuk, naam, true)) uit.push_back(std::move(naam));
    }
    return uit;
}

// A name is reported when it stands at least twice inside sentences, is no common word, is never
// written in lowercase in the chapter and is absent from the summary. "Lente" twice and "lente"
// once is therefore dropped. That lowercase lookup must respect case, or the name would match
// itself. The result is sorted by lowercase form, because it follows the map.
std::vector<std::string> ontbrekendeNamen(std::string_view samenvatting,
                                          std::string_view hoofdstuk) {
    const std::string geldig = tekst::maakGeldigUtf8(hoofdstuk);
    std::vector<std::string> uit;
    for (const auto& [klein, tel] : middenInZinnen(geldig)) {
        if (tel.aantal < 2 || tekst::isGewoonWoord(tel.spelling)) continue;
        // Staat het woord ook klein in het hoofdstuk, dan is het een gewoon woord.
        if (tekst::heelWoordKomtVoor(geldig, klein, false)) continue;
        if (tekst::heelWoordKomtVoor(samenvatting, tel.spelling, true)) continue;
        uit.push_back(tel.spelling);
    }
    return uit;
}

std::string naamRapport(std::string_view samenvatting, std::string_view hoofdstuk) {
    auto samen = [](const std::vector<std::string>& namen) {
        std::string s;
        for (const std::string& n : namen) s += (s.empty() ? "" : ", ") + n;
        return s;
    };
    std::vector<std::string> alineas;
    const auto vreemd = vreemdeNamen(samenvatting, hoofdstuk);
    const auto ontbrekend = ontbrekendeNamen(samenvatting, hoofdstuk);
    if (!vreemd.empty())
        alineas.push_back(
            "Let op: deze namen of woorden uit de samenvatting staan niet in het "
            "hoofdstuk. Kijk of ze kloppen: " +
            samen(vreemd) + ".");
    if (!ontbrekend.empty())
        alineas.push_back(
            "Let op: deze namen komen vaak voor in het hoofdstuk maar staan niet in "
            "de samenvatting: " +
            samen(ontbrekend) + ". Zijn ze belangrijk, voeg ze dan toe.");
    // The name checks use the whole chapter while the model got only its beginning, so a name from
    // the later part can be listed as missing. This paragraph also fills alineas, which holds back
    // the reassuring text below. The 3000 in the sentence is typed out and has to follow
    // SAMENVATTING_WOORDEN.
    const bool lang = tekst::telWoorden(hoofdstuk) > SAMENVATTING_WOORDEN;
    if (lang)
        alineas.push_back(
            "Het hoofdstuk is langer dan 3000 woorden. Alleen het begin is gebruikt "
            "voor de samenvatting.");
    if (alineas.empty())
        alineas.push_back(
            "Het programma vond niets geks: alle namen in de samenvatting staan ook "
            "in het hoofdstuk, en de namen die vaak voorkomen staan er ook in. Lees "
            "de samenvatting toch even goed door.\r\n\r\n");
    std::string uit;
    for (const std::string& a : alineas) uit += (uit.empty() ? "" : "\r\n\r\n") + a;
    return uit;
}

}  // namespace controleren
