#include "tekst/docx.h"

#include <gtest/gtest.h>

#include "hulp/testmap.h"
#include "systeem/systeem.h"
#include "tekst/zip.h"
#include "tekst/ziphulp.h"

namespace {

using namespace tekst;
using testhulp::leesBestand;
using testhulp::schrijfBestand;
using testhulp::TestMap;

const std::string NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

std::string document(const std::string& lichaam) {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<w:document xmlns:wpc="http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas" xmlns:w=")" +
           NS + R"(" mc:Ignorable="w14"><w:body>)" + lichaam + "<w:sectPr/></w:body></w:document>";
}

std::string alinea(const std::string& tekst) {
    return "<w:p><w:r><w:t>" + tekst + "</w:t></w:r></w:p>";
}

std::string lees(const std::string& xml) {
    auto r = leesDocumentXml(xml);
    EXPECT_TRUE(r) << r.error();
    return r.value_or("<fout>");
}

TEST(DocxLezen, Scanner) {
    struct Geval {
        const char* naam;
        std::string xml, tekst;
    };
    const Geval gevallen[] = {
        {"alinea's met een lege ertussen",
         document(alinea("Een") + "<w:p/>" + alinea("Twee") + "<w:p></w:p>"),
         "Een\r\n\r\nTwee\r\n"},
        {"verwijzingen", document(alinea("a &amp; b &#233; &#x41; &lt;&gt;&quot;&apos; &#X1F600;")),
         "a & b é A <>\"' 😀"},
        {"onbekende en ongeldige verwijzingen blijven staan",
         document(alinea("&foo; &#xD800; &#1114112; &#99999999999999999999; &#; &#x; &amp &#65")),
         "&foo; &#xD800; &#1114112; &#99999999999999999999; &#; &#x; &amp &#65"},
        {"alleen spaties zonder preserve",
         document("<w:p><w:r><w:t>a</w:t><w:t>  </w:t><w:t>b</w:t></w:r></w:p>"), "ab"},
        {"alleen spaties met preserve",
         document(
             R"(<w:p><w:r><w:t>a</w:t><w:t xml:space = 'preserve'>  </w:t><w:t>b</w:t></w:r></w:p>)"),
         "a  b"},
        {"witruimte rond tekst blijft", document(alinea(" a ")), " a "},
        {"tab en regeleinden",
         document(
             R"(<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t><w:br w:type="page"/></w:r></w:p>)"),
         "a\tb\r\nc\r\n"},
        {"tabstops in de alinea-eigenschappen zijn opmaak, geen tekst",
         document(
             R"(<w:p><w:pPr><w:tabs><w:tab w:val="left" w:pos="720"/><w:tab w:val="right" w:pos="9000"/></w:tabs></w:pPr><w:r><w:t>x</w:t><w:tab/><w:t>y</w:t></w:r></w:p>)"),
         "x\ty"},
        {"standaardnaamruimte zonder voorvoegsel",
         R"(<document xmlns=")" + NS +
             R"("><body><p><r><t>x</t></r></p><w:p><w:r><w:t>niet</w:t></w:r></w:p></body></document>)",
         "x"},
        {"voorvoegsel x",
         R"(<x:document xmlns:x = ")" + NS +
             R"("><x:p><x:r><x:t>ja</x:t></x:r></x:p><w:p><w:t>nee</w:t></w:p></x:document>)",
         "ja"},
        {"geen naamruimte: w: aangenomen", "<w:document><w:p><w:t>w</w:t></w:p></w:document>", "w"},
        {"bijgehouden wijzigingen en veldcodes",
         document(
             R"(<w:p><w:del><w:r><w:delText>weg</w:delText></w:r></w:del><w:ins><w:r><w:t>erbij</w:t></w:r></w:ins>)"
             R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r>)"
             R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>3</w:t></w:r></w:p>)"),
         "erbij3"},
        {"tekstvak als eigen alinea na zijn alinea",
         document("<w:p><w:r><w:t>buiten</w:t></w:r><w:r><w:txbxContent>" + alinea("binnen") +
                  "</w:txbxContent></w:r><w:r><w:t> na</w:t></w:r></w:p>" + alinea("volgende")),
         "buiten na\r\nbinnen\r\nvolgende"},
        {"lege alinea's in een tekstvak",
         document("<w:p><w:t>a</w:t><w:p/><w:p/><w:t>b</w:t></w:p><w:p/>"), "ab\r\n\r\n\r\n"},
        {"twee tekstvakken, het tweede dieper",
         document("<w:p><w:t>1</w:t><w:p><w:t>2</w:t></w:p><w:p><w:t>3</w:t><w:p><w:t>4</w:t></"
                  "w:p></w:p><w:t>5</w:t></w:p>" +
                  alinea("6")),
         "15\r\n2\r\n3\r\n4\r\n6"},
        {"tekst in tekst", document("<w:p><w:t>a<w:t>b</w:t>c</w:t></w:p>"), "abc"},
        {"namen zijn precies",
         document(
             R"(<w:p ><w:pPr/><w:tbl><w:tabs/><w:p2/><w:tr><w:t >x</w:t ></w:tr></w:tbl></ w:p ><W:p/>)"),
         "x"},
        {"losse eindtags", document("</w:p></w:t>" + alinea("a") + "</w:p>"), "a"},
        {"lege w:t telt niet", document("<w:p><w:t/><w:t>a</w:t></w:p>"), "a"},
        {"commentaar, PI en doctype",
         "<!DOCTYPE x><?pi <w:p>?>" +
             document("<!-- <w:p><w:t>x</w:t></w:p> -->" + alinea("a<!-- c -->b")),
         "ab"},
        {"CDATA alleen in tekst",
         document("<![CDATA[<w:p>]]><w:p><w:t>a<![CDATA[<b>&amp;]]>c</w:t></w:p>"), "a<b>&amp;c"},
        {"> in een attribuutwaarde",
         document(R"(<w:p w:x="a>b" w:y='c>"d'><w:t a='>' xml:space="preserve"> </w:t></w:p>)"),
         " "},
        {"regeleinden in tekst", document(alinea("a\r\nb\rc\nd&#13;e\r\r\n")), "a\nb\nc\nd\re\n\n"},
        {"BOMs vooraan en ongeldige UTF-8", "\xEF\xBB\xBF\xEF\xBB\xBF" + document(alinea("f\xFFg")),
         "f\xEF\xBF\xBDg"},
        {"open commentaar aan het eind",
         document(alinea("a")) + "<w:p><w:t>b</w:t><!-- nooit dicht", "a\r\nb"},
        {"open CDATA aan het eind", document(alinea("a")) + "<w:p><w:t>b<![CDATA[c", "a\r\n"},
        {"open tag aan het eind", document(alinea("a")) + "<w:p", "a\r\n"},
        {"open attribuut aan het eind", "<w:p><w:t>a</w:t></w:p><w:p x=\"<w:p>", "a\r\n"},
        {"losse < slokt alles tot de volgende >", document(alinea("a < b")), ""},
        {"leeg", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(lees(g.xml), g.tekst);
    }
}

