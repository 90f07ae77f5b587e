// JSON lezen met grenzen die tijdens het ontleden gelden. De boom wordt hier zelf opgebouwd uit
// de gebeurtenissen van de ontleder, zodat een vijandig bestand stopt zodra het een grens raakt,
// en niet pas als de hele boom al in het geheugen staat.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "gegevens/jsonbestand.h"
#include "systeem/systeem.h"
#include "tekst/utf8.h"

namespace gegevens {

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";

// Wat een waarde in de boom ongeveer kost: het vak in zijn ouder (met de groeiruimte van de
// lijst), de eigen opslag van een object, lijst of tekst, en een sleutel in een object.
constexpr std::size_t KOSTEN_WAARDE = 48;
constexpr std::size_t KOSTEN_HOUDER = 48;
constexpr std::size_t KOSTEN_SLEUTEL = 48;
// Het geheugen voor de boom: een vast deel, zodat kleine bestanden nooit tegen de grens lopen,
// en een veelvoud van de bestandsgrootte, zodat het geheel begrensd blijft.
constexpr std::size_t BUDGET_VAST = 16u << 20;
constexpr std::size_t BUDGET_PER_BYTE = 6;

std::string positieTekst(std::size_t regel, std::size_t kolom) {
    return " op regel " + std::to_string(regel) + ", kolom " + std::to_string(kolom);
}

// Een snelle doorgang over de bytes vooraf: te diep genest of een te lange tekst zie je hier
// zonder iets te bouwen, terwijl de ontleder een lange tekst eerst helemaal zou verzamelen.
// Binnen een geldig bestand volgt de doorgang de teksten precies; een ongeldig bestand weigert de
// ontleder toch.
std::optional<std::string> voorscan(std::string_view s) {
    std::size_t diepte = 0, regel = 1, kolom = 0, tekstBegin = 0;
    bool inTekst = false, ontsnapt = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        ++kolom;
        if (c == '\n') {
            ++regel;
            kolom = 0;
        }
        if (inTekst) {
            if (ontsnapt)
                ontsnapt = false;
            else if (c == '\\')
                ontsnapt = true;
            else if (c == '"')
                inTekst = false;
            else if (i - tekstBegin >= MAX_JSON_TEKST)
                return "een tekst in het bestand is te lang (meer dan " +
                       std::to_string(MAX_JSON_TEKST >> 20) + " MB)" + positieTekst(regel, kolom);
        } else if (c == '"') {
            inTekst = true;
            tekstBegin = i + 1;
        } else if (c == '[' || c == '{') {
            if (++diepte > MAX_JSON_DIEPTE)
                return "het bestand is te diep genest (meer dan " +
                       std::to_string(MAX_JSON_DIEPTE) + " lagen)" + positieTekst(regel, kolom);
        } else if ((c == ']' || c == '}') && diepte > 0) {
            --diepte;
        }
    }
    return std::nullopt;
}

// "[json.exception.parse_error.101] parse error at line 1, column 5: beschrijving"
// wordt "beschrijving at line 1 column 5".
std::string ontleedfoutTekst(const std::string& wat) {
    std::size_t regelPos = wat.find("at line ");
    std::size_t kolomPos = wat.find(", column ", regelPos == std::string::npos ? 0 : regelPos);
    std::size_t dubbelepunt = wat.find(": ", kolomPos == std::string::npos ? 0 : kolomPos);
    if (regelPos == std::string::npos || kolomPos == std::string::npos ||
        dubbelepunt == std::string::npos)
        return wat;
    std::string regel = wat.substr(regelPos + 8, kolomPos - regelPos - 8);
    std::string kolom = wat.substr(kolomPos + 9, dubbelepunt - kolomPos - 9);
    return wat.substr(dubbelepunt + 2) + " at line " + regel + " column " + kolom;
}

// De ontleder citeert wat hij het laatst las, soms een half teken: de melding blijft geldige UTF-8.
std::string ontleedfout(const std::string& wat) {
    return tekst::maakGeldigUtf8(ontleedfoutTekst(wat));
}

enum class Grens { Geen, Diepte, Tekst, Waarden, Geheugen };

// Bouwt de boom uit de gebeurtenissen van de ontleder en telt onderweg. Een grens stopt het
// ontleden meteen (false); de half gebouwde boom gaat daarna gewoon weg.
class BegrensdeBouwer {
  public:
    explicit BegrensdeBouwer(std::size_t budget) : budget_(budget) {}

