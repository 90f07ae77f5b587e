#include "schrijver/budget.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "ollama/chat.h"
#include "tekst/woorden.h"

namespace schrijver {

namespace {

constexpr std::string_view AANHALING_OPEN = "<<<", AANHALING_DICHT = ">>>";

// De tokenizers van de gangbare lokale modellen (gemma3, llama3, qwen2.5, mistral) maken van
// Nederlands proza ongeveer 3 tot 4 bytes per token; namen, getallen en regeleinden vallen eerder
// in kleinere stukken. We rekenen met de onderkant: een schatting die te hoog uitvalt kost hooguit
// een wat kortere samenvatting, een te lage laat de server de prompt stil afkappen.
constexpr std::size_t BYTES_PER_TOKEN = 3;
// De rollen en scheidingstekens die het chatsjabloon van de server om de twee berichten zet.
constexpr std::int64_t SJABLOON_TOKENS = 64;
// Samenvattingen gaan eerst naar een paar zinnen, daarna helemaal weg (de titelregel blijft).
constexpr std::size_t SAMENVATTING_TRAPPEN[] = {25, 0};
// Een begrensd blok wordt telkens gehalveerd, maar houdt altijd iets over.
constexpr std::size_t BEGRENSD_MINIMUM = 50;

bool krimpbaar(BlokSoort s) {
    return s == BlokSoort::Samenvatting || s == BlokSoort::Begrensd;
}

std::string inhoudTekst(const Blok& b) {
    return krimpbaar(b.soort) ? tekst::eersteWoorden(b.inhoud, b.grens) : b.inhoud;
}

// De blokken met hun huidige grootte in bytes, zodat niet na elke stap alles opnieuw telt.
struct Werkblokken {
    Prompt prompt;
    std::vector<std::size_t> bytes;
    std::size_t systeemBytes = 0;
    std::int64_t ruimte = 0;  // tokens voor systeem en gebruiker samen

    std::size_t totaal() const {
        return std::accumulate(bytes.begin(), bytes.end(), std::size_t{0});
    }
    bool past() const { return schatVerzoek(systeemBytes, totaal()) <= ruimte; }
    void zetGrens(std::size_t i, std::size_t grens) {
        prompt.blokken[i].grens = grens;
        bytes[i] = blokTekst(prompt.blokken[i]).size();
    }
};

// Hoeveel woorden van de inhoud nu meegaan.
std::size_t woordenNu(const Blok& b) {
    return std::min(b.grens, tekst::telWoorden(b.inhoud));
}

// Verlaagt de grens van blok i en legt de stap vast; true als het daarna past.
bool krimp(Werkblokken& w, std::size_t i, std::size_t naar, std::vector<Krimpstap>& stappen) {
    const Blok& b = w.prompt.blokken[i];
    stappen.push_back({b.naam, b.soort, woordenNu(b), naar});
    w.zetGrens(i, naar);
    return w.past();
}

bool krimpSamenvattingen(Werkblokken& w, std::vector<Krimpstap>& stappen) {
    std::vector<std::size_t> volgorde;
    for (std::size_t i = 0; i < w.prompt.blokken.size(); ++i)
        if (w.prompt.blokken[i].soort == BlokSoort::Samenvatting) volgorde.push_back(i);
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) {
        return w.prompt.blokken[a].leeftijd > w.prompt.blokken[b].leeftijd;
    });
    for (std::size_t trap : SAMENVATTING_TRAPPEN)
        for (std::size_t i : volgorde)
            if (woordenNu(w.prompt.blokken[i]) > trap && krimp(w, i, trap, stappen)) return true;
    return false;
}

// Het begrensde blok met de langste inhoud dat nog korter kan, of geen.
std::optional<std::size_t> langsteBegrensde(const Werkblokken& w) {
    std::optional<std::size_t> beste;
    std::size_t langste = 0;
    for (std::size_t i = 0; i < w.prompt.blokken.size(); ++i) {
        const Blok& b = w.prompt.blokken[i];
        if (b.soort != BlokSoort::Begrensd || woordenNu(b) <= BEGRENSD_MINIMUM) continue;
        const std::size_t lengte = inhoudTekst(b).size();
        if (!beste || lengte > langste) beste = i, langste = lengte;
    }
    return beste;
}

bool krimpBegrensde(Werkblokken& w, std::vector<Krimpstap>& stappen) {
    while (auto i = langsteBegrensde(w)) {
        const std::size_t naar = std::max(woordenNu(w.prompt.blokken[*i]) / 2, BEGRENSD_MINIMUM);
        if (krimp(w, *i, naar, stappen)) return true;
    }
    return false;
}

// Een getal zoals je het uitspreekt: boven de honderd naar beneden afgerond op honderden.
std::size_t rond(std::size_t n) {
    return n >= 100 ? n / 100 * 100 : n;
}

// De melding: het grootste blok dat niet meer korter kan, en hoeveel woorden ervan zouden passen.
std::string teLangMelding(const Werkblokken& w) {
    if (w.bytes.empty()) return "Dit past niet in één vraag aan het model.";
    std::size_t grootste = 0;
    for (std::size_t i = 1; i < w.bytes.size(); ++i)
        if (w.bytes[i] > w.bytes[grootste]) grootste = i;
    const Blok& b = w.prompt.blokken[grootste];
    const std::string inhoud = inhoudTekst(b);
    const std::size_t woorden = tekst::telWoorden(inhoud);
    const std::int64_t rest = schatVerzoek(w.systeemBytes, w.totaal() - inhoud.size());
    std::string passen;
    if (w.ruimte > rest && !inhoud.empty()) {
        const auto vrijeBytes = static_cast<std::size_t>(w.ruimte - rest) * BYTES_PER_TOKEN;
        if (std::size_t n = rond(vrijeBytes * woorden / inhoud.size()); n > 0)
            passen = ", er passen er ongeveer " + std::to_string(n);
    }
    return "Dit past niet in één vraag aan het model: " + b.naam + " is te lang (" +
           std::to_string(woorden) + " woorden" + passen +
           "). Maak die tekst korter en probeer het opnieuw.";
}

}  // namespace

