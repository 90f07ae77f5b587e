// Benchmark: een gestroomd chatantwoord als server-sent events, zoals een OpenAI-compatibele
// server (llama.cpp, vLLM) het stuurt: dezelfde stukjes tekst als de stroom van 22 MB van
// "bench/draai.sh ollama", elk als gebeurtenis "data: {...}" in een chunk, met finish_reason en
// [DONE] aan het eind. Van de nagebootste server over loopback gelezen, met de processortijd per
// stukje, naast "curl -sN" dat dezelfde stroom in dezelfde run naar /dev/null leest. Inktvonk
// leest elke gebeurtenis en zet de tekst in ChatToestand; curl kopieert alleen. Ter vergelijking
// dezelfde stukjes als de NDJSON-stroom van Ollama.
//
// Daarna, zonder tijd: hoe groot de verzoeken zijn die Inktvonk stuurt (een hoofdstuk in delen,
// een stap van het nakijken, een stap van de controle), uit de eigen promptbouwers en het
// contextbudget, voor het capaciteitsplan in de README.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "controleren/context.h"
#include "controleren/tegenstrijdigheden.h"
#include "gegevens/instellingen.h"
#include "gegevens/verhaal.h"
#include "nakijken/prompt.h"
#include "nepollama/lijnen.h"
#include "nepollama/nepollama.h"
#include "nepollama/openailijnen.h"
#include "ollama/chat.h"
#include "ollama/openai.h"
#include "schrijver/budget.h"
#include "schrijver/delen.h"
#include "schrijver/prompts.h"
#include "schrijver/systeemprompts.h"
#include "stroommeting.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace {

using bank::draadCpuMs;
using bank::kinderenCpuMs;
using bank::Klok;
using bank::mediaan;
using bank::msTussen;
constexpr int RUNS = 7;

struct Meting {
    std::vector<double> cpu, tijd;
};

// Eén keer de stroom lezen zoals een chatverzoek dat doet; false als de tekst niet klopt.
bool leesEenKeer(const ollama::Server& doel, const ollama::Protocol& p, const std::string& pad,
                 const std::string& lichaam, const std::string& verwacht, Meting& m) {
    auto t0 = Klok::now();
    double c0 = draadCpuMs();
    ollama::ChatGedeeld gedeeld;
    auto a = ollama::verstuur("POST", pad, lichaam, 60, nullptr, doel.adres);
    if (!a || ollama::leesStroom(gedeeld, *a, p) || gedeeld.toestand.tekst != verwacht ||
        !gedeeld.toestand.klaar)
        return false;
    m.cpu.push_back(draadCpuMs() - c0);
    m.tijd.push_back(msTussen(t0, Klok::now()));
    return true;
}

bool curlEenKeer(const std::string& url, const std::string& lichaamPad, Meting& m) {
    std::string opdracht =
        "curl -sN -o /dev/null -w '%{time_total}' -H 'Content-Type: application/json' "
        "--data-binary @'" +
        lichaamPad + "' " + url;
    double k0 = kinderenCpuMs();
    FILE* p = popen(opdracht.c_str(), "r");
    double seconden = 0;
    if (!p || std::fscanf(p, "%lf", &seconden) != 1 || pclose(p) != 0) return false;
    m.cpu.push_back(kinderenCpuMs() - k0);
    m.tijd.push_back(seconden * 1000);
    return true;
}

// Gewone Nederlandse zinnen van ongeveer zes woorden, zodat de schatting van de tokens klopt met
// echte tekst en niet met één woord dat steeds terugkomt.
std::string proza(std::size_t woorden, unsigned zaad) {
    static const char* zinnen[] = {"Mila liep langs de haven naar huis.",
                                   "De wind trok aan haar jas.",
                                   "\"Kom je nog?\" riep Joris vanaf de dijk.",
                                   "Ze bleef staan en keek naar de boten.",
                                   "Het licht van de vuurtoren gleed over het water.",
                                   "Niemand zei iets.",
                                   "In de verte sloeg een klok acht uur.",
                                   "Ze dacht aan de brief in haar zak."};
    std::string uit;
    std::size_t n = 0;
    while (n < woorden) {
        zaad = zaad * 1103515245u + 12345u;
        std::string zin = zinnen[(zaad >> 16) % 8];
        uit += (uit.empty() ? "" : " ") + zin;
        n += static_cast<std::size_t>(std::count(zin.begin(), zin.end(), ' ')) + 1;
    }
    return uit;
}

