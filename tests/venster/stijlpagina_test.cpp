#include "venster/stijlpagina.h"

#include <filesystem>

#include "gegevens/jsonbestand.h"
#include "tekst/docx.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"
#include "venster/bestanden.h"
#include "venster/bestandsmenu.h"
#include "venster/gebeurtenissen.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/opstart.h"
#include "venster/paginas.h"
#include "venster/stijlopdrachten.h"
#include "vensteropzet.h"

namespace {

using namespace gegevens;
namespace opdracht = venster::opdracht;
using venster::Antwoord;
using venster::Bediening;

const std::string RAPPORT_OK =
    "Je schrijfstijl voor dit soort tekst is goed verwerkt en wordt gebruikt bij het schrijven.";
const std::string VERDER = " Kies Schrijfstijl controleren om te zien of alles goed is verwerkt.";

std::string woorden(std::size_t n, std::string_view woord = "woord") {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += (i ? " " : "") + std::string(woord);
    return s;
}

std::string regels(const std::vector<std::string>& r, std::string_view tussen = "\r\n") {
    std::string s;
    for (const std::string& x : r) s += (s.empty() ? "" : std::string(tussen)) + x;
    return s;
}

// UTF-16 little-endian met byte-order mark, zoals Kladblok "Unicode" bewaart.
std::string utf16(std::string_view s) {
    std::string b = "\xFF\xFE";
    for (char16_t c : tekst::naarUtf16(s)) {
        b += static_cast<char>(c & 0xFF);
        b += static_cast<char>(c >> 8);
    }
    return b;
}

class Stijlpagina : public testhulp::VensterOpzet {
  protected:
    void SetUp() override {
        venster::zetBeginstand(v);
        scherm.meldingen.clear();
    }

