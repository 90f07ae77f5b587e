/*
 * Checks writing ZIP archives and reading them back from memory. Archives come from maakArchief,
 * or from opgeslagenArchief, which lays out the bytes by hand so that a part without compression
 * can be read too. The helper lees runs the full path: read the directory, look up a part by name,
 * unpack it up to a maximum. The tests on damage overwrite fields at fixed offsets of a good
 * archive and compare the exact error text, and the final test covers parts that unpack to more
 * than the maximum or more than the archive states.
 */
#include "tekst/zip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

#include "tekst/ziphulp.h"

namespace {

using namespace tekst;
using namespace testhulp;

// Een archief met één onderdeel zonder compressie, zoals andere programma's het ook schrijven.
std::string opgeslagenArchief(const std::string& naam, const std::string& inhoud) {
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(inhoud.data()), static_cast<uInt>(inhoud.size())));
    // The layout is local header, name, data, directory entry, name, end record. Fields that stay
    // 0 carry meaning: method 0 is stored data, and offset 42 of the entry says that the local
    // header starts at byte 0.
    std::string kop(30, '\0'), opgave(46, '\0'), einde(22, '\0');
    zet(kop, 0, 0x04034b50, 4);
    zet(kop, 4, 10, 2);
    zet(kop, 14, crc, 4);
    zet(kop, 18, static_cast<std::uint32_t>(inhoud.size()), 4);
    zet(kop, 22, static_cast<std::uint32_t>(inhoud.size()), 4);
    zet(kop, 26, static_cast<std::uint32_t>(naam.size()), 2);
    zet(opgave, 0, 0x02014b50, 4);
    zet(opgave, 6, 10, 2);
    zet(opgave, 16, crc, 4);
    zet(opgave, 20, static_cast<std::uint32_t>(inhoud.size()), 4);
    zet(opgave, 24, static_cast<std::uint32_t>(inhoud.size()), 4);
    zet(opgave, 28, static_cast<std::uint32_t>(naam.size()), 2);
    std::string data = kop + naam + inhoud;
    zet(einde, 0, 0x06054b50, 4);
    zet(einde, 8, 1, 2);
    zet(einde, 10, 1, 2);
    zet(einde, 12, static_cast<std::uint32_t>(opgave.size() + naam.size()), 4);
    zet(einde, 16, static_cast<std::uint32_t>(data.size()), 4);
    return data + opgave + naam + einde;
}

Uitkomst<std::string> lees(const std::string& bytes, std::string_view naam,
                           std::uint64_t maximum = 1 << 20) {
    GeheugenBron bron(bytes);
    auto inhoud = leesZipInhoud(bron);
    if (!inhoud) return fout(inhoud.error());
    const ZipItem* item = zoekItem(*inhoud, naam);
    if (!item) return fout("niet gevonden");
    return pakUit(bron, *inhoud, *item, maximum);
}

TEST(Zip, SchrijvenEnTeruglezen) {
    std::string groot;
    // This gives about 978 000 bytes, just below the default maximum of 1 048 576 in lees, so many
    // more rounds would make the read below fail. The largest product, 199 999 × 7919, still fits
    // in an int of 32 bits.
    for (int i = 0; i < 200000; ++i) groot += std::to_string(i * 7919 % 10007) + ' ';
    Archief a = maakArchief({{"eerste.xml", "<a/>"}, {"map/leeg", ""}, {"groot.txt", groot}});
    GeheugenBron bron(a.bytes);
    auto inhoud = leesZipInhoud(bron);
    ASSERT_TRUE(inhoud) << inhoud.error();
    ASSERT_EQ(inhoud->items.size(), 3u);
    EXPECT_EQ(inhoud->items[0].naam, "eerste.xml");
    EXPECT_EQ(inhoud->items[1].naam, "map/leeg");
    EXPECT_EQ(inhoud->items[2].naam, "groot.txt");
    for (const ZipItem& item : inhoud->items) {
        EXPECT_EQ(item.methode, 8);
        EXPECT_EQ(item.vlaggen, 0);
    }
    EXPECT_EQ(*lees(a.bytes, "eerste.xml"), "<a/>");
    EXPECT_EQ(*lees(a.bytes, "map/leeg"), "");
    EXPECT_EQ(*lees(a.bytes, "groot.txt"), groot);
}