// Een boek van 20 hoofdstukken van 2500 woorden met een plan, drie personages, aantekeningen en
// verhaalgegevens; de eerste negen hoofdstukken zijn goedgekeurd.
gegevens::Verhaal boek() {
    using namespace gegevens;
    Verhaal v = nieuwVerhaal("/tmp/boek.verhaal");
    zetTekstWaarde(v, sleutel::Soort, "Manuscript voor een boek");
    zetWaarde(v, sleutel::AantalHoofdstukken, 20);
    zetWaarde(v, sleutel::WoordenPerHoofdstuk, 2500);
    zetTekstWaarde(v, sleutel::Beschrijving, proza(80, 1));
    zetTekstWaarde(v, sleutel::Aantekeningen, proza(200, 2));
    zetTekstWaarde(v, sleutel::Verhaalgegevens, proza(300, 3));
    std::string plan;
    for (int i = 1; i <= 20; ++i)
        plan += "Hoofdstuk " + std::to_string(i) + ": " + proza(25, 10 + i) + "\r\n";
    zetTekstWaarde(v, sleutel::Plan, plan);
    std::vector<Personage> personages(3);
    for (std::size_t i = 0; i < personages.size(); ++i)
        for (std::size_t veld = 0; veld < 5; ++veld)
            personages[i].velden[veld] =
                veld == 0 ? "Personage " + std::to_string(i) : proza(15, 20 + veld);
    zetPersonages(v, personages);
    std::vector<Hoofdstuk> h;
    for (unsigned i = 1; i <= 9; ++i)
        h.push_back(
            {i, "Hoofdstuk " + std::to_string(i), proza(2500, 100 + i), proza(100, 200 + i)});
    zetHoofdstukken(v, h);
    return v;
}

// Tokens van een verzoek zoals het contextbudget ze schat, en van een antwoord van zoveel woorden.
std::int64_t verzoekTokens(std::string_view systeem, schrijver::Prompt prompt, std::int64_t grens) {
    return schrijver::pasIn(systeem, std::move(prompt), grens).tokensNa;
}
std::int64_t antwoordTokens(std::size_t woorden) {
    return schrijver::schatTokens(proza(woorden, 7).size());
}

void toonVerzoekgroottes() {
    using namespace schrijver;
    const gegevens::Verhaal v = boek();
    const gegevens::Instellingen inst = gegevens::standaardInstellingen();
    const systeem::Tijdstip nu{};
    std::printf("\nVerzoeken van Inktvonk (tokens zoals het contextbudget ze behoudend schat):\n");
    std::printf("%-58s %8s %10s %10s\n", "", "vraag", "grens", "antwoord");
    auto rij = [](const char* naam, std::int64_t vraag, std::int64_t grens, std::int64_t antwoord) {
        std::printf("%-58s %8lld %10lld %10lld\n", naam, static_cast<long long>(vraag),
                    static_cast<long long>(grens), static_cast<long long>(antwoord));
    };
    // Hoofdstuk 10 van 2500 woorden in delen: een eerste deel van ongeveer 900 woorden, twee
    // vervolgen (900 en 700) en de samenvatting van het hele hoofdstuk.
    const std::int64_t eerste = eersteAntwoordGrens(2500, true, false);
    rij("hoofdstuk 10, eerste deel (900 woorden)",
        verzoekTokens(SCHRIJVER_SYSTEEM,
                      hoofdstukPrompt(v, inst, {.hoofdstuk = 10, .inDelen = true}, nu), eerste),
        eerste, antwoordTokens(900));
    const std::int64_t tweede = vervolgAntwoordGrens(1600), derde = vervolgAntwoordGrens(700);
    rij("hoofdstuk 10, tweede deel (900 woorden)",
        verzoekTokens(SCHRIJVER_SYSTEEM,
                      vervolgPrompt(v, inst, {10, proza(900, 300), proza(60, 301), 1600}, nu),
                      tweede),
        tweede, antwoordTokens(900));
    rij("hoofdstuk 10, derde deel (700 woorden)",
        verzoekTokens(SCHRIJVER_SYSTEEM,
                      vervolgPrompt(v, inst, {10, proza(1800, 302), proza(60, 301), 700}, nu),
                      derde),
        derde, antwoordTokens(700));
    rij("hoofdstuk 10, samenvatting en feiten",
        verzoekTokens(REDACTEUR_SYSTEEM, samenvattingPrompt(10, proza(2500, 303)),
                      SAMENVATTING_GRENS),
        SAMENVATTING_GRENS, antwoordTokens(120));

    // Nakijken: een eigen verhaal van 9000 woorden in delen van hoogstens 450; de eerste stap van
    // een deel halverwege. Het antwoord: een handvol voorstellen als JSON (geschat op 250 woorden).
    nakijken::NakijkStaat staat = nakijken::nieuweRonde(proza(9000, 400), "eigen.docx");
    staat.deelIndex = staat.delen.size() / 2;
    for (std::size_t i = 0; i < staat.deelIndex; ++i)
        staat.samenvattingen.push_back(proza(40, 500 + i));
    nakijken::NakijkPrompt n =
        nakijken::bouwNakijkPrompt(0, nakijken::NAKIJK_SOORTEN[0], staat, v, inst);
    rij("nakijken, een deel van 450 woorden (20 delen)",
        verzoekTokens(n.systeem, std::move(n.prompt), n.numPredict), n.numPredict,
        antwoordTokens(250));

    // Controleren op tegenstrijdigheden: één stap per hoofdstuk; de stap van hoofdstuk 9 (alle
    // eerdere als samenvatting). Het antwoord: een paar bevindingen als JSON (geschat op 150
    // woorden).
    auto delen = controleren::maakDelen(controleren::ControleBron::Hoofdstukken, v, "", "");
    auto stappen = controleren::tegenstrijdighedenStappen(v, delen);
    controleren::ControleStap& laatste = stappen.back();
    rij("controle, hoofdstuk 9 van 2500 woorden (9 stappen)",
        verzoekTokens(laatste.systeem, std::move(laatste.prompt), laatste.limiet), laatste.limiet,
        antwoordTokens(150));
    std::printf("(vraag en antwoord behoudend geschat op de bytes; de grens is max_tokens)\n");
}

}  // namespace

