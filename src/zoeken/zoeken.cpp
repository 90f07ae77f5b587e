#include "zoeken/zoeken.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "gegevens/jsonbestand.h"
#include "gegevens/verhaal.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/utf8.h"

namespace zoeken {

using gegevens::Json;
namespace sleutel = gegevens::sleutel;

namespace {

constexpr std::string_view EXTENSIE = ".verhaal";

struct Verhaalveld {
    std::string_view sleutel, vindplaats;
};
constexpr std::array<Verhaalveld, 7> VERHAALVELDEN{{
    {sleutel::Titel, "de titel"},
    {sleutel::Beschrijving, "de beschrijving"},
    {sleutel::Aantekeningen, "de aantekeningen"},
    {sleutel::Verhaalgegevens, "wat er al vaststaat"},
    {sleutel::Plan, "het hoofdstukplan"},
    {sleutel::Concept, "het concept"},
    {sleutel::NakijkTekst, "de tekst bij Nakijken"},
}};

bool isVerhaalnaam(std::string_view naam) {
    return naam.size() > EXTENSIE.size() && naam.ends_with(EXTENSIE);
}

// De elementen van een lijst in het verhaal die zelf een object zijn; de rest telt niet mee.
template <class Doe>
void langsObjecten(const Json& verhaal, std::string_view lijst, Doe doe) {
    auto it = verhaal.find(lijst);
    if (it == verhaal.end() || !it->is_array()) return;
    for (const Json& element : *it)
        if (element.is_object()) doe(element);
}

// Het deel van een lange tekst dat dezelfde treffers geeft als de hele tekst. Zonder hele
// woorden zijn de treffers de opeenvolgende vondsten van het patroon; liggen de eerste vijf ruim
// voor het eind van het begin van de tekst (de context na een treffer is 300 tekens, hoogstens
// 1200 bytes), dan hoeft de rest niet op UTF-8 gecontroleerd of doorzocht te worden. Een veel
// voorkomend woord in een lang hoofdstuk kost zo een fractie.
std::string_view genoegVoorTreffers(std::string_view veld, const tekst::Regex& patroon) {
    constexpr std::size_t BEGIN = 8192, RUIMTE = 2048;
    if (veld.size() <= BEGIN + RUIMTE) return veld;
    std::size_t eind = BEGIN;
    while ((static_cast<unsigned char>(veld[eind]) & 0xC0) == 0x80) ++eind;  // geen half teken
    const std::string_view begin = veld.substr(0, eind);
    tekst::Zoektocht z(patroon, begin);
    // Een ongeldig begin wordt als kopie doorzocht; de plaatsen horen dan niet bij de tekst.
    if (z.tekst().data() != begin.data()) return veld;
    std::size_t pos = 0;
    for (std::size_t gevonden = 0; gevonden < tekst::MAX_TREFFERS_PER_TEKST; ++gevonden) {
        auto m = z.zoek(pos);
        if (!m) return veld;
        pos = m->eind > m->begin ? m->eind : z.tekenVerder(m->eind);
    }
    return pos + RUIMTE <= begin.size() ? begin : veld;
}

class Zoeker {
  public:
    Zoeker(const tekst::Regex& patroon, bool heleWoorden, std::vector<tekst::Zoektreffer>& lijst,
           tekst::Zoektreffer herkomst)
        : patroon_(patroon),
          heleWoorden_(heleWoorden),
          lijst_(lijst),
          herkomst_(std::move(herkomst)) {}

    void zoek(const Json& object, std::string_view sleutel, std::string vindplaats) {
        if (lijst_.size() >= tekst::MAX_TREFFERS) return;
        herkomst_.vindplaats = std::move(vindplaats);
        // Een tekstveld wordt ter plaatse doorzocht; alleen een getal of waarheidswaarde wordt
        // eerst tekst.
        auto it = object.find(sleutel);
        std::string eigen;
        std::string_view veld;
        if (it != object.end() && it->is_string())
            veld = tekst::bijgesneden(it->get_ref<const std::string&>());
        else
            veld = eigen = veldAlsTekst(object, sleutel);
        if (!heleWoorden_) veld = genoegVoorTreffers(veld, patroon_);
        tekst::zoekTreffers(veld, patroon_, heleWoorden_, lijst_, herkomst_);
    }

