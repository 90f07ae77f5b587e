// Word-documenten lezen: het hoofddocument uit het pakket halen en er in één doorgang de tekst
// uit nemen. Alinea, tekststuk, tab en regeleinde geven tekst; wat een schrijver in Word niet
// als tekst ziet (verwijderde en weggeschoven tekst, tabstops, de reservevorm van een tekstvak)
// wordt overgeslagen, en al het andere (opmaak, tabellen als vorm, kop- en voetteksten) ook.
#include "tekst/docx.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "tekst/utf8.h"
#include "tekst/xmlscanner.h"

namespace tekst {

namespace {

constexpr std::string_view STRIKTE_WORD_NAAMRUIMTE =
    "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr std::string_view MC_NAAMRUIMTE =
    "http://schemas.openxmlformats.org/markup-compatibility/2006";

// De elementnamen met de voorvoegsels die het document aan de naamruimten geeft.
struct Namen {
    explicit Namen(const std::string& w, const std::string& mc)
        : p(w + "p"),
          t(w + "t"),
          tab(w + "tab"),
          br(w + "br"),
          tabs(w + "tabs"),
          pPr(w + "pPr"),
          framePr(w + "framePr"),
          dropCap(w + "dropCap"),
          del(w + "del"),
          moveFrom(w + "moveFrom"),
          pPrChange(w + "pPrChange"),
          rPrChange(w + "rPrChange"),
          alternatief(mc + "AlternateContent"),
          keuze(mc + "Choice"),
          terugval(mc + "Fallback") {}
    std::string p, t, tab, br, tabs, pPr, framePr, dropCap, del, moveFrom, pPrChange, rPrChange;
    std::string alternatief, keuze, terugval;
};

// Of er iets anders dan witruimte in staat; stopt bij het eerste zulke teken.
bool heeftInhoud(std::string_view s) {
    for (std::size_t i = 0; i < s.size();)
        if (!isWitruimte(leesTeken(s, i))) return true;
    return false;
}

class Scanner {
  public:
    explicit Scanner(const Namen& namen) : namen_(namen) {}

    Uitkomst<std::string> resultaat() && {
        if (fout_) return fout(std::move(*fout_));
        return std::move(alineas_).resultaat();
    }

    bool gestopt() const { return fout_.has_value(); }

    void start(std::string_view naam, std::string_view rest, bool leeg) {
        if (!overslaan_.empty()) {
            if (naam == overslaan_ && !leeg) ++overslaanDiepte_;
            return;
        }
        if (naam == namen_.p) {
            if (!alineas_.begin()) fout_ = teDiepFout();
            if (leeg) alineas_.sluit();
        } else if (naam == namen_.t) {
            if (leeg) return;
            if (diepte_++ == 0) {
                run_.clear();
                bewaar_ = xml::bewaartWitruimte(rest);
            }
        } else if (naam == namen_.tab) {
            voegToe("\t");
        } else if (naam == namen_.br) {
            voegToe("\r\n");
        } else if (naam == namen_.pPr) {
            if (!leeg) ++opmaak_;
        } else if (opmaak_ > 0 && naam == namen_.framePr) {
            // Een initiaal staat in Word in een eigen kader, maar hoort bij de volgende alinea.
            const auto soort = xml::attribuut(rest, namen_.dropCap);
            if (soort && (*soort == "drop" || *soort == "margin")) alineas_.loopDoor();
        } else if (naam == namen_.del || naam == namen_.moveFrom) {
            // In de alineaopmaak: het einde van de alinea is verwijderd of weggeschoven, en de
            // alinea loopt door in de volgende. Daarbuiten: verwijderde of weggeschoven tekst.
            if (opmaak_ > 0) alineas_.loopDoor();
            if (!leeg) slaOver(naam);
        } else if (naam == namen_.tabs || naam == namen_.pPrChange || naam == namen_.rPrChange) {
            // Tabstops zijn opmaak, geen tabtekens; een opmaakwijziging bewaart oude opmaak.
            if (!leeg) slaOver(naam);
        } else if (naam == namen_.alternatief) {
            if (!leeg) keuzes_.push_back(false);
        } else if (naam == namen_.keuze || naam == namen_.terugval) {
            // Van twee vormen van hetzelfde (een tekstvak in de nieuwe en de oude vorm) alleen
            // de eerste keuze, en de reservevorm alleen als er geen keuze was.
            if (leeg) return;
            if (!keuzes_.empty() && keuzes_.back())
                slaOver(naam);
            else if (!keuzes_.empty())
                keuzes_.back() = true;
        }
    }