TEST(Zip, IngepaktMetDeflateNiveauZes) {
    std::string tekst;
    for (int i = 0; i < 5000; ++i) tekst += "regel " + std::to_string(i % 97) + " van de tekst\n";
    Archief a = maakArchief({{"t", tekst}});
    z_stream z{};
    // Negative window bits give bare DEFLATE without the zlib header, which is how a ZIP part
    // holds it. Level, memory and strategy all shape the output, so each has to match for the
    // bytes to be equal.
    ASSERT_EQ(deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string verwacht(deflateBound(&z, tekst.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(tekst.data());
    z.avail_in = static_cast<uInt>(tekst.size());
    z.next_out = reinterpret_cast<Bytef*>(verwacht.data());
    z.avail_out = static_cast<uInt>(verwacht.size());
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    verwacht.resize(z.total_out);
    deflateEnd(&z);
    // The data starts after the 30 bytes of the local header and the one byte of the name t.
    // Offset 18 in that header is the compressed size.
    EXPECT_EQ(a.bytes.substr(30 + 1, verwacht.size()), verwacht);
    EXPECT_EQ(lees32(a.bytes, 18), verwacht.size());
}

TEST(Zip, OpgeslagenOnderdeelEnCommentaarAchteraan) {
    std::string bytes = opgeslagenArchief("word/document.xml", "<x>tekst</x>");
    EXPECT_EQ(*lees(bytes, "word/document.xml"), "<x>tekst</x>");
    // Een archiefcommentaar achter het einde van de inhoudsopgave.
    zet(bytes, bytes.size() - 2, 7, 2);
    // The last two bytes of the archive, set to 7 above, give the length of this comment. With it
    // the end record no longer sits in the last 22 bytes, so a reader that looks just there would
    // miss it.
    bytes += "notitie";
    EXPECT_EQ(*lees(bytes, "word/document.xml"), "<x>tekst</x>");
}

// Elk kapot of vijandig archief geeft een eigen, duidelijke fout en verder niets.
TEST(Zip, KwaadaardigeEnKapotteArchieven) {
    const std::string inhoud(5000, 'a');
    const Archief goed = maakArchief({{"d.xml", inhoud}});
    // op is where the directory entry of d.xml starts and ei where the end record starts; many
    // offsets in the table below count from these.
    const std::size_t op = goed.opgave(), ei = goed.einde();
    const auto comp = lees32(goed.bytes, op + 20);
    struct Geval {
        const char* naam;
        std::function<void(std::string&)> vervals;
        std::string fout;
    };
    const std::string beschadigd = "Het archief is beschadigd: ";
    // The expected texts also show which check comes first. A header offset of 1 reaches the
    // header check, but one that points at the directory is already refused as out of range. Name
    // and method must agree with the local header, while a size or checksum changed in the
    // directory alone isn't reported as a mismatch of the header. 4999 and 5001 sit on both sides
    // of the real 5000. One flipped bit in the stated checksum leaves the data itself readable, so
    // the checksum is what fails.
    const Geval gevallen[] = {
        {"leeg bestand", [](std::string& b) { b.clear(); },
         "Dit is geen ZIP-archief, of het archief is onvolledig."},
        {"gewone tekst", [](std::string& b) { b = std::string(300, 'x'); },
         "Dit is geen ZIP-archief, of het archief is onvolledig."},
        {"afgekapt", [](std::string& b) { b.resize(b.size() / 2); },
         "Dit is geen ZIP-archief, of het archief is onvolledig."},
        {"ZIP64 in het einde", [&](std::string& b) { zet(b, ei + 10, 0xFFFF, 2); },
         "Het archief gebruikt ZIP64; dat kan ik niet lezen."},
        {"ZIP64 in het onderdeel", [&](std::string& b) { zet(b, op + 24, 0xFFFFFFFF, 4); },
         "Het archief gebruikt ZIP64; dat kan ik niet lezen."},
        {"over schijven verdeeld", [&](std::string& b) { zet(b, ei + 4, 1, 2); },
         "Het archief is over meer bestanden verdeeld; dat kan ik niet lezen."},
        {"versleuteld", [&](std::string& b) { zet(b, op + 8, 1, 2); },
         "d.xml is met een wachtwoord versleuteld; dat kan ik niet lezen."},
        {"bzip2", [&](std::string& b) { zet(b, op + 10, 12, 2); },
         "d.xml is ingepakt met methode 12; ik kan alleen onderdelen lezen die opgeslagen of met "
         "DEFLATE ingepakt zijn."},
        {"opgave achter het einde", [&](std::string& b) { zet(b, ei + 16, 0x7FFFFFF0, 4); },
         beschadigd + "de inhoudsopgave valt buiten het bestand."},
        {"opgave te lang", [&](std::string& b) { zet(b, ei + 12, 0x10000, 4); },
         beschadigd + "de inhoudsopgave valt buiten het bestand."},
        {"meer onderdelen dan er staan",
         [&](std::string& b) {
             // Both counts, for this disk and in total, go up together while the directory still
             // holds one entry.
             zet(b, ei + 8, 3, 2);
             zet(b, ei + 10, 3, 2);
         },
         beschadigd + "de inhoudsopgave is onvolledig."},
        {"naamlengte voorbij de opgave", [&](std::string& b) { zet(b, op + 28, 500, 2); },
         beschadigd + "de inhoudsopgave is onvolledig."},
        {"kop op de verkeerde plaats", [&](std::string& b) { zet(b, op + 42, 1, 4); },
         beschadigd + "de kop van d.xml klopt niet met de inhoudsopgave."},
        {"kop in de opgave",
         [&](std::string& b) { zet(b, op + 42, static_cast<std::uint32_t>(op), 4); },
         beschadigd + "d.xml valt buiten het archief."},
        {"lokale naam anders", [&](std::string& b) { b[30] = 'x'; },
         beschadigd + "de kop van d.xml klopt niet met de inhoudsopgave."},
        {"lokale methode anders", [&](std::string& b) { zet(b, 8, 0, 2); },
         beschadigd + "de kop van d.xml klopt niet met de inhoudsopgave."},
        {"gegevens langer dan het archief", [&](std::string& b) { zet(b, op + 20, 1 << 20, 4); },
         beschadigd + "d.xml valt buiten het archief."},
        {"opgegeven grootte te klein", [&](std::string& b) { zet(b, op + 24, 4999, 4); },
         beschadigd + "de opgegeven grootte van d.xml klopt niet."},
        {"opgegeven grootte te groot", [&](std::string& b) { zet(b, op + 24, 5001, 4); },
         beschadigd + "de opgegeven grootte van d.xml klopt niet."},
        {"controlesom", [&](std::string& b) { zet(b, op + 16, lees32(b, op + 16) ^ 1, 4); },
         beschadigd + "de controlesom van d.xml klopt niet."},
        {"gegevens afgekapt", [&](std::string& b) { zet(b, op + 20, comp - 3, 4); },
         beschadigd + "de gegevens van d.xml houden te vroeg op."},
        {"onzin in de gegevens",
         [&](std::string& b) {
             // The data starts at 30 + 5 = 35, after the header and the name d.xml. In a byte FF
             // the first three bits announce a last block of type 3, which DEFLATE doesn't have.
             for (std::size_t i = 35; i < 35 + comp; ++i) b[i] = '\xFF';
         },
         beschadigd + "d.xml is niet uit te pakken (invalid block type)."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::string bytes = goed.bytes;
        g.vervals(bytes);
        auto r = lees(bytes, "d.xml");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), g.fout);
    }
}

TEST(Zip, ZipBomWordtNietUitgepakt) {
    // Eerlijk opgegeven: de grens wordt gezien voor er iets uitgepakt wordt.
    const Archief eerlijk = maakArchief({{"d.xml", std::string(3 << 20, '\0')}});
    auto r = lees(eerlijk.bytes, "d.xml", 2 << 20);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "d.xml is te groot: uitgepakt 3 MB, en ik lees hoogstens 2 MB.");
    // Gelogen: 16 MB nullen met een opgave van 1000 bytes stopt zodra de 1000 bytes op zijn.
    Archief gelogen = maakArchief({{"d.xml", std::string(16 << 20, '\0')}});
    // 1000 stays below the maximum in lees, so the check on the stated size lets this part through
    // and the stop has to come during unpacking. The local header keeps its 16 MB.
    zet(gelogen.bytes, gelogen.opgave() + 24, 1000, 4);
    r = lees(gelogen.bytes, "d.xml");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "Het archief is beschadigd: de opgegeven grootte van d.xml klopt niet.");
}

}  // namespace
