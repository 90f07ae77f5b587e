// Word-documenten lezen: het hoofddocument uit het archief halen en er in één doorgang met een
// eenvoudige scanner de tekst uit nemen. Geen XML-bibliotheek: alleen alinea, tekststuk, tab en
// regeleinde tellen, al het andere (opmaak, tabellen, kop- en voetteksten) wordt overgeslagen.
#include "tekst/docx.h"

#include <pcre2.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "tekst/utf8.h"

namespace tekst {

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";

// Een PCRE2-patroon met zijn treffergegevens, alleen voor dit bestand.
class Patroon {
  public:
    explicit Patroon(const std::string& patroon) {
        int fout = 0;
        PCRE2_SIZE waar = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(patroon.data()), patroon.size(),
                              PCRE2_UTF | PCRE2_UCP, &fout, &waar, nullptr);
        if (code_) gegevens_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    }
    ~Patroon() {
        pcre2_match_data_free(gegevens_);
        pcre2_code_free(code_);
    }
    Patroon(const Patroon&) = delete;
    Patroon& operator=(const Patroon&) = delete;

    struct Treffer {
        bool gevonden = false;
        bool metGroep = false;  // groep 1 deed mee
        std::string_view groep;
    };

    // De tekst is al geldige UTF-8; PCRE2 hoeft dat niet nog eens na te gaan.
    Treffer zoek(std::string_view s) {
        Treffer t;
        if (!gegevens_) return t;
        const int r = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0,
                                  PCRE2_NO_UTF_CHECK, gegevens_, nullptr);
        if (r < 0) return t;
        t.gevonden = true;
        const PCRE2_SIZE* v = pcre2_get_ovector_pointer(gegevens_);
        if (r > 1 && v[2] != PCRE2_UNSET) {
            t.metGroep = true;
            t.groep = s.substr(v[2], v[3] - v[2]);
        }
        return t;
    }

  private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* gegevens_ = nullptr;
};

std::string voorvoegselPatroon() {
    std::string uri;
    for (char c : WORD_NAAMRUIMTE) {
        if (c == '.') uri += '\\';
        uri += c;
    }
    return R"(xmlns(?::([A-Za-z_][\w.\-]*))?\s*=\s*["'])" + uri + R"(["'])";
}

// De vier elementnamen met het voorvoegsel dat het document aan de naamruimte geeft.
struct Namen {
    std::string p, t, tab, br, tabs;
};

Namen zoekNamen(std::string_view xml) {
    Patroon patroon(voorvoegselPatroon());
    const Patroon::Treffer t = patroon.zoek(xml);
    std::string voor = !t.gevonden ? "w:" : t.metGroep ? std::string(t.groep) + ":" : "";
    return {voor + "p", voor + "t", voor + "tab", voor + "br", voor + "tabs"};
}

// De alinea's in documentvolgorde; elke open alinea krijgt alles wat binnenkomt. Wat vóór de
// oudste open alinea staat is af, en de oudste open alinea sluit als laatste; zij groeit daarom
// aan het eind van klaar_, zonder eigen opslag. Alinea's die daarna beginnen (alleen in
// tekstvakken) staan in stukken_: open alinea's afgewisseld met stukken van al gesloten
// alinea's. Zo blijft het geheugen bij duizenden lege alinea's gelijk aan de tekst zelf.
class AlineaLijst {
  public:
    // false als het document te diep nest.
    bool begin(bool leeg) {
        totaal_ += 2;
        if (!bodemOpen_) {
            if (klaarHeeftAlinea_) klaar_ += "\r\n";
            klaarHeeftAlinea_ = true;
            bodemOpen_ = !leeg;
            open_ += bodemOpen_;
        } else if (leeg) {
            if (!stukken_.empty() && !stukken_.back().open)
                stukken_.back().tekst += "\r\n";
            else
                stukken_.push_back({{}, false});
        } else {
            if (open_ >= MAX_OPEN_ALINEAS) return false;
            stukken_.push_back({{}, true});
            ++open_;
        }
        return true;
    }