  private:
    const tekst::Regex& patroon_;
    bool heleWoorden_;
    std::vector<tekst::Zoektreffer>& lijst_;
    tekst::Zoektreffer herkomst_;
};

void zoekInPersonage(Zoeker& z, const Json& personage) {
    const std::string naam = veldAlsTekst(personage, gegevens::PERSONAGE_VELDEN[0].sleutel);
    for (const gegevens::PersonageVeld& veld : gegevens::PERSONAGE_VELDEN)
        z.zoek(personage, veld.sleutel, "personage " + naam + ", " + std::string(veld.kortLabel));
}

// Mag de snelle voorkeuring op de bytes van een bestand? Alleen als elke treffer in een veld dan
// ook letterlijk in de bytes staat: de zoektekst heeft geen teken dat JSON ontsnapt (" \ en
// stuurtekens).
bool voorkeuringMag(std::string_view zoektekst) {
    return std::ranges::none_of(zoektekst, [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
    });
}

// Bestaat de zoektekst alleen uit tekens van een getal? Een getal wordt gelezen als zijn eigen
// JSON-tekst, en die staat niet altijd in de bytes: 1e3 staat er, 1000.0 komt in het veld.
bool alleenGetaltekens(std::string_view zoektekst) {
    return std::ranges::all_of(zoektekst, [](char c) {
        return std::string_view("0123456789.eE+-").find(c) != std::string_view::npos;
    });
}

// Een ASCII-teken dat zonder op hoofdletters te letten alleen zichzelf en zijn ASCII-tegenhanger
// vindt. Niet k en s: die vinden ook het kelvinteken en de lange s.
bool isEenvoudigAscii(char c) {
    const auto b = static_cast<unsigned char>(c);
    const char klein = static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
    return b >= 0x20 && b < 0x7F && klein != 'k' && klein != 's';
}

unsigned char asciiKlein(unsigned char b) {
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + 32) : b;
}

// Zestien bytes tegelijk: de vectoren van de compiler, zonder vaste processor.
using Zestien = unsigned char __attribute__((vector_size(16)));

// Zoekt een vast stuk ASCII in bytes zonder op hoofdletters te letten: veel sneller dan het
// patroon, dat eerst de hele tekst op UTF-8 controleert. Per zestien beginplaatsen worden het
// eerste en het laatste teken tegelijk vergeleken; alleen waar beide passen volgt de rest.
class AsciiAnker {
  public:
    explicit AsciiAnker(std::string_view stuk) {
        for (char c : stuk) stuk_.push_back(static_cast<char>(asciiKlein(c)));
        if (!stuk_.empty()) {
            zetTeken(stuk_.front(), masker0_, doel0_);
            zetTeken(stuk_.back(), maskerN_, doelN_);
        }
    }
    std::size_t lengte() const { return stuk_.size(); }

    bool staatIn(std::string_view bytes) const {
        const std::size_t n = stuk_.size();
        if (n == 0 || bytes.size() < n) return n == 0;
        const char* p = bytes.data();
        const std::size_t plaatsen = bytes.size() - n + 1;
        std::size_t i = 0;
        for (; i + 16 <= plaatsen; i += 16) {
            Zestien eerste, laatste;
            std::memcpy(&eerste, p + i, 16);
            std::memcpy(&laatste, p + i + n - 1, 16);
            const auto beide = ((eerste | masker0_) == doel0_) & ((laatste | maskerN_) == doelN_);
            std::uint64_t helften[2];
            std::memcpy(helften, &beide, 16);
            if ((helften[0] | helften[1]) == 0) continue;
            for (std::size_t k = 0; k < 16; ++k)
                if (pastOp(p + i + k)) return true;
        }
        for (; i < plaatsen; ++i)
            if (pastOp(p + i)) return true;
        return false;
    }

  private:
    // Een letter past in beide gedaanten (met de bit van 0x20 gezet is dat de kleine letter);
    // elk ander teken alleen precies.
    static void zetTeken(char c, Zestien& masker, Zestien& doel) {
        const bool letter = c >= 'a' && c <= 'z';
        for (int k = 0; k < 16; ++k) {
            masker[k] = letter ? 0x20 : 0;
            doel[k] = static_cast<unsigned char>(c);
        }
    }
    bool pastOp(const char* q) const {
        for (std::size_t j = 0; j < stuk_.size(); ++j)
            if (asciiKlein(static_cast<unsigned char>(q[j])) !=
                static_cast<unsigned char>(stuk_[j]))
                return false;
        return true;
    }

