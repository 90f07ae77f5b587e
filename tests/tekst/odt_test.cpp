/*
 * Runs OpenDocument input through the reader and compares the extracted text, or the exact Dutch
 * error, with what is expected. The tests work from the inside out: first XML strings go straight
 * to leesInhoudXml, then input that breaks its limits, then whole archives go through leesOdtUit
 * from memory and leesOdt from disk. The expected layout is the same throughout: paragraphs are
 * joined by CR LF, with no line end after the last one.
 */
#include "tekst/odt.h"

#include <gtest/gtest.h>

#include "hulp/testmap.h"
#include "tekst/zip.h"
#include "tekst/ziphulp.h"

namespace {

using namespace tekst;
using testhulp::schrijfBestand;
using testhulp::TestMap;

// Wraps a body fragment in a full content.xml with its namespaces declared, so a case spells out
// just the part it is about. The style element before the body must not leave a trace in the
// expected text.
std::string inhoud(const std::string& tekst) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
           R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
           R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
           R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
           R"(xmlns:dc="http://purl.org/dc/elements/1.1/" office:version="1.3">)"
           R"(<office:automatic-styles><style:style style:name="P1"/></office:automatic-styles>)"
           R"(<office:body><office:text>)" +
           tekst + "</office:text></office:body></office:document-content>";
}

// Uses EXPECT because an ASSERT can only return from a void function. On failure the value
// "<fout>" keeps the comparison in the caller meaningful instead of dereferencing a failed result.
std::string lees(const std::string& xml) {
    auto r = leesInhoudXml(xml);
    EXPECT_TRUE(r) << r.error();
    return r.value_or("<fout>");
}

TEST(OdtLezen, Inhoud) {
    const std::string kader =
        R"(<draw:frame draw:name="Vak1" text:anchor-type="paragraph"><draw:text-box><text:p>In het vak</text:p></draw:text-box></draw:frame>)";
    struct Geval {
        const char* naam;
        std::string xml, tekst;
    };
    // Whitespace is the subtle part of these rows. A run collapses to one space, even across a
    // span, and disappears at the start of a paragraph, but text:s adds its own spaces: text:c="3"
    // gives three, while "x" and "0" both give one. Character references to a space collapse like
    // typed ones, so "é&#x20;&#x20;&#x41;" becomes "é A". An empty paragraph still yields an empty
    // line.
    const Geval gevallen[] = {
        {"kop, alinea's en een lege",
         inhoud(R"(<text:h text:outline-level="1">Titel</text:h><text:p>Een</text:p><text:p/>)"
                R"(<text:p text:style-name="P1"></text:p><text:p>Twee</text:p>)"),
         "Titel\r\nEen\r\n\r\n\r\nTwee"},
        {"spaties, tab en regeleinde",
         inhoud(R"(<text:p>a<text:s/>b<text:s text:c="3"/>c<text:tab/>d<text:line-break/>e)"
                R"(<text:s text:c="x"/>f<text:s text:c="0"/>g</text:p>)"),
         "a b   c\td\r\ne f g"},
        {"witruimte in de tekst valt samen, aan het begin weg",
         inhoud("<text:p>  a \r\n\t b  <text:span> c</text:span> </text:p>"), "a b c "},
        {"na text:s, tab, regeleinde, noot en kader telt een spatie weer",
         inhoud(R"(<text:p>a<text:s/> b<text:tab/> c<text:line-break/> d )"
                R"(<text:note><text:note-citation>1</text:note-citation></text:note> e )" +
                kader + " f</text:p>"),
         "a  b\t c\r\n d  e  f\r\nIn het vak"},
        {"verwijzingen en CDATA",
         inhoud("<text:p>a &amp; b &#233;&#x20;&#x20;&#x41; &foo;<![CDATA[<x>&amp;  y]]></text:p>"),
         "a & b é A &foo;<x>&amp; y"},
        {"bijgehouden wijzigingen: alleen wat er nu staat",
         inhoud(R"(<text:tracked-changes><text:changed-region text:id="ct1"><text:deletion>)"
                R"(<office:change-info><dc:creator>Anna</dc:creator><dc:date>2024-03-01</dc:date>)"
                R"(</office:change-info><text:p>oude </text:p><text:p/></text:deletion>)"
                R"(</text:changed-region></text:tracked-changes>)"
                R"(<text:p>Een <text:change text:change-id="ct1"/>zin met )"
                R"(<text:change-start text:change-id="ct2"/>nieuwe <text:change-end )"
                R"(text:change-id="ct2"/>woorden.</text:p>)"),
         "Een zin met nieuwe woorden."},
        {"voetnoot, opmerking, lijstnummer en afbeeldingstekst niet",
         inhoud(R"(<text:p>Tekst<text:note text:note-class="footnote"><text:note-citation>1)"
                R"(</text:note-citation><text:note-body><text:p>Noot</text:p></text:note-body>)"
                R"(</text:note><office:annotation><dc:creator>Bob</dc:creator><text:p>Opm</text:p>)"
                R"(</office:annotation>.</text:p><text:list><text:list-item><text:number>1.)"
                R"(</text:number><text:p>item</text:p></text:list-item></text:list>)"
                R"(<text:p><draw:frame><draw:image><svg:title>Titel</svg:title><svg:desc>Zee)"
                R"(</svg:desc><office:binary-data>QUJD</office:binary-data></draw:image>)"
                R"(</draw:frame>Foto</text:p>)"),
         "Tekst.\r\nitem\r\nFoto"},
        {"tekstvak als eigen alinea na zijn alinea",
         inhoud("<text:p>Voor" + kader + " na.</text:p><text:p>Volgende.</text:p>"),
         "Voor na.\r\nIn het vak\r\nVolgende."},
        {"secties, lijsten en tabellen in documentvolgorde",
         inhoud(R"(<text:section text:name="S1"><text:p>1</text:p><text:section text:name="S2">)"
                R"(<text:list><text:list-item><text:p>2</text:p><text:list><text:list-item>)"
                R"(<text:p>3</text:p></text:list-item></text:list></text:list-item></text:list>)"
                R"(</text:section></text:section><table:table><table:table-row><table:table-cell>)"
                R"(<text:p>4</text:p></table:table-cell><table:table-cell><text:p>5</text:p>)"
                R"(</table:table-cell></table:table-row></table:table>)"),
         "1\r\n2\r\n3\r\n4\r\n5"},
        {"eigen voorvoegsels",
         R"(<o:document-content xmlns:o="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
         R"(xmlns:t="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><o:body><o:text>)"
         R"(<t:p>ja<t:s/><t:note><t:p>nee</t:p></t:note></t:p><text:p>nee</text:p>)"
         R"(</o:text></o:body></o:document-content>)",
         "ja "},
        {"BOM en ongeldige UTF-8", "\xEF\xBB\xBF" + inhoud("<text:p>f\xFFg</text:p>"),
         "f\xEF\xBF\xBDg"},
        {"open alinea aan het eind", inhoud("<text:p>a</text:p>") + "<text:p>b", "a\r\nb"},
        {"losse eindtags", "</text:p></text:note>" + inhoud("<text:p>a</text:p></text:p>"), "a"},
        {"leeg", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(lees(g.xml), g.tekst);
    }
}

