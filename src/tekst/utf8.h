#pragma once
// UTF-8 binnen het programma: controleren, ongeldige reeksen vervangen door U+FFFD,
// omzetten van en naar UTF-16, en de Unicode-witruimte (White_Space) met bijsnijden.
#include <string>
#include <string_view>

namespace tekst {

inline constexpr char32_t VERVANGTEKEN = 0xFFFD;

// Leest het teken op positie i en zet i erachter. Een ongeldige reeks geeft VERVANGTEKEN
// en slaat het grootste ongeldige voorstuk over (zoals de Unicode-aanbeveling).
char32_t leesTeken(std::string_view s, std::size_t& i);
void voegTekenToe(std::string& uit, char32_t c);

bool isGeldigUtf8(std::string_view s);
std::string maakGeldigUtf8(std::string_view s);

std::u16string naarUtf16(std::string_view s);
// Een losse surrogaathelft wordt VERVANGTEKEN.
std::string vanUtf16(std::u16string_view s);

// De eigenschap White_Space van Unicode (U+00A0 en U+3000 wel, U+200B niet).
bool isWitruimte(char32_t c);
std::string_view bijgesneden(std::string_view s);

// Aantal Unicode-tekens (scalaire waarden).
std::size_t aantalTekens(std::string_view s);

}  // namespace tekst
