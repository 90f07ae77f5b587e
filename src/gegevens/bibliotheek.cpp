#include "gegevens/bibliotheek.h"

#include "gegevens/jsonbestand.h"
#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "systeem/paden.h"
#include "tekst/utf8.h"

namespace gegevens {

namespace {

char zonderHoofdletter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void voegToe(std::vector<Personage>& uit, const Json& element, bool& afgekapt) {
    if (!element.is_object()) return;
    if (uit.size() >= MAX_BIBLIOTHEEK) {
        afgekapt = true;
        return;
    }
    uit.push_back(personageUitJson(element));
}

}  // namespace

std::string bibliotheekPad() {
    return systeem::padSamen(dataMap(), BIBLIOTHEEK_BESTAND);
}

// Zoals een lijst in een verhaal gelezen wordt: null is leeg, één los object is een lijst van één.
std::vector<Personage> bibliotheekUitJson(const Json& waarde) {
    std::vector<Personage> uit;
    bool afgekapt = false;
    if (waarde.is_array()) {
        for (const Json& element : waarde) voegToe(uit, element, afgekapt);
    } else {
        voegToe(uit, waarde, afgekapt);
    }
    if (afgekapt)
        schrijfLog("De personagebibliotheek heeft meer dan " + std::to_string(MAX_BIBLIOTHEEK) +
                   " personages; de rest is niet gelezen.");
    return uit;
}

std::vector<Personage> laadBibliotheek() {
    auto gelezen = leesJsonBestand(bibliotheekPad());
    if (!gelezen) return {};
    return bibliotheekUitJson(*gelezen);
}

Uitkomst<void> bewaarBibliotheek(const std::vector<Personage>& bibliotheek) {
    Json lijst = Json::array();
    for (const Personage& p : bibliotheek) lijst.push_back(personageAlsJson(p));
    return schrijfJsonBestand(bibliotheekPad(), lijst);
}

bool zelfdeNaam(std::string_view a, std::string_view b) {
    a = tekst::bijgesneden(a);
    b = tekst::bijgesneden(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (zonderHoofdletter(a[i]) != zonderHoofdletter(b[i])) return false;
    return true;
}

std::optional<std::size_t> zoekInBibliotheek(const std::vector<Personage>& bibliotheek,
                                             std::string_view naam) {
    for (std::size_t i = 0; i < bibliotheek.size(); ++i)
        if (zelfdeNaam(bibliotheek[i].naam(), naam)) return i;
    return std::nullopt;
}

void neemOpInBibliotheek(std::vector<Personage>& bibliotheek, const Personage& personage) {
    if (auto plek = zoekInBibliotheek(bibliotheek, personage.naam()))
        bibliotheek[*plek] = personage;
    else
        bibliotheek.push_back(personage);
}

}  // namespace gegevens