    Json wortel;
    Grens grens = Grens::Geen;
    std::string ontleedfout;

    bool null() { return zet(nullptr); }
    bool boolean(bool w) { return zet(w); }
    bool number_integer(Json::number_integer_t w) { return zet(w); }
    bool number_unsigned(Json::number_unsigned_t w) { return zet(w); }
    bool number_float(Json::number_float_t w, const std::string&) { return zet(w); }
    bool string(std::string& w) {
        if (!tekstPast(w) || !reken(KOSTEN_HOUDER + w.size())) return false;
        return zet(std::move(w));
    }
    bool binary(Json::binary_t&) { return false; }  // komt in JSON-tekst niet voor
    bool key(std::string& k) {
        if (!tekstPast(k) || !reken(KOSTEN_SLEUTEL + k.size())) return false;
        sleutel_ = std::move(k);
        return true;
    }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return sluit(); }
    bool end_array() { return sluit(); }
    bool parse_error(std::size_t plek, const std::string&, const Json::exception& e) {
        ontleedfout = e.what();
        foutplek = plek;
        return false;
    }
    std::size_t foutplek = 0;

  private:
    bool weiger(Grens g) {
        grens = g;
        return false;
    }
    bool reken(std::size_t kosten) {
        if (kosten > budget_) return weiger(Grens::Geheugen);
        budget_ -= kosten;
        return true;
    }
    bool tekstPast(const std::string& s) {
        return s.size() <= MAX_JSON_TEKST || weiger(Grens::Tekst);
    }

    // Plaatst een waarde in de houder bovenaan (of als wortel) en geeft haar plek terug.
    Json* plaats(Json&& w) {
        if (++waarden_ > MAX_JSON_WAARDEN) {
            weiger(Grens::Waarden);
            return nullptr;
        }
        if (!reken(KOSTEN_WAARDE)) return nullptr;
        if (stapel_.empty()) {
            wortel = std::move(w);
            return &wortel;
        }
        Json& houder = *stapel_.back();
        if (houder.is_array()) {
            houder.push_back(std::move(w));
            return &houder.back();
        }
        Json& plek = houder[sleutel_];
        plek = std::move(w);
        return &plek;
    }
    template <class T>
    bool zet(T&& w) {
        return plaats(Json(std::forward<T>(w))) != nullptr;
    }
    bool open(Json&& leeg) {
        if (stapel_.size() >= MAX_JSON_DIEPTE) return weiger(Grens::Diepte);
        if (!reken(KOSTEN_HOUDER)) return false;
        Json* plek = plaats(std::move(leeg));
        if (!plek) return false;
        stapel_.push_back(plek);
        return true;
    }
    bool sluit() {
        stapel_.pop_back();
        return true;
    }

    std::size_t budget_;
    std::size_t waarden_ = 0;
    std::vector<Json*> stapel_;
    std::string sleutel_;
};

std::string grensTekst(Grens g, std::string_view bytes) {
    switch (g) {
        case Grens::Diepte:
        case Grens::Tekst:
            // De voorscan vindt deze eerst en noemt de plaats; dit is de vangrail erachter.
            return voorscan(bytes).value_or("het bestand is te diep genest of te lang");
        case Grens::Waarden:
            return "het bestand bevat te veel waarden (meer dan " +
                   std::to_string(MAX_JSON_WAARDEN) + ")";
        default:
            return "het bestand bevat te veel losse waarden voor zijn grootte";
    }
}

