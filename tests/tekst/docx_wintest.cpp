// Word- en tekstbestanden aan de Windows-kant, onder Wine: UTF-16-paden, lezen op positie en
// vervangen terwijl een ander programma het document open heeft.
#include <windows.h>

#include <gtest/gtest.h>

#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "tekst/docx.h"
#include "tekst/tekstbestand.h"

namespace {

using testhulp::TestMap;

TEST(DocxWindows, PadenBuitenAsciiEnGroteDocumenten) {
    TestMap map;
    const std::string docx = map / "Één map\\Grüße 😀.docx";
    ASSERT_TRUE(systeem::maakMappen(systeem::ouderMap(docx)));
    // Groter dan één leesblok, zodat op meer posities gelezen wordt.
    std::string lichaam, verwacht;
    for (int i = 0; i < 20000; ++i) {
        const std::string regel = "Alinea " + std::to_string(i * 7919 % 100003) + " met één woord";
        lichaam += tekst::docxAlinea(regel);
        verwacht += (i ? "\r\n" : "") + regel;
    }
    ASSERT_TRUE(tekst::schrijfDocx(docx, lichaam));
    EXPECT_NE(GetFileAttributesW(systeem::breed(docx).c_str()), INVALID_FILE_ATTRIBUTES);
    auto gelezen = tekst::leesDocx(docx);
    ASSERT_TRUE(gelezen) << gelezen.error();
    EXPECT_EQ(*gelezen, verwacht);

    const std::string txt = map / "Één map\\café.txt";
    ASSERT_TRUE(tekst::schrijfTekstBestand(txt, "één\r\ntwee"));
    EXPECT_EQ(*tekst::leesTekstBestand(txt), "één\r\ntwee");

    auto weg = tekst::leesDocx(map / "weg.docx");
    ASSERT_FALSE(weg);
    EXPECT_NE(weg.error().find("(os error 2)"), std::string::npos) << weg.error();
    auto map_ = tekst::leesDocx(map / "Één map");
    ASSERT_FALSE(map_);
    EXPECT_NE(map_.error().find("(os error "), std::string::npos) << map_.error();
}

// Er staat na elke poging een leesbaar document: het nieuwe, of bij een fout het oude.
TEST(DocxWindows, VervangenTerwijlHetDocumentOpenIs) {
    TestMap map;
    const std::string doel = map / "boek.docx";
    ASSERT_TRUE(tekst::schrijfDocx(doel, tekst::docxAlinea("oud")));
    auto open = [&](DWORD delen) {
        return CreateFileW(systeem::breed(doel).c_str(), GENERIC_READ, delen, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    };

    // Zoals een tekstverwerker die het document vasthoudt.
    HANDLE slot = open(FILE_SHARE_READ);
    ASSERT_NE(slot, INVALID_HANDLE_VALUE);
    auto r = tekst::schrijfDocx(doel, tekst::docxAlinea("nieuw"));
    CloseHandle(slot);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("(os error "), std::string::npos) << r.error();
    EXPECT_EQ(*tekst::leesDocx(doel), "oud");

    // Een lezer die verwijderen toestaat: wie eerst verwijdert en dan hernoemt, verliest hier het
    // document zodra de lezer sluit.
    HANDLE lezer = open(FILE_SHARE_READ | FILE_SHARE_DELETE);
    ASSERT_NE(lezer, INVALID_HANDLE_VALUE);
    auto tweede = tekst::schrijfDocx(doel, tekst::docxAlinea("nieuw"));
    CloseHandle(lezer);
    auto nu = tekst::leesDocx(doel);
    ASSERT_TRUE(nu) << nu.error();
    EXPECT_EQ(*nu, tweede ? "nieuw" : "oud");
}

}  // namespace
