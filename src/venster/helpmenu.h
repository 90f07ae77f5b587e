#pragma once
// Het menu Help: de hulpteksten (ook achter de uitlegknoppen van de tabbladen), het logboek
// bekijken of mailen, en Over Inktvonk met de licentie van het woordenboek.
#include <string>
#include <string_view>

#include "systeem/systeem.h"
#include "venster/venster.h"

namespace venster {

// Het adres waar een gebruiker zijn logboek heen kan mailen.
inline constexpr std::string_view ONDERSTEUNINGSADRES = "hulp@inktvonk.example";
inline constexpr std::string_view BOUWLABEL = "Windows x64";

// Procentcodering van een mailto-link: letters, cijfers en - . _ ~ blijven staan, elke andere
// byte wordt %XX met hoofdletters.
std::string procentCodeer(std::string_view tekst);
std::string logboekMailLink();
// "Inktvonk logboek JJJJMMDD-UUMMSS.txt" in de map Desktop van het profiel (USERPROFILE);
// zonder profiel alleen de naam.
std::string logboekOpBureaublad(const systeem::Tijdstip& moment);
// De tekst die de logboekviewer toont: kopregel, lege regel, het logboek.
std::string logboekTekst();

// Toont de hulptekst van de opdracht; met "Kopiëren" gaat de hele tekst naar het klembord.
void toonHulptekst(Venster& v, int opdracht);
void toonLogboek(Venster& v);
// De tekst van Over Inktvonk, zonder de licentie van het woordenboek die erachter staat.
std::string overTekst();
void toonOver(Venster& v);

}  // namespace venster
