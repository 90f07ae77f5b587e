// Word-documenten schrijven: vijf vaste onderdelen om de alinea's van de aanroeper heen, met
// DEFLATE ingepakt, en het doel in één stap vervangen.
#include <array>

#include "tekst/docx.h"
#include "tekst/tekstbestand.h"
#include "tekst/zip.h"

namespace tekst {

namespace {

// The constants below are built from this one and from each other. Within one source file they are
// initialised from top to bottom, so a string must stay below the strings it uses.
const std::string XML_KOP = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
const std::string PAKKET_RELATIES = "http://schemas.openxmlformats.org/package/2006/relationships";
// Ends in a slash because the users append the type name. With "officeDocument" behind it, this
// gives the first relation type that the reader in docx.cpp looks for.
const std::string RELATIETYPEN =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const std::string WORD_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// The two defaults cover parts by extension; the overrides give the document and the styles their
// own type. Part names here start with a slash, which DOCUMENT_ONDERDEEL lacks, so it is put in
// front.
const std::string INHOUDSTYPEN =
    XML_KOP + "\n" +
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/)" +
    std::string(DOCUMENT_ONDERDEEL) + R"(" ContentType=")" + WORD_TYPE +
    R"(document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType=")" +
    WORD_TYPE +
    R"(styles+xml"/>)"
    R"(</Types>)";

const std::string RELATIES = XML_KOP + "\n" + R"(<Relationships xmlns=")" + PAKKET_RELATIES +
                             R"(">)" + R"(<Relationship Id="rId1" Type=")" + RELATIETYPEN +
                             R"(officeDocument" Target=")" + std::string(DOCUMENT_ONDERDEEL) +
                             R"("/></Relationships>)";

// A target is relative to the folder of the part that owns the relations: styles.xml here means
// word/styles.xml, while the target in RELATIES counts from the package root.
const std::string DOCUMENT_RELATIES = XML_KOP + "\n" + R"(<Relationships xmlns=")" +
                                      PAKKET_RELATIES + R"(">)" +
                                      R"(<Relationship Id="rId1" Type=")" + RELATIETYPEN +
                                      R"(styles" Target="styles.xml"/></Relationships>)";

// Normal, Title en Heading1 in Calibri 12 pt, Nederlands; kop en titel vet.
const std::string STIJLEN =
    XML_KOP + "\n" + R"(<w:styles xmlns:w=")" + std::string(WORD_NAAMRUIMTE) + R"(">)" +
    R"(<w:docDefaults><w:rPrDefault><w:rPr>)"
    R"(<w:rFonts w:ascii="Calibri" w:hAnsi="Calibri" w:cs="Calibri"/>)"
    R"(<w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="nl-NL"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault><w:pPr><w:spacing w:after="160" w:line="276" w:lineRule="auto"/></w:pPr>)"
    R"(</w:pPrDefault></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/>)"
    R"(<w:qFormat/></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/>)"
    R"(<w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>)"
    R"(<w:pPr><w:spacing w:after="360"/></w:pPr>)"
    R"(<w:rPr><w:b/><w:sz w:val="56"/><w:szCs w:val="56"/></w:rPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/>)"
    R"(<w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>)"
    R"(<w:pPr><w:keepNext/><w:spacing w:before="360" w:after="160"/><w:outlineLvl w:val="0"/></w:pPr>)"
    R"(<w:rPr><w:b/><w:sz w:val="36"/><w:szCs w:val="36"/></w:rPr></w:style></w:styles>)";

// Leaves w:document and w:body open; DOCUMENT_EIND closes them, so the two belong together.
const std::string DOCUMENT_BEGIN =
    XML_KOP + R"(<w:document xmlns:w=")" + std::string(WORD_NAAMRUIMTE) + R"("><w:body>)";

// Een A4-bladzijde met marges van 2,5 cm.
const std::string DOCUMENT_EIND =
    R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>)"
    R"(<w:pgMar w:top="1417" w:right="1417" w:bottom="1417" w:left="1417" w:header="708" w:footer="708" w:gutter="0"/>)"
    R"(</w:sectPr></w:body></w:document>)";

}  // namespace

