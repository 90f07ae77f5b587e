// Een model downloaden: de voortgangsregels van Ollama lezen (ook vreemde en vijandige), de delen
// optellen terwijl er totalen bij komen, de snelheid, de zinnen voor de schrijver en wanneer een
// tiende aangekondigd wordt.
#include "ollama/download.h"

#include <gtest/gtest.h>

#include "ollama/tekstvorm.h"

namespace {

using namespace ollama;
using namespace std::chrono_literals;

TEST(PullRegel, GewoneEnVreemdeRegels) {
    using U = std::optional<std::uint64_t>;
    // fout, totaal and gedaan can be absent, while a missing status or digest is simply an empty
    // string. A line that cannot be used therefore looks like one that says nothing, not like an
    // error.
    struct Geval {
        const char* naam;
        std::string regel;
        std::optional<std::string> fout;
        std::string status, digest;
        U totaal, gedaan;
    } gevallen[] = {
        {"alleen status",
         "{\"status\":\"pulling manifest\"}\n",
         {},
         "pulling manifest",
         "",
         {},
         {}},
        {"deel zonder completed",
         R"({"status":"pulling aa","digest":"sha256:aa","total":3338801804})",
         {},
         "pulling aa",
         "sha256:aa",
         3338801804u,
         {}},
        {"deel met completed",
         R"({"status":"pulling aa","digest":"sha256:aa","total":100,"completed":37})"
         "\r\n",
         {},
         "pulling aa",
         "sha256:aa",
         100u,
         37u},
        {"foutregel",
         R"({"error":"pull model manifest: file does not exist"})",
         "pull model manifest: file does not exist",
         "",
         "",
         {},
         {}},
        {"lege regel", "  \r\n", {}, "", "", {}, {}},
        {"geen JSON", "pulling 37%", {}, "", "", {}, {}},
        {"afgebroken JSON", R"({"status":"pulling","total":10)", {}, "", "", {}, {}},
        {"rommel na het object", R"({"status":"x"} {"status":"y"})", {}, "", "", {}, {}},
        {"lijst in plaats van object", R"([{"status":"x"}])", {}, "", "", {}, {}},
        {"tekst als getal", R"({"total":"100","completed":"50"})", {}, "", "", {}, {}},
        {"negatief en kommagetal", R"({"total":-5,"completed":2.5})", {}, "", "", {}, {}},
        {"onzinnig groot totaal",
         R"({"total":18446744073709551615,"completed":1})",
         {},
         "",
         "",
         {},
         1u},
        {"geneste sleutels tellen niet",
         R"({"details":{"total":5,"error":"x"},"status":"ok","total":7})",
         {},
         "ok",
         "",
         7u,
         {}},
        {"dubbele sleutel: de laatste wint", R"({"total":5,"total":9})", {}, "", "", 9u, {}},
        {"error is geen tekst", R"({"error":{"code":1},"status":"s"})", {}, "s", "", {}, {}},
        {"ongeldige UTF-8 in de status",
         "{\"status\":\"pull\xff\"}",
         {},
         "pull\xEF\xBF\xBD",
         "",
         {},
         {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Fields are judged one by one: text, negative numbers and fractions do not count as an
        // amount. A total of 18446744073709551615 is dropped while completed 1 on the same line is
        // kept. Broken JSON, or anything after the object, empties the whole line, so even the
        // valid first status "x" is lost.
        PullRegel r = leesPullRegel(g.regel);
        // Only a textual error at the top level counts. Inside details it is ignored, and when
        // error is an object the status beside it is still read.
        EXPECT_EQ(r.fout, g.fout);
        EXPECT_EQ(r.status, g.status);
        EXPECT_EQ(r.digest, g.digest);
        EXPECT_EQ(r.totaal, g.totaal);
        EXPECT_EQ(r.gedaan, g.gedaan);
    }
}

TEST(PullRegel, VijandigeRegelsBlijvenBegrensd) {
    // A hundred thousand open brackets. A reader that called itself for every level could exhaust
    // the stack here; what is expected is an empty result.
    std::string diep(100000, '[');
    EXPECT_EQ(leesPullRegel(diep).status, "");
    std::string langeDigest = R"({"digest":")" + std::string(100000, 'a') + R"(","total":1})";
    // An overlong digest is cut to MAX_DIGEST rather than refused, so one line cannot make the
    // stored key arbitrarily large.
    EXPECT_EQ(leesPullRegel(langeDigest).digest.size(), MAX_DIGEST);
}

// Builds a progress line without going through JSON, so the tests below concern the adding up and
// not the reading. fout is always absent here.
PullRegel deel(std::string digest, std::optional<std::uint64_t> totaal,
               std::optional<std::uint64_t> gedaan, std::string status = "pulling") {
    return {std::nullopt, std::move(status), std::move(digest), totaal, gedaan};
}

TEST(PullVoortgang, TotalenKomenErBijTerwijlHetLoopt) {
    PullVoortgang v;
    // A line without a digest describes no part, so the total stays 0.
    v.neemOp(deel("", std::nullopt, std::nullopt, "pulling manifest"));
    EXPECT_EQ(v.totaal(), 0u);
    v.neemOp(deel("a", 1000, std::nullopt));
    v.neemOp(deel("a", 1000, 400));
    // The second line about "a" replaces the first: the total stays 1000 and does not become 2000.
    // A line without a completed amount adds nothing to what is done.
    EXPECT_EQ(v.gedaan(), 400u);
    EXPECT_EQ(v.totaal(), 1000u);
    // Een tweede deel verschijnt: het totaal groeit, het percentage zakt.
    v.neemOp(deel("b", 3000, 0));
    EXPECT_EQ(v.totaal(), 4000u);
    EXPECT_EQ(v.gedaan(), 400u);
    // Per digest telt de laatste regel, ook als die eerder terugloopt.
    v.neemOp(deel("a", 1000, 1000));
    v.neemOp(deel("b", 3000, 1500));
    v.neemOp(deel("b", 3000, 1200));
    // The sum is 1000 for "a" plus the latest 1200 for "b", not the 1500 that "b" reported before.
    EXPECT_EQ(v.gedaan(), 2200u);
    // Meer gedaan dan het totaal telt als het totaal; het totaal van een deel kan veranderen.
    v.neemOp(deel("b", 2500, 9999));
    EXPECT_EQ(v.totaal(), 3500u);
    // "b" reports 9999 of 2500 and is capped at 2500; with 1000 for "a" that makes 3500. The cap
    // keeps the amount done from passing the total.
    EXPECT_EQ(v.gedaan(), 3500u);
    EXPECT_FALSE(v.afronden());
    v.neemOp(deel("", std::nullopt, std::nullopt, "verifying sha256 digest"));
    // The finishing phase is recognised by the status text. That line has no digest, so the
    // amounts stay as they were.
    EXPECT_TRUE(v.afronden());
    EXPECT_EQ(v.gedaan(), 3500u);
}

TEST(PullVoortgang, HoogstensEenVastAantalDelen) {
    PullVoortgang v;
    // Fifty digests more than fit. The surplus parts are not counted, so the total stops at
    // MAX_LAGEN times 10 and memory stays bounded however many digests the server names.
    for (std::size_t i = 0; i < MAX_LAGEN + 50; ++i) v.neemOp(deel(std::to_string(i), 10, 10));
    EXPECT_EQ(v.totaal(), MAX_LAGEN * 10);
}

TEST(SnelheidsMeter, PasNaDrieSecondenEnOpnieuwNaTeruglopen) {
    SnelheidsMeter m;
    // The times are made up and passed in, so the test needs no sleeping and the outcome does not
    // depend on the machine.
    auto t = std::chrono::steady_clock::time_point{} + 1000s;
    m.meet(t, 0);
    m.meet(t + 2s, 20'000'000);
    // Two seconds of measuring is too short for a speed; the name of the test gives the threshold
    // of three.
    EXPECT_EQ(m.snelheid(), std::nullopt);
    m.meet(t + 4s, 40'000'000);
    ASSERT_TRUE(m.snelheid());
    // 40,000,000 bytes in 4 seconds gives 10,000,000 per second.
    EXPECT_DOUBLE_EQ(*m.snelheid(), 10'000'000.0);
    // 300 MB te gaan bij 10 MB/s.
    EXPECT_EQ(m.resterendeSeconden(340'000'000, 40'000'000), 30);
    // With nothing left to fetch there is no remaining time at all, rather than zero seconds.
    EXPECT_EQ(m.resterendeSeconden(40'000'000, 40'000'000), std::nullopt);
    // Progress falls from 40,000,000 to 1,000. The old measurements are dropped, because a speed
    // across that drop would be negative; a new one needs three seconds again.
    m.meet(t + 5s, 1'000);
    EXPECT_EQ(m.snelheid(), std::nullopt);
    // Het venster van twintig seconden: een trage begin telt later niet meer mee.
    SnelheidsMeter w;
    w.meet(t, 0);
    w.meet(t + 30s, 30'000'000);
    w.meet(t + 60s, 330'000'000);
    ASSERT_TRUE(w.snelheid());
    // From t+30 to t+60 comes 300,000,000 bytes in 30 seconds, so 10,000,000 per second. Averaged
    // from the start it would be 330,000,000 over 60 seconds, or 5,500,000.
    EXPECT_DOUBLE_EQ(*w.snelheid(), 10'000'000.0);
}

TEST(DownloadTekst, ZoalsDeSchrijverHetHoort) {
    // An absent resterend leaves the time out of the sentence. It is given in seconds, and whole
    // minutes are made of it only in the text.
    struct Geval {
        std::uint64_t gedaan, totaal;
        std::optional<std::int64_t> resterend;
        bool afronden;
        const char* tekst;
    } gevallen[] = {
        {1'234'000'000, 3'338'801'804, 240, false,
         "Model downloaden: 36 %, 1,2 van 3,3 GB, nog ongeveer 4 minuten"},
        {1'235'400'000, 3'338'801'804, 239, false,
         "Model downloaden: 37 %, 1,2 van 3,3 GB, nog ongeveer 4 minuten"},
        {0, 815'000'000, std::nullopt, false, "Model downloaden: 0 %, 0 van 815 MB"},
        {407'500'000, 815'000'000, 30, false,
         "Model downloaden: 50 %, 408 van 815 MB, nog minder dan een minuut"},
        {3'000'000'000, 3'000'000'000, 61, false,
         "Model downloaden: 100 %, 3 van 3 GB, nog ongeveer 2 minuten"},
        {0, 0, std::nullopt, false, "Model downloaden: Ollama zoekt het model op."},
        {17'000'000'000, 17'000'000'000, std::nullopt, true,
         "Model downloaden: 100 %, Ollama zet het model klaar."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        DownloadToestand t;
        t.gedaan = g.gedaan;
        t.totaal = g.totaal;
        t.resterend = g.resterend;
        t.afronden = g.afronden;
        // Percentages round down: 1,234,000,000 of 3,338,801,804 is 36.96 and reads 36. Sizes
        // round to the nearest, so 407.5 MB reads 408, and the total picks the unit for both
        // amounts. Minutes round up: 239 seconds becomes 4. Without a total there is only the
        // search sentence, and while finishing the sizes and time disappear.
        EXPECT_EQ(downloadTekst(t), g.tekst);
    }
}

TEST(DownloadTekst, ProcentenEnTijden) {
    // A total of zero is normal before the first part is known; it must give 0 and not a division
    // by zero.
    EXPECT_EQ(downloadProcent(0, 0), 0);
    EXPECT_EQ(downloadProcent(999, 1000), 99);  // naar beneden: 100 % pas als het er is
    EXPECT_EQ(downloadProcent(2000, 1000), 100);
    // Multiplying by 100 first would not fit in 64 bits with these amounts.
    EXPECT_EQ(downloadProcent(UINT64_MAX - 1, UINT64_MAX), 99);  // geen overloop
    struct Geval {
        std::int64_t seconden;
        const char* tekst;
    } tijden[] = {
        {0, "minder dan een minuut"}, {59, "minder dan een minuut"},    {60, "ongeveer 1 minuut"},
        {61, "ongeveer 2 minuten"},   {89 * 60, "ongeveer 89 minuten"}, {90 * 60, "ongeveer 2 uur"},
        {5 * 3600, "ongeveer 5 uur"},
    };
    for (const auto& g : tijden) {
        SCOPED_TRACE(g.seconden);
        // Under a minute there is no number. From 60 seconds minutes round up, so 61 gives 2, and
        // from 90 minutes the text changes to hours: 89 minutes is still written in minutes, 90
        // becomes 2 hours.
        EXPECT_EQ(resterendeTijdTekst(g.seconden), g.tekst);
    }
}

TEST(DownloadTekst, ElkeTiendeHoogstensEenKeer) {
    struct Geval {
        // gemeld is the last tenth announced, 0 if there was none. The caller has to remember it,
        // since the function gets both values each time.
        int procent, gemeld;
        std::optional<int> tiende;
    } gevallen[] = {
        {9, 0, std::nullopt},
        {10, 0, 1},
        {19, 1, std::nullopt},
        {20, 1, 2},
        {57, 2, 5},
        {35, 5, std::nullopt},  // teruggelopen door een nieuw deel
        {100, 8, 9},
        {100, 9, std::nullopt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.procent << "% na " << g.gemeld);
        // A jump announces just the highest tenth: 57 after 2 gives 5, and 3 and 4 are skipped. At
        // 100 the answer is 9 at most, so there is no announcement of a tenth tenth. A percentage
        // that has dropped below the last one announced gives nothing.
        EXPECT_EQ(tiendeOmTeMelden(g.procent, g.gemeld), g.tiende);
    }
}

TEST(DownloadFout, MeldingenVanOllamaAlsZin) {
    // Known messages become a sentence of their own, without Ollama's wording; an unknown one gets
    // the general sentence with the raw message below it, so nothing is lost.
    struct Geval {
        const char* melding;
        std::string zin;
    } gevallen[] = {
        {"pull model manifest: file does not exist", metWaarde(FOUT_MODEL_ONBEKEND, "gemma9:1b")},
        {"write /x/blobs/sha256-aa-partial: no space left on device", std::string(FOUT_SCHIJF_VOL)},
        {"Get \"https://registry.ollama.ai/v2/\": dial tcp: lookup registry.ollama.ai: no such "
         "host",
         std::string(FOUT_GEEN_INTERNET)},
        {"iets nieuws",
         metWaarde(FOUT_DOWNLOAD_MISLUKT, "gemma9:1b") + "\r\n\r\nMelding van Ollama: iets nieuws"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        // The model name is passed separately because two of the sentences fill it in; the message
        // of Ollama need not contain it.
        EXPECT_EQ(downloadFout("gemma9:1b", g.melding), g.zin);
    }
    EXPECT_EQ(pullLichaam("gemma3:4b"), R"({"model":"gemma3:4b","stream":true})");
    // A quote in the model name has to be escaped, otherwise it would end the string early and
    // break the request.
    EXPECT_EQ(pullLichaam("a\"b"), R"({"model":"a\"b","stream":true})");
}

}  // namespace