    // Een bestand in de map van de schrijver, met precies deze bytes.
    std::string bestand(std::string_view naam, std::string_view bytes) {
        std::string pad = map / naam;
        testhulp::schrijfBestand(pad, bytes);
        return pad;
    }
    std::string docx(std::string_view naam, const std::vector<std::string>& alineas) {
        std::string lichaam;
        for (const std::string& a : alineas) lichaam += tekst::docxAlinea(a);
        std::string pad = map / naam;
        EXPECT_TRUE(tekst::schrijfDocx(pad, lichaam).has_value());
        return pad;
    }
    void kies(const std::vector<std::string>& paden) {
        for (const std::string& p : paden) scherm.bestanden.push_back(p);
    }
    void antwoord(std::initializer_list<Antwoord> a) { scherm.antwoorden.assign(a); }
    std::string veld(Bediening b) { return scherm.teksten[b]; }
    std::string opSchijf(int soort, int veld) {
        return tekstVan(laadInstellingen(), stijlSleutel(soort, veld));
    }
    // Een map waar het instellingenbestand hoort: zo kan het niet geschreven worden.
    void maakInstellingenOnschrijfbaar() { std::filesystem::create_directories(instellingenPad()); }
    const testhulp::GetoondeMelding& laatste() { return scherm.meldingen.back(); }
};

// --- Schrijfstijl controleren (1408) ---

TEST_F(Stijlpagina, ControlerenGeeftHetVerslag) {
    struct Geval {
        const char* naam;
        int soort;
        std::size_t voorbeeldwoorden;
        bool beschrijving, gebruiken, vermijden;
        std::string verslag;
    } gevallen[] = {
        {"1200 woorden worden 1000", 0, 1200, false, true, true,
         RAPPORT_OK +
             "\r\nSoort tekst: Verhalen.\r\nEigen tekst: 1000 woorden verwerkt.\r\nJe tekst was "
             "langer dan 1000 woorden. Ik heb alleen de eerste 1000 woorden bewaard.\r\n"
             "Beschrijving van je stijl: niet ingevuld.\r\nWoorden die je vaak gebruikt: niet "
             "ingevuld.\r\nWoorden die je nooit gebruikt: niet ingevuld.\r\nTaalmodel-trucs "
             "vermijden: aan."},
        {"120 woorden is kort; vinkje uit", 1, 120, true, false, false,
         "Je schrijfstijl is bewaard, maar wordt nog niet gebruikt. Het vinkje Schrijf in mijn "
         "eigen stijl staat uit.\r\nSoort tekst: Columns.\r\nEigen tekst: 120 woorden verwerkt."
         "\r\nLet op: je tekst is kort. Met 300 woorden of meer leert het programma je stijl "
         "beter kennen.\r\nBeschrijving van je stijl: ingevuld.\r\nWoorden die je vaak gebruikt: "
         "niet ingevuld.\r\nWoorden die je nooit gebruikt: niet ingevuld.\r\nTaalmodel-trucs "
         "vermijden: uit."},
        {"200 woorden zonder waarschuwing", 2, 200, false, true, true,
         RAPPORT_OK +
             "\r\nSoort tekst: Brieven.\r\nEigen tekst: 200 woorden verwerkt.\r\nBeschrijving "
             "van je stijl: niet ingevuld.\r\nWoorden die je vaak gebruikt: niet ingevuld.\r\n"
             "Woorden die je nooit gebruikt: niet ingevuld.\r\nTaalmodel-trucs vermijden: aan."},
        {"geen eigen tekst", 3, 0, true, true, true,
         RAPPORT_OK +
             "\r\nSoort tekst: Gedichten.\r\nEigen tekst: nog niet ingevuld.\r\nBeschrijving van "
             "je stijl: ingevuld.\r\nWoorden die je vaak gebruikt: niet ingevuld.\r\nWoorden die "
             "je nooit gebruikt: niet ingevuld.\r\nTaalmodel-trucs vermijden: aan."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        venster::kiesStijlsoort(v, g.soort);
        venster::vulStijlpagina(v);
        scherm.teksten[Bediening::StijlVoorbeeld] = woorden(g.voorbeeldwoorden);
        scherm.teksten[Bediening::StijlBeschrijving] = g.beschrijving ? "Ik schrijf kort." : "";
        scherm.vinkjes[Bediening::StijlGebruiken] = g.gebruiken;
        scherm.vinkjes[Bediening::StijlVermijdAI] = g.vermijden;
        venster::voerOpdrachtUit(v, opdracht::StijlControleren);
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(laatste().titel, "Schrijfstijl controleren");
        EXPECT_EQ(laatste().tekst, g.verslag);
        const std::string bewaard = woorden(std::min<std::size_t>(g.voorbeeldwoorden, 1000));
        EXPECT_EQ(veld(Bediening::StijlVoorbeeld), bewaard);
        EXPECT_EQ(opSchijf(g.soort, 1), bewaard);
        scherm.meldingen.clear();
    }
}

TEST_F(Stijlpagina, ControlerenZonderIetsIngevuld) {
    scherm.teksten[Bediening::StijlVoorbeeld] = " \r\n ";
    venster::voerOpdrachtUit(v, opdracht::StijlControleren);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(laatste().tekst,
              "Je hebt bij Schrijfstijl voor dit soort tekst nog niets ingevuld. Plak een stuk "
              "tekst van jezelf en kies daarna Schrijfstijl controleren.");
}

TEST_F(Stijlpagina, ControlerenMerktDatHetOpslaanMislukte) {
    maakInstellingenOnschrijfbaar();
    scherm.teksten[Bediening::StijlVoorbeeld] = woorden(300);
    venster::voerOpdrachtUit(v, opdracht::StijlControleren);
    ASSERT_EQ(scherm.meldingen.size(), 1u);
    EXPECT_EQ(laatste().tekst.substr(0, laatste().tekst.find("\r\n")), venster::OPSLAAN_MISLUKT);
    EXPECT_EQ(veld(Bediening::StijlVoorbeeld), woorden(300));  // de tekst blijft staan
}

// --- Wat de schrijver typte, gaat niet verloren ---

TEST_F(Stijlpagina, PaginaWordtBewaardVoorHetOpnieuwVullenEnBijSluiten) {
    const std::string ander = schrijfVerhaal("Ander.verhaal", R"({"Titel": "Ander"})");
    struct Geval {
        const char* naam;
        std::function<void()> doe;
    } gevallen[] = {
        {"soort van het verhaal",
         [&] {
             scherm.keuzes[Bediening::Soort] = 4;  // Column
             venster::bijGebeurtenis(v, Bediening::Soort, venster::Gebeurtenis::Keuze);
         }},
        {"verhaal openen",
         [&] {
             scherm.bestanden = {ander};
             venster::voerOpdrachtUit(v, opdracht::VerhaalOpenen);
             naDeBeurt();
         }},
        {"nieuw verhaal", [&] { venster::voerOpdrachtUit(v, opdracht::NieuwVerhaal); }},
        {"venster sluit", [&] { venster::bijSluiten(v); }},
    };
    int n = 0;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const int soort = *v.stijlSoort;
        const std::string getypt = "getypt " + std::to_string(++n);
        scherm.teksten[Bediening::StijlVaak] = getypt;
        g.doe();
        EXPECT_EQ(opSchijf(soort, 2), getypt);
    }
}

// --- Stijl uit teksten halen (1409) ---

// Zes regels van elk één zin, de eerste met "eigenlijk": zo ligt de beschrijving vast.
std::vector<std::string> zesRegels(std::string_view cafe, std::string_view kop) {
    std::vector<std::string> r{"Ik zat eigenlijk in het " + std::string(cafe) +
                               " aan zee met een " + std::string(kop) + "."};
    for (int i = 0; i < 5; ++i)
        r.push_back("Ik zat in het " + std::string(cafe) + " aan zee met een " + std::string(kop) +
                    ".");
    return r;
}

const std::string GEVONDEN_BESCHRIJVING =
    "Mijn zinnen zijn gemiddeld 10 woorden lang. Ongeveer 0 procent van mijn zinnen is heel kort "
    "(zes woorden of minder). Lange zinnen van 25 woorden of meer komen weinig voor. Ik schrijf in "
    "de ik-vorm. Ik schrijf in de verleden tijd. Ik gebruik geen gedachtestreepjes of "
    "puntkomma's.";

class StijlUitTeksten : public Stijlpagina {
  protected:
    // Drie bruikbare teksten: UTF-16, Windows-1252 en Word, met elk zes zinnen.
    std::vector<std::string> drie() {
        return {bestand("Zomer.txt", utf16(regels(zesRegels("café", "kop")))),
                bestand("Winter.txt", regels(zesRegels("caf\xE9", "\x93kop\x94"))),
                docx("Lente.docx", zesRegels("café", "kop"))};
    }
    const std::string verwachtVoorbeeld =
        regels({regels(zesRegels("café", "kop")), regels(zesRegels("café", "\u201Ckop\u201D")),
                regels(zesRegels("café", "kop"))},
               "\r\n\r\n");
};

TEST_F(StijlUitTeksten, LeestDeBestandenEnVultDePagina) {
    auto paden = drie();
    paden.insert(paden.begin() + 2, bestand("Kort.txt", woorden(15)));
    paden.insert(paden.begin() + 3, bestand("Oud.doc", regels(zesRegels("café", "kop"))));
    kies(paden);
    antwoord({Antwoord::Ja, Antwoord::Ja, Antwoord::Ja, Antwoord::Ja, Antwoord::Nee});
    scherm.teksten[Bediening::StijlNooit] = "plechtig";

    venster::voerOpdrachtUit(v, opdracht::StijlUitTeksten);

    ASSERT_EQ(scherm.bestandsvragen.size(), 5u);
    EXPECT_EQ(scherm.bestandsvragen[0].titel, "Kies een eigen tekst voor deze stijl: Verhalen");
    EXPECT_EQ(scherm.bestandsvragen[0].filter, venster::WORD_OF_TEKST_FILTER);
    EXPECT_EQ(scherm.bestandsvragen[0].startMap, documentenMap());
    ASSERT_EQ(scherm.meldingen.size(), 6u);
    EXPECT_EQ(scherm.meldingen[0].tekst,
              "Ik heb nu 1 tekst. Wil je nog een tekst kiezen? Met meer teksten leert het "
              "programma je stijl beter kennen.");
    EXPECT_EQ(scherm.meldingen[3].tekst.substr(0, 25), "Ik heb nu 2 teksten. Wil ");
    EXPECT_EQ(scherm.meldingen[4].tekst.substr(0, 25), "Ik heb nu 3 teksten. Wil ");
    EXPECT_EQ(laatste().titel, "Stijl uit teksten gehaald");
    EXPECT_EQ(laatste().tekst,
              "Ik heb 3 teksten gelezen (183 woorden) en je stijl ingevuld voor: Verhalen.\r\n\r\n"
              "Dit zag ik:\r\nMijn zinnen zijn gemiddeld 10 woorden lang.\r\nOngeveer 0 procent "
              "van mijn zinnen is heel kort (zes woorden of minder).\r\nLange zinnen van 25 "
              "woorden of meer komen weinig voor.\r\nIk schrijf in de ik-vorm.\r\nIk schrijf in "
              "de verleden tijd.\r\nIk gebruik geen gedachtestreepjes of puntkomma's.\r\n\r\n"
              "Woorden en uitdrukkingen die je vaak gebruikt: eigenlijk.\r\n\r\nLet op: 2 "
              "bestand of bestanden kon ik niet gebruiken.\r\n\r\nLees het door en pas aan wat "
              "niet klopt. Kies daarna Schrijfstijl controleren.");

    EXPECT_EQ(veld(Bediening::StijlBeschrijving), GEVONDEN_BESCHRIJVING);
    EXPECT_EQ(veld(Bediening::StijlVoorbeeld), verwachtVoorbeeld);
    EXPECT_EQ(veld(Bediening::StijlVaak), "eigenlijk");
    EXPECT_EQ(veld(Bediening::StijlNooit), "plechtig");
    EXPECT_EQ(opSchijf(0, 0), GEVONDEN_BESCHRIJVING);
    EXPECT_EQ(opSchijf(0, 1), verwachtVoorbeeld);
    EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(venster::pagina::Schrijfstijl, false));
    ASSERT_FALSE(scherm.focussen.empty());
    EXPECT_EQ(scherm.focussen.back().first, Bediening::StijlBeschrijving);
}