// Wat een schrijver in Word als zijn tekst ziet: bijgehouden verplaatsingen en verwijderde
// alinea-einden zoals na "Alles accepteren", een initiaal bij haar alinea, een tekstvak één keer.
TEST(DocxLezen, ZoalsWordHetToont) {
    const std::string weg = R"(<w:moveFrom w:id="1" w:author="A" w:date="2024-01-01T00:00:00Z"/>)";
    const std::string erheen = R"(<w:moveTo w:id="2" w:author="A" w:date="2024-01-01T00:00:00Z"/>)";
    auto initiaal = [](const std::string& soort) {
        return R"(<w:p><w:pPr><w:framePr w:dropCap=")" + soort +
               R"(" w:lines="3" w:wrap="around"/></w:pPr><w:r><w:t>D</w:t></w:r></w:p>)";
    };
    auto vak = [](const std::string& tekst) {
        return "<w:drawing><wps:txbx><w:txbxContent>" + alinea(tekst) +
               "</w:txbxContent></wps:txbx></w:drawing>";
    };
    auto oudVak = [](const std::string& tekst) {
        return "<w:pict><v:textbox><w:txbxContent>" + alinea(tekst) +
               "</w:txbxContent></v:textbox></w:pict>";
    };
    struct Geval {
        const char* naam;
        std::string xml, tekst;
    };
    const Geval gevallen[] = {
        {"verplaatste alinea alleen op de nieuwe plek",
         document(
             "<w:p><w:pPr><w:rPr>" + weg +
             R"(</w:rPr></w:pPr><w:moveFromRangeStart w:id="3" w:name="move1"/><w:moveFrom w:id="4"><w:r><w:t>Verplaatst.</w:t></w:r></w:moveFrom><w:moveFromRangeEnd w:id="3"/></w:p>)" +
             alinea("Eerste.") + "<w:p><w:pPr><w:rPr>" + erheen +
             R"(</w:rPr></w:pPr><w:moveTo w:id="5"><w:r><w:t>Verplaatst.</w:t></w:r></w:moveTo></w:p>)" +
             alinea("Laatste.")),
         "Eerste.\r\nVerplaatst.\r\nLaatste."},
        {"verplaatste woorden binnen een alinea",
         document(
             R"(<w:p><w:r><w:t xml:space="preserve">Ze liep </w:t></w:r><w:moveFrom w:id="1"><w:r><w:t xml:space="preserve">snel </w:t></w:r></w:moveFrom>)"
             R"(<w:r><w:t>weg</w:t></w:r><w:moveTo w:id="2"><w:r><w:t xml:space="preserve"> snel</w:t></w:r></w:moveTo></w:p>)"),
         "Ze liep weg snel"},
        {"verwijderd alinea-einde voegt samen, ook met eind- en starttag",
         document(
             R"(<w:p><w:pPr><w:rPr><w:del w:id="1" w:author="A"></w:del></w:rPr></w:pPr><w:r><w:t xml:space="preserve">Een </w:t></w:r></w:p>)" +
             alinea("zin.") + alinea("Nog een.")),
         "Een zin.\r\nNog een."},
        {"verwijderd tekstvak",
         document("<w:p><w:r><w:t>Blijft</w:t></w:r><w:del w:id=\"1\"><w:r>" + vak("weg") +
                  "<w:delText>ook weg</w:delText></w:r></w:del></w:p>"),
         "Blijft"},
        {"initiaal hoort bij de volgende alinea",
         document(initiaal("drop") + alinea("rop cap.") + alinea("Verder.")),
         "Drop cap.\r\nVerder."},
        {"initiaal in de marge", document(initiaal("margin") + alinea("aarom.")), "Daarom."},
        {"kader zonder initiaal", document(initiaal("none") + alinea("x")), "D\r\nx"},
        {"initiaal in oude opmaak telt niet",
         document(
             R"(<w:p><w:pPr><w:pPrChange w:id="1"><w:pPr><w:framePr w:dropCap="drop"/></w:pPr></w:pPrChange></w:pPr><w:r><w:t>D</w:t></w:r></w:p>)" +
             alinea("x")),
         "D\r\nx"},
        {"initiaal als laatste alinea", document(alinea("a") + initiaal("drop")), "a\r\nD"},
        {"initiaal aan het eind van een tekstvak",
         document("<w:p><w:r><w:t>buiten</w:t><w:txbxContent>" + initiaal("drop") +
                  "</w:txbxContent></w:r></w:p>" + alinea("na")),
         "buiten\r\nD\r\nna"},
        {"tekstvak in nieuwe en oude vorm: één keer, na zijn alinea",
         document(
             "<w:p><w:r><w:t xml:space=\"preserve\">Voor </w:t></w:r><w:r><mc:AlternateContent>"
             "<mc:Choice Requires=\"wps\">" +
             vak("In het vak") + "</mc:Choice><mc:Fallback>" + oudVak("In het vak") +
             "</mc:Fallback></mc:AlternateContent></w:r><w:r><w:t>na.</w:t></w:r></w:p>" +
             alinea("Volgende.")),
         "Voor na.\r\nIn het vak\r\nVolgende."},
        {"alleen de eerste keuze, en de reservevorm zonder keuze",
         document("<w:p><mc:AlternateContent><mc:Choice Requires=\"a\">" + vak("een") +
                  "</mc:Choice><mc:Choice Requires=\"b\">" + vak("twee") +
                  "</mc:Choice><mc:Fallback>" + oudVak("drie") +
                  "</mc:Fallback></mc:AlternateContent><mc:AlternateContent><mc:Fallback>" +
                  oudVak("vier") + "</mc:Fallback></mc:AlternateContent></w:p>"),
         "\r\neen\r\nvier"},
        {"eigen voorvoegsel voor markup-compatibility",
         R"(<w:document xmlns:w=")" + NS +
             R"(" xmlns:m="http://schemas.openxmlformats.org/markup-compatibility/2006"><w:p><m:AlternateContent><m:Choice>)" +
             vak("ja") + "</m:Choice><m:Fallback>" + oudVak("nee") +
             "</m:Fallback></m:AlternateContent></w:p></w:document>",
         "\r\nja"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(lees(g.xml), g.tekst);
    }
}

