#pragma once
// De prompts van het schrijven: de verhaalopzet die elke prompt opent, en de prompts voor een
// hoofdstuk, een vervolgdeel, het plan en een samenvatting. Zuivere functies van het verhaal, de
// instellingen en wat de aanroeper meegeeft; elke toegevoegde regel eindigt op CR LF. Elke prompt
// bestaat als lijst van blokken (voor het contextbudget) en als tekst (de blokken achter elkaar).
// Ook de temperatuur en de antwoordgrens (num_predict) waarmee elke prompt gevraagd wordt; die van
// een hoofdstuk en zijn delen staan in delen.h.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gegevens/instellingen.h"
#include "gegevens/verhaal.h"
#include "schrijver/budget.h"
#include "systeem/systeem.h"

namespace schrijver {

// De stijlsoort van een Soort: "Verhaal", "Column", "Brief", "Gedicht" of "Radio".
std::string_view stijlSoort(std::string_view soort);
// De omschrijving achter "Soort verhaal: ".
std::string_view soortBeschrijving(std::string_view soort);
// De schrijfregels tegen taalmodeltaal voor een stijlsoort (index in gegevens::STIJL_SOORTEN).
std::span<const std::string_view> schrijfregels(int stijlSoort);

// Een hoofdstuk, een vervolgdeel of een herschrijving: met SCHRIJVER_SYSTEEM.
inline constexpr double HOOFDSTUK_TEMPERATUUR = 0.8;
// Het hoofdstukplan: met SCHRIJVER_SYSTEEM.
inline constexpr double PLAN_TEMPERATUUR = 0.7;
// De samenvatting van een hoofdstuk in delen: met REDACTEUR_SYSTEEM.
inline constexpr double SAMENVATTING_TEMPERATUUR = 0.3;
inline constexpr std::int64_t SAMENVATTING_GRENS = 900;
// num_predict van het plan: 80 per hoofdstuk plus 400, binnen 800..6000.
std::int64_t planGrens(std::int64_t hoofdstukken);

inline constexpr std::string_view STIJL_HERSCHRIJF_OPMERKING =
    "Herschrijf dit hoofdstuk volledig in de schrijfstijl van de schrijver (zie SCHRIJFSTIJL VAN "
    "DE SCHRIJVER). Houd de gebeurtenissen, de personages, de volgorde en de lengte precies "
    "hetzelfde. Verander alleen de manier van schrijven: zinslengte, woordkeuze, toon en ritme. "
    "Haal typische taalmodel-clichés weg.";

// nu is de lokale tijd; die bepaalt de gedateerde regel bij een radiotekst.
Prompt verhaalOpzetPrompt(const gegevens::Verhaal& verhaal,
                          const gegevens::Instellingen& instellingen, bool laatsteVolledig,
                          const systeem::Tijdstip& nu);
std::string verhaalOpzet(const gegevens::Verhaal& verhaal,
                         const gegevens::Instellingen& instellingen, bool laatsteVolledig,
                         const systeem::Tijdstip& nu);

struct HoofdstukVraag {
    std::int64_t hoofdstuk = 1;
    bool herschrijven = false;
    std::string opmerking{};
    std::string huidigeTekst{};
    bool inDelen = false;
};
Prompt hoofdstukPrompt(const gegevens::Verhaal& verhaal, const gegevens::Instellingen& instellingen,
                       const HoofdstukVraag& vraag, const systeem::Tijdstip& nu);
std::string hoofdstukOpdracht(const gegevens::Verhaal& verhaal,
                              const gegevens::Instellingen& instellingen,
                              const HoofdstukVraag& vraag, const systeem::Tijdstip& nu);

struct VervolgVraag {
    std::int64_t hoofdstuk = 1;
    std::string tekstTotNu{};
    std::string samenvattingBegin{};
    std::int64_t ontbrekend = 0;  // woorden die nog ontbreken
};
Prompt vervolgPrompt(const gegevens::Verhaal& verhaal, const gegevens::Instellingen& instellingen,
                     const VervolgVraag& vraag, const systeem::Tijdstip& nu);
std::string vervolgOpdracht(const gegevens::Verhaal& verhaal,
                            const gegevens::Instellingen& instellingen, const VervolgVraag& vraag,
                            const systeem::Tijdstip& nu);

Prompt planPrompt(const gegevens::Verhaal& verhaal, const gegevens::Instellingen& instellingen,
                  const systeem::Tijdstip& nu);
std::string planOpdracht(const gegevens::Verhaal& verhaal,
                         const gegevens::Instellingen& instellingen, const systeem::Tijdstip& nu);

// Zonder verhaalopzet: alleen het hoofdstuk zelf (hoogstens 5000 woorden).
Prompt samenvattingPrompt(std::int64_t hoofdstuk, std::string_view tekst);
std::string samenvattingOpdracht(std::int64_t hoofdstuk, std::string_view tekst);

}  // namespace schrijver
