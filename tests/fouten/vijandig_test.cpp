// Vijandige bestanden voor de drie JSON-lezers: een verhaal, de instellingen en de bibliotheek.
// Elk wordt geweigerd met een Nederlandse melding of toegeeflijk gelezen; nooit een crash, en het
// geheugen blijft binnen acht keer de grootte van het bestand. De grote bestanden maakt de test
// zelf; ze staan niet in de repository.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fouten/geheugen.h"
#include "gegevens/bibliotheek.h"
#include "gegevens/instellingen.h"
#include "gegevens/jsonbestand.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/docx.h"
#include "tekst/utf8.h"
#include "tekst/ziphulp.h"
#include "venster/bestanden.h"
#include "venster/bestandsmenu.h"
#include "venster/vensteropzet.h"

namespace {

using namespace gegevens;

constexpr std::string_view OPENFOUT = "Dit verhaal kon niet worden geopend. ";

std::string herhaal(std::string_view stuk, std::size_t totaal) {
    std::string uit;
    uit.reserve(totaal + stuk.size());
    while (uit.size() < totaal) uit += stuk;
    return uit;
}

// Zonder naar de schijf te spoelen: de bestanden zijn groot en de test leest ze meteen terug.
void schrijf(const std::string& pad, const std::string& inhoud) {
    (void)systeem::maakMappen(systeem::ouderMap(pad));
    std::ofstream(pad, std::ios::binary | std::ios::trunc) << inhoud;
}

struct Vijandig {
    const char* naam;
    std::function<std::string()> inhoud;
    // Leeg: het verhaal opent (toegeeflijk). Anders: een stuk van de melding.
    std::string weigering;
    std::string titel = "";  // de titel van een verhaal dat opent
    // Groot en traag om te maken; dezelfde lezer is al bij het verhaal gemeten.
    bool alleenVerhaal = false;
};

const std::vector<Vijandig>& vijandigeBestanden() {
    static const std::vector<Vijandig> gevallen = {
        {"50 MB lege objecten", [] { return "{\"Lijst\": [" + herhaal("{},", 50u << 20) + "{}]}"; },
         "het bestand bevat te veel waarden"},
        {"50 MB lege objecten zonder object eromheen",
         [] { return "[" + herhaal("{},", 50u << 20) + "{}]"; }, "het bestand bevat te veel", "",
         true},
        {"100 000 lagen diep", [] { return std::string(100000, '[') + std::string(100000, ']'); },
         "het bestand is te diep genest (meer dan 512 lagen) op regel 1, kolom 513"},
        {"100 000 objecten diep", [] { return herhaal("{\"a\":", 500000); },
         "het bestand is te diep genest"},
        {"een tekst van 60 MB",
         [] { return "{\"Titel\": \"" + std::string(60u << 20, 'a') + "\"}"; },
         "een tekst in het bestand is te lang (meer dan 32 MB) op regel 1, kolom ", "", true},
        {"4 MB losse getallen", [] { return "{\"L\": [" + herhaal("1,", 4u << 20) + "1]}"; },
         "het bestand bevat te veel losse waarden voor zijn grootte", "", true},
        {"afgekapt", [] { return std::string("{\r\n  \"Titel\": \"Half"); }, " at line 2 column "},
        {"ongeldige UTF-8", [] { return std::string("{\"Titel\": \"R\xC3\x28is \xFF\"}"); }, "",
         "R\xEF\xBF\xBD(is \xEF\xBF\xBD"},
        {"UTF-8 BOM", [] { return std::string("\xEF\xBB\xBF{\"Titel\": \"A\"}"); }, "", "A"},
        {"drie UTF-8 BOMs",
         [] { return std::string("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF{\"Titel\": \"B\"}"); }, "",
         "B"},
        {"UTF-16 LE met BOM",
         [] { return std::string("\xFF\xFE{\0\"\0T\0\"\0:\0 \0\"\0A\0\"\0}\0", 22); },
         "invalid BOM"},
        {"UTF-16 BE met BOM",
         [] { return std::string("\xFE\xFF\0{\0\"\0T\0\"\0:\0 \0\"\0A\0\"\0}", 22); },
         "invalid BOM"},
        {"UTF-32 LE met BOM", [] { return std::string("\xFF\xFE\0\0{\0\0\0}\0\0\0", 12); },
         "invalid BOM"},
        {"een BOM midden in het bestand",
         [] { return std::string("{\"Titel\": \"C\"}\xEF\xBB\xBF"); }, " at line 1 column "},
        // Nullen achteraan, zoals na een crash op sommige schijven: de ontleder stopt bij de
        // eerste.
        {"nul-bytes achteraan", [] { return std::string("{\"Titel\": \"D\"}\0\0\0", 17); }, "",
         "D"},
        {"getal buiten bereik", [] { return std::string("{\"Versie\": 1e999}"); },
         " at line 1 column "},
    };
    return gevallen;
}

class VijandigeBestanden : public testhulp::VensterOpzet {};

// Het verhaal: geweigerd met de melding van het venster en het open verhaal onaangeroerd, of
// geopend met de toegeeflijk gelezen titel. Het geheugen groeit hoogstens acht keer het bestand.
TEST_F(VijandigeBestanden, VerhaalWordtGeweigerdOfToegeeflijkGelezen) {
    for (const Vijandig& g : vijandigeBestanden()) {
        SCOPED_TRACE(g.naam);
        const std::string pad = verhalen("vijandig.verhaal");
        schrijf(pad, g.inhoud());
        const std::uint64_t grootte = *systeem::bestandsgrootte(pad);
        v.verhaal["Titel"] = "Mijn eigen verhaal";
        scherm.meldingen.clear();

        auto groei = testhulp::piekgroei([&] { venster::openVerhaal(v, pad); });
        if (groei) {
            EXPECT_LE(*groei, 8 * grootte + (8u << 20)) << "piekgroei " << (*groei >> 20) << " MB";
        }
        if (g.weigering.empty()) {
            EXPECT_TRUE(scherm.meldingen.empty()) << scherm.meldingen[0].tekst;
            EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), g.titel);
        } else {
            ASSERT_EQ(scherm.meldingen.size(), 1u);
            const std::string& tekst = scherm.meldingen[0].tekst;
            EXPECT_EQ(tekst.rfind(OPENFOUT, 0), 0u) << tekst;
            EXPECT_TRUE(tekst::isGeldigUtf8(tekst));
            EXPECT_NE(tekst.find(g.weigering), std::string::npos) << tekst;
            EXPECT_EQ(tekstVan(v.verhaal, sleutel::Titel), "Mijn eigen verhaal");
        }
        (void)systeem::verwijderBestand(pad);
    }
}

