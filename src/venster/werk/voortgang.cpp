#include "venster/werk/voortgang.h"

#include <algorithm>

#include "gegevens/lezers.h"
#include "tekst/utf8.h"

namespace venster {

namespace {

// De tijdtekst " Nog {}." zodra de snelheid te meten is: vijf seconden na het anker en met
// woorden erbij.
std::string nogTekst(SchrijfTaak& t, std::int64_t geschreven, std::int64_t seconden,
                     std::int64_t resterend) {
    if (!t.anker && geschreven >= 15) t.anker = {{seconden, geschreven}};
    if (!t.anker) return {};
    auto [s0, w0] = *t.anker;
    if (seconden < s0 + 5 || geschreven <= w0) return {};
    // resterend ÷ (woorden per seconde) als breuk: pas de minuten worden naar boven afgerond.
    return " Nog " + tijdTekst(resterend * (seconden - s0), geschreven - w0) + ".";
}

}  // namespace

std::string tijdTekst(std::int64_t teller, std::int64_t noemer) {
    noemer = std::max<std::int64_t>(noemer, 1);
    if (teller < 60 * noemer) return "minder dan een minuut";
    const std::int64_t minuten = (teller + 60 * noemer - 1) / (60 * noemer);
    return minuten == 1 ? "ongeveer 1 minuut" : "ongeveer " + std::to_string(minuten) + " minuten";
}

Voortgang schrijfVoortgang(SchrijfTaak& t, std::int64_t woordenNu, std::int64_t seconden,
                           std::int64_t goedgekeurd, std::int64_t totaal) {
    const std::int64_t verwacht = std::max<std::int64_t>(t.verwacht, 1);
    const std::int64_t geschreven = woordenNu + t.woordenAl;
    totaal = std::max<std::int64_t>(totaal, 1);
    // Hoogstens 99 procent van dit hoofdstuk zolang het model schrijft.
    const bool bijnaKlaar = geschreven * 100 >= verwacht * 99;
    Voortgang p;
    p.hoofdstukProcent = static_cast<int>(bijnaKlaar ? 99 : geschreven * 100 / verwacht);
    p.verhaalProcent = static_cast<int>(bijnaKlaar ? (goedgekeurd * 100 + 99) / totaal
                                                   : (goedgekeurd * verwacht + geschreven) * 100 /
                                                         (verwacht * totaal));
    const std::int64_t resterend = std::max<std::int64_t>(t.verwacht - geschreven, 0);
    const std::string tijd = nogTekst(t, geschreven, seconden, resterend);
    std::string deel;
    if (t.gegevens && (t.gegevens->inDelen || t.gegevens->deel > 1))
        deel = ", deel " + std::to_string(t.gegevens->deel);
    p.status = "Hoofdstuk " + std::to_string(t.hoofdstuk) + " van " + std::to_string(totaal) +
               deel + ": " + std::to_string(p.hoofdstukProcent) + " procent geschreven. Er zijn " +
               std::to_string(geschreven) + " van de ongeveer " + std::to_string(t.verwacht) +
               " woorden. Nog ongeveer " + std::to_string(resterend) + " woorden te gaan." + tijd +
               " Het hele verhaal is voor " + std::to_string(p.verhaalProcent) + " procent klaar.";
    if (p.hoofdstukProcent / 10 > t.gemeldTiende) {
        t.gemeldTiende = p.hoofdstukProcent / 10;
        p.aankondiging = "Hoofdstuk " + std::to_string(t.hoofdstuk) + " is voor " +
                         std::to_string(p.hoofdstukProcent) + " procent geschreven. Nog ongeveer " +
                         std::to_string(resterend) + " woorden." + tijd;
    }
    return p;
}

Schrijfknoppen schrijfknoppen(const SchrijfknopStand& s) {
    if (s.loopt)
        return {s.schrijfAlles ? "Bezig met Schrijf alles..." : "Bezig met schrijven...", false,
                false, false, true};
    Schrijfknoppen k;
    k.alles = s.goedgekeurd < s.totaal && !s.voltooid;
    k.metConcept = !s.voltooid && s.metConcept;
    if (s.downloaden) {
        k.tekst = "Bezig met downloaden...";
        k.alles = false;
        k.stop = true;
        return k;
    }
    if (s.voltooid)
        k.tekst = "Het verhaal is voltooid";
    else if (s.metConcept)
        k.tekst = "Keur eerst het concept goed of laat het opnieuw schrijven";
    else if (s.goedgekeurd < s.totaal) {
        k.tekst = "Schrijf hoofdstuk " + std::to_string(s.goedgekeurd + 1) + " van " +
                  std::to_string(s.totaal) + " (F5)";
        k.schrijf = true;
    } else
        k.tekst = "Alle hoofdstukken zijn geschreven";
    return k;
}

std::int64_t hoofdstukkenUitVeld(std::string_view veld) {
    std::string_view t = tekst::bijgesneden(veld);
    if (t.starts_with('-')) return 1;
    auto n = gegevens::leesGeheelGetal(t);
    return n && *n > 0 ? *n : 1;
}

}  // namespace venster