std::string blokTekst(const Blok& b) {
    return b.voor + inhoudTekst(b) + b.na;
}

std::string samengesteld(const Prompt& p) {
    std::string uit;
    for (const Blok& b : p.blokken) uit += blokTekst(b);
    return uit;
}

Blok& PromptBouwer::vastBlok() {
    auto& blokken = prompt_.blokken;
    if (blokken.empty() || blokken.back().soort != BlokSoort::Vast || blokken.back().naam != naam_)
        blokken.push_back({naam_});
    return blokken.back();
}

void PromptBouwer::begin(std::string_view naam, std::string voor) {
    naam_ = naam;
    prompt_.blokken.push_back({naam_, BlokSoort::Vast, std::move(voor)});
}

void PromptBouwer::regel(std::string_view t) {
    std::string& inhoud = vastBlok().inhoud;
    inhoud += t;
    inhoud += "\r\n";
}

void PromptBouwer::leeg() {
    vastBlok().inhoud += "\r\n";
}

void PromptBouwer::aanhalingOpen() {
    regel(AANHALING_OPEN);
}

void PromptBouwer::aanhalingDicht() {
    regel(AANHALING_DICHT);
}

std::string aanhalingBegin(std::string_view kop) {
    return std::string(kop) + "\n" + std::string(AANHALING_OPEN) + "\n";
}

std::string aanhalingEind(std::string_view daarna) {
    return "\n" + std::string(AANHALING_DICHT) + "\n" + std::string(daarna);
}

void PromptBouwer::krimpbaar(Blok blok, bool leegErna) {
    blok.na = leegErna ? "\r\n\r\n" : "\r\n";
    prompt_.blokken.push_back(std::move(blok));
}

void PromptBouwer::samenvatting(std::string_view naam, std::string voor, std::string inhoud,
                                std::size_t grens, std::int64_t leeftijd, bool leegErna) {
    krimpbaar({std::string(naam), BlokSoort::Samenvatting, std::move(voor), std::move(inhoud),
               grens, "", leeftijd},
              leegErna);
}

void PromptBouwer::begrensd(std::string_view naam, std::string voor, std::string inhoud,
                            std::size_t grens, bool leegErna) {
    krimpbaar(
        {std::string(naam), BlokSoort::Begrensd, std::move(voor), std::move(inhoud), grens, ""},
        leegErna);
}

void PromptBouwer::onaantastbaar(std::string_view naam, std::string inhoud) {
    prompt_.blokken.push_back(
        {std::string(naam), BlokSoort::Onaantastbaar, "", std::move(inhoud), 0, "\r\n"});
}

std::int64_t schatTokens(std::size_t bytes) {
    return static_cast<std::int64_t>((bytes + BYTES_PER_TOKEN - 1) / BYTES_PER_TOKEN);
}

std::int64_t schatVerzoek(std::size_t systeemBytes, std::size_t gebruikerBytes) {
    return schatTokens(systeemBytes) + schatTokens(gebruikerBytes) + SJABLOON_TOKENS;
}

Inpassing pasIn(std::string_view systeem, Prompt prompt, std::int64_t numPredict) {
    Werkblokken w{std::move(prompt), {}, systeem.size(), ollama::CONTEXT_GROOTTE - numPredict};
    for (const Blok& b : w.prompt.blokken) w.bytes.push_back(blokTekst(b).size());
    Inpassing uit;
    uit.bytesVoor = w.totaal();
    uit.tokensVoor = schatVerzoek(w.systeemBytes, uit.bytesVoor);
    const bool past =
        w.past() || krimpSamenvattingen(w, uit.stappen) || krimpBegrensde(w, uit.stappen);
    uit.bytesNa = w.totaal();
    uit.tokensNa = schatVerzoek(w.systeemBytes, uit.bytesNa);
    if (past)
        uit.tekst = samengesteld(w.prompt);
    else
        uit.teLang = teLangMelding(w);
    return uit;
}

std::string budgetLogregel(std::string_view omschrijving, std::int64_t numPredict,
                           const Inpassing& p) {
    if (p.stappen.empty() && !p.teLang) return {};
    std::set<std::string> samenvattingen;
    std::string begrensd;
    for (const Krimpstap& s : p.stappen) {
        if (s.soort == BlokSoort::Samenvatting)
            samenvattingen.insert(s.naam);
        else
            begrensd += ", " + s.naam + " van " + std::to_string(s.van) + " naar " +
                        std::to_string(s.naar) + " woorden";
    }
    return "Contextbudget voor " + std::string(omschrijving) + ": " + std::to_string(p.bytesVoor) +
           " bytes, geschat " + std::to_string(p.tokensVoor) +
           " tokens met het systeembericht, en " + std::to_string(numPredict) +
           " voor het antwoord; na inkorten " + std::to_string(p.bytesNa) + " bytes, " +
           std::to_string(p.tokensNa) + " tokens (" + std::to_string(samenvattingen.size()) +
           " samenvattingen ingekort" + begrensd + ")" +
           (p.teLang ? "; past niet, niet verstuurd." : ".");
}

}  // namespace schrijver