    void eind(std::string_view naam) {
        if (!overslaan_.empty()) {
            if (naam == overslaan_ && --overslaanDiepte_ == 0) overslaan_ = {};
            return;
        }
        if (naam == namen_.p) {
            alineas_.sluit();
        } else if (naam == namen_.t) {
            if (diepte_ > 0 && --diepte_ == 0) {
                if (bewaar_ || heeftInhoud(run_)) voegToe(run_);
                run_.clear();
            }
        } else if (naam == namen_.pPr) {
            if (opmaak_ > 0) --opmaak_;
        } else if (naam == namen_.alternatief) {
            if (!keuzes_.empty()) keuzes_.pop_back();
        }
    }

    void cdata(std::string_view inhoud) {
        if (diepte_ > 0 && overslaan_.empty()) run_.append(inhoud);
    }

    // Tekst binnen een tekststuk: regeleinden worden LF, verwijzingen worden tekens.
    void tekens(std::string_view d) {
        if (diepte_ == 0 || !overslaan_.empty()) return;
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
            const std::size_t lengte = xml::leesVerwijzing(d.substr(j), c);
            if (lengte == 0) {
                run_ += '&';
                i = j + 1;
            } else {
                voegTekenToe(run_, c);
                i = j + lengte;
            }
        }
    }

  private:
    // Slaat alles binnen dit element over, ook alinea's, tot zijn eigen eindtag.
    void slaOver(std::string_view naam) {
        overslaan_ = naam;
        overslaanDiepte_ = 1;
    }

    void voegToe(std::string_view s) {
        if (!alineas_.voegToe(s)) fout_ = teGrootFout();
    }

    const Namen& namen_;
    AlineaLijst alineas_;
    std::string run_;
    std::size_t diepte_ = 0;  // open tekststukken
    bool bewaar_ = false;
    std::size_t opmaak_ = 0;    // open alineaopmaak (pPr)
    std::vector<bool> keuzes_;  // per open AlternateContent: al een keuze gelezen
    std::string_view overslaan_;
    std::size_t overslaanDiepte_ = 0;
    std::optional<std::string> fout_;
};

const std::vector<std::string_view>& wordNaamruimten() {
    static const std::vector<std::string_view> uris = {WORD_NAAMRUIMTE, STRIKTE_WORD_NAAMRUIMTE};
    return uris;
}

// naamruimteNodig: een hoofddocument met een andere naam dan het gewone moet zich als
// WordprocessingML laten kennen; zo wordt een hernoemd werkblad geen leeg Word-document.
Uitkomst<std::string> leesHoofddocument(std::string_view bytes, bool naamruimteNodig) {
    std::string kopie;
    const std::string_view xml = xml::alsTekst(bytes, kopie);
    const auto w = xml::voorvoegsel(xml, wordNaamruimten());
    if (!w && naamruimteNodig) return fout(std::string(GEEN_WORD_BESTAND));
    const auto mc = xml::voorvoegsel(xml, {MC_NAAMRUIMTE});
    const Namen namen(w.value_or("w:"), mc.value_or("mc:"));
    Scanner scanner(namen);
    xml::doorloop(xml, scanner);
    return std::move(scanner).resultaat();
}

// Het hoofddocument is het doel van de relatie officeDocument van het pakket. Meestal heet het
// word/document.xml, maar niet elk programma noemt het zo.
constexpr std::string_view RELATIES_ONDERDEEL = "_rels/.rels";
constexpr std::uint64_t MAX_RELATIES = 1 << 20;
constexpr std::string_view HOOFDDOCUMENT_RELATIES[] = {
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
    "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument"};

struct RelatieZoeker {
    std::optional<std::string> doel;

