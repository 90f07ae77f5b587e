#pragma once
// De vragen van het nakijken aan het model: per stap het systeembericht, het antwoordmaximum en
// de gebruikersvraag als reeks blokken. Een blok zegt wat er mag krimpen als de vraag niet in
// de context past: vaste stukken (de tekst die wordt nagekeken) nooit, samenvattingen eerst
// (de oudste voorop), dan de begrensde blokken.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/instellingen.h"
#include "gegevens/verhaal.h"
#include "nakijken/staat.h"

namespace nakijken {

extern const std::string_view NAKIJK_SYSTEEM_VERHAAL;
extern const std::string_view NAKIJK_SYSTEEM_COLUMN_BRIEF;
extern const std::string_view NAKIJK_SYSTEEM_GEDICHT;
extern const std::string_view NAKIJK_SYSTEEM_RADIO;
extern const std::string_view PLOT_SYSTEEM;
extern const std::string_view VERHAALGEGEVENS_SYSTEEM;
extern const std::string_view ANALYSE_SYSTEEM;
extern const std::string_view ANALYSE_COLUMN_SYSTEEM;

inline constexpr double NAKIJK_TEMPERATUUR = 0.2;
inline constexpr std::int64_t NUM_PREDICT_DELEN = 1800, NUM_PREDICT_ALGEMEEN = 1800,
                              NUM_PREDICT_BIJBEL = 2400, NUM_PREDICT_VERDER = 2000;
// Tot hier wordt het hele verhaal meegestuurd; daarboven de samenvattingen per deel.
inline constexpr std::size_t HEEL_VERHAAL_WOORDEN = 4500;

enum class BlokSoort { Vast, Begrensd, Samenvatting };
struct PromptBlok {
    BlokSoort soort;
    std::string tekst;
};

struct NakijkPrompt {
    std::string_view systeem;
    std::vector<PromptBlok> blokken;
    std::int64_t numPredict = 0;
    // De blokken achter elkaar: de vraag zoals hij verstuurd wordt als alles past.
    std::string gebruiker() const;
};

std::string_view nakijkSysteem(int stap, std::string_view soort);
std::int64_t nakijkNumPredict(int stap);

// De schrijfstijl voor deze soort, met een witregel erna; leeg zonder stijl en woordenlijst.
std::string stijlBlok(std::string_view soort, const gegevens::Instellingen& instellingen);

// De vraag voor stap aan het model. Stap 2 gebruikt staat.bijbelDelen: die maakt beginBijbel bij
// het eerste deel.
NakijkPrompt bouwNakijkPrompt(int stap, std::string_view soort, const NakijkStaat& staat,
                              const gegevens::Verhaal& verhaal,
                              const gegevens::Instellingen& instellingen);

}  // namespace nakijken