TEST(OdtLezen, GrenzenTegenKwaadaardigeXml) {
    // The loop includes the limit itself, so it opens one paragraph more than allowed and closes
    // none. The message below spells out 256, so it has to change along with the constant.
    std::string diep;
    for (std::size_t i = 0; i <= MAX_OPEN_ALINEAS; ++i) diep += "<text:p>";
    auto r = leesInhoudXml(diep);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "Het document is beschadigd: er staan meer dan 256 alinea's in elkaar.");

    // Een paar bytes die om honderden MB spaties vragen, ook in delen.
    for (const char* spaties : {R"(<text:s text:c="99999999999999999999999"/>)",
                                R"(<text:s text:c="140000000"/><text:s text:c="140000000"/>)"}) {
        SCOPED_TRACE(spaties);
        // The first count does not fit in 64 bits, so converting it must not wrap round to a small
        // number. In the second row each count of 140 million stays under the limit and their sum
        // of 280 million passes it, which shows that the total is guarded and not just a single
        // element.
        r = leesInhoudXml(std::string("<text:p>a") + spaties + "</text:p>");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), "Het document is te groot: de tekst wordt meer dan 256 MB.");
    }
}

// Het pakket: mimetype of manifest, content.xml, en de fouten van archief en systeem.
TEST(OdtLezen, Pakket) {
    const std::string tekst = inhoud("<text:p>Hallo</text:p>");
    // Builds a manifest whose entry for "/" carries the document type. The second argument adds
    // further entries, which is how the password case gets its encrypted content.xml.
    auto manifest = [](const std::string& soort, const std::string& inhoudregel = "") {
        return R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest )"
               R"(xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0">)"
               R"(<manifest:file-entry manifest:full-path="/" manifest:media-type=")" +
               soort + R"("/>)" + inhoudregel + "</manifest:manifest>";
    };
    // The encryption-data element inside the entry for content.xml marks the document as locked.
    // The bytes stored for that case are not XML, so the password message has to come from the
    // manifest and not from parsing the content.
    const std::string versleuteld =
        R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml">)"
        R"(<manifest:encryption-data manifest:checksum-type="SHA1/1K"/></manifest:file-entry>)";
    const std::string odt(ODT_MIMETYPE);
    struct Geval {
        const char* naam;
        std::vector<std::pair<std::string, std::string>> onderdelen;
        std::string tekst;  // of de fout
    };
    // The type is taken from mimetype, or from the manifest when mimetype is absent. The right
    // type alone is not enough: without content.xml the answer is the same refusal as for a
    // spreadsheet or an empty archive.
    const Geval gevallen[] = {
        {"gewoon", {{"mimetype", odt}, {"content.xml", tekst}}, "Hallo"},
        {"zonder mimetype, met manifest",
         {{"META-INF/manifest.xml", manifest(odt)}, {"content.xml", tekst}},
         "Hallo"},
        {"rekenblad",
         {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", tekst}},
         std::string(GEEN_ODT_BESTAND)},
        {"zonder mimetype, manifest van een rekenblad",
         {{"META-INF/manifest.xml", manifest("application/vnd.oasis.opendocument.spreadsheet")},
          {"content.xml", tekst}},
         std::string(GEEN_ODT_BESTAND)},
        {"een Word-document met de naam .odt",
         {{"word/document.xml", "<w:document/>"}},
         std::string(GEEN_ODT_BESTAND)},
        {"geen content.xml", {{"mimetype", odt}}, std::string(GEEN_ODT_BESTAND)},
        {"met een wachtwoord",
         {{"mimetype", odt},
          {"content.xml", "\x93\x12\xA0"},
          {"META-INF/manifest.xml", manifest(odt, versleuteld)}},
         std::string(ODT_MET_WACHTWOORD)},
        {"leeg archief", {}, std::string(GEEN_ODT_BESTAND)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string bytes = testhulp::maakArchief(g.onderdelen).bytes;
        GeheugenBron bron(bytes);
        auto r = leesOdtUit(bron);
        // One column serves both outcomes, so a row that expects text also fails, and shows the
        // message, when the reader returns an error.
        EXPECT_EQ(r ? *r : r.error(), g.tekst);
    }

    TestMap map;
    auto weg = leesOdt(map / "weg.odt");
    ASSERT_FALSE(weg);
    EXPECT_NE(weg.error().find("(os error 2)"), std::string::npos) << weg.error();

    schrijfBestand(map / "tekst.odt", "Dit is gewone tekst, geen archief.");
    auto geenZip = leesOdt(map / "tekst.odt");
    ASSERT_FALSE(geenZip);
    EXPECT_EQ(geenZip.error(), "Dit is geen ZIP-archief, of het archief is onvolledig.");

    // Een zip-bom: content.xml zegt uitgepakt groter te zijn dan het programma wil lezen.
    testhulp::Archief bom = testhulp::maakArchief({{"mimetype", odt}, {"content.xml", tekst}});
    // A directory entry in a ZIP has 46 fixed bytes followed by the name, and "mimetype" is 8
    // bytes long. The sum lands on the entry for content.xml as long as mimetype comes first and
    // has no extra field or comment.
    const std::size_t tweede = bom.opgave() + 46 + 8;  // tweede regel van de inhoudsopgave
    // Offset 24 in the entry holds the unpacked size in four bytes. Only that number changes, the
    // stored data stays tiny, so the refusal rests on the declared size. One byte over 256 MB is
    // reported as 257 MB because the message rounds up.
    testhulp::zet(bom.bytes, tweede + 24, MAX_INHOUD_XML + 1, 4);
    schrijfBestand(map / "bom.odt", bom.bytes);
    auto r = leesOdt(map / "bom.odt");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "content.xml is te groot: uitgepakt 257 MB, en ik lees hoogstens 256 MB.");

    // The same package with its real size reads normally, which ties the refusal above to the
    // altered number.
    schrijfBestand(map / "goed.odt",
                   testhulp::maakArchief({{"mimetype", odt}, {"content.xml", tekst}}).bytes);
    EXPECT_EQ(*leesOdt(map / "goed.odt"), "Hallo");
}

}  // namespace