TEST(DocxLezen, GrenzenTegenKwaadaardigeXml) {
    // 100 MB zonder tags: niets te lezen en snel klaar.
    EXPECT_EQ(lees(std::string(100 << 20, 'a')), "");
    // Een open tekststuk van 100 MB zonder eind: de alinea blijft leeg.
    EXPECT_EQ(lees("<w:p><w:t>" + std::string(100 << 20, 'a')), "");

    std::string diep;
    for (std::size_t i = 0; i <= MAX_OPEN_ALINEAS; ++i) diep += "<w:p>";
    auto r = leesDocumentXml(diep);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "Het document is beschadigd: er staan meer dan 256 alinea's in elkaar.");

    // Tekst in een diep tekstvak komt één keer in de uitkomst, niet in elke open alinea.
    std::string genest;
    for (std::size_t i = 0; i < MAX_OPEN_ALINEAS; ++i) genest += "<w:p>";
    genest += "<w:t>" + std::string(1100 << 10, 'x') + "</w:t>";
    r = leesDocumentXml(genest);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), (1100u << 10) + 2 * (MAX_OPEN_ALINEAS - 1));

    // Een miljoen lege alinea's binnen een open alinea.
    std::string veel = "<w:p><w:t>a</w:t>";
    for (int i = 0; i < 1000000; ++i) veel += "<w:p/>";
    r = leesDocumentXml(veel);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 1 + 2 * 1000000u);
}