// De instellingen en de bibliotheek melden niets: een bestand dat ze niet lezen geeft de
// standaardinstellingen en een lege bibliotheek. Wat wel leest, leest toegeeflijk.
TEST_F(VijandigeBestanden, InstellingenEnBibliotheekVallenTerugOpStandaard) {
    const Instellingen standaard = instellingenUit(fout("geen bestand"));
    for (const Vijandig& g : vijandigeBestanden()) {
        if (g.alleenVerhaal) continue;
        SCOPED_TRACE(g.naam);
        const std::string inhoud = g.inhoud();
        schrijf(instellingenPad(), inhoud);
        schrijf(bibliotheekPad(), inhoud);

        Instellingen geladen;
        std::vector<Personage> bibliotheek;
        auto groei = testhulp::piekgroei([&] {
            geladen = laadInstellingen();
            bibliotheek = laadBibliotheek();
        });
        if (groei) {
            EXPECT_LE(*groei, 8 * inhoud.size() + (8u << 20));
        }
        if (g.weigering.empty()) {
            EXPECT_EQ(tekstVan(geladen, "Titel"), g.titel);
            ASSERT_EQ(bibliotheek.size(), 1u);  // één los object is een bibliotheek van één
        } else {
            EXPECT_EQ(geladen, standaard);
            EXPECT_TRUE(bibliotheek.empty());
        }
    }
}

