#pragma once
// De bewaking van opdrachten: weigeren terwijl een taak loopt of als het verhaal voltooid is.
// Een bewaking is een rij weigeringen in vaste volgorde; de eerste waarvan de toestand geldt,
// weigert. Dat beslist een zuivere functie over een Stand. De opdrachttabel noemt per opdracht
// zijn bewaking en de verdeler voert die uit voor de afhandeling; een opdracht die eerst iets
// anders moet nakijken, voert dezelfde bewaking zelf uit op zijn plaats.
#include <optional>
#include <span>
#include <string_view>

#include "venster/beschikbaar.h"
#include "venster/venster.h"

namespace venster {

enum class Toestand { Schrijven, Nakijken, Controleren, Downloaden, Voltooid };

// Een lege titel en tekst weigeren stil: er verschijnt niets.
struct Weigering {
    Toestand bij;
    std::string_view titel, tekst;
    bool stil() const { return titel.empty(); }
    bool operator==(const Weigering&) const = default;
};
using Bewaking = std::span<const Weigering>;

inline constexpr std::string_view EVEN_GEDULD = "Even geduld";

namespace weigering {
inline constexpr Weigering SCHRIJVEN_STIL{Toestand::Schrijven, {}, {}};
inline constexpr Weigering SCHRIJVEN_AL{
    Toestand::Schrijven, EVEN_GEDULD,
    "Er wordt al een hoofdstuk geschreven. Wacht even, of stop het met F8."};
inline constexpr Weigering SCHRIJVEN_NOG{
    Toestand::Schrijven, EVEN_GEDULD,
    "Er wordt nog een hoofdstuk geschreven. Wacht even, of stop het met F8."};
inline constexpr Weigering SCHRIJVEN_NU{Toestand::Schrijven, EVEN_GEDULD,
                                        "Er wordt nu geschreven. Stop eerst met F8."};
inline constexpr Weigering NAKIJKEN{
    Toestand::Nakijken, EVEN_GEDULD,
    "Het nakijken is nog bezig. Wacht even, of stop het op het tabblad Nakijken."};
inline constexpr Weigering NAKIJKEN_KORT{Toestand::Nakijken, EVEN_GEDULD,
                                         "Het nakijken is nog bezig. Wacht even, of stop het."};
inline constexpr Weigering CONTROLE{
    Toestand::Controleren, EVEN_GEDULD,
    "Er loopt een controle. Wacht even, of stop die op het tabblad Controleren."};
inline constexpr Weigering DOWNLOAD{
    Toestand::Downloaden, EVEN_GEDULD,
    "Er wordt een model gedownload. Wacht tot het klaar is, of stop het met F8 of Escape."};
inline constexpr Weigering VOLTOOID{
    Toestand::Voltooid, "Verhaal voltooid",
    "Dit verhaal is voltooid. Je kunt geen hoofdstukken meer laten schrijven en de personages "
    "niet meer aanpassen. Wil je toch verder? Kies op het tabblad Verhaal de knop Verhaal weer "
    "openen om verder te schrijven, of kies Bestand, Verhaal weer open zetten."};
}  // namespace weigering

// De bewakingen van de opdrachten. Elke rij staat in de volgorde waarin de opdracht nakijkt.
namespace bewaking {
// F5, F6 en F9.
inline constexpr Weigering SCHRIJVEN[] = {weigering::SCHRIJVEN_AL, weigering::DOWNLOAD};
// De start van elk hoofdstukverzoek, ook binnen Schrijf alles.
inline constexpr Weigering HOOFDSTUK_STARTEN[] = {weigering::SCHRIJVEN_STIL, weigering::NAKIJKEN,
                                                  weigering::CONTROLE, weigering::DOWNLOAD,
                                                  weigering::VOLTOOID};
inline constexpr Weigering SCHRIJF_ALLES[] = {
    {Toestand::Schrijven, EVEN_GEDULD,
     "Er wordt al geschreven. Wacht even, of stop het met F8 of Escape."},
    weigering::NAKIJKEN,
    weigering::CONTROLE,
    weigering::DOWNLOAD,
    weigering::VOLTOOID};
inline constexpr Weigering GOEDKEUREN[] = {weigering::SCHRIJVEN_STIL, weigering::VOLTOOID};
inline constexpr Weigering TERUG_NAAR_CONCEPT[] = {
    weigering::VOLTOOID,
    {Toestand::Schrijven, EVEN_GEDULD,
     "Er wordt nu geschreven. Wacht tot het klaar is, of stop het met F8."}};
inline constexpr Weigering ALLEEN_VOLTOOID[] = {weigering::VOLTOOID};

// Een ander verhaal in het venster (nieuw, openen, terugzetten): een taak die nog loopt, zou
// haar uitkomst in het verkeerde verhaal zetten.
inline constexpr Weigering VERHAAL_WISSELEN[] = {weigering::SCHRIJVEN_NU, weigering::NAKIJKEN,
                                                 weigering::CONTROLE};
// Een verhaal openen uit een lijst (recente verhalen, een zoekresultaat): tijdens het schrijven
// gebeurt er stil niets.
inline constexpr Weigering VERHAAL_UIT_LIJST[] = {weigering::SCHRIJVEN_STIL, weigering::NAKIJKEN,
                                                  weigering::CONTROLE};

inline constexpr Weigering NAKIJKEN_OF_CONTROLE[] = {weigering::NAKIJKEN, weigering::CONTROLE};
// Een controle begint niet terwijl er iets anders loopt.
inline constexpr Weigering CONTROLEREN[] = {weigering::CONTROLE, weigering::SCHRIJVEN_NOG,
                                            weigering::NAKIJKEN_KORT, weigering::DOWNLOAD};
inline constexpr Weigering SAMENVATTING[] = {weigering::VOLTOOID, weigering::CONTROLE,
                                             weigering::SCHRIJVEN_NOG, weigering::NAKIJKEN_KORT,
                                             weigering::DOWNLOAD};
inline constexpr Weigering NAKIJKEN_STARTEN[] = {
    weigering::SCHRIJVEN_NOG,
    weigering::CONTROLE,
    {Toestand::Nakijken, "Al bezig",
     "Het nakijken is al bezig. Stop het eerst als je opnieuw wilt beginnen."},
    weigering::DOWNLOAD,
    weigering::VOLTOOID};
inline constexpr Weigering NAKIJKEN_DOORGAAN[] = {
    weigering::SCHRIJVEN_NOG,
    weigering::CONTROLE,
    {Toestand::Nakijken, "Al bezig", "Het nakijken is al bezig."},
    weigering::DOWNLOAD,
    weigering::VOLTOOID};
// Zoals Nakijken starten, maar zonder "Al bezig": de controle vervangt geen ronde.
inline constexpr Weigering SPELLING_CONTROLEREN[] = {weigering::SCHRIJVEN_NOG, weigering::CONTROLE,
                                                     weigering::NAKIJKEN, weigering::VOLTOOID};
inline constexpr Weigering PERSONAGES_HALEN[] = {weigering::SCHRIJVEN_NOG, weigering::NAKIJKEN,
                                                 weigering::CONTROLE, weigering::DOWNLOAD,
                                                 weigering::VOLTOOID};
inline constexpr Weigering EIGEN_TEKST_LADEN[] = {weigering::NAKIJKEN_KORT, weigering::VOLTOOID};

// De modellijst van Ollama opvragen (Instellingen (schrijfmodel)): dat gebeurt in het schrijfvak.
inline constexpr Weigering MODELLIJST[] = {weigering::SCHRIJVEN_NOG};
// Modellen beheren en de modelserver kiezen: niet terwijl een taak het model gebruikt of er een
// model binnenkomt.
inline constexpr Weigering MODELLEN[] = {weigering::DOWNLOAD, weigering::SCHRIJVEN_NOG,
                                         weigering::NAKIJKEN, weigering::CONTROLE};
// Een model downloaden (na een vraag): er loopt er nog geen.
inline constexpr Weigering DOWNLOADEN[] = {weigering::DOWNLOAD};
}  // namespace bewaking

// De eerste weigering van de bewaking die in deze stand geldt, of niets.
std::optional<Weigering> weigeringVoor(Bewaking b, const Stand& s);

// Voert de bewaking uit op het venster zoals het nu is en toont de weigering; true als de
// opdracht door mag. Stil zwijgt over een lopende taak, niet over een voltooid verhaal.
bool bewaak(Venster& v, Bewaking b, bool stil = false);
// True als het verhaal voltooid is; de weigering is dan al getoond.
bool weigerBijVoltooid(Venster& v);

}  // namespace venster