// Een .docx als bestand: de fouten van systeem, archief en pakket komen ongewijzigd terug.
TEST(DocxLezen, Bestanden) {
    TestMap map;
    auto weg = leesDocx(map / "bestaat-niet.docx");
    ASSERT_FALSE(weg);
    EXPECT_NE(weg.error().find("(os error 2)"), std::string::npos) << weg.error();

    schrijfBestand(map / "tekst.docx", "Dit is gewone tekst, geen archief.");
    auto tekst = leesDocx(map / "tekst.docx");
    ASSERT_FALSE(tekst);
    EXPECT_EQ(tekst.error(), "Dit is geen ZIP-archief, of het archief is onvolledig.");

    for (const auto& onderdelen :
         {std::vector<std::pair<std::string, std::string>>{},
          {{"word/Document.xml", document(alinea("x"))}, {"document.xml", "x"}}}) {
        schrijfBestand(map / "geen.docx", testhulp::maakArchief(onderdelen).bytes);
        auto r = leesDocx(map / "geen.docx");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), "Dit is geen geldig Word-bestand (.docx).");
    }

    // Een zip-bom: het hoofddocument zegt uitgepakt groter te zijn dan het programma wil lezen.
    testhulp::Archief bom = testhulp::maakArchief({{"word/document.xml", document(alinea("x"))}});
    testhulp::zet(bom.bytes, bom.opgave() + 24, MAX_DOCUMENT_XML + 1, 4);
    schrijfBestand(map / "bom.docx", bom.bytes);
    auto r = leesDocx(map / "bom.docx");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(),
              "word/document.xml is te groot: uitgepakt 257 MB, en ik lees hoogstens 256 MB.");

    // Een archief dat het programma zelf schreef, leest zonder fout.
    schrijfBestand(map / "goed.docx",
                   testhulp::maakArchief({{"word/document.xml", document(alinea("x"))}}).bytes);
    EXPECT_EQ(*leesDocx(map / "goed.docx"), "x");
}