    void sluit() {
        if (open_ == 0) return;
        --open_;
        if (open_ == 0) {
            for (const Stuk& stuk : stukken_) {
                klaar_ += "\r\n";
                klaar_ += stuk.tekst;
            }
            stukken_.clear();
            bodemOpen_ = false;
            return;
        }
        // Na de jongste open alinea staat hooguit één gesloten stuk.
        std::size_t k = stukken_.size() - 1;
        if (!stukken_[k].open) --k;
        stukken_[k].open = false;
        if (k + 1 < stukken_.size()) voegSamen(k);
        if (k > 0 && !stukken_[k - 1].open) voegSamen(k - 1);
    }

    // false als de tekst boven MAX_DOCUMENT_TEKST uitkomt.
    bool voegToe(std::string_view s) {
        if (s.empty() || open_ == 0) return true;
        totaal_ += s.size() * open_;
        if (totaal_ > MAX_DOCUMENT_TEKST) return false;
        klaar_ += s;
        for (Stuk& stuk : stukken_)
            if (stuk.open) stuk.tekst += s;
        return true;
    }

    std::string resultaat() && {
        for (const Stuk& stuk : stukken_) {
            klaar_ += "\r\n";
            klaar_ += stuk.tekst;
        }
        return std::move(klaar_);
    }

  private:
    struct Stuk {
        std::string tekst;  // een of meer alinea's, onderling gescheiden door CR LF
        bool open;
    };