TEST_F(StijlUitTeksten, VervangenOfAlleenLegeVakkenAanvullen) {
    for (Antwoord a : {Antwoord::Nee, Antwoord::Ja}) {
        SCOPED_TRACE(a == Antwoord::Ja ? "Ja" : "Nee");
        scherm.teksten[Bediening::StijlBeschrijving] = "Ik schrijf zoals ik praat.";
        scherm.teksten[Bediening::StijlVoorbeeld] = "";
        scherm.teksten[Bediening::StijlVaak] = "";
        kies(drie());
        antwoord({Antwoord::Ja, Antwoord::Ja, Antwoord::Nee, a});
        venster::voerOpdrachtUit(v, opdracht::StijlUitTeksten);
        EXPECT_EQ(scherm.meldingtitels()[3], "Vervangen?");
        EXPECT_EQ(veld(Bediening::StijlBeschrijving),
                  a == Antwoord::Ja ? GEVONDEN_BESCHRIJVING : "Ik schrijf zoals ik praat.");
        EXPECT_EQ(veld(Bediening::StijlVoorbeeld), verwachtVoorbeeld);
        EXPECT_EQ(veld(Bediening::StijlVaak), "eigenlijk");
        scherm.meldingen.clear();
    }
}

TEST_F(StijlUitTeksten, ZonderBruikbareTekstBlijftDePaginaStaan) {
    scherm.teksten[Bediening::StijlBeschrijving] = "Mijn stijl.";
    const std::string geenTekst =
        "Ik kon geen tekst lezen. Kies een Word-bestand (.docx), een OpenDocument-bestand (.odt) "
        "of "
        "een tekstbestand (.txt) met een tekst van jezelf.";
    const std::string teWeinig =
        "Dat is te weinig tekst om je stijl te leren kennen. Kies meer of langere teksten, liefst "
        "samen minstens 300 woorden.";
    struct Geval {
        const char* naam;
        std::vector<std::string> paden;
        std::size_t vragen;  // "Nog een tekst?"
        std::string slot;    // de laatste melding; leeg als er geen is
    } gevallen[] = {
        {"eerste keuze geannuleerd", {}, 0, ""},
        {"alleen onbruikbare bestanden",
         {bestand("Oud.doc", woorden(300)), bestand("Kort.txt", woorden(15)),
          bestand("Weg.docx", "geen zip")},
         3,
         geenTekst},
        {"te weinig tekst", {bestand("Eén.txt", woorden(100))}, 1, teWeinig},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        kies(g.paden);
        antwoord({Antwoord::Ja, Antwoord::Ja, Antwoord::Ja});
        venster::voerOpdrachtUit(v, opdracht::StijlUitTeksten);
        const auto titels = scherm.meldingtitels();
        ASSERT_EQ(titels.size(), g.vragen + (g.slot.empty() ? 0 : 1));
        for (std::size_t i = 0; i < g.vragen; ++i) EXPECT_EQ(titels[i], "Nog een tekst?");
        if (!g.slot.empty()) {
            EXPECT_EQ(laatste().titel, "Stijl uit teksten halen");
            EXPECT_EQ(laatste().tekst, g.slot);
        }
        EXPECT_EQ(veld(Bediening::StijlBeschrijving), "Mijn stijl.");
        EXPECT_EQ(veld(Bediening::StijlVoorbeeld), "");
        EXPECT_EQ(opSchijf(0, 1), "");
        scherm.meldingen.clear();
    }
}

