#include "venster/wachters.h"

namespace venster {

namespace {

constexpr std::string_view EVEN_GEDULD = "Even geduld";

bool weiger(Venster& v, std::string_view tekst, bool stil = false) {
    if (!stil) toonMelding(v, EVEN_GEDULD, tekst);
    return false;
}

}  // namespace

bool schrijfWachter(Venster& v, std::string_view tekst) {
    return v.schrijfTaak.loopt() ? weiger(v, tekst) : true;
}

bool nakijkOfControleWachter(Venster& v, bool stil) {
    if (v.nakijkTaak.loopt())
        return weiger(
            v, "Het nakijken is nog bezig. Wacht even, of stop het op het tabblad Nakijken.", stil);
    if (v.controleTaak.loopt())
        return weiger(
            v, "Er loopt een controle. Wacht even, of stop die op het tabblad Controleren.", stil);
    return true;
}

bool controleWachter(Venster& v) {
    if (v.controleTaak.loopt()) return nakijkOfControleWachter(v);
    if (v.schrijfTaak.loopt())
        return weiger(v, "Er wordt nog een hoofdstuk geschreven. Wacht even, of stop het met F8.");
    if (v.nakijkTaak.loopt())
        return weiger(v, "Het nakijken is nog bezig. Wacht even, of stop het.");
    return true;
}

bool weigerBijVoltooid(Venster& v) {
    if (!isVoltooid(v)) return false;
    toonMelding(v, "Verhaal voltooid",
                "Dit verhaal is voltooid. Je kunt geen hoofdstukken meer laten schrijven en de "
                "personages niet meer aanpassen. Wil je toch verder? Kies op het tabblad Verhaal "
                "de knop Verhaal weer openen om verder te schrijven, of kies Bestand, Verhaal weer "
                "open zetten.");
    return true;
}

}  // namespace venster