// Builds one paragraph with a single run. Only tekst is escaped: stijl goes into the attribute as
// given, so it must be a plain style id, such as Title or Heading1 from STIJLEN.
std::string docxAlinea(std::string_view tekst, std::string_view stijl, bool paginaEindeVoor) {
    std::string uit = "<w:p>";
    // Properties must come first in the paragraph, and the style before the page break, as the
    // WordprocessingML schema orders them. Without either, the element is left out.
    if (!stijl.empty() || paginaEindeVoor) {
        uit += "<w:pPr>";
        if (!stijl.empty()) uit += "<w:pStyle w:val=\"" + std::string(stijl) + "\"/>";
        if (paginaEindeVoor) uit += "<w:pageBreakBefore/>";
        uit += "</w:pPr>";
    }
    // Without xml:space="preserve", spaces at the start or end of the text may be lost on reading.
    uit += R"(<w:r><w:t xml:space="preserve">)";
    uit.reserve(uit.size() + tekst.size() + 32);
    std::size_t begin = 0;
    // Copies unchanged stretches in one go; begin marks the first byte not yet copied. For a<b,
    // the loop stops at i = 1, appends "a" and "&lt;", and sets begin to 2; the append after the
    // loop adds "b".
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        std::string_view vervanging;
        switch (c) {
            case '"':
                vervanging = "&quot;";
                break;
            case '&':
                vervanging = "&amp;";
                break;
            case '\'':
                vervanging = "&apos;";
                break;
            case '<':
                vervanging = "&lt;";
                break;
            case '>':
                vervanging = "&gt;";
                break;
            // The only control characters XML 1.0 allows; they stay in the stretch as they are and
            // do not become w:tab or w:br.
            case '\t':
            case '\n':
            case '\r':
                continue;
            default:
                // c is unsigned, so UTF-8 bytes from 0x80 up pass this test; as negative chars
                // they would be dropped. What falls through is a control character, whose empty
                // replacement removes it.
                if (c >= 0x20) continue;  // ook de bytes van UTF-8-tekens
        }
        // Hier: een teken dat vervangen of (als stuurteken) weggelaten wordt.
        uit.append(tekst.substr(begin, i - begin));
        uit += vervanging;
        begin = i + 1;
    }
    uit.append(tekst.substr(begin));
    uit += "</w:t></w:r></w:p>";
    return uit;
}

// lichaam is inserted without escaping or checking, so it must already be XML for the body, such
// as joined docxAlinea results.
Uitkomst<void> schrijfDocx(const std::string& pad, std::string_view lichaam) {
    std::string document;
    document.reserve(DOCUMENT_BEGIN.size() + lichaam.size() + DOCUMENT_EIND.size());
    document += DOCUMENT_BEGIN;
    document += lichaam;
    document += DOCUMENT_EIND;

    // The array holds views only, so document and the constants must stay unchanged until the
    // parts have been added.
    const std::array<std::pair<std::string_view, std::string_view>, 5> onderdelen{{
        {"[Content_Types].xml", INHOUDSTYPEN},
        {"_rels/.rels", RELATIES},
        {DOCUMENT_ONDERDEEL, document},
        {"word/_rels/document.xml.rels", DOCUMENT_RELATIES},
        {"word/styles.xml", STIJLEN},
    }};
    ZipSchrijver zip;
    for (const auto& [naam, inhoud] : onderdelen) {
        auto r = zip.voegToe(naam, inhoud);
        if (!r) return r;
    }
    // The archive is complete before pad is used for the first time, so an error up to here leaves
    // the target untouched.
    auto archief = zip.sluit();
    if (!archief) return fout(archief.error());
    // Eerst helemaal naast het doel schrijven, dan in één stap vervangen: een mislukking laat
    // het vorige document staan.
    return schrijfViaTijdelijk(pad, *archief);
}

}  // namespace tekst
