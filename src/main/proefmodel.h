#pragma once
// De zelftests met het taalmodel: "--proef-ollama" (een kort sprookje in één verzoek) en
// "--proef-delen" (plan, een lang hoofdstuk in delen, samenvatting). Het verloop staat los van
// de modelserver: het krijgt een ProefOmgeving, zodat het ook met een nep-model te proberen is.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/instellingen.h"
#include "ollama/chat.h"
#include "ollama/server.h"
#include "schrijver/budget.h"
#include "systeem/systeem.h"
#include "systeem/uitkomst.h"

namespace hoofd {

struct ModelVraag {
    std::string model;
    std::string_view systeem;
    std::string prompt;
    std::int64_t numPredict = 0;
    double temperatuur = 0;
    std::int64_t limiet = 0;  // seconden wachten, daarna "te lang"
    bool json = false;
    // De vraag in blokken voor het contextbudget; zonder blokken is prompt één vast blok.
    std::optional<schrijver::Prompt> blokken = std::nullopt;
};

struct ModelAntwoord {
    std::string tekst;
    bool afgekapt = false;
};

struct ProefOmgeving {
    // De modellen van de server (die zo nodig gestart wordt); geen waarde als hij niet antwoordt.
    std::function<std::optional<std::vector<std::string>>()> zorgVoorServer;
    // Eén verzoek starten en wachten tot het klaar is; de fout is de tekst voor de FOUT-regel.
    std::function<Uitkomst<ModelAntwoord>(const ModelVraag&)> vraag;
    // Een monotone klok in milliseconden, voor de duur in het rapport.
    std::function<std::int64_t()> millis;
    gegevens::Instellingen instellingen;
    systeem::Tijdstip nu;
};

// Het eerste model dat met "gemma3" begint, anders het eerste; leeg bij een lege lijst.
std::string kiesProefmodel(const std::vector<std::string>& modellen);
// 1 als het rapport ergens "FOUT" bevat, anders 0.
int afsluitcodeVan(std::string_view rapport);
// Het getal na de rapportnaam van "--proef-delen"; geen getal geeft 1800.
std::int64_t doelVanDelen(std::string_view tekst);

std::string proefOllamaRapport(const ProefOmgeving& omgeving);
std::string proefDelenRapport(const ProefOmgeving& omgeving, std::int64_t doel);

// De klok van het wachten: echte tijd, of in tests een klok die met elke slaap meeloopt.
struct Wachtklok {
    std::function<std::int64_t()> millis;  // monotoon
    std::function<void(int milliseconden)> slaap;
};
Wachtklok echteKlok();
inline constexpr int WACHT_STAP_MS = 500;
// Kijkt elke halve seconde naar het verzoek: een fout eindigt het wachten met die fout, een
// afgerond antwoord met de tekst; daarna, na meer dan limiet hele seconden, met "te lang".
// Het verzoek zelf loopt door.
Uitkomst<ModelAntwoord> wachtOp(const ollama::ChatTaak& taak, std::int64_t limiet,
                                const Wachtklok& klok);

// De omgeving met een echte (of nagebootste) server op server.adres, de opgeslagen
// instellingen en de lokale tijd.
ProefOmgeving modelOmgeving(ollama::Server server, Wachtklok klok);
// De server uit de opgeslagen instellingen (Modelserver, ModelserverSoort en ModelserverSleutel),
// zoals het venster hem gebruikt.
ollama::Server productServer();

// Met de modelserver van het product; schrijft het rapport en geeft de afsluitcode.
int proefOllama(const std::string& rapportPad);
int proefDelen(const std::string& rapportPad, std::string_view doelTekst);

}  // namespace hoofd
