// OpenDocument-tekst lezen: het pakket nagaan (mimetype, of anders het manifest), content.xml
// uitpakken en er in één doorgang de tekst uit nemen. Alinea's en koppen zijn alinea's; een
// tekstvak wordt een eigen alinea na de alinea waarin het staat. Voetnoten, opmerkingen, de
// verwijderde tekst van bijgehouden wijzigingen en beschrijvingen van afbeeldingen worden
// overgeslagen.
#include "tekst/odt.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "tekst/utf8.h"
#include "tekst/xmlscanner.h"

namespace tekst {

namespace {

constexpr std::string_view TEKST_NAAMRUIMTE = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view OFFICE_NAAMRUIMTE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view TEKEN_NAAMRUIMTE = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
constexpr std::string_view SVG_NAAMRUIMTE =
    "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";
constexpr std::uint64_t MAX_KLEIN_ONDERDEEL = 1 << 20;

struct Namen {
    Namen(const std::string& text, const std::string& office, const std::string& draw,
          const std::string& svg)
        : p(text + "p"),
          h(text + "h"),
          s(text + "s"),
          aantal(text + "c"),
          tab(text + "tab"),
          regeleinde(text + "line-break"),
          kader(draw + "frame"),
          noot(text + "note"),
          opmerking(office + "annotation"),
          overslaan{text + "tracked-changes", noot,           opmerking,
                    text + "number",          svg + "title",  svg + "desc",
                    office + "binary-data",   office + "meta"} {}
    std::string p, h, s, aantal, tab, regeleinde, kader, noot, opmerking;
    // Elementen waarvan de inhoud geen tekst van het document is: de verwijderde tekst van
    // bijgehouden wijzigingen, voetnoten, opmerkingen, een opgeslagen lijstnummer, de titel en
    // beschrijving van een afbeelding, ingebedde gegevens en de metagegevens.
    std::array<std::string, 8> overslaan;
};

// Welke bytes in tekengegevens iets anders doen dan zichzelf toevoegen.
constexpr std::array<bool, 256> BIJZONDER = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {' ', '\t', '\n', '\r', '&'}) t[c] = true;
    return t;
}();

// Of er in tekengegevens een tab, regeleinde (of ander stuurteken), verwijzing of dubbele spatie
// staat. Acht bytes tegelijk: een nulbyte in een woord vinden kan zonder lus.
constexpr std::uint64_t ENEN = 0x0101010101010101ull;
constexpr std::uint64_t HOOG = 0x8080808080808080ull;

std::uint64_t heeftNul(std::uint64_t w) {
    return (w - ENEN) & ~w & HOOG;
}

std::uint64_t heeftKleiner(std::uint64_t w, unsigned n) {
    return (w - ENEN * n) & ~w & HOOG;
}

bool bevatBijzonder(std::string_view d) {
    std::size_t i = 0;
    for (; i + 9 <= d.size(); i += 8) {
        std::uint64_t w = 0, volgende = 0;
        std::memcpy(&w, d.data() + i, 8);
        std::memcpy(&volgende, d.data() + i + 1, 8);
        if (heeftKleiner(w, 0x20) | heeftNul(w ^ (ENEN * '&')) |
            heeftNul((w ^ (ENEN * ' ')) | (volgende ^ (ENEN * ' '))))
            return true;
    }
    for (; i < d.size(); ++i) {
        const auto c = static_cast<unsigned char>(d[i]);
        if (c < 0x20 || c == '&' || (c == ' ' && i + 1 < d.size() && d[i + 1] == ' ')) return true;
    }
    return false;
}