    std::string stuk_;
    Zestien masker0_{}, doel0_{}, maskerN_{}, doelN_{};
};

// Het langste stuk van de zoektekst met alleen eenvoudige ASCII-tekens. Elke treffer in de bytes
// bevat dat stuk letterlijk, op hoofdletters na.
std::string_view langsteAsciiStuk(std::string_view zoektekst) {
    std::string_view beste;
    for (std::size_t i = 0; i < zoektekst.size();) {
        std::size_t eind = i;
        while (eind < zoektekst.size() && isEenvoudigAscii(zoektekst[eind])) ++eind;
        if (eind - i > beste.size()) beste = zoektekst.substr(i, eind - i);
        i = eind + 1;
    }
    return beste;
}

// Een \u- of \/-ontsnapping: een teken dat dan in het veld staat, staat niet letterlijk in de
// bytes. Elke andere ontsnapping geeft een " \ of stuurteken, en dat zit nooit in de zoektekst.
bool heeftOntsnapping(std::string_view bytes) {
    for (std::size_t i = bytes.find('\\'); i != std::string_view::npos; i = bytes.find('\\', i + 2))
        if (i + 1 < bytes.size() && (bytes[i + 1] == 'u' || bytes[i + 1] == '/')) return true;
    return false;
}

// De plaats van het aanhalingsteken dat de JSON-tekst sluit die na open begint, of het eind.
std::size_t eindVanTekst(std::string_view bytes, std::size_t open) {
    for (std::size_t i = open + 1;; ++i) {
        i = bytes.find('"', i);
        if (i == std::string_view::npos) return bytes.size();
        std::size_t schuine = 0;
        while (bytes[i - 1 - schuine] == '\\') ++schuine;
        if (schuine % 2 == 0) return i;
    }
}

// Staat er buiten de teksten een getal dat anders terugkomt dan het er staat: met een punt of
// exponent, of met zoveel cijfers dat het niet meer als geheel getal gelezen wordt? Een geheel
// getal komt terug zoals het er staat (-0 als 0, ook een deel ervan).
bool heeftAnderGelezenGetal(std::string_view bytes) {
    std::size_t cijfers = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"') {
            i = eindVanTekst(bytes, i);
            cijfers = 0;
        } else if (c >= '0' && c <= '9') {
            if (++cijfers > 18) return true;
        } else if (cijfers > 0 && (c == '.' || c == 'e' || c == 'E')) {
            return true;
        } else {
            cijfers = 0;
        }
    }
    return false;
}

// Wat de voorkeuring over de zoektekst weet; één keer per zoekopdracht bepaald.
class Voorkeuring {
  public:
    Voorkeuring(std::string_view zoektekst, const tekst::Regex& patroon)
        : patroon_(patroon),
          aan_(voorkeuringMag(zoektekst)),
          getaltekens_(alleenGetaltekens(zoektekst)),
          anker_(langsteAsciiStuk(zoektekst)),
          // Een heel kort stuk staat in bijna elk bestand; dan zegt het niets.
          metAnker_(anker_.lengte() >= 3),
          ankerIsAlles_(anker_.lengte() == zoektekst.size()) {}

    // Kunnen de bytes van een verhaal een treffer geven? Zonder \u- en \/-ontsnappingen komt
    // elk teken van een veld dat geen " \ of stuurteken is letterlijk uit de bytes; een treffer
    // in een veld staat dan ook in de bytes. Met zulke ontsnappingen, of een getal dat anders
    // gelezen wordt bij een zoektekst van getaltekens, is het niet te zeggen.
    bool kanTreffen(std::string_view bytes) const {
        if (!aan_) return true;
        if (metAnker_) {
            const bool staat = anker_.staatIn(bytes);
            if (staat && ankerIsAlles_) return true;
            if (!staat) return onzeker(bytes);
        }
        return onzeker(bytes) || patroon_.komtVoor(bytes);
    }

  private:
    bool onzeker(std::string_view bytes) const {
        return heeftOntsnapping(bytes) || (getaltekens_ && heeftAnderGelezenGetal(bytes));
    }

    const tekst::Regex& patroon_;
    bool aan_, getaltekens_;
    AsciiAnker anker_;
    bool metAnker_, ankerIsAlles_;
};