// De eerste plaats vanaf p waar een tekst niet gewoon doorloopt: een aanhalingsteken, een
// schuine streep naar links of een stuurteken. Zestien bytes tegelijk, met de vectoren van de
// compiler.
const char* bijzonderTeken(const char* p, const char* eind) {
    using Zestien = unsigned char __attribute__((vector_size(16)));
    for (; eind - p >= 16; p += 16) {
        Zestien v;
        std::memcpy(&v, p, 16);
        const auto raak = (v == '"') | (v == '\\') | (v < 0x20);
        std::uint64_t helften[2];
        std::memcpy(helften, &raak, 16);
        if (helften[0]) return p + std::countr_zero(helften[0]) / 8;
        if (helften[1]) return p + 8 + std::countr_zero(helften[1]) / 8;
    }
    while (p < eind && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
    return p;
}

bool isGetalteken(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Het gewone geval sneller: een bestand zoals het programma het zelf schrijft. Deze lezer geeft
// de bouwer dezelfde gebeurtenissen in dezelfde volgorde als de ontleder van de bibliotheek, maar
// haalt een lange tekst in grote stukken binnen in plaats van teken voor teken. Wat zeldzaam en
// lastig is (een \u-ontsnapping, een getal met breuk of exponent of van meer dan achttien
// cijfers) leest de bibliotheek zelf, als los stuk. Bij al het andere (een fout, een grens, een
// tekst die langer is dan de voorscan toestaat) geeft hij op; dan leest ontleed het bestand
// opnieuw op de gewone weg, zodat uitkomst en melding altijd die van de gewone weg zijn.
class SnelleLezer {
  public:
    SnelleLezer(std::string_view s, BegrensdeBouwer& bouwer)
        : p_(s.data()), eind_(s.data() + s.size()), bouwer_(bouwer) {}

    bool lees() {
        spring();
        if (!waarde()) return false;
        spring();
        return p_ == eind_;
    }

  private:
    void spring() {
        while (p_ < eind_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool is(char c) const { return p_ < eind_ && *p_ == c; }
    bool neem(char c) {
        if (!is(c)) return false;
        ++p_;
        return true;
    }

    bool waarde() {
        if (p_ == eind_) return false;
        switch (*p_) {
            case '{':
                return object();
            case '[':
                return lijst();
            case '"': {
                std::string t;
                return tekst(t) && bouwer_.string(t);
            }
            case 't':
                return woord("true") && bouwer_.boolean(true);
            case 'f':
                return woord("false") && bouwer_.boolean(false);
            case 'n':
                return woord("null") && bouwer_.null();
            default:
                return getal();
        }
    }

    bool object() {
        ++p_;
        if (!bouwer_.start_object(std::size_t(-1))) return false;
        spring();
        if (neem('}')) return bouwer_.end_object();
        for (;;) {
            std::string sleutel;
            if (!is('"') || !tekst(sleutel) || !bouwer_.key(sleutel)) return false;
            spring();
            if (!neem(':')) return false;
            spring();
            if (!waarde()) return false;
            spring();
            if (neem('}')) return bouwer_.end_object();
            if (!neem(',')) return false;
            spring();
        }
    }

    bool lijst() {
        ++p_;
        if (!bouwer_.start_array(std::size_t(-1))) return false;
        spring();
        if (neem(']')) return bouwer_.end_array();
        for (;;) {
            if (!waarde()) return false;
            spring();
            if (neem(']')) return bouwer_.end_array();
            if (!neem(',')) return false;
            spring();
        }
    }

    bool woord(std::string_view w) {
        if (static_cast<std::size_t>(eind_ - p_) < w.size() || std::string_view(p_, w.size()) != w)
            return false;
        p_ += w.size();
        return true;
    }

    // Een tekst vanaf het aanhalingsteken op p_.
    bool tekst(std::string& uit) {
        const char* begin = p_;
        const char* q = p_ + 1;
        bool metU = false;
        for (;;) {
            const char* r = bijzonderTeken(q, eind_);
            // De voorscan weigert een langere tekst; die melding komt van de gewone weg.
            if (r == eind_ || static_cast<std::size_t>(r - begin - 1) > MAX_JSON_TEKST ||
                static_cast<unsigned char>(*r) < 0x20)
                return false;
            uit.append(q, r);
            if (*r == '"') {
                p_ = r + 1;
                break;
            }
            if (r + 1 == eind_) return false;
            switch (r[1]) {
                case '"':
                case '\\':
                case '/':
                    uit += r[1];
                    break;
                case 'b':
                    uit += '\b';
                    break;
                case 'f':
                    uit += '\f';
                    break;
                case 'n':
                    uit += '\n';
                    break;
                case 'r':
                    uit += '\r';
                    break;
                case 't':
                    uit += '\t';
                    break;
                case 'u':
                    metU = true;
                    break;
                default:
                    return false;
            }
            q = r + 2;
        }
        if (!metU) return true;
        const Json los = Json::parse(begin, p_, nullptr, false);
        if (!los.is_string()) return false;
        uit = los.get_ref<const std::string&>();
        return true;
    }

    // Een geheel getal van hoogstens achttien cijfers zonder voorloopnul hier; elk ander getal
    // zoals de bibliotheek het leest (ook de keuze tussen geheel, natuurlijk en kommagetal).
    bool getal() {
        const char* begin = p_;
        while (p_ < eind_ && isGetalteken(*p_)) ++p_;
        const bool min = *begin == '-';
        const std::string_view cijfers(begin + min, static_cast<std::size_t>(p_ - begin - min));
        if (!cijfers.empty() && cijfers.size() <= 18 &&
            (cijfers[0] != '0' || cijfers.size() == 1) &&
            std::ranges::all_of(cijfers, [](char c) { return c >= '0' && c <= '9'; })) {
            std::uint64_t w = 0;
            for (char c : cijfers) w = w * 10 + static_cast<std::uint64_t>(c - '0');
            return min ? bouwer_.number_integer(-static_cast<std::int64_t>(w))
                       : bouwer_.number_unsigned(w);
        }
        if (p_ == begin) return false;
        const Json los = Json::parse(begin, p_, nullptr, false);
        if (los.is_number_unsigned()) return bouwer_.number_unsigned(los.get<std::uint64_t>());
        if (los.is_number_integer()) return bouwer_.number_integer(los.get<std::int64_t>());
        if (los.is_number_float())
            return bouwer_.number_float(los.get<double>(), std::string(begin, p_));
        return false;
    }

    const char* p_;
    const char* eind_;
    BegrensdeBouwer& bouwer_;
};

// Een boom van de snelle lezer, of niets als die opgaf.
std::optional<Json> leesSnel(std::string_view bytes, std::size_t budget) {
    BegrensdeBouwer bouwer(budget);
    try {
        if (SnelleLezer(bytes, bouwer).lees()) return std::move(bouwer.wortel);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

Uitkomst<Json> ontleed(std::string_view bytes) {
    const std::size_t budget = BUDGET_VAST + BUDGET_PER_BYTE * bytes.size();
    if (auto snel = leesSnel(bytes, budget)) return std::move(*snel);
    if (auto geweigerd = voorscan(bytes)) return fout(*geweigerd);
    BegrensdeBouwer bouwer(budget);
    try {
        if (Json::sax_parse(bytes.begin(), bytes.end(), &bouwer)) return std::move(bouwer.wortel);
    } catch (const std::exception& e) {
        return fout(e.what());
    }
    if (bouwer.grens != Grens::Geen) return fout(grensTekst(bouwer.grens, bytes));
    std::string wat = bouwer.ontleedfout;
    // Een getal buiten bereik meldt de ontleder zonder plaats; die zetten we er zelf bij.
    if (wat.find("at line ") == std::string::npos) {
        std::size_t regel = 1, kolom = 1;
        const std::size_t eind = std::min(bouwer.foutplek, bytes.size());
        for (std::size_t i = 0; i < eind; ++i) {
            if (bytes[i] == '\n') {
                ++regel;
                kolom = 1;
            } else {
                ++kolom;
            }
        }
        wat += " at line " + std::to_string(regel) + ", column " + std::to_string(kolom) + ": " +
               wat.substr(wat.find(']') == std::string::npos ? 0 : wat.find(']') + 2);
    }
    return fout(ontleedfout(wat));
}

}  // namespace

Uitkomst<Json> leesJsonTekst(std::string_view bytes) {
    // Alleen een kopie maken als er iets te vervangen valt: bij een groot bestand scheelt dat
    // een keer zijn grootte aan geheugen.
    std::string geldig;
    if (!tekst::isGeldigUtf8(bytes)) {
        geldig = tekst::maakGeldigUtf8(bytes);
        bytes = geldig;
    }
    while (bytes.starts_with(BOM)) bytes.remove_prefix(BOM.size());
    return ontleed(bytes);
}

Uitkomst<Json> leesJsonBestand(const std::string& pad) {
    if (auto grootte = systeem::bestandsgrootte(pad); grootte && *grootte > MAX_JSON_BESTAND)
        return fout("het bestand is te groot (" + std::to_string(*grootte >> 20) +
                    " MB); het mag hoogstens " + std::to_string(MAX_JSON_BESTAND >> 20) +
                    " MB zijn");
    auto bytes = systeem::leesAlleBytes(pad, MAX_JSON_BESTAND);
    if (!bytes) return fout(bytes.error());
    return leesJsonTekst(*bytes);
}

}  // namespace gegevens