    bool gestopt() const { return doel.has_value(); }
    void start(std::string_view naam, std::string_view rest, bool) {
        if (xml::lokaleNaam(naam) != "Relationship") return;
        const auto type = xml::attribuut(rest, "Type");
        const auto target = xml::attribuut(rest, "Target");
        const auto modus = xml::attribuut(rest, "TargetMode");
        if (!type || !target || (modus && xml::metTekens(*modus) == "External")) return;
        const std::string t = xml::metTekens(xml::zonderWitruimte(*type));
        for (std::string_view soort : HOOFDDOCUMENT_RELATIES)
            if (t == soort) doel = xml::metTekens(xml::zonderWitruimte(*target));
    }
    void eind(std::string_view) {}
    void tekens(std::string_view) {}
    void cdata(std::string_view) {}
};

int hexWaarde(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Een doel uit de relaties als naam in het archief: vanaf de wortel van het pakket, zonder "."
// en "..", en met %XX-codes als tekens als ontcijferd waar is.
std::string pakketNaam(std::string_view doel, bool ontcijferd) {
    std::string pad;
    for (std::size_t i = 0; i < doel.size(); ++i) {
        if (ontcijferd && doel[i] == '%' && i + 2 < doel.size() && hexWaarde(doel[i + 1]) >= 0 &&
            hexWaarde(doel[i + 2]) >= 0) {
            pad += static_cast<char>(hexWaarde(doel[i + 1]) * 16 + hexWaarde(doel[i + 2]));
            i += 2;
        } else {
            pad += doel[i];
        }
    }
    std::vector<std::string_view> delen;
    for (std::size_t begin = 0; begin <= pad.size();) {
        std::size_t eind = pad.find('/', begin);
        if (eind == std::string::npos) eind = pad.size();
        const std::string_view deel = std::string_view(pad).substr(begin, eind - begin);
        if (deel == "..") {
            if (!delen.empty()) delen.pop_back();
        } else if (!deel.empty() && deel != ".") {
            delen.push_back(deel);
        }
        begin = eind + 1;
    }
    std::string naam;
    for (std::string_view deel : delen) {
        if (!naam.empty()) naam += '/';
        naam += deel;
    }
    return naam;
}

// Namen van onderdelen zijn in een pakket gelijk zonder op hoofdletters te letten.
bool gelijkeNaam(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (klein(a[i]) != klein(b[i])) return false;
    }
    return true;
}

const ZipItem* zoekOnderdeel(const ZipInhoud& inhoud, const std::string& naam) {
    if (const ZipItem* item = zoekItem(inhoud, naam)) return item;
    for (const ZipItem& item : inhoud.items)
        if (gelijkeNaam(item.naam, naam)) return &item;
    return nullptr;
}

// Het doel van de relatie officeDocument; zonder bruikbare relatie word/document.xml.
const ZipItem* zoekHoofddocument(ZipBron& bron, const ZipInhoud& inhoud) {
    if (const ZipItem* relaties = zoekItem(inhoud, RELATIES_ONDERDEEL)) {
        if (auto bytes = pakUit(bron, inhoud, *relaties, MAX_RELATIES)) {
            std::string kopie;
            RelatieZoeker zoeker;
            xml::doorloop(xml::alsTekst(*bytes, kopie), zoeker);
            if (zoeker.doel)
                for (bool ontcijferd : {false, true})
                    if (const ZipItem* item =
                            zoekOnderdeel(inhoud, pakketNaam(*zoeker.doel, ontcijferd)))
                        return item;
        }
    }
    return zoekItem(inhoud, DOCUMENT_ONDERDEEL);
}

}  // namespace

Uitkomst<std::string> leesDocumentXml(std::string_view bytes) {
    return leesHoofddocument(bytes, false);
}

Uitkomst<std::string> leesDocxUit(ZipBron& bron) {
    auto inhoud = leesZipInhoud(bron);
    if (!inhoud) return fout(inhoud.error());
    const ZipItem* item = zoekHoofddocument(bron, *inhoud);
    if (!item) return fout(std::string(GEEN_WORD_BESTAND));
    auto xml = pakUit(bron, *inhoud, *item, MAX_DOCUMENT_XML);
    if (!xml) return fout(xml.error());
    return leesHoofddocument(*xml, item->naam != DOCUMENT_ONDERDEEL);
}

Uitkomst<std::string> leesDocx(const std::string& pad) {
    auto bron = openBestandsBron(pad);
    if (!bron) return fout(bron.error());
    return leesDocxUit(**bron);
}

}  // namespace tekst