// Het aantal spaties van text:s: het attribuut c, en anders (ook bij onzin of 0) één.
std::uint64_t aantalSpaties(std::optional<std::string_view> waarde) {
    if (!waarde) return 1;
    const std::string_view v = xml::zonderWitruimte(*waarde);
    std::uint64_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return 1;
        if (n <= MAX_DOCUMENT_TEKST) n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v.empty() || n == 0 ? 1 : n;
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
        if (naam == namen_.p || naam == namen_.h) {
            if (!alineas_.begin()) {
                fout_ = teDiepFout();
                return;
            }
            wit_.push_back(true);
            if (leeg) sluitAlinea();
        } else if (naam == namen_.s) {
            if (!alineas_.voegHerhaaldToe(' ', aantalSpaties(xml::attribuut(rest, namen_.aantal))))
                fout_ = teGrootFout();
            nietWit();
        } else if (naam == namen_.tab) {
            voegToe("\t");
            nietWit();
        } else if (naam == namen_.regeleinde) {
            voegToe("\r\n");
            nietWit();
        } else {
            for (const std::string& n : namen_.overslaan) {
                if (naam != n) continue;
                if (leeg) {
                    naOverslaan(naam);
                } else {
                    overslaan_ = n;
                    overslaanDiepte_ = 1;
                }
                return;
            }
        }
    }

    void eind(std::string_view naam) {
        if (!overslaan_.empty()) {
            if (naam == overslaan_ && --overslaanDiepte_ == 0) {
                naOverslaan(overslaan_);
                overslaan_ = {};
            }
            return;
        }
        if (naam == namen_.p || naam == namen_.h)
            sluitAlinea();
        else if (naam == namen_.kader)
            nietWit();
    }

    void tekens(std::string_view d) { voegTekensToe(d, true); }
    void cdata(std::string_view d) { voegTekensToe(d, false); }

  private:
    void sluitAlinea() {
        alineas_.sluit();
        if (!wit_.empty()) wit_.pop_back();
    }

    // Een voetnoot, opmerking of kader staat als teken in de tekst: een spatie erna telt weer.
    void naOverslaan(std::string_view naam) {
        if (naam == namen_.noot || naam == namen_.opmerking) nietWit();
    }

    void nietWit() {
        if (!wit_.empty()) wit_.back() = false;
    }

    void voegToe(std::string_view s) {
        if (!alineas_.voegToe(s)) fout_ = teGrootFout();
    }

    // Witruimte in de tekst van een alinea (spatie, tab, regeleinde) wordt één spatie, en valt
    // weg aan het begin van de alinea en na een andere spatie uit de tekst; text:s, text:tab en
    // text:line-break geven de witruimte die echt bedoeld is.
    void voegTekensToe(std::string_view d, bool verwijzingen) {
        if (!overslaan_.empty() || wit_.empty() || d.empty()) return;
        char& wit = wit_.back();
        // Het gewone geval in een bestand van een tekstverwerker: losse spaties tussen gewone
        // tekens. Dat gaat in één keer, na een paar snelle zoektochten.
        if (!(wit && d.front() == ' ') && !bevatBijzonder(d)) {
            voegToe(d);
            wit = d.back() == ' ';
            return;
        }
        for (std::size_t i = 0; i < d.size();) {
            // Gewone tekens met losse spaties ertussen gaan in één keer mee.
            std::size_t j = i;
            bool vorigeWit = wit;
            for (; j < d.size(); ++j) {
                const auto b = static_cast<unsigned char>(d[j]);
                if (!BIJZONDER[b])
                    vorigeWit = false;
                else if (b == ' ' && !vorigeWit)
                    vorigeWit = true;
                else
                    break;
            }
            if (j > i) {
                voegToe(d.substr(i, j - i));
                wit = vorigeWit;
                i = j;
                continue;
            }
            char32_t c = static_cast<unsigned char>(d[i]);
            std::size_t lengte = 1;
            if (c == '&' && verwijzingen) {
                lengte = std::max<std::size_t>(xml::leesVerwijzing(d.substr(i), c), 1);
            }
            i += lengte;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                if (!wit) voegToe(" ");
                wit = true;
            } else {
                std::string teken;
                voegTekenToe(teken, c);
                voegToe(teken);
                wit = false;
            }
        }
    }

    const Namen& namen_;
    AlineaLijst alineas_;
    std::vector<char>
        wit_;  // per open alinea: het vorige teken was witruimte (of er was nog niets)
    std::string_view overslaan_;
    std::size_t overslaanDiepte_ = 0;
    std::optional<std::string> fout_;
};

// Wat het manifest over het pakket zegt: de soort van het hele document en of content.xml
// versleuteld is.
struct ManifestLezer {
    std::string soort;
    bool versleuteld = false;
    std::string onderdeel;  // het open file-entry

