#pragma once
// Een prompt als lijst van benoemde blokken, en het contextbudget waar elke prompt doorheen gaat
// voordat hij naar het model gaat. Past de prompt met het antwoord niet in de context van het
// model, dan worden eerst de oudste samenvattingen en daarna de langste begrensde blokken korter;
// past hij dan nog niet, dan zegt een Nederlandse melding welke tekst te lang is.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace schrijver {

// Wat het budget met een blok mag doen.
enum class BlokSoort {
    Vast,          // gaat altijd heel mee: de opzet, de opdracht, de uitvoer-indeling
    Samenvatting,  // krimpt als eerste, de oudste eerst
    Begrensd,      // al op een aantal woorden begrensd; krimpt daarna, de langste eerst
    Onaantastbaar  // de tekst die geschreven, nagekeken of gecontroleerd wordt: nooit korter
};

// Een blok is voor + inhoud + na. Bij Samenvatting en Begrensd gaan alleen de eerste `grens`
// woorden van de inhoud mee; bij de andere soorten de hele inhoud.
struct Blok {
    std::string naam{};  // voor de melding en het logboek, bijvoorbeeld "de aantekeningen"
    BlokSoort soort = BlokSoort::Vast;
    std::string voor{};
    std::string inhoud{};
    std::size_t grens = 0;
    std::string na{};
    std::int64_t leeftijd = 0;  // bij Samenvatting: hoe hoger, hoe ouder
};

struct Prompt {
    std::vector<Blok> blokken;
};

std::string blokTekst(const Blok& blok);

// Aangehaalde tekst staat tussen "<<<" en ">>>", elk op een eigen regel: zo ziet het model waar de
// tekst begint en eindigt. In blokken met LF-regels gaat "{kop}\n<<<\n" ervoor en
// "\n>>>\n{daarna}" erna; PromptBouwer heeft er regels voor.
std::string aanhalingBegin(std::string_view kop);
std::string aanhalingEind(std::string_view daarna = {});
// De blokken achter elkaar: de gebruikersprompt zoals hij verstuurd wordt.
std::string samengesteld(const Prompt& prompt);

// Bouwt een prompt regel voor regel; elke regel eindigt op CR LF. Regels komen in het laatst
// begonnen vaste blok.
class PromptBouwer {
  public:
    PromptBouwer() = default;
    explicit PromptBouwer(Prompt begin) : prompt_(std::move(begin)) {}

    // Begint een nieuw vast blok met deze naam; voor is zijn kop (met eigen regeleinde), die in
    // de melding niet meetelt als woorden van de tekst.
    void begin(std::string_view naam, std::string voor = {});
    void regel(std::string_view tekst);
    void leeg();
    // De regels "<<<" en ">>>" om aangehaalde tekst.
    void aanhalingOpen();
    void aanhalingDicht();
    // Een regel met een krimpbare inhoud: voor + de eerste `grens` woorden + CR LF (+ een lege
    // regel erachter als leegErna).
    void samenvatting(std::string_view naam, std::string voor, std::string inhoud,
                      std::size_t grens, std::int64_t leeftijd, bool leegErna);
    void begrensd(std::string_view naam, std::string voor, std::string inhoud, std::size_t grens,
                  bool leegErna);
    // Een regel die nooit korter wordt.
    void onaantastbaar(std::string_view naam, std::string inhoud);

    Prompt klaar() { return std::move(prompt_); }

  private:
    Blok& vastBlok();
    void krimpbaar(Blok blok, bool leegErna);

    Prompt prompt_;
    std::string naam_;
};

// Behoudende schatting van het aantal tokens van een tekst.
std::int64_t schatTokens(std::size_t bytes);
// Systeem- en gebruikersbericht samen, met de opmaak van het chatverzoek eromheen.
std::int64_t schatVerzoek(std::size_t systeemBytes, std::size_t gebruikerBytes);

struct Krimpstap {
    std::string naam;
    BlokSoort soort = BlokSoort::Samenvatting;
    std::size_t van = 0, naar = 0;  // woorden van de inhoud
};

struct Inpassing {
    std::string tekst;  // de gebruikersprompt die verstuurd wordt; leeg als hij niet past
    std::size_t bytesVoor = 0, bytesNa = 0;
    std::int64_t tokensVoor = 0, tokensNa = 0;  // systeem en gebruiker samen, geschat
    std::vector<Krimpstap> stappen;             // in de volgorde waarin ze gedaan zijn
    std::optional<std::string> teLang;          // de melding als hij ook gekrompen niet past
};

// Past de prompt in de context naast numPredict tokens voor het antwoord. Past hij zoals hij
// is, dan is tekst precies samengesteld(prompt).
Inpassing pasIn(std::string_view systeem, Prompt prompt, std::int64_t numPredict);
// De logboekregel van een inpassing die iets kromp of weigerde; leeg als alles paste.
std::string budgetLogregel(std::string_view omschrijving, std::int64_t numPredict,
                           const Inpassing& inpassing);

}  // namespace schrijver