// Documenten van de schrijver: een .docx die liegt of ontploft, XML vol entiteiten, kapotte
// UTF-16. Geweigerd met de melding van het venster of toegeeflijk gelezen, en nooit meer dan een
// paar MB geheugen, ook niet als het archief gigabytes belooft.
TEST_F(VijandigeBestanden, DocumentenWordenGeweigerdOfToegeeflijkGelezen) {
    using testhulp::zet;
    const testhulp::Archief bom = testhulp::maakArchief(
        {{std::string(tekst::DOCUMENT_ONDERDEEL), std::string(16 << 20, '<')}});
    const std::size_t op = bom.opgave(), ei = bom.einde();
    auto vervalst = [&](std::function<void(std::string&)> vervals) {
        std::string b = bom.bytes;
        vervals(b);
        return b;
    };
    const std::string lach =
        "<!DOCTYPE l [<!ENTITY a \"hahaha\"><!ENTITY b \"&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;\">]><w:document xmlns:w=\"" +
        std::string(tekst::WORD_NAAMRUIMTE) +
        "\"><w:body><w:p><w:t>&c;&c;&amp;</w:t></w:p></w:body></w:document>";
    struct Geval {
        const char* naam;
        const char* bestand;
        std::string inhoud;
        std::string verwacht;  // een stuk van de melding, of van de gelezen tekst
        bool gelezen;
    } gevallen[] = {
        {"ZIP-bom die eerlijk gigabytes opgeeft", "bom.docx",
         vervalst([&](std::string& b) { zet(b, op + 24, 0xF0000000u, 4); }), "te groot", false},
        {"ZIP-bom die liegt over zijn grootte", "bom.docx",
         vervalst([&](std::string& b) { zet(b, op + 24, 1000, 4); }), "klopt niet", false},
        {"inhoudsopgave achter het einde", "opgave.docx",
         vervalst([&](std::string& b) { zet(b, ei + 16, 0x7FFFFFF0, 4); }), "beschadigd", false},
        {"ZIP64", "zip64.docx", vervalst([&](std::string& b) { zet(b, ei + 10, 0xFFFF, 2); }),
         "ZIP64", false},
        {"versleuteld", "geheim.docx", vervalst([&](std::string& b) { zet(b, op + 8, 1, 2); }),
         "versleuteld", false},
        {"entiteiten in de XML", "lach.docx",
         testhulp::maakArchief({{std::string(tekst::DOCUMENT_ONDERDEEL), lach}}).bytes, "&c;&c;&",
         true},
        {"UTF-16 met losse helften en een oneven byte", "kapot.txt",
         std::string("\xFF\xFE"
                     "a\0\x00\xD8"
                     "b\0\x00\xDC\x41",
                     11),
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\xEF\xBF\xBD",
         true},
        {"alleen een UTF-16-BOM en een byte", "kort.txt", std::string("\xFE\xFF\x00", 3),
         "\xEF\xBF\xBD", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string pad = map / g.bestand;
        schrijf(pad, g.inhoud);
        scherm.meldingen.clear();
        std::optional<std::string> tekst;
        auto groei = testhulp::piekgroei([&] { tekst = venster::leesBestand(v, pad); });
        if (groei) {
            EXPECT_LE(*groei, 16u << 20) << "piekgroei " << (*groei >> 20) << " MB";
        }
        if (g.gelezen) {
            ASSERT_TRUE(tekst);
            EXPECT_EQ(*tekst, g.verwacht);
            EXPECT_TRUE(scherm.meldingen.empty());
        } else {
            EXPECT_FALSE(tekst);
            ASSERT_EQ(scherm.meldingen.size(), 1u);
            const std::string& m = scherm.meldingen[0].tekst;
            EXPECT_EQ(m.rfind(venster::LEESFOUT, 0), 0u) << m;
            EXPECT_NE(m.find(g.verwacht), std::string::npos) << m;
        }
    }
}

// De grenzen liggen waar ze zeggen: precies op de grens leest alles nog.
TEST(BegrensdLezen, PreciesOpDeGrensLeestHet) {
    std::string diep = std::string(MAX_JSON_DIEPTE, '[') + std::string(MAX_JSON_DIEPTE, ']');
    EXPECT_TRUE(leesJsonTekst(diep));
    EXPECT_FALSE(leesJsonTekst("[" + diep + "]"));

    std::string lang = "\"" + std::string(MAX_JSON_TEKST, 'x') + "\"";
    auto gelezen = leesJsonTekst(lang);
    ASSERT_TRUE(gelezen) << gelezen.error();
    EXPECT_EQ(gelezen->get_ref<const std::string&>().size(), MAX_JSON_TEKST);
    lang.insert(1, "x");
    EXPECT_FALSE(leesJsonTekst(lang));

    // De grens telt de bytes in het bestand, ook waar ontsnappingen de tekst korter maken: een
    // gewoon teken voorbij de grens is te veel.
    const std::string ontsnapt = herhaal("\\n", MAX_JSON_TEKST);
    auto kort = leesJsonTekst("\"" + ontsnapt + "\"");
    ASSERT_TRUE(kort) << kort.error();
    EXPECT_EQ(kort->get_ref<const std::string&>(), std::string(MAX_JSON_TEKST / 2, '\n'));
    auto teLang = leesJsonTekst("\"" + ontsnapt + "x\"");
    ASSERT_FALSE(teLang);
    EXPECT_NE(teLang.error().find("te lang"), std::string::npos) << teLang.error();

    // Een sleutel is ook een tekst.
    auto sleutel = leesJsonTekst("{\"" + std::string(MAX_JSON_TEKST + 1, 'k') + "\": 1}");
    ASSERT_FALSE(sleutel);
    EXPECT_NE(sleutel.error().find("te lang"), std::string::npos) << sleutel.error();
}

// Dezelfde boom tot en met de soort van elk getal (geheel, natuurlijk of kommagetal); == van de
// bibliotheek vindt 1 en 1.0 gelijk.
bool zelfdeBoom(const Json& a, const Json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !zelfdeBoom(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) return std::equal(a.begin(), a.end(), b.begin(), zelfdeBoom);
    if (a.is_number_float())
        return std::signbit(a.get<double>()) == std::signbit(b.get<double>()) && a == b;
    return a == b;
}

// Wat de lezer bouwt, is precies wat de gewone ontleder van de bibliotheek bouwt, ook bij een
// dubbele sleutel (de laatste waarde op de plaats van de eerste).
TEST(BegrensdLezen, BouwtDezelfdeBoomAlsDeBibliotheek) {
    const char* teksten[] = {
        R"({"b": 1, "a": [1, -2, 18446744073709551615, 2.5, true, null, "x"], "c": {}})",
        R"({"a": 1, "b": 2, "a": {"x": [[], {}]}})",
        R"([[[]], {"": ""}, "\u00e9\ud83d\ude00"])",
        R"(  "los"  )",
    };
    for (const char* t : teksten) {
        SCOPED_TRACE(t);
        auto gelezen = leesJsonTekst(t);
        ASSERT_TRUE(gelezen) << gelezen.error();
        EXPECT_TRUE(zelfdeBoom(*gelezen, Json::parse(t))) << gelezen->dump();
    }
}

// Stukken JSON waar een lezer op kan struikelen: elke ontsnapping, ook een verkeerde of een half
// surrogaatpaar, stuurtekens in een tekst, getallen op de grens van geheel en kommagetal, halve
// woorden en witruimte die geen JSON-witruimte is.
const std::vector<std::string> TEKSTSTUKKEN = {"a",
                                               "Zee en zand, ",
                                               R"(\u00e9\u00E9)",
                                               R"(\ud83d\ude00)",
                                               R"(\ud83d)",
                                               R"(\ude00)",
                                               R"(\u12)",
                                               R"(\\)",
                                               R"(\")",
                                               R"(\/)",
                                               R"(\b\f\n\r\t)",
                                               R"(\x)",
                                               R"(\\n)",
                                               R"(\r\n\r\n)",
                                               "\x01",
                                               "\t",
                                               "\x7F",
                                               "\xC3\xA9",
                                               "\xE2\x80\x99",
                                               "\xF0\x9F\x98\x80",
                                               "\"",
                                               "\\",
                                               "Een zin van ruim zestien tekens lang. "};
const std::vector<std::string> GETALLEN = {"0",
                                           "-0",
                                           "7",
                                           "-12",
                                           "01",
                                           "-01",
                                           "1.5",
                                           "-0.0",
                                           "1e5",
                                           "1E+2",
                                           "2.",
                                           "-",
                                           ".5",
                                           "+1",
                                           "0x10",
                                           "1e400",
                                           "1e-400",
                                           "12a",
                                           "1-2",
                                           "123456789012345678",
                                           "1234567890123456789",
                                           "-123456789012345678",
                                           "-9223372036854775808",
                                           "-9223372036854775809",
                                           "18446744073709551615",
                                           "18446744073709551616"};
const std::vector<std::string> LOSSE = {"true", "false", "null", "tru", "nul", "falsey", "True"};
const std::vector<std::string> WIT = {"", " ", "\t", "\r\n", "  \n", "\f", "\xC2\xA0"};

class WillekeurigeJson {
  public:
    explicit WillekeurigeJson(unsigned zaad) : kans_(zaad) {}

    std::string waarde(int diepte) {
        switch (diepte > 4 ? 2 + getal(3) : getal(5)) {
            case 0:
                return houder('{', '}', diepte);
            case 1:
                return houder('[', ']', diepte);
            case 2:
                return tekst();
            case 3:
                return kies(GETALLEN);
            default:
                return kies(LOSSE);
        }
    }

    // Af en toe een byte weg, erbij of anders, zodat ook bijna-goede tekst langskomt.
    std::string verstoor(std::string s) {
        const std::string_view tekens = "{}[],:\"\\ 0-.etu\x01\xC3";
        for (int k = getal(3) == 0 ? 1 + getal(2) : 0; k > 0 && !s.empty(); --k) {
            const std::size_t p = static_cast<std::size_t>(getal(static_cast<int>(s.size())));
            const char c = tekens[static_cast<std::size_t>(getal(static_cast<int>(tekens.size())))];
            switch (getal(3)) {
                case 0:
                    s.erase(p, 1);
                    break;
                case 1:
                    s.insert(p, 1, c);
                    break;
                default:
                    s[p] = c;
            }
        }
        return s;
    }

  private:
    int getal(int n) { return std::uniform_int_distribution<int>(0, n - 1)(kans_); }
    const std::string& kies(const std::vector<std::string>& uit) {
        return uit[static_cast<std::size_t>(getal(static_cast<int>(uit.size())))];
    }
    std::string wit() { return getal(4) == 0 ? kies(WIT) : ""; }

    std::string tekst() {
        std::string s = "\"";
        for (int n = getal(5); n > 0; --n) s += kies(TEKSTSTUKKEN);
        return s + "\"";
    }

    std::string houder(char open, char sluit, int diepte) {
        std::string s(1, open);
        for (int n = getal(4); n > 0; --n) {
            s += wit();
            if (open == '{') s += tekst() + wit() + ":";
            s += wit() + waarde(diepte + 1) + wit();
            if (n > 1) s += ",";
        }
        return s + wit() + sluit;
    }

    std::mt19937 kans_;
};

// Willekeurige, ook kapotte JSON: de lezer weigert precies wat de bibliotheek weigert en bouwt
// verder dezelfde boom. (Zo klein en ondiep dat geen grens meespeelt.)
TEST(BegrensdLezen, LeestWillekeurigeJsonAlsDeBibliotheek) {
    WillekeurigeJson maker(2811);
    std::size_t gelezen = 0;
    for (int i = 0; i < 6000; ++i) {
        const std::string t = maker.verstoor(maker.waarde(0));
        SCOPED_TRACE(::testing::PrintToString(t));
        const std::string geldig = tekst::maakGeldigUtf8(t);
        const Json bibliotheek = Json::parse(geldig, nullptr, false);
        auto lezer = leesJsonTekst(t);
        ASSERT_EQ(lezer.has_value(), !bibliotheek.is_discarded()) << (lezer ? "" : lezer.error());
        if (!lezer) continue;
        ++gelezen;
        ASSERT_TRUE(zelfdeBoom(*lezer, bibliotheek)) << lezer->dump();
    }
    // Beide kanten komen ruim aan bod.
    EXPECT_GT(gelezen, 1000u);
    EXPECT_LT(gelezen, 5000u);
}

}  // namespace
