// Een gestroomd antwoord in het protocol van OpenAI lezen: server-sent events in elke opdeling in
// blokken (ook midden in een regel of een UTF-8-teken), met CR LF, LF of een losse CR,
// commentaar, lege regels, event-regels, [DONE], fouten in de stroom, onzin en te grote regels.
#include <gtest/gtest.h>

#include "ollama/openai.h"
#include "ollama/sse.h"

namespace {

using namespace ollama;

struct Gelezen {
    std::string tekst;
    bool klaar = false, afgekapt = false;
    std::optional<std::string> fout;
    bool operator==(const Gelezen&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Gelezen& g) {
    return o << "{tekst \"" << g.tekst << "\", klaar " << g.klaar << ", afgekapt " << g.afgekapt
             << ", fout " << g.fout.value_or("geen") << "}";
}

// Het lichaam na een kop met status 200, in blokken van hoogstens `stuk` bytes.
Gelezen leesSse(const std::string& lichaam, std::size_t stuk) {
    std::string bytes = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n" + lichaam;
    auto a = leesKop(std::make_unique<GeheugenBron>(bytes, stuk));
    EXPECT_TRUE(a);
    ChatGedeeld g;
    auto ruw = leesStroom(g, *a, openAiProtocol());
    return {g.toestand.tekst, g.toestand.klaar, g.toestand.afgekapt, ruw};
}

std::string stuk(std::string_view inhoud, std::string_view eind = "\n\n") {
    return R"(data: {"id":"c1","object":"chat.completion.chunk","choices":[{"index":0,)"
           R"("delta":{"content":")" +
           std::string(inhoud) + R"("},"finish_reason":null}]})" + std::string(eind);
}

std::string slot(std::string_view reden, std::string_view eind = "\n\n") {
    return R"(data: {"choices":[{"index":0,"delta":{},"finish_reason":")" + std::string(reden) +
           R"("}]})" + std::string(eind);
}

const std::string ROL =
    "data: {\"choices\":[{\"index\":0,\"delta\":{\"role\":\"assistant\",\"content\":null},"
    "\"finish_reason\":null}]}\n\n";
const std::string KLAAR = "data: [DONE]\n\n";

TEST(SseStroom, InElkeOpdelingHetzelfde) {
    const std::string melding = "Melding van de modelserver: ";
    struct Geval {
        const char* naam;
        std::string lichaam;
        Gelezen verwacht;
    } gevallen[] = {
        {"gewone stroom",
         ROL + stuk("Er") + stuk(" was één 😀") + slot("stop") + KLAAR,
         {"Er was één 😀", true, false, {}}},
        {"CR LF",
         stuk("a", "\r\n\r\n") + stuk("b", "\r\n\r\n") + slot("stop", "\r\n\r\n") +
             "data: [DONE]\r\n\r\n",
         {"ab", true, false, {}}},
        {"losse CR",
         stuk("a", "\r\r") + slot("stop", "\r\r") + "data: [DONE]\r\r",
         {"a", true, false, {}}},
        {"commentaar, keep-alive, event, id en retry",
         ": verbonden\n\n:\n\n\n\nevent: message\nid: 7\nretry: 100\n" + stuk("a") + ": ping\n\n" +
             "event: completion\n" + stuk("b") + slot("stop") + KLAAR,
         {"ab", true, false, {}}},
        {"data zonder spatie en een veld zonder dubbele punt",
         "data\n\ndata:{\"choices\":[{\"delta\":{\"content\":\"x\"}}]}\n\n" + KLAAR,
         {"x", true, false, {}}},
        {"gegevens over twee regels",
         "data: {\"choices\":[{\"delta\":\ndata: {\"content\":\"samen\"}}]}\n\n" + KLAAR,
         {"samen", true, false, {}}},
        {"afgekapt bij de tokengrens", stuk("a") + slot("length") + KLAAR, {"a", true, true, {}}},
        {"[DONE] zonder finish_reason", stuk("a") + KLAAR, {"a", true, false, {}}},
        {"finish_reason zonder [DONE] en zonder lege regel erna",
         stuk("a") + slot("stop", ""),
         {"a", true, false, {}}},
        {"geen einde: het antwoord is niet af",
         ROL + stuk("a") + stuk("b"),
         {"ab", false, false, std::string(FOUT_AFGEBROKEN_MODELSERVER)}},
        {"lege stroom", "", {"", false, false, std::string(FOUT_AFGEBROKEN_MODELSERVER)}},
        {"fout midden in de stroom",
         stuk("een") +
             "data: {\"error\":{\"code\":500,\"message\":\"kapot\",\"type\":\"server_error\"}}"
             "\n\n" +
             stuk(" twee") + KLAAR,
         {"een", false, false, melding + "kapot"}},
        {"fout zoals vLLM",
         "data: {\"object\":\"error\",\"message\":\"te lang\",\"code\":400}\n\n",
         {"", false, false, melding + "te lang"}},
        {"fout zonder uitleg",
         stuk("a") + "data: {\"error\":{\"code\":500}}\n\n",
         {"a", false, false, std::string(FOUT_MODELSERVER_ZONDER_UITLEG)}},
        {"ongeldige UTF-8 wordt vervangen",
         stuk("b\xff") + KLAAR,
         {"b\xEF\xBF\xBD", true, false, {}}},
        {"onzin ertussen",
         std::string("geen sse\n\x01\x02\n\n") + "data: {kapot\n\n" + "data: [1,2]\n\n" +
             "data: \"tekst\"\n\n" + std::string("data: \0\n\n", 9) + stuk("ok") + KLAAR,
         {"ok", true, false, {}}},
        {"een regel van meer dan een MB",
         stuk("a") + "data: " + std::string(2 << 20, 'x'),
         {"a", false, false, std::string(FOUT_REGEL_TE_LANG_MODELSERVER)}},
        {"een gebeurtenis van meer dan een MB in korte regels",
         stuk("a") + "data: " + std::string(600'000, 'x') + "\ndata: " + std::string(600'000, 'y') +
             "\n\n" + stuk("b"),
         {"a", false, false, std::string(FOUT_REGEL_TE_LANG_MODELSERVER)}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (std::size_t stukje : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                   std::size_t{64}, SIZE_MAX}) {
            SCOPED_TRACE(stukje);
            EXPECT_EQ(leesSse(g.lichaam, stukje), g.verwacht);
        }
    }
}

