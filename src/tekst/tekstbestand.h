#pragma once
// De tekstbestanden van de gebruiker: lezen in elke gangbare Windows-codering, veilig schrijven
// als UTF-8 met byte-order mark, de soort van een bestand aan zijn extensie en een eigen
// document lezen naar die soort, en een bestandsnaam gemaakt uit een titel.
#include <cstdint>
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"

namespace tekst {

// Grotere tekstbestanden leest het programma niet; een heel boek is een paar MB.
inline constexpr std::uint64_t MAX_TEKSTBESTAND = 256ull << 20;

enum class BestandsSoort { Tekst, Word, OpenDocument, Onbekend };
BestandsSoort bestandsSoort(std::string_view pad);
inline constexpr std::string_view ONBEKENDE_SOORT = "Dit soort bestand kan ik niet lezen.";
// De tekst van een eigen document van de schrijver, gelezen naar zijn soort: .txt, .docx of
// .odt. Een andere soort geeft ONBEKENDE_SOORT als fout.
Uitkomst<std::string> leesDocument(const std::string& pad);

// Bytes naar UTF-8: UTF-16 met BOM, anders UTF-8 als dat geldig is, anders Windows-1252.
std::string decodeerTekst(std::string_view bytes);
Uitkomst<std::string> leesTekstBestand(const std::string& pad);

// Het tijdelijke bestand naast een doel: de extensie wordt "tijdelijk".
std::string tijdelijkPad(const std::string& pad);
// Zet bytes in het tijdelijke bestand naast pad en vervangt pad daarmee in één stap. De map moet
// bestaan. Bij een fout blijft een bestaand bestand op pad onaangeroerd.
Uitkomst<void> schrijfViaTijdelijk(const std::string& pad, std::string_view bytes);
Uitkomst<void> schrijfTekstBestand(const std::string& pad, std::string_view tekst);

std::string veiligeBestandsnaam(std::string_view titel);

}  // namespace tekst
