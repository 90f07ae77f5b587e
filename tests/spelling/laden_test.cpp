// Het woordenboek op de schijf krijgen en laden: uitpakken met controle, een kopie die heel en
// gelijk is blijft staan, een beschadigde wordt vervangen, en elke fout wordt één Nederlandse
// melding waarna niets geladen is. Ook de taak op de werkdraad.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <future>
#include <thread>

#include "fouten/opnamenaad.h"
#include "hulp/testmap.h"
#include "spelling/bron.h"
#include "spelling/lader.h"
#include "spelling/taak.h"
#include "spelling/uitpakken.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

// Compresses in memory to the form that pakGzipUit reads. Adding 16 to the window bits makes zlib
// write a gzip header and trailer instead of its own, and the buffer is sized by deflateBound so
// that one call with Z_FINISH can complete.
std::string gzip(std::string_view s) {
    // The zeroed struct leaves the allocator fields null, which tells zlib to use its default
    // allocator.
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string uit(deflateBound(&z, s.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(s.data()));
    z.avail_in = static_cast<uInt>(s.size());
    z.next_out = reinterpret_cast<Bytef*>(uit.data());
    z.avail_out = static_cast<uInt>(uit.size());
    deflate(&z, Z_FINISH);
    // The buffer was sized for the worst case; without this cut the spare zero bytes would follow
    // the gzip trailer.
    uit.resize(z.total_out);
    deflateEnd(&z);
    return uit;
}

// Needs the hunspell-nl files on this fixed path; deel is "aff" or "dic".
std::string debian(const char* deel) {
    return *systeem::leesAlleBytes(std::string("/usr/share/hunspell/nl.") + deel);
}

TEST(WoordenboekLaden, GzipMetControle) {
    const std::string tekst = "SET UTF-8\nTRY abc\n";
    const std::string gz = gzip(tekst);
    EXPECT_EQ(spelling::pakGzipUit(gz), tekst);
    std::string kapot = gz;
    // A gzip stream ends with four bytes of CRC and four bytes of length, so the sixth byte from
    // the end lies in the CRC. The compressed data itself stays intact, which means only the
    // checksum can reveal the change.
    kapot[kapot.size() - 6] ^= 1;  // de CRC klopt niet meer
    const std::string melding = "Het woordenboek in het programma is beschadigd.";
    EXPECT_EQ(spelling::pakGzipUit(kapot).error(), melding);
    EXPECT_EQ(spelling::pakGzipUit(gz.substr(0, gz.size() / 2)).error(), melding);
    // Bytes behind the trailer are refused too, so the input must be exactly one complete stream.
    EXPECT_EQ(spelling::pakGzipUit(gz + "x").error(), melding);
    EXPECT_EQ(spelling::pakGzipUit("geen gzip").error(), melding);
    // The limit applies to the unpacked size: 2000 equal letters compress to far less than 1000
    // bytes, yet are refused.
    EXPECT_FALSE(spelling::pakGzipUit(gzip(std::string(2000, 'a')), 1000));
}

TEST(WoordenboekLaden, UitpakkenEnLaden) {
    testhulp::TestMap map;
    const std::string aff = gzip(debian("aff")), dic = gzip(debian("dic"));
    const std::string doel = systeem::padSamen(map / "Gebruiker é", "Woordenboek");
    {
        // Each block has its own OpnameNaad, so the steps of an earlier unpacking do not count in
        // a later check.
        testhulp::OpnameNaad naad;
        auto b = spelling::pakWoordenboekUit(aff, dic, doel);
        ASSERT_TRUE(b) << b.error();
        // The order is part of the check: first the aff file, then the dic file.
        EXPECT_EQ(naad.vervangen(), (std::vector<std::string>{b->aff, b->dic}));
        EXPECT_EQ(naad.volgordeFout(), "");
        auto w = spelling::Woordenboek::laad(*b);
        ASSERT_TRUE(w) << w.error();
        EXPECT_TRUE((*w)->kent("fietsenrek"));
        EXPECT_FALSE((*w)->kent("fietsenrak"));
    }
    {
        // Een tweede keer: de kopie is heel en gelijk en blijft staan.
        testhulp::OpnameNaad naad;
        ASSERT_TRUE(spelling::pakWoordenboekUit(aff, dic, doel));
        // No recorded step at all, so an equal copy is not written again either.
        EXPECT_TRUE(naad.stappen.empty());
    }
    {
        // Een halve kopie (de stroom viel uit) en een veranderde worden vervangen.
        const std::string dicPad = systeem::padSamen(doel, "nl.dic");
        // Both damaged copies are put down before the naad exists, so what it records comes from
        // the unpacking alone. The dic is cut off after 1000 bytes, and the aff is readable but
        // differs in content.
        testhulp::schrijfBestand(dicPad, debian("dic").substr(0, 1000));
        testhulp::schrijfBestand(systeem::padSamen(doel, "nl.aff"), "SET UTF-8\n");
        testhulp::OpnameNaad naad;
        auto b = spelling::pakWoordenboekUit(aff, dic, doel);
        ASSERT_TRUE(b);
        EXPECT_EQ(naad.vervangen(), (std::vector<std::string>{b->aff, b->dic}));
        EXPECT_EQ(testhulp::leesBestand(dicPad), debian("dic"));
    }
    {
        // Schrijven mislukt: een melding, en de kopie die er stond is niet aangeraakt.
        testhulp::schrijfBestand(systeem::padSamen(doel, "nl.aff"), "oud");
        testhulp::OpnameNaad naad;
        // Lets the write step fail, which comes before the old file is replaced; that is why "oud"
        // must still be there afterwards.
        naad.faalBij = "schrijf";
        auto b = spelling::pakWoordenboekUit(aff, dic, doel);
        ASSERT_FALSE(b);
        EXPECT_TRUE(
            b.error().starts_with("Het woordenboek kon niet worden uitgepakt in " + doel + ": "));
        EXPECT_EQ(testhulp::leesBestand(systeem::padSamen(doel, "nl.aff")), "oud");
    }
}

TEST(WoordenboekLaden, FoutenWordenEenMelding) {
    testhulp::TestMap map;
    testhulp::schrijfBestand(map / "leeg.aff", "");
    testhulp::schrijfBestand(map / "leeg.dic", "");
    struct Geval {
        spelling::WoordenboekBestanden bestanden;
        std::string melding;
    } gevallen[] = {
        {{map / "weg.aff", "/usr/share/hunspell/nl.dic"},
         "Het woordenboek kon niet worden geladen. Het woordenboekbestand " + map / "weg.aff" +
             " ontbreekt."},
        {{map / "leeg.aff", map / "leeg.dic"},
         "Het woordenboek kon niet worden geladen. Het woordenboek is onvolledig of beschadigd."},
        {{"/usr/share/hunspell/nl.aff", map / "leeg.dic"},
         "Het woordenboek kon niet worden geladen. Het woordenboek is onvolledig of beschadigd."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        // The loader gets a function that supplies the paths, so each case can bring its own files
        // without touching the real dictionary. The loader puts its own sentence before the
        // underlying message.
        spelling::WoordenboekLader lader(
            [&] { return Uitkomst<spelling::WoordenboekBestanden>(g.bestanden); });
        auto w = lader.woordenboek();
        ASSERT_FALSE(w);
        EXPECT_EQ(w.error(), g.melding);
        EXPECT_FALSE(lader.geladen());
    }
}

TEST(WoordenboekLaden, EenMisluktePogingWordtNietOnthouden) {
    // Counts how often the loader asks for the files: the first time fails, the second succeeds,
    // and the third request must be answered from what is already loaded.
    int keer = 0;
    spelling::WoordenboekLader lader([&]() -> Uitkomst<spelling::WoordenboekBestanden> {
        if (++keer == 1) return fout("Nog niet.");
        return spelling::woordenboekBestanden();
    });
    EXPECT_EQ(lader.woordenboek().error(), "Het woordenboek kon niet worden geladen. Nog niet.");
    auto eerste = lader.woordenboek();
    ASSERT_TRUE(eerste);
    auto tweede = lader.woordenboek();
    ASSERT_TRUE(tweede);
    EXPECT_EQ(eerste->get(), tweede->get());  // één keer geladen
    EXPECT_EQ(keer, 2);
}

// Wacht tot de werkdraad klaar is; de test heeft zelf een tijdslimiet.
spelling::SpellingToestand wachtOp(const spelling::SpellingTaak& taak) {
    while (!taak.afgelopen()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Read only after afgelopen() is true, so this is the final state and not one from halfway.
    return taak.lees();
}

TEST(WoordenboekLaden, TaakOpDeWerkdraad) {
    auto lader = std::make_shared<spelling::WoordenboekLader>();
    // Atomic, because the callback can run on the worker thread while this thread reads. It is
    // captured by reference and so has to live until the task is finished.
    std::atomic<int> gewekt{0};
    auto taak = spelling::startSpellingcontrole(lader, "Een huiz aan zee.", {}, [&] { ++gewekt; });
    auto t = wachtOp(taak);
    EXPECT_TRUE(t.klaar);
    EXPECT_FALSE(t.fout);
    EXPECT_EQ(t.tienden, 10);
    // The wake-up must come before afgelopen() turns true, otherwise this could still read 0.
    EXPECT_EQ(gewekt, 1);
    auto uitslag = taak.neemUitslag();
    ASSERT_TRUE(uitslag);
    ASSERT_EQ(uitslag->bevindingen.size(), 1u);
    EXPECT_EQ(uitslag->bevindingen[0].voorstel, "huis");
    // Taking the result empties the task, so a second request gets nothing.
    EXPECT_FALSE(taak.neemUitslag());

    // Het woordenboek laadt niet: een melding, geen uitslag.
    auto kapot = std::make_shared<spelling::WoordenboekLader>(
        []() -> Uitkomst<spelling::WoordenboekBestanden> { return fout("Weg."); });
    auto mislukt = spelling::startSpellingcontrole(kapot, "Een huiz.", {});
    EXPECT_EQ(wachtOp(mislukt).fout, "Het woordenboek kon niet worden geladen. Weg.");
    EXPECT_FALSE(mislukt.neemUitslag());
}

TEST(WoordenboekLaden, StoppenTijdensHetLaden) {
    std::promise<void> verder;
    // A shared future can be copied, which the lambda below needs to capture it by value.
    auto wacht = verder.get_future().share();
    auto lader = std::make_shared<spelling::WoordenboekLader>([wacht] {
        wacht.wait();
        return spelling::woordenboekBestanden();
    });
    // The source blocks until the promise is set, which holds the task in its loading phase.
    // Stopping first and releasing after that makes sure the stop arrives during loading; the
    // other way round the check might finish before it.
    auto taak = spelling::startSpellingcontrole(lader, "Een huiz.", {});
    while (!taak.lees().laden) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    taak.stop();
    verder.set_value();
    auto t = wachtOp(taak);
    EXPECT_EQ(t.fout, std::string(spelling::GESTOPT));
    EXPECT_FALSE(taak.neemUitslag());
    EXPECT_TRUE(lader->geladen());  // geladen is geladen: de volgende keer gaat het meteen
}

}  // namespace
