// De HTTP-client voor Ollama: de bytes van het verzoek, het lezen van status, koppen en
// lichaam (ook van onzin), stoppen, tijdslimiet en verbroken verbindingen.
#include "ollama/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ollama/chat.h"
#include "ollama/nephulp.h"

namespace {

using namespace ollama;
using nepollama::Gedrag;
using nepollama::Scenario;
using testhulp::MetNepOllama;

// The outcome of reading one reply, flattened for comparison. lichaam and fout can both be filled:
// what arrived before an error stays in place.
struct Gelezen {
    std::uint32_t status = 0;
    bool chunked = false;
    std::string lichaam;
    std::string fout;
};

// Leest een heel antwoord uit geheugen, aangeleverd in stukjes van `stuk` bytes.
Gelezen leesUitGeheugen(const std::string& bytes, std::size_t stuk = SIZE_MAX) {
    Gelezen g;
    // stuk limits how many bytes the source hands over per read, which imitates a network that
    // cuts the reply at arbitrary points.
    auto a = leesKop(std::make_unique<GeheugenBron>(bytes, stuk));
    // When the head itself cannot be read there is no body to try; status then stays 0 and chunked
    // false.
    if (!a) {
        g.fout = a.error();
        return g;
    }
    g.status = a->status;
    g.chunked = a->chunked;
    // The block is a view, so its bytes are copied into lichaam here. Returning true asks for the
    // next block.
    auto lichaam = leesBlokken(*a, [&](std::string_view blok) {
        g.lichaam += blok;
        return true;
    });
    if (!lichaam) g.fout = lichaam.error();
    return g;
}

class HttpVerzoek : public MetNepOllama {
  protected:
    // A real chat body, for the tests that need the fake server to go through with a chat reply.
    const std::string chat = chatLichaam("gemma3:4b", "systeem", "vraag", 100, 0.8, false);
};

TEST_F(HttpVerzoek, StuurtPreciesDeVasteKopEnHetLichaam) {
    auto tags = verstuur("GET", "/api/tags", "", 4, nullptr, server.adres());
    ASSERT_TRUE(tags) << tags.error();
    // Thirteen characters but 14 bytes, as é takes two in UTF-8. The Content-Length of 14 expected
    // below therefore counts bytes; counting characters would cut off the closing brace.
    const std::string lichaam = "{\"model\":\"é\"}";
    (void)verstuur("POST", "/api/chat", lichaam, 4, nullptr, server.adres());
    auto v = server.verzoeken();
    ASSERT_EQ(v.size(), 2u);
    // De Host-kop noemt de server die gebruikt wordt: hier localhost met de poort van de test.
    const std::string host = "localhost:" + std::to_string(server.poort());
    // Even a GET without a body carries Content-Length: 0, and Connection: close makes the end of
    // the connection usable as the end of the reply.
    EXPECT_EQ(v[0].kop + v[0].lichaam,
              "GET /api/tags HTTP/1.1\r\nHost: " + host +
                  "\r\nContent-Type: application/json\r\nContent-Length: 0\r\nConnection: "
                  "close\r\n\r\n");
    EXPECT_EQ(v[1].kop + v[1].lichaam,
              "POST /api/chat HTTP/1.1\r\nHost: " + host +
                  "\r\nContent-Type: application/json\r\nContent-Length: 14\r\nConnection: "
                  "close\r\n\r\n" +
                  lichaam);
    // Voor de server van het product blijven het de bytes van altijd.
    EXPECT_EQ(verzoekBytes("GET", "/api/tags", ""),
              "GET /api/tags HTTP/1.1\r\nHost: localhost:11434\r\nContent-Type: "
              "application/json\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(tags->status, 200u);
    // Het tweede verzoek is geen echt chatverzoek; de server merkt dat op, wij ruimen het op.
    server.wis();
}

TEST(HttpAdres, OnleesbaarAdresGeeftDeFoutAdres) {
    // Each of these breaks a different rule: missing port, port above 65535, letters after the
    // port, too few or too many numbers, a number above 255, a leading zero, a leading space. None
    // is repaired or guessed at.
    for (const char* adres :
         {"", "127.0.0.1", "127.0.0.1:", "127.0.0.1:65536", "127.0.0.1:1x", "1.2.3:80",
          "256.0.0.1:80", "1.2.3.4.5:80", "01.2.3.4:80", " 127.0.0.1:11434"}) {
        SCOPED_TRACE(adres);
        auto a = verstuur("GET", "/api/tags", "", 4, nullptr, adres);
        // ASSERT, because error() may be asked only when there is no value.
        ASSERT_FALSE(a);
        EXPECT_EQ(a.error(), "adres");
    }
}

TEST(HttpVerbinding, ZonderServerGeenVerbindingBinnenEnkeleSeconden) {
    auto begin = std::chrono::steady_clock::now();
    auto a = verstuur("GET", "/api/tags", "", 4, nullptr, testhulp::adresZonderServer());
    ASSERT_FALSE(a);
    // The exact text matters: gebruikersFout is given this same wording in the chat tests and
    // turns it into a sentence for the user.
    EXPECT_EQ(a.error(), "geen verbinding met Ollama");
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(4));
}

TEST(HttpAntwoord, StatusRegel) {
    struct Geval {
        // Includes its own line ending; the test adds one more to close the head. The empty case
        // is thus a head of just a blank line.
        std::string regel;
        std::uint32_t status;
    } gevallen[] = {
        {"HTTP/1.1 200 OK\r\n", 200},
        {"HTTP/1.1 404 Not Found\r\n", 404},
        {"HTTP/1.1\t  500\tfout\r\n", 500},
        {"HTTP/1.1\r\n", 0},
        {"HTTP/1.1 abc\r\n", 0},
        {"HTTP/1.1 -1\r\n", 0},
        {"HTTP/1.1 4294967295 x\r\n", 4294967295u},
        {"HTTP/1.1 4294967296 x\r\n", 0},
        {"", 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regel);
        Gelezen r = leesUitGeheugen(g.regel + "\r\n");
        EXPECT_EQ(r.fout, "");
        // An unreadable status is no error but 0, so callers must treat 0 as a failed reply.
        // 4294967295 is the largest value that fits in 32 bits; one more gives 0 and does not wrap
        // round. Tabs and repeated spaces count as separators.
        EXPECT_EQ(r.status, g.status);
    }
}

TEST(HttpAntwoord, LichaamGechunktOfTotHetEinde) {
    const std::string status = "HTTP/1.1 200 OK\r\n";
    // chunked is what leesKop concluded from the head. Without it the body runs until the end,
    // which is why all six bytes of abcdef arrive although Content-Length says 3.
    struct Geval {
        const char* naam;
        std::string bytes;
        bool chunked;
        std::string lichaam, fout;
    } gevallen[] = {
        {"zonder Transfer-Encoding tot het einde, ondanks Content-Length",
         status + "Content-Length: 3\r\n\r\nabcdef", false, "abcdef", ""},
        {"kop in gemengde letters, waarde Chunked",
         status + "tRaNsFeR-eNcOdInG: Chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", true, "abc", ""},
        {"gzip, chunked", status + " Transfer-Encoding : gzip, chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n",
         true, "ab", ""},
        {"kop zonder dubbele punt wordt overgeslagen",
         status + "rommel\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n\r\n", true, "x", ""},
        {"chunk-extensie",
         status + "Transfer-Encoding: chunked\r\n\r\n1a;naam=waarde\r\n" + std::string(26, 'k') +
             "\r\n0\r\n\r\n",
         true, std::string(26, 'k'), ""},
        {"hoofdletters en plus",
         status + "Transfer-Encoding: chunked\r\n\r\n+A\r\n0123456789\r\n0\r\n", true, "0123456789",
         ""},
        {"onleesbare grootte beëindigt het lichaam",
         status + "Transfer-Encoding: chunked\r\n\r\n2\r\nab\r\nxyz\r\n2\r\ncd\r\n", true, "ab",
         ""},
        {"min beëindigt het lichaam", status + "Transfer-Encoding: chunked\r\n\r\n-2\r\nab\r\n",
         true, "", ""},
        {"lege grootte beëindigt het lichaam", status + "Transfer-Encoding: chunked\r\n\r\n\r\n",
         true, "", ""},
        {"einde zonder laatste blok", status + "Transfer-Encoding: chunked\r\n\r\n2\r\nab\r\n",
         true, "ab", std::string(FOUT_AFGEBROKEN)},
        {"einde midden in een blok", status + "Transfer-Encoding: chunked\r\n\r\n9\r\nab", true, "",
         std::string(FOUT_AFGEBROKEN)},
        {"zestien f's", status + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\nab", true,
         "", std::string(FOUT_BLOK_TE_GROOT)},
        {"net te groot blok", status + "Transfer-Encoding: chunked\r\n\r\n4000001\r\nab", true, "",
         std::string(FOUT_BLOK_TE_GROOT)},
        {"zeventien cijfers passen niet in 64 bits: ook te groot",
         status + "Transfer-Encoding: chunked\r\n\r\n2\r\nab\r\n10000000000000000\r\ncd", true,
         "ab", std::string(FOUT_BLOK_TE_GROOT)},
        {"accepteren en sluiten", "", false, "", ""},
    };
    for (const auto& g : gevallen) {
        // One byte at a time puts a break inside every size line and line ending, seven gives
        // irregular breaks, and SIZE_MAX sets no limit. The result may not depend on it.
        for (std::size_t stuk : {std::size_t{1}, std::size_t{7}, SIZE_MAX}) {
            SCOPED_TRACE(std::string(g.naam) + ", stukjes van " + std::to_string(stuk));
            Gelezen r = leesUitGeheugen(g.bytes, stuk);
            EXPECT_EQ(r.chunked, g.chunked);
            // Sizes are hexadecimal: 1a is 26 bytes and +A is 10. Complete blocks before an error
            // are kept, but a block that breaks off halfway is not passed on: 9 announced with
            // only "ab" present gives an empty body.
            EXPECT_EQ(r.lichaam, g.lichaam);
            // An unreadable, negative or empty size ends the body without an error, while a
            // connection that ends before the closing 0 does give one. A size that is too large is
            // refused before its data is awaited: 4000001 is 67,108,865 bytes, and with only two
            // present the error is still about the size.
            EXPECT_EQ(r.fout, g.fout);
        }
    }
}

TEST(HttpAntwoord, TeLangeOfOngeldigeRegels) {
    const std::string lang(MAX_REGEL, 'x');  // met de regelopvoer één byte te veel
    // One less than the limit, so that with the newline the line is exactly MAX_REGEL long and
    // must still be accepted.
    const std::string precies(MAX_REGEL - 1, 'x');
    struct Geval {
        const char* naam;
        std::string bytes, fout;
    } gevallen[] = {
        {"statusregel", "HTTP/1.1 200 " + lang + "\n\r\n", std::string(FOUT_REGEL_TE_LANG)},
        {"kopregel", "HTTP/1.1 200 OK\r\nX: " + lang + "\r\n\r\n", std::string(FOUT_REGEL_TE_LANG)},
        {"regel zonder einde", "HTTP/1.1 200 OK\r\n" + lang + lang,
         std::string(FOUT_REGEL_TE_LANG)},
        {"chunkregel", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1" + lang + "\r\n",
         std::string(FOUT_REGEL_TE_LANG)},
        {"precies de grens", "HTTP/1.1 200 OK\r\n" + precies + "\n\r\n", ""},
        {"geen UTF-8", "HTTP/1.1 200 OK\r\nX: \xff\xfe\r\n\r\n", std::string(FOUT_REGEL_GEEN_UTF8)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The limit holds for status, header and chunk lines alike. The line without an end
        // matters most: with no newline in sight the reader must give up instead of collecting on.
        EXPECT_EQ(leesUitGeheugen(g.bytes, 5000).fout, g.fout);
    }
}

// Een server die nooit ophoudt met sturen.
class EindelozeBron : public Bron {
  public:
    // Fills the buffer with letters and never returns 0 or an error, so reading can end only
    // because the reader itself stops.
    Uitkomst<std::size_t> lees(char* buffer, std::size_t ruimte) override {
        std::string_view kop = "HTTP/1.1 200 OK\r\n\r\n";
        std::size_t n = std::min(ruimte, std::size_t{65536});
        std::memset(buffer, 'a', n);
        // Puts the head over the start of the first portion. It copies 19 bytes, so the first
        // buffer must have room for at least that many.
        if (eerste_) std::memcpy(buffer, kop.data(), kop.size());
        eerste_ = false;
        return n;
    }

  private:
    bool eerste_ = true;
};

TEST(HttpAntwoord, LeesAllesHoudtOpBijDeGrens) {
    auto a = leesKop(std::make_unique<EindelozeBron>());
    ASSERT_TRUE(a);
    // The source has no end, so without a limit this call would not return and memory would keep
    // growing.
    auto alles = leesAlles(*a);
    ASSERT_FALSE(alles);
    EXPECT_EQ(alles.error(), FOUT_LICHAAM_TE_GROOT);
}

TEST(HttpAntwoord, BlokkenVanHoogstens8192EnStoppenOpVerzoek) {
    std::string bytes = "HTTP/1.1 200 OK\r\n\r\n" + std::string(20000, 'b');
    auto a = leesKop(std::make_unique<GeheugenBron>(bytes));
    ASSERT_TRUE(a);
    std::vector<std::size_t> groottes;
    ASSERT_TRUE(leesBlokken(*a, [&](std::string_view blok) {
        groottes.push_back(blok.size());
        return true;
    }));
    // 20000 bytes in blocks of at most 8192 need three: 8192 + 8192 leaves 3616.
    ASSERT_EQ(groottes.size(), 3u);
    for (std::size_t g : groottes) EXPECT_LE(g, BLOKGROOTTE);

    // A new source, because the first reply has been read to its end.
    auto b = leesKop(std::make_unique<GeheugenBron>(bytes));
    int blokken = 0;
    // The callback returns false at the first block, since 1 < 1 does not hold. Stopping this way
    // counts as success, and no second block may follow.
    EXPECT_TRUE(leesBlokken(*b, [&](std::string_view) { return ++blokken < 1; }));
    EXPECT_EQ(blokken, 1);
}

TEST(HttpAntwoord, LeesAllesVervangtOngeldigeUtf8) {
    auto a =
        leesKop(std::make_unique<GeheugenBron>("HTTP/1.1 500 x\r\n\r\na\xff"
                                               "b"));
    ASSERT_TRUE(a);
    // Status 500 does not stop leesAlles from reading; it returns the text with the invalid byte
    // replaced by U+FFFD. The literals are split since b is a hex digit and would be drawn into
    // the escape before it.
    EXPECT_EQ(*leesAlles(*a),
              "a\xEF\xBF\xBD"
              "b");
}

TEST_F(HttpVerzoek, ServerDieMeteenSluit) {
    Gedrag g;
    g.scenario = Scenario::AccepteerEnSluit;
    g.pad = "/api/tags";
    server.voegToe(g);
    auto a = verstuur("GET", "/api/tags", "", 4, nullptr, server.adres());
    ASSERT_TRUE(a) << a.error();
    // Closing without a single byte is not an error at this level: the head counts as read, with
    // status 0 and an empty body. The chat code turns that status into a sentence.
    EXPECT_EQ(a->status, 0u);
    EXPECT_FALSE(a->chunked);
    EXPECT_EQ(*leesAlles(*a), "");
}

TEST_F(HttpVerzoek, VerbrokenVerbindingDraagtCode10054) {
    Gedrag g;
    g.scenario = Scenario::Reset;
    g.pad = "/api/tags";
    server.voegToe(g);
    auto a = verstuur("GET", "/api/tags", "", 4, nullptr, server.adres());
    ASSERT_FALSE(a);
    // Only the ending is compared. That code is what the GebruikersFout cases use to tell an
    // interruption from a missing connection.
    EXPECT_TRUE(a.error().ends_with("(os error 10054)")) << a.error();
}

TEST_F(HttpVerzoek, LeestijdVoorbijGeeftCode10060) {
    Gedrag g;
    g.scenario = Scenario::Hangt;
    g.na = 1;
    server.voegToe(g);
    // A read limit of 1, against a server that falls silent after one piece. The head still
    // arrives in time, so verstuur succeeds and the error appears only while the body is being
    // read.
    auto a = verstuur("POST", "/api/chat", chat, 1, nullptr, server.adres());
    ASSERT_TRUE(a) << a.error();
    auto r = leesBlokken(*a, [](std::string_view) { return true; });
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().ends_with("(os error 10060)")) << r.error();
}

TEST_F(HttpVerzoek, StopTijdensWachtenEindigtHetLichaamGewoon) {
    Gedrag g;
    g.scenario = Scenario::Hangt;
    g.na = 1;
    server.voegToe(g);
    SocketVak vak;
    // The limit is far above the two seconds allowed at the end, so a timeout cannot be what ends
    // the reading here.
    auto a = verstuur("POST", "/api/chat", chat, 1200, &vak, server.adres());
    // Must stand before the thread is made: leaving the test with a thread not yet joined would
    // end the whole program.
    ASSERT_TRUE(a) << a.error();
    std::string gelezen;
    std::thread stopper([&] {
        // Waits until the server has the connection open, then a little longer so the reader below
        // is likely waiting for data. The result is not checked, so the socket is closed in any
        // case and the reader does not hang.
        testhulp::wachtTot([&] { return server.openVerbindingen() == 1; });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        vak.sluitAf();
    });
    auto begin = std::chrono::steady_clock::now();
    auto r = leesBlokken(*a, [&](std::string_view blok) {
        gelezen += blok;
        return true;
    });
    // Joined before the checks, because the thread uses vak and server by reference.
    stopper.join();
    // A deliberate stop looks like a normal end of the body, not like a broken connection,
    // although the server never finished its reply. What had arrived before it was still
    // delivered.
    EXPECT_TRUE(r) << r.error();
    EXPECT_NE(gelezen.find("\"done\":false"), std::string::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
}

}  // namespace