// De bytes van een verhaalbestand, met dezelfde grens als elk JSON-bestand van het programma.
std::optional<std::string> leesVerhaalbytes(const std::string& pad) {
    // Alleen gewone bestanden: een pijp of apparaat met deze naam zou het lezen laten wachten.
    if (!systeem::isGewoonBestand(pad)) return std::nullopt;
    auto grootte = systeem::bestandsgrootte(pad);
    if (!grootte || *grootte > gegevens::MAX_JSON_BESTAND) return std::nullopt;
    auto bytes = systeem::leesAlleBytes(pad, gegevens::MAX_JSON_BESTAND);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

void zoekInHoofdstuk(Zoeker& z, const Json& hoofdstuk) {
    const std::string nr = veldAlsTekst(hoofdstuk, sleutel::Nr);
    const std::string titel = veldAlsTekst(hoofdstuk, sleutel::Titel);
    const std::string naam = "hoofdstuk " + nr + (titel.empty() ? "" : " (" + titel + ")");
    z.zoek(hoofdstuk, sleutel::Titel, "titel van hoofdstuk " + nr);
    z.zoek(hoofdstuk, sleutel::Samenvatting, "samenvatting van " + naam);
    z.zoek(hoofdstuk, sleutel::Tekst, "tekst van " + naam);
}

}  // namespace

std::vector<std::string> verhaalbestanden(const std::string& map) {
    std::vector<std::pair<std::string, std::string>> namen;  // in kleine letters, zoals gegeven
    for (std::string& naam : systeem::mapInhoud(map)) {
        if (!isVerhaalnaam(naam) || systeem::isMap(systeem::padSamen(map, naam))) continue;
        namen.emplace_back(tekst::kleineLetters(naam), std::move(naam));
    }
    std::sort(namen.begin(), namen.end());
    std::vector<std::string> paden;
    for (const auto& [klein, naam] : namen) paden.push_back(systeem::padSamen(map, naam));
    return paden;
}

std::string veldAlsTekst(const Json& object, std::string_view sleutel) {
    if (!object.is_object()) return {};
    auto it = object.find(sleutel);
    if (it == object.end()) return {};
    if (it->is_string()) return std::string(tekst::bijgesneden(it->get_ref<const std::string&>()));
    if (it->is_boolean()) return it->get<bool>() ? "True" : "False";
    if (it->is_number()) return it->dump();
    return {};
}

std::string titelInResultaten(const Json& verhaal, const std::string& pad) {
    std::string titel = veldAlsTekst(verhaal, sleutel::Titel);
    if (!titel.empty()) return titel;
    std::string naam = systeem::bestandsnaam(pad);
    return naam.ends_with(EXTENSIE) ? naam.substr(0, naam.size() - EXTENSIE.size()) : naam;
}

void zoekInVerhaal(const Json& verhaal, const std::string& pad, const tekst::Regex& patroon,
                   bool heleWoorden, std::vector<tekst::Zoektreffer>& treffers) {
    Zoeker z(patroon, heleWoorden, treffers, {titelInResultaten(verhaal, pad), "", "", "", pad});
    for (const Verhaalveld& veld : VERHAALVELDEN)
        z.zoek(verhaal, veld.sleutel, std::string(veld.vindplaats));
    langsObjecten(verhaal, sleutel::Personages, [&](const Json& p) { zoekInPersonage(z, p); });
    langsObjecten(verhaal, sleutel::Hoofdstukken, [&](const Json& h) { zoekInHoofdstuk(z, h); });
}

Zoekuitslag zoekInVerhalen(const std::string& map, std::string_view zoektekst, bool heleWoorden) {
    Zoekuitslag uitslag;
    const std::vector<std::string> paden = verhaalbestanden(map);
    uitslag.verhalen = paden.size();
    const std::string_view gezocht = tekst::bijgesneden(zoektekst);
    auto patroon = tekst::Regex::maak(tekst::letterlijk(gezocht), true);
    if (!patroon) return uitslag;
    const Voorkeuring voorkeuring(gezocht, *patroon);
    for (const std::string& pad : paden) {
        if (uitslag.treffers.size() >= tekst::MAX_TREFFERS) break;
        auto bytes = leesVerhaalbytes(pad);
        if (!bytes || !voorkeuring.kanTreffen(*bytes)) continue;
        auto verhaal = gegevens::leesJsonTekst(*bytes);
        if (!verhaal || !verhaal->is_object()) continue;
        zoekInVerhaal(*verhaal, pad, *patroon, heleWoorden, uitslag.treffers);
    }
    return uitslag;
}

}  // namespace zoeken
