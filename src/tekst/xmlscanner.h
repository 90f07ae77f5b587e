#pragma once
// Een kleine XML-doorloper voor de tekst van documenten (Word en OpenDocument): één doorgang
// vooruit, zonder boom en zonder XML-bibliotheek, met snelle zoektochten naar "<". Hij kent
// start- en eindtags, tekengegevens, CDATA, commentaar, verwerkingsinstructies en een doctype;
// kapotte XML neemt hij zo goed als het gaat (een open tag loopt tot het eind van de tekst).
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tekst::xml {

inline bool isWitruimte(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view zonderWitruimte(std::string_view s);
// De tekst van een XML-onderdeel: ongeldige UTF-8 vervangen door U+FFFD (in kopie, alleen als
// het nodig is) en byte-order marks vooraan overgeslagen.
std::string_view alsTekst(std::string_view bytes, std::string& kopie);

// Het deel van een naam na de dubbele punt (of de hele naam zonder voorvoegsel).
std::string_view lokaleNaam(std::string_view naam);

// De waarde van een attribuut in het deel van een starttag na de naam, zoals hij er staat
// (verwijzingen niet omgezet); niets als het attribuut er niet is.
std::optional<std::string_view> attribuut(std::string_view rest, std::string_view naam);

// De lengte van de tekenverwijzing aan het begin van s (dat met '&' begint) met het teken in c,
// of 0 als het geen verwijzing is die de lezer kent: de vijf vaste entiteiten en getallen die
// een geldig Unicode-teken zijn.
std::size_t leesVerwijzing(std::string_view s, char32_t& c);
// Een attribuutwaarde met haar verwijzingen omgezet; onbekende blijven staan.
std::string metTekens(std::string_view ruw);

// Het voorvoegsel met dubbele punt ("w:") dat het document aan een van de naamruimten geeft, ""
// als het de standaardnaamruimte is, of niets als geen ervan gebonden wordt. De eerste
// binding in de tekst beslist.
std::optional<std::string> voorvoegsel(std::string_view xml,
                                       const std::vector<std::string_view>& uris);

// Of het deel van een tag na de naam xml:space="preserve" bevat (witruimte rond "=" mag, en
// enkele of dubbele aanhalingstekens).
bool bewaartWitruimte(std::string_view rest);

namespace detail {

// De positie na het eerste voorkomen van afsluiter vanaf vanaf, of het einde van de tekst.
inline std::size_t naAfsluiter(std::string_view xml, std::size_t vanaf,
                               std::string_view afsluiter) {
    const std::size_t j = xml.find(afsluiter, vanaf);
    return j == std::string_view::npos ? xml.size() : j + afsluiter.size();
}

// Het einde van een starttag die bij i begint: de positie van ">", over aanhalingen in
// attribuutwaarden heen, of het einde van de tekst.
inline std::size_t tagEinde(std::string_view xml, std::size_t i) {
    std::size_t j = i + 1;
    while (j < xml.size()) {
        j = xml.find_first_of("\"'>", j);
        if (j == std::string_view::npos) return xml.size();
        if (xml[j] == '>') return j;
        const std::size_t sluit = xml.find(xml[j], j + 1);
        j = sluit == std::string_view::npos ? xml.size() : sluit + 1;
    }
    return xml.size();
}

}  // namespace detail

// Doorloopt xml van begin tot eind en meldt wat hij tegenkomt aan de ontvanger:
//   start(naam, rest, leeg)  een start- of lege tag; rest is alles na de naam
//   eind(naam)               een eindtag, de naam zonder witruimte eromheen
//   tekens(ruw)              tekengegevens tussen twee tags, met verwijzingen en CR's
//   cdata(inhoud)            de inhoud van een CDATA-sectie
//   gestopt()                true na een fout: dan houdt de doorloper op
template <class Ontvanger>
void doorloop(std::string_view xml, Ontvanger& o) {
    const std::size_t n = xml.size();
    std::size_t i = 0;
    while (i < n && !o.gestopt()) {
        const void* lt = std::memchr(xml.data() + i, '<', n - i);
        const std::size_t j =
            lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - xml.data()) : n;
        if (j > i) o.tekens(xml.substr(i, j - i));
        if (j == n) return;
        const std::string_view rest = xml.substr(j);
        if (rest.starts_with("<!--")) {
            i = detail::naAfsluiter(xml, j + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            const std::size_t eind = xml.find("]]>", j + 9);
            const std::size_t tot = eind == std::string_view::npos ? n : eind;
            o.cdata(xml.substr(j + 9, tot - j - 9));
            i = eind == std::string_view::npos ? n : eind + 3;
        } else if (rest.starts_with("<?")) {
            i = detail::naAfsluiter(xml, j + 2, "?>");
        } else if (rest.starts_with("<!")) {
            i = detail::naAfsluiter(xml, j + 2, ">");
        } else if (rest.starts_with("</")) {
            const std::size_t gt = xml.find('>', j + 2);
            const std::size_t tot = gt == std::string_view::npos ? n : gt;
            o.eind(zonderWitruimte(xml.substr(j + 2, tot - j - 2)));
            i = gt == std::string_view::npos ? n : gt + 1;
        } else {
            const std::size_t gt = detail::tagEinde(xml, j);
            const bool afgesloten = gt < n;
            const std::string_view inhoud = xml.substr(j + 1, gt - j - 1);
            const bool leeg = afgesloten && !inhoud.empty() && inhoud.back() == '/';
            std::size_t naamEind = 0;
            while (naamEind < inhoud.size() && !isWitruimte(inhoud[naamEind])) ++naamEind;
            std::string_view naam = inhoud.substr(0, naamEind);
            while (naam.ends_with('/')) naam.remove_suffix(1);
            o.start(naam, inhoud.substr(naamEind), leeg);
            i = afgesloten ? gt + 1 : n;
        }
    }
}

}  // namespace tekst::xml