int main() {
    using namespace ollama;
    const std::string model = "gemma3:4b";
    const std::vector<std::string> delen = bank::chatStukken(20u << 20);
    const std::string sse = nepollama::openAiStroomBytes(model, delen, "stop");
    const std::string ndjson = nepollama::chatStroomBytes(model, delen, "stop");
    std::string verwacht;
    for (const auto& d : delen) verwacht += d;
    const std::string lichaam = openAiChatLichaam({model, "systeem", "vraag", 8000, 0.8, false});

    nepollama::NepOllama server;
    server.zetModus(nepollama::Modus::OpenAI);
    Server doel;
    doel.adres = server.adres();
    doel.soort = ServerSoort::OpenAI;
    std::string map = systeem::padSamen(systeem::tijdelijkeMap(), "inktvonk-bench-openai");
    (void)systeem::maakMappen(map);
    std::string lichaamPad = systeem::padSamen(map, "lichaam.json");
    if (!systeem::schrijfAlleBytes(lichaamPad, lichaam)) return 1;
    const std::string url = "http://" + server.adres() + std::string(OPENAI_CHAT_PAD);

    Meting wij, curl, ollamaStroom;
    for (int i = 0; i < RUNS; ++i) {
        server.voegToe(nepollama::ruwAntwoord(sse));
        if (!leesEenKeer(doel, openAiProtocol(), std::string(OPENAI_CHAT_PAD), lichaam, verwacht,
                         wij)) {
            std::fprintf(stderr, "de stroom van server-sent events werd niet goed gelezen\n");
            return 1;
        }
        server.voegToe(nepollama::ruwAntwoord(sse));
        if (!curlEenKeer(url, lichaamPad, curl)) {
            std::fprintf(stderr, "curl ontbreekt of faalde\n");
            return 1;
        }
        server.voegToe(nepollama::ruwAntwoord(ndjson));
        if (!leesEenKeer(doel, ollamaProtocol(), std::string(OPENAI_CHAT_PAD), lichaam, verwacht,
                         ollamaStroom)) {
            std::fprintf(stderr, "de NDJSON-stroom werd niet goed gelezen\n");
            return 1;
        }
    }
    (void)systeem::verwijderMapBoom(map);

    const double stukjes = static_cast<double>(delen.size());
    std::printf(
        "Chatstroom als server-sent events: %zu stukjes, %.1f MB (dezelfde stukjes als NDJSON: "
        "%.1f MB), chunked, loopback, mediaan van %d runs\n",
        delen.size(), sse.size() / 1048576.0, ndjson.size() / 1048576.0, RUNS);
    std::printf("%-52s %10s %15s %10s\n", "", "tijd", "CPU per stukje", "CPU / curl");
    const double peer = mediaan(curl.cpu);
    auto rij = [&](const char* naam, const Meting& m) {
        const double cpu = mediaan(m.cpu);
        std::printf("%-52s %7.1f ms %12.0f ns %9.2fx\n", naam, mediaan(m.tijd), cpu * 1e6 / stukjes,
                    cpu / peer);
    };
    rij("Inktvonk, server-sent events (tekst in ChatToestand)", wij);
    rij("curl -sN naar /dev/null (shell meegeteld)", curl);
    rij("Inktvonk, dezelfde stukjes als NDJSON van Ollama", ollamaStroom);
    std::printf(
        "(doel: Inktvonk onder 2 µs processortijd per stukje; de server draait in dit proces op "
        "een eigen draad, alleen de lezende draad van Inktvonk telt)\n");
    toonVerzoekgroottes();
    return 0;
}
