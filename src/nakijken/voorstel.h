#pragma once
// Eén voorstel van het nakijken, zoals het in de lijst staat en in het verhaal wordt bewaard: de
// soorten en hun groepen, het sorteren, de regels van de lijst met hun filter en de uitleg.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/json.h"

namespace nakijken {

namespace soort {
inline constexpr std::string_view Grammatica = "Grammatica";
inline constexpr std::string_view Spelling = "Spelling";
inline constexpr std::string_view Interpunctie = "Interpunctie";
inline constexpr std::string_view Show = "Show, don't tell";
inline constexpr std::string_view Plot = "Plot";
inline constexpr std::string_view Personage = "Personage";
inline constexpr std::string_view Tip = "Tip";
// Van de spellingcontrole met het woordenboek, zonder model; niet te verwarren met Spelling.
inline constexpr std::string_view Woordenboek = "Woordenboek";
}  // namespace soort

// Een voorstel van het woordenboek gebruikt dezelfde velden: Origineel is het woord (of bij een
// dubbel woord beide woorden), Voorstel het eerste voorstel, Uitleg de reden met de andere
// voorstellen, en Punt de zin eromheen.
struct Voorstel {
    std::string soort{}, origineel{}, voorstel{}, uitleg{}, punt{}, tip{};
    double volgorde = 0;
    bool operator==(const Voorstel&) const = default;
};

// Volgorde van plot-, personage- en tipvoorstellen: na alle tekstvoorstellen, in die volgorde.
inline constexpr double BASIS_PLOT = 1e9, BASIS_PERSONAGE = 2e9, BASIS_TIP = 3e9;

// De groepen voor de tellingen en het filter.
enum class Groep { Fouten, Show, Plot, Personages, Tips, Woordenboek, Overig };
Groep groepVan(std::string_view soort);

gegevens::Json voorstelAlsJson(const Voorstel& v);
Voorstel voorstelUitJson(const gegevens::Json& object);

// Stabiel op volgorde, zodat gelijke sleutels hun volgorde van toevoegen houden.
void sorteer(std::vector<Voorstel>& voorstellen);

// De keuzes van "Welke voorstellen wil je zien?", in lijstvolgorde.
inline constexpr std::array<std::string_view, 7> FILTERS{
    "Alle voorstellen", "Fouten: grammatica, spelling en interpunctie",
    "Show, don't tell", "Plot",
    "Personages",       "Algemene tips",
    "Woordenboek"};
// Of een voorstel door het filter (index in FILTERS; buiten de lijst telt als alle) komt.
bool doorFilter(const Voorstel& v, int filter);
// De posities in voorstellen die het filter doorlaat, in lijstvolgorde.
std::vector<std::size_t> gefilterd(const std::vector<Voorstel>& voorstellen, int filter);

// De regel in de lijst voor het i-de (vanaf 1) van n getoonde voorstellen.
std::string lijstregel(const Voorstel& v, std::size_t i, std::size_t n);
// De tekst van het uitlegvak, met CR LF tussen de regels.
std::string uitlegTekst(const Voorstel& v);

inline constexpr std::string_view TIP_ZONDER_VERBETERING =
    "Dit is een tip zonder kant-en-klare verbetering. Pas je verhaal zelf aan als je het ermee "
    "eens "
    "bent. Kies daarna Afwijzen om het uit de lijst te halen.";
// Wat aannemen zegt bij een woord waarvoor het woordenboek geen voorstel heeft.
inline constexpr std::string_view WOORD_ZONDER_VOORSTEL =
    "Het woordenboek weet geen voorstel voor dit woord. Staat het goed, kies dan Afwijzen, of "
    "Toevoegen aan woordenlijst als je het vaker gebruikt. Staat het fout, verbeter het dan zelf "
    "in je verhaal.";
// De melding bij het aannemen van een voorstel zonder verbetering: een tip of een woord.
std::string_view zonderVerbetering(const Voorstel& v);

}  // namespace nakijken
