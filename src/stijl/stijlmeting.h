#pragma once
// De meetbare trekken van de eigen teksten van een schrijver: voorbeelden schoonmaken en kiezen,
// en één tekst meten (zinslengte, ik/jij/hij, tijd, dialoog, vragen, gevoel, alinea's ...).
// Zuivere rekensom op UTF-8-tekst, zonder taalmodel.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stijl {

struct Stijlmeting {
    std::uint64_t woorden = 1;
    double zinslengte = 0;
    double korteZinnenPct = 0;
    double langeZinnenPct = 0;
    double ikPer100 = 0;
    double jijPer100 = 0;
    double hijZijPer100 = 0;
    std::uint64_t tegenwoordigeTijd = 0;
    std::uint64_t verledenTijd = 0;
    double dialoogPct = 0;
    double vragenPer1000 = 0;
    double uitroepenPer1000 = 0;
    double gevoelPer1000 = 0;
    std::uint64_t gedachtestreepjes = 0;
    std::uint64_t puntkommas = 0;
    double alinealengte = 0;
    std::uint64_t legeRegels = 0;
    std::uint64_t grapjes = 0;
    bool gekruldeAanhaling = false;
};

// Zonder kop, titel en ondertekening; de regels samengevoegd met CR LF en bijgesneden.
std::string maakVoorbeeldSchoon(std::string_view tekst, std::string_view soort);
// De schoongemaakte voorbeelden met meer dan 19 woorden, in hun volgorde.
std::vector<std::string> kiesVoorbeelden(const std::vector<std::string>& voorbeelden,
                                         std::string_view soort);
inline constexpr std::size_t MIN_WOORDEN_VOOR_METING = 150;
// De gekozen voorbeelden met een lege regel ertussen; geen waarde bij te weinig tekst.
std::optional<std::string> voegVoorbeeldenSamen(const std::vector<std::string>& gekozen);
// Hetzelfde als kiesVoorbeelden en voegVoorbeeldenSamen samen, zonder elk voorbeeld apart te
// kopiëren: de gekozen voorbeelden zijn stukken van de samengevoegde tekst.
struct Samengevoegd {
    std::string tekst;
    std::vector<std::pair<std::size_t, std::size_t>> delen;  // begin en lengte van elk voorbeeld

    std::vector<std::string_view> voorbeelden() const;
};
std::optional<Samengevoegd> kiesEnVoegSamen(const std::vector<std::string>& voorbeelden,
                                            std::string_view soort);
Stijlmeting meetStijl(std::string_view tekst);
struct Teksttelling;
// De meting uit de tellingen van één doorgang (zie doorgang.h).
Stijlmeting meetStijl(const Teksttelling& telling);

}  // namespace stijl