    bool gestopt() const { return false; }
    void start(std::string_view naam, std::string_view rest, bool leeg) {
        const std::string_view lokaal = xml::lokaleNaam(naam);
        const std::string voor(naam.substr(0, naam.size() - lokaal.size()));
        if (lokaal == "file-entry") {
            const std::string pad =
                xml::metTekens(xml::attribuut(rest, voor + "full-path").value_or(""));
            if (pad == "/")
                soort = xml::metTekens(xml::attribuut(rest, voor + "media-type").value_or(""));
            onderdeel = leeg ? "" : pad;
        } else if (lokaal == "encryption-data" && onderdeel == INHOUD_ONDERDEEL) {
            versleuteld = true;
        }
    }
    void eind(std::string_view naam) {
        if (xml::lokaleNaam(naam) == "file-entry") onderdeel.clear();
    }
    void tekens(std::string_view) {}
    void cdata(std::string_view) {}
};

std::optional<std::string> klein(ZipBron& bron, const ZipInhoud& inhoud, std::string_view naam) {
    const ZipItem* item = zoekItem(inhoud, naam);
    if (!item) return std::nullopt;
    auto bytes = pakUit(bron, inhoud, *item, MAX_KLEIN_ONDERDEEL);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

// Het pakket is OpenDocument-tekst volgens zijn mimetype, en zonder mimetype volgens het
// manifest. Een versleuteld document is een eigen fout: het is niet kapot.
Uitkomst<void> gaPakketNa(ZipBron& bron, const ZipInhoud& inhoud) {
    const bool heeftMimetype = zoekItem(inhoud, MIMETYPE_ONDERDEEL) != nullptr;
    if (heeftMimetype) {
        const auto mimetype = klein(bron, inhoud, MIMETYPE_ONDERDEEL);
        if (!mimetype || xml::zonderWitruimte(*mimetype) != ODT_MIMETYPE)
            return fout(std::string(GEEN_ODT_BESTAND));
    }
    ManifestLezer manifest;
    if (const auto bytes = klein(bron, inhoud, MANIFEST_ONDERDEEL)) {
        std::string kopie;
        xml::doorloop(xml::alsTekst(*bytes, kopie), manifest);
    }
    if (!heeftMimetype && manifest.soort != ODT_MIMETYPE)
        return fout(std::string(GEEN_ODT_BESTAND));
    if (manifest.versleuteld) return fout(std::string(ODT_MET_WACHTWOORD));
    return {};
}

}  // namespace

Uitkomst<std::string> leesInhoudXml(std::string_view bytes) {
    std::string kopie;
    const std::string_view xml = xml::alsTekst(bytes, kopie);
    auto voor = [&](std::string_view uri, const char* gewoon) {
        return xml::voorvoegsel(xml, {uri}).value_or(gewoon);
    };
    const Namen namen(voor(TEKST_NAAMRUIMTE, "text:"), voor(OFFICE_NAAMRUIMTE, "office:"),
                      voor(TEKEN_NAAMRUIMTE, "draw:"), voor(SVG_NAAMRUIMTE, "svg:"));
    Scanner scanner(namen);
    xml::doorloop(xml, scanner);
    return std::move(scanner).resultaat();
}

Uitkomst<std::string> leesOdtUit(ZipBron& bron) {
    auto inhoud = leesZipInhoud(bron);
    if (!inhoud) return fout(inhoud.error());
    if (auto pakket = gaPakketNa(bron, *inhoud); !pakket) return fout(pakket.error());
    const ZipItem* item = zoekItem(*inhoud, INHOUD_ONDERDEEL);
    if (!item) return fout(std::string(GEEN_ODT_BESTAND));
    auto xml = pakUit(bron, *inhoud, *item, MAX_INHOUD_XML);
    if (!xml) return fout(xml.error());
    return leesInhoudXml(*xml);
}

Uitkomst<std::string> leesOdt(const std::string& pad) {
    auto bron = openBestandsBron(pad);
    if (!bron) return fout(bron.error());
    return leesOdtUit(**bron);
}

}  // namespace tekst