    void voegSamen(std::size_t k) {
        stukken_[k].tekst += "\r\n";
        stukken_[k].tekst += stukken_[k + 1].tekst;
        stukken_.erase(stukken_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }

    std::string klaar_;
    bool klaarHeeftAlinea_ = false;
    bool bodemOpen_ = false;
    std::vector<Stuk> stukken_;
    std::size_t open_ = 0;  // met de oudste mee
    std::uint64_t totaal_ = 0;
};

// Of er iets anders dan witruimte in staat; stopt bij het eerste zulke teken.
bool heeftInhoud(std::string_view s) {
    for (std::size_t i = 0; i < s.size();)
        if (!isWitruimte(leesTeken(s, i))) return true;
    return false;
}

int cijferWaarde(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (!hex) return -1;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// De lengte van de tekenverwijzing aan het begin van s (dat met '&' begint) met het teken in c,
// of 0 als het geen verwijzing is die het programma kent.
std::size_t leesVerwijzing(std::string_view s, char32_t& c) {
    static constexpr struct {
        std::string_view naam;
        char teken;
    } ENTITEITEN[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
    const std::string_view na = s.substr(1);
    for (const auto& e : ENTITEITEN) {
        if (na.starts_with(e.naam)) {
            c = static_cast<unsigned char>(e.teken);
            return 1 + e.naam.size();
        }
    }
    if (!na.starts_with('#')) return 0;
    std::size_t i = 1;
    const bool hex = i < na.size() && (na[i] == 'x' || na[i] == 'X');
    if (hex) ++i;
    const std::size_t begin = i;
    std::uint32_t waarde = 0;
    for (int d; i < na.size() && (d = cijferWaarde(na[i], hex)) >= 0; ++i)
        if (waarde <= 0x10FFFF) waarde = waarde * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    if (i == begin || i == na.size() || na[i] != ';') return 0;
    if (waarde > 0x10FFFF || (waarde >= 0xD800 && waarde <= 0xDFFF)) return 0;
    c = waarde;
    return 1 + i + 1;
}

bool isXmlWitruimte(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view zonderXmlWitruimte(std::string_view s) {
    while (!s.empty() && isXmlWitruimte(s.front())) s.remove_prefix(1);
    while (!s.empty() && isXmlWitruimte(s.back())) s.remove_suffix(1);
    return s;
}

// Het einde van iets dat met "<" begon: de positie van het eerste teken na het afsluitende
// eind, of het einde van de tekst als het nooit afgesloten wordt.
std::size_t naAfsluiter(std::string_view xml, std::size_t vanaf, std::string_view afsluiter) {
    const std::size_t j = xml.find(afsluiter, vanaf);
    return j == std::string_view::npos ? xml.size() : j + afsluiter.size();
}

class Scanner {
  public:
    Scanner(std::string_view xml, Namen namen)
        : xml_(xml),
          namen_(std::move(namen)),
          bewaarPatroon_(R"(xml:space\s*=\s*["']preserve["'])") {}

    Uitkomst<std::string> draai() {
        std::size_t i = 0;
        const std::size_t n = xml_.size();
        while (i < n) {
            const void* lt = std::memchr(xml_.data() + i, '<', n - i);
            const std::size_t j =
                lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - xml_.data()) : n;
            if (diepte_ > 0) tekengegevens(xml_.substr(i, j - i));
            if (j == n) break;
            i = construct(j);
            if (fout_) return fout(*fout_);
        }
        return std::move(alineas_).resultaat();
    }

  private:
    // Verwerkt wat bij positie i met "<" begint en geeft de positie erna.
    std::size_t construct(std::size_t i) {
        const std::string_view rest = xml_.substr(i);
        if (rest.starts_with("<!--")) return naAfsluiter(xml_, i + 4, "-->");
        if (rest.starts_with("<![CDATA[")) {
            const std::size_t eind = xml_.find("]]>", i + 9);
            const std::size_t tot = eind == std::string_view::npos ? xml_.size() : eind;
            if (diepte_ > 0) run_.append(xml_.substr(i + 9, tot - i - 9));
            return eind == std::string_view::npos ? xml_.size() : eind + 3;
        }
        if (rest.starts_with("<?")) return naAfsluiter(xml_, i + 2, "?>");
        if (rest.starts_with("<!")) return naAfsluiter(xml_, i + 2, ">");
        if (rest.starts_with("</")) {
            const std::size_t gt = xml_.find('>', i + 2);
            const std::size_t tot = gt == std::string_view::npos ? xml_.size() : gt;
            eindTag(zonderXmlWitruimte(xml_.substr(i + 2, tot - i - 2)));
            return gt == std::string_view::npos ? xml_.size() : gt + 1;
        }
        return startTag(i);
    }

    std::size_t startTag(std::size_t i) {
        // Zoek de afsluitende ">" en sla aanhalingen in attribuutwaarden over.
        std::size_t j = i + 1;
        while (j < xml_.size()) {
            j = xml_.find_first_of("\"'>", j);
            if (j == std::string_view::npos) {
                j = xml_.size();
                break;
            }
            if (xml_[j] == '>') break;
            const std::size_t sluit = xml_.find(xml_[j], j + 1);
            j = sluit == std::string_view::npos ? xml_.size() : sluit + 1;
        }
        const bool afgesloten = j < xml_.size();
        const std::string_view inhoud = xml_.substr(i + 1, j - i - 1);
        const bool leeg = afgesloten && !inhoud.empty() && inhoud.back() == '/';
        std::size_t naamEind = 0;
        while (naamEind < inhoud.size() && !isXmlWitruimte(inhoud[naamEind])) ++naamEind;
        std::string_view naam = inhoud.substr(0, naamEind);
        while (naam.ends_with('/')) naam.remove_suffix(1);
        verwerkStart(naam, inhoud.substr(naamEind), leeg);
        return afgesloten ? j + 1 : j;
    }

    void verwerkStart(std::string_view naam, std::string_view rest, bool leeg) {
        if (naam == namen_.p) {
            if (!alineas_.begin(leeg))
                fout_ = "Het document is beschadigd: er staan meer dan " +
                        std::to_string(MAX_OPEN_ALINEAS) + " alinea's in elkaar.";
        } else if (naam == namen_.t) {
            if (leeg) return;
            if (diepte_++ == 0) {
                run_.clear();
                bewaar_ = bewaarPatroon_.zoek(rest).gevonden;
            }
        } else if (naam == namen_.tabs) {
            inTabstops_ = !leeg;
        } else if (naam == namen_.tab) {
            // Een tab in de tabstops van de alineaopmaak is opmaak, geen tekst.
            if (!inTabstops_) voegToe("\t");
        } else if (naam == namen_.br) {
            voegToe("\r\n");
        }
    }

    void eindTag(std::string_view naam) {
        if (naam == namen_.p) {
            alineas_.sluit();
        } else if (naam == namen_.tabs) {
            inTabstops_ = false;
        } else if (naam == namen_.t && diepte_ > 0 && --diepte_ == 0) {
            if (bewaar_ || heeftInhoud(run_)) voegToe(run_);
            run_.clear();
        }
    }

    void voegToe(std::string_view s) {
        if (!alineas_.voegToe(s))
            fout_ = "Het document is te groot: de tekst wordt meer dan " +
                    std::to_string(MAX_DOCUMENT_TEKST >> 20) + " MB.";
    }

    // Tekst binnen een tekststuk: regeleinden worden LF, verwijzingen worden tekens.
    void tekengegevens(std::string_view d) {
        // Twee losse zoektochten met memchr zijn veel sneller dan find_first_of.
        std::size_t amp = d.find('&'), cr = d.find('\r');
        std::size_t i = 0;
        while (i < d.size()) {
            if (amp < i) amp = d.find('&', i);
            if (cr < i) cr = d.find('\r', i);
            const std::size_t j = std::min(amp, cr);
            if (j == std::string_view::npos) {
                run_.append(d.substr(i));
                return;
            }
            run_.append(d.substr(i, j - i));
            if (d[j] == '\r') {
                run_ += '\n';
                i = j + (j + 1 < d.size() && d[j + 1] == '\n' ? 2 : 1);
                continue;
            }
            char32_t c = 0;
            const std::size_t lengte = leesVerwijzing(d.substr(j), c);
            if (lengte == 0) {
                run_ += '&';
                i = j + 1;
            } else {
                voegTekenToe(run_, c);
                i = j + lengte;
            }
        }
    }

    std::string_view xml_;
    Namen namen_;
    Patroon bewaarPatroon_;
    AlineaLijst alineas_;
    std::string run_;
    std::size_t diepte_ = 0;
    bool bewaar_ = false;
    bool inTabstops_ = false;
    std::optional<std::string> fout_;
};

}  // namespace

Uitkomst<std::string> leesDocumentXml(std::string_view bytes) {
    std::string geldig;
    std::string_view xml = bytes;
    if (!isGeldigUtf8(xml)) {
        geldig = maakGeldigUtf8(xml);
        xml = geldig;
    }
    while (xml.starts_with(BOM)) xml.remove_prefix(BOM.size());
    return Scanner(xml, zoekNamen(xml)).draai();
}

Uitkomst<std::string> leesDocxUit(ZipBron& bron) {
    auto inhoud = leesZipInhoud(bron);
    if (!inhoud) return fout(inhoud.error());
    const ZipItem* item = zoekItem(*inhoud, DOCUMENT_ONDERDEEL);
    if (!item) return fout(std::string(GEEN_WORD_BESTAND));
    auto xml = pakUit(bron, *inhoud, *item, MAX_DOCUMENT_XML);
    if (!xml) return fout(xml.error());
    return leesDocumentXml(*xml);
}

Uitkomst<std::string> leesDocx(const std::string& pad) {
    auto bron = openBestandsBron(pad);
    if (!bron) return fout(bron.error());
    return leesDocxUit(**bron);
}

}  // namespace tekst