TEST(OpenAiGebeurtenis, WatEenGebeurtenisZegt) {
    const std::string melding = "Melding van de modelserver: ";
    struct Geval {
        const char* data;
        std::optional<std::string> inhoud, fout;
        bool klaar = false, afgekapt = false;
    } gevallen[] = {
        {"[DONE]", {}, {}, true},
        {" [DONE]\n", {}, {}, true},
        {R"({"choices":[{"delta":{"content":""}}]})", ""},
        {R"({"choices":[{"delta":{"role":"assistant","content":null}}]})"},
        {R"({"choices":[{"delta":{"reasoning_content":"ik denk"}}]})"},
        {R"({"choices":[{"delta":{"content":5}}]})"},
        {R"({"choices":[{"delta":{"content":"a"}},{"delta":{"content":"b"}}]})", "a"},
        {R"({"choices":[5,{"delta":{"content":"b"}}]})"},
        {R"({"choices":{"delta":{"content":"geen lijst"}}})"},
        {R"({"x":{"choices":[{"delta":{"content":"diep"}}]}})"},
        {R"({"choices":[{"x":{"delta":{"content":"diep"}}}]})"},
        {R"({"choices":[{"delta":{"content":"a","content":"b"}}]})", "b"},
        {R"({"choices":[{"delta":{"content":"a"},"finish_reason":"stop"}],"choices":[]})"},
        {R"({"choices":[{"delta":{"content":"x"},"finish_reason":"stop"}]})", "x", {}, true},
        {R"({"choices":[{"delta":{},"finish_reason":"length"}]})", {}, {}, true, true},
        {R"({"choices":[{"finish_reason":"content_filter"}]})", {}, {}, true},
        {R"({"choices":[{"delta":{"content":"x"},"finish_reason":null}]})", "x"},
        {R"({"error":"weg","choices":[{"delta":{"content":"x"}}]})", {}, melding + "weg"},
        {R"({"error":{"message":"kapot","code":500}})", {}, melding + "kapot"},
        {R"({"error":{"message":5}})", {}, std::string(FOUT_MODELSERVER_ZONDER_UITLEG)},
        {R"({"error":null,"choices":[{"delta":{"content":"x"}}]})", "x"},
        {R"({"error":5,"choices":[{"delta":{"content":"x"}}]})", "x"},
        {R"({"object":"error","message":"vol"})", {}, melding + "vol"},
        {R"({"object":"chat.completion.chunk","message":"geen fout"})"},
        {R"([{"choices":[{"delta":{"content":"x"}}]}])"},
        {R"({"choices":[{"delta":{"content":"x"}}]} extra)"},
        {""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.data);
        StroomRegel r = leesOpenAiGebeurtenis(g.data);
        EXPECT_EQ(r.inhoud, g.inhoud);
        EXPECT_EQ(r.fout, g.fout);
        EXPECT_EQ(r.klaar, g.klaar);
        EXPECT_EQ(r.afgekapt, g.afgekapt);
    }
}

}  // namespace