// Het hoofddocument is het doel van de relatie officeDocument; zonder bruikbare relatie is het
// word/document.xml.
TEST(DocxLezen, HoofddocumentUitDeRelaties) {
    auto relaties = [](const std::string& relatie) {
        return R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
               R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>)" +
               relatie + "</Relationships>";
    };
    auto naar = [](const std::string& doel, const std::string& extra = "") {
        return R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target=")" +
               doel + "\"" + extra + "/>";
    };
    const std::string hoofd = document(alinea("hoofd")), gewoon = document(alinea("gewoon"));
    struct Geval {
        const char* naam;
        std::vector<std::pair<std::string, std::string>> onderdelen;
        std::string tekst;  // of de fout
    };
    const Geval gevallen[] = {
        {"ander hoofddocument",
         {{"_rels/.rels", relaties(naar("word/document2.xml"))},
          {"word/document.xml", gewoon},
          {"word/document2.xml", hoofd}},
         "hoofd"},
        {"absoluut doel met . en .., andere hoofdletters en %20",
         {{"_rels/.rels", relaties(naar("/Tekst/./x/../Mijn%20Boek.XML"))},
          {"tekst/mijn boek.xml", hoofd}},
         "hoofd"},
        {"strikte relatie en naamruimte",
         {{"_rels/.rels",
           relaties(
               R"(<Relationship Id="rId1" Type="http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument" Target="boek.xml"/>)")},
          {"boek.xml",
           R"(<w:document xmlns:q="http://purl.oclc.org/ooxml/wordprocessingml/main"><q:p><q:t>strikt</q:t></q:p></w:document>)"}},
         "strikt"},
        {"zonder relatie",
         {{"_rels/.rels", relaties("")}, {"word/document.xml", gewoon}},
         "gewoon"},
        {"doel ontbreekt",
         {{"_rels/.rels", relaties(naar("weg.xml"))}, {"word/document.xml", gewoon}},
         "gewoon"},
        {"extern doel telt niet",
         {{"_rels/.rels", relaties(naar("word/document2.xml", " TargetMode=\"External\""))},
          {"word/document.xml", gewoon},
          {"word/document2.xml", hoofd}},
         "gewoon"},
        {"kapotte relaties", {{"_rels/.rels", "<Rel"}, {"word/document.xml", gewoon}}, "gewoon"},
        {"een werkblad met de naam .docx",
         {{"_rels/.rels", relaties(naar("xl/workbook.xml"))},
          {"xl/workbook.xml",
           R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>)"}},
         std::string(GEEN_WORD_BESTAND)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string bytes = testhulp::maakArchief(g.onderdelen).bytes;
        GeheugenBron bron(bytes);
        auto r = leesDocxUit(bron);
        EXPECT_EQ(r ? *r : r.error(), g.tekst);
    }
}

TEST(DocxSchrijven, Alinea) {
    struct Geval {
        const char* naam;
        std::string tekst, stijl;
        bool pagina;
        std::string xml;
    };
    const std::string r = R"(<w:r><w:t xml:space="preserve">)", eind = "</w:t></w:r></w:p>";
    const Geval gevallen[] = {
        {"titel met tekens", "Tom & Jerry <1>", "Title", false,
         R"(<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr>)" + r + "Tom &amp; Jerry &lt;1&gt;" +
             eind},
        {"kop met nieuwe bladzijde", "Hoofdstuk 2: \"Zee\"", "Heading1", true,
         R"(<w:p><w:pPr><w:pStyle w:val="Heading1"/><w:pageBreakBefore/></w:pPr>)" + r +
             "Hoofdstuk 2: &quot;Zee&quot;" + eind},
        {"alleen nieuwe bladzijde", "'s avonds", "", true,
         "<w:p><w:pPr><w:pageBreakBefore/></w:pPr>" + r + "&apos;s avonds" + eind},
        {"gewoon", "é\t😀\r\n", "", false, "<w:p>" + r + "é\t😀\r\n" + eind},
        {"stuurtekens vallen weg",
         std::string("a\vb\0c\x1F"
                     "d\x7F",
                     8),
         "", false, "<w:p>" + r + "abcd\x7F" + eind},
        {"leeg", "", "", false, "<w:p>" + r + eind},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(docxAlinea(g.tekst, g.stijl, g.pagina), g.xml);
    }
}

// De vier vaste onderdelen byte voor byte, het document eromheen, en de volgorde in het archief.
TEST(DocxSchrijven, HetPakket) {
    TestMap map;
    const std::string lichaam = docxAlinea("Titel", "Title") + docxAlinea("Tekst");
    ASSERT_TRUE(schrijfDocx(map / "a.docx", lichaam));
    const std::string bytes = leesBestand(map / "a.docx");
    GeheugenBron bron(bytes);
    auto inhoud = leesZipInhoud(bron);
    ASSERT_TRUE(inhoud) << inhoud.error();
    const std::string kop = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    const std::string verwacht[][2] = {
        {"[Content_Types].xml",
         kop + "\n<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
               "<Default Extension=\"rels\" "
               "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
               "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
               "<Override PartName=\"/word/document.xml\" "
               "ContentType=\"application/"
               "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
               "<Override PartName=\"/word/styles.xml\" "
               "ContentType=\"application/"
               "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
               "</Types>"},
        {"_rels/.rels",
         kop + "\n<Relationships "
               "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" "
               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
               "officeDocument\" Target=\"word/document.xml\"/>"
               "</Relationships>"},
        {"word/document.xml",
         kop + "<w:document xmlns:w=\"" + NS + "\"><w:body>" + lichaam +
             "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1417\" "
             "w:right=\"1417\" "
             "w:bottom=\"1417\" w:left=\"1417\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>"
             "</w:sectPr></w:body></w:document>"},
        {"word/_rels/document.xml.rels",
         kop + "\n<Relationships "
               "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" "
               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
               "styles\" Target=\"styles.xml\"/>"
               "</Relationships>"},
        {"word/styles.xml",
         kop + "\n<w:styles xmlns:w=\"" + NS +
             "\"><w:docDefaults><w:rPrDefault><w:rPr>"
             "<w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/><w:sz "
             "w:val=\"24\"/>"
             "<w:szCs w:val=\"24\"/><w:lang "
             "w:val=\"nl-NL\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
             "<w:spacing w:after=\"160\" w:line=\"276\" "
             "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
             "</w:docDefaults><w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
             "<w:name w:val=\"Normal\"/><w:qFormat/></w:style><w:style w:type=\"paragraph\" "
             "w:styleId=\"Title\"><w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/><w:next "
             "w:val=\"Normal\"/><w:qFormat/><w:pPr><w:spacing "
             "w:after=\"360\"/></w:pPr><w:rPr><w:b/>"
             "<w:sz w:val=\"56\"/><w:szCs w:val=\"56\"/></w:rPr></w:style><w:style "
             "w:type=\"paragraph\" "
             "w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/><w:basedOn "
             "w:val=\"Normal\"/><w:next "
             "w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before=\"360\" "
             "w:after=\"160\"/><w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"36\"/>"
             "<w:szCs w:val=\"36\"/></w:rPr></w:style></w:styles>"},
    };
    ASSERT_EQ(inhoud->items.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(verwacht[i][0]);
        EXPECT_EQ(inhoud->items[i].naam, verwacht[i][0]);
        EXPECT_EQ(inhoud->items[i].methode, 8);
        EXPECT_EQ(*pakUit(bron, *inhoud, inhoud->items[i], 1 << 20), verwacht[i][1]);
    }
}

TEST(DocxSchrijven, TerugLezenEnVervangen) {
    TestMap map;
    const std::string pad = map / "verhaal.docx";
    const std::vector<std::string> teksten = {"Titel & zo", "", "<regel> met \"tekens\" en 'é'\tnu",
                                              "😀 laatste"};
    std::string lichaam;
    for (const auto& t : teksten) lichaam += docxAlinea(t);
    ASSERT_TRUE(schrijfDocx(pad, lichaam));
    EXPECT_EQ(*leesDocx(pad), "Titel & zo\r\n\r\n<regel> met \"tekens\" en 'é'\tnu\r\n😀 laatste");

    ASSERT_TRUE(schrijfDocx(pad, docxAlinea("nieuw")));
    EXPECT_EQ(*leesDocx(pad), "nieuw");
    EXPECT_FALSE(systeem::bestaat(map / "verhaal.tijdelijk"));

    // Lukt het schrijven niet, dan blijft het vorige document heel.
    testhulp::schrijfBestand(map / "verhaal.tijdelijk/bezet", "x");
    auto mislukt = schrijfDocx(pad, docxAlinea("kwijt?"));
    ASSERT_FALSE(mislukt);
    EXPECT_NE(mislukt.error().find("(os error "), std::string::npos) << mislukt.error();
    EXPECT_EQ(*leesDocx(pad), "nieuw");

    // De map van het doel wordt niet gemaakt.
    auto geenMap = schrijfDocx(map / "nergens/x.docx", docxAlinea("x"));
    ASSERT_FALSE(geenMap);
    EXPECT_NE(geenMap.error().find("(os error 2)"), std::string::npos) << geenMap.error();
    EXPECT_FALSE(systeem::bestaat(map / "nergens"));
}

}  // namespace
