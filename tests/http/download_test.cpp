/*
 * Checks how a download address is split, which hosts count as local, and how a server's answer
 * ends up in a file. The receiving tests need no network: a reader made from a list of strings
 * hands over one piece per call. The pieces go into a file ending in .part, which takes the place
 * of the target only on success. The target therefore holds known old text beforehand, so that
 * each test can see whether it was replaced.
 */
#include "http/download.h"

#include <gtest/gtest.h>

#include "hulp/testmap.h"
#include "systeem/systeem.h"

namespace {

using namespace http;

// Without a port it becomes 443, and without a path "/". A plus sign before the digits is
// accepted, so ":+80" gives 80. The highest port is 65535; 65536 gives an error, as do an empty
// port, a minus sign and a letter. A colon after the first slash belongs to the path, as in
// "/a:b".
TEST(Download, AdresSplitsen) {
    struct Geval {
        std::string_view adres;
        std::string host;
        int poort;  // -1: de fout "poort"
        std::string pad;
    } gevallen[] = {
        {"https://updates.example/s/abc?dl=1", "updates.example", 443, "/s/abc?dl=1"},
        {"https://updates.example", "updates.example", 443, "/"},
        {"https://127.0.0.1:8443/map.zip", "127.0.0.1", 8443, "/map.zip"},
        {"https://h:+80/", "h", 80, "/"},
        {"https://h:0/", "h", 0, "/"},
        {"https://h:65535/a:b", "h", 65535, "/a:b"},
        {"https://h:65536/", "", -1, ""},
        {"https://h:/", "", -1, ""},
        {"https://h:+/", "", -1, ""},
        {"https://h:-1/", "", -1, ""},
        {"https://h:8o/", "", -1, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.adres));
        auto d = splitsAdres(g.adres);
        // On an error there is no host or path to compare, so the loop goes on with the next row.
        // A failed ASSERT does end the whole table; the trace then names the address.
        if (g.poort < 0) {
            ASSERT_FALSE(d);
            EXPECT_EQ(d.error(), "poort");
            continue;
        }
        ASSERT_TRUE(d);
        EXPECT_EQ(d->host, g.host);
        EXPECT_EQ(d->poort, g.poort);
        EXPECT_EQ(d->pad, g.pad);
    }
}

TEST(Download, AlleenLokaleHostsZonderCertificaatcontrole) {
    struct Geval {
        std::string_view host;
        bool lokaal;
    } gevallen[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"updates.local", true},
        {"127.0.0.1", true},
        {"127.255.1.2", true},
        {"10.1.2.3", true},
        {"169.254.0.9", true},
        {"172.16.0.1", true},
        {"172.31.255.255", true},
        {"192.168.1.1", true},
        {"172.15.0.1", false},
        {"172.32.0.1", false},
        {"169.253.0.1", false},
        {"192.169.0.1", false},
        {"8.8.8.8", false},
        {"updates.example", false},
        {"local", false},
        {"localhost.example", false},
        {"127.0.0.1.example", false},
        {"127.0.0", false},
        {"127.0.0.256", false},
        {"updates.local.example", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.host));
        EXPECT_EQ(isLokaleHost(g.host), g.lokaal);
    }
}

TEST(Download, NamenEnTeksten) {
    // The suffix is added after the whole name, so an existing extension stays.
    EXPECT_EQ(deelPad("/tmp/w/map.zip"), "/tmp/w/map.zip.part");
    EXPECT_EQ(deelPad("/tmp/w/feed"), "/tmp/w/feed.part");
    EXPECT_EQ(stapFout("verbinden", 12029), "verbinden mislukt (12029)");
    EXPECT_EQ(gebruikersAgent(), "Inktvonk/0.2.0.6");
}

// Een antwoord in stukken, eventueel met een leesfout na een aantal stukken.
Lezer stukken(std::vector<std::string> delen, bool foutAanHetEind = false) {
    // The remaining pieces sit behind a shared pointer, so copies of the reader continue at the
    // same place instead of each starting over.
    auto rest = std::make_shared<std::vector<std::string>>(std::move(delen));
    return [rest, foutAanHetEind](std::span<char> doel) -> Uitkomst<std::size_t> {
        // Each read must offer a full block. The copy below does not check the length, so a piece
        // may be at most LEESBLOK long.
        EXPECT_EQ(doel.size(), LEESBLOK);
        if (rest->empty()) {
            if (foutAanHetEind) return fout(stapFout("lezen", 12002));
            // Zero bytes means the end of the answer. An empty string among the pieces would
            // therefore end it early.
            return 0;
        }
        std::string deel = rest->front();
        rest->erase(rest->begin());
        std::copy(deel.begin(), deel.end(), doel.begin());
        return deel.size();
    };
}

class Ontvangen : public testing::Test {
  protected:
    // The folder must be declared before the two paths, because members are initialised in this
    // order and both paths use it.
    testhulp::TestMap map;
    const std::string doel = map / "map.zip";
    const std::string deel = map / "map.zip.part";
    void SetUp() override { testhulp::schrijfBestand(doel, "vorige"); }
};

TEST_F(Ontvangen, EenHeelAntwoordVervangtHetDoel) {
    for (int status : {200, 206}) {
        // The middle piece fills the read buffer exactly, with shorter ones around it, so both
        // full and partial blocks must be written in order. The second round replaces the result
        // of the first.
        ASSERT_TRUE(ontvang(status, stukken({"PK", std::string(LEESBLOK, 'a'), "z"}), doel));
        EXPECT_EQ(testhulp::leesBestand(doel), "PK" + std::string(LEESBLOK, 'a') + "z");
        EXPECT_FALSE(systeem::bestaat(deel));
    }
}

// 416 (bereik niet te geven) telt als klaar: het deelbestand, hier leeg, wordt het doel.
TEST_F(Ontvangen, Status416RondtAfZonderInhoud) {
    // The piece from the reader must not end up in the file, and the old text in the target
    // disappears as well.
    ASSERT_TRUE(ontvang(416, stukken({"genegeerd"}), doel));
    EXPECT_EQ(testhulp::leesBestand(doel), "");
    EXPECT_FALSE(systeem::bestaat(deel));
}

TEST_F(Ontvangen, EenAndereStatusLaatNietsAchter) {
    auto r = ontvang(404, stukken({"niet gevonden"}), doel);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "de server antwoordde 404");
    EXPECT_FALSE(systeem::bestaat(deel));
    EXPECT_EQ(testhulp::leesBestand(doel), "vorige");
}

TEST_F(Ontvangen, EenLeesfoutLaatHetDeelbestandEnHetOudeDoel) {
    // The piece read before the error stays in the partial file, but it is not moved over the
    // target.
    auto r = ontvang(200, stukken({"PK half"}, true), doel);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "lezen mislukt (12002)");
    EXPECT_EQ(testhulp::leesBestand(deel), "PK half");
    EXPECT_EQ(testhulp::leesBestand(doel), "vorige");
}

TEST_F(Ontvangen, BeginMaaktEenLeegDeelbestand) {
    // Old content is put there first, to prove that begin empties an existing partial file rather
    // than adding to it.
    testhulp::schrijfBestand(deel, "oud");
    ASSERT_TRUE(begin(doel));
    EXPECT_TRUE(systeem::bestaat(deel));
    EXPECT_EQ(testhulp::leesBestand(deel), "");
}

}  // namespace