TEST_F(StijlUitTeksten, MeldtEenMislukteOpslag) {
    maakInstellingenOnschrijfbaar();
    kies(drie());
    antwoord({Antwoord::Ja, Antwoord::Ja, Antwoord::Nee});
    venster::voerOpdrachtUit(v, opdracht::StijlUitTeksten);
    const auto titels = scherm.meldingtitels();
    ASSERT_EQ(titels.size(), 5u);
    EXPECT_EQ(titels[3], "Stijl uit teksten gehaald");
    EXPECT_EQ(scherm.meldingen[4].soort, venster::Melding::Fout);
    EXPECT_NE(scherm.meldingen[4].tekst.find(venster::OPSLAAN_MISLUKT), std::string::npos);
    EXPECT_EQ(veld(Bediening::StijlBeschrijving), GEVONDEN_BESCHRIJVING);
}

// --- Tekst uit een bestand halen (1410) ---

TEST_F(Stijlpagina, TekstUitBestandInElkeCodering) {
    const std::string eerste = "Het meisje keek naar \u201Czee\u201D.";
    const std::string tweede = "De golven braken, één voor één.";
    const std::string verwacht = eerste + "\r\n\r\n" + tweede;
    struct Geval {
        const char* naam;
        std::string pad;
    } gevallen[] = {
        {"UTF-16 met vier lege regels", bestand("a.txt", utf16(eerste + "\n\n\n\n\n" + tweede))},
        {"Windows-1252",
         bestand("b.txt",
                 "\r\n Het meisje keek naar \x93zee\x94.\r\n\r\n\r\nDe golven braken, "
                 "\xE9\xE9n voor \xE9\xE9n.\r\n\r\n")},
        {"Word", docx("c.docx", {eerste, "", "", "", tweede})},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        scherm.teksten[Bediening::StijlVoorbeeld] = "";
        kies({g.pad});
        venster::voerOpdrachtUit(v, opdracht::StijlTekstUitBestand);
        ASSERT_EQ(scherm.bestandsvragen.size(), 1u);
        EXPECT_EQ(scherm.bestandsvragen[0].titel,
                  "Kies een tekst van jezelf (Word of tekstbestand)");
        EXPECT_EQ(scherm.bestandsvragen[0].filter, venster::WORD_OF_TEKST_FILTER);
        EXPECT_EQ(veld(Bediening::StijlVoorbeeld), verwacht);
        EXPECT_EQ(opSchijf(0, 1), verwacht);
        EXPECT_EQ(scherm.tabbladen.back(), std::make_pair(venster::pagina::Schrijfstijl, false));
        ASSERT_EQ(scherm.meldingen.size(), 1u);
        EXPECT_EQ(laatste().titel, "Tekst toegevoegd");
        EXPECT_EQ(laatste().tekst, "Je tekst staat in het vak (11 woorden)." + VERDER);
        scherm.meldingen.clear();
        scherm.bestandsvragen.clear();
    }
}

