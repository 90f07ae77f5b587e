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
}  // namespace soort

struct Voorstel {
    std::string soort{}, origineel{}, voorstel{}, uitleg{}, punt{}, tip{};
    double volgorde = 0;
    bool operator==(const Voorstel&) const = default;
};

// Volgorde van plot-, personage- en tipvoorstellen: na alle tekstvoorstellen, in die volgorde.
inline constexpr double BASIS_PLOT = 1e9, BASIS_PERSONAGE = 2e9, BASIS_TIP = 3e9;

// De groepen voor de tellingen en het filter.
enum class Groep { Fouten, Show, Plot, Personages, Tips, Overig };
Groep groepVan(std::string_view soort);

gegevens::Json voorstelAlsJson(const Voorstel& v);
Voorstel voorstelUitJson(const gegevens::Json& object);

// Stabiel op volgorde, zodat gelijke sleutels hun volgorde van toevoegen houden.
void sorteer(std::vector<Voorstel>& voorstellen);

// De keuzes van "Welke voorstellen wil je zien?", in lijstvolgorde.
inline constexpr std::array<std::string_view, 6> FILTERS{
    "Alle voorstellen", "Fouten: grammatica, spelling en interpunctie",
    "Show, don't tell", "Plot",
    "Personages",       "Algemene tips"};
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

}  // namespace nakijken