TEST_F(Stijlpagina, TekstUitBestandVervangtOfVoegtToe) {
    const std::string nieuw = bestand("nieuw.txt", woorden(600, "nieuw"));
    scherm.teksten[Bediening::StijlVoorbeeld] = woorden(500, "oud");
    kies({nieuw});
    antwoord({Antwoord::Nee});
    venster::voerOpdrachtUit(v, opdracht::StijlTekstUitBestand);
    EXPECT_EQ(scherm.meldingtitels(), (std::vector<std::string>{"Vervangen?", "Tekst ingekort"}));
    EXPECT_EQ(
        laatste().tekst,
        "Je tekst had 1100 woorden. Ik heb de eerste 1000 woorden in het vak gezet." + VERDER);
    EXPECT_EQ(veld(Bediening::StijlVoorbeeld),
              woorden(500, "oud") + "\r\n\r\n" + woorden(500, "nieuw"));

    scherm.meldingen.clear();
    kies({nieuw});
    antwoord({Antwoord::Ja});
    venster::voerOpdrachtUit(v, opdracht::StijlTekstUitBestand);
    EXPECT_EQ(laatste().tekst, "Je tekst staat in het vak (600 woorden)." + VERDER);
    EXPECT_EQ(veld(Bediening::StijlVoorbeeld), woorden(600, "nieuw"));
}

TEST_F(Stijlpagina, TekstUitBestandZonderTekstOfOnleesbaar) {
    scherm.teksten[Bediening::StijlVoorbeeld] = "Mijn tekst.";
    struct Geval {
        const char* naam;
        std::vector<std::string> paden;
        std::vector<std::string> titels;
    } gevallen[] = {
        {"geannuleerd", {}, {}},
        {"alleen witruimte", {bestand("leeg.txt", " \r\n\r\n\t\r\n ")}, {"Geen tekst"}},
        {"onbekende soort",
         {bestand("oud.doc", "tekst")},
         {std::string(venster::ONLEESBAAR_TITEL)}},
        {"kapot Word-bestand", {bestand("kapot.docx", "geen zip")}, {"Er ging iets mis"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        kies(g.paden);
        venster::voerOpdrachtUit(v, opdracht::StijlTekstUitBestand);
        EXPECT_EQ(scherm.meldingtitels(), g.titels);
        EXPECT_EQ(veld(Bediening::StijlVoorbeeld), "Mijn tekst.");
        scherm.meldingen.clear();
    }
}

TEST_F(Stijlpagina, TekstUitBestandMeldtEenMislukteOpslag) {
    maakInstellingenOnschrijfbaar();
    kies({bestand("a.txt", woorden(40))});
    venster::voerOpdrachtUit(v, opdracht::StijlTekstUitBestand);
    ASSERT_EQ(scherm.meldingen.size(), 2u);
    EXPECT_EQ(scherm.meldingen[0].titel, "Tekst toegevoegd");
    EXPECT_EQ(scherm.meldingen[1].soort, venster::Melding::Fout);
    EXPECT_NE(scherm.meldingen[1].tekst.find(venster::OPSLAAN_MISLUKT), std::string::npos);
    EXPECT_EQ(veld(Bediening::StijlVoorbeeld), woorden(40));
}

}  // namespace
