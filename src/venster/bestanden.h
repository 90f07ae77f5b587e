#pragma once
// De bestanden van de gebruiker lezen vanuit het venster: een .txt-, .docx- of .odt-bestand, met
// een melding als dat niet lukt.
#include <optional>
#include <string>
#include <string_view>

#include "venster/venster.h"

namespace venster {

inline constexpr std::string_view ONLEESBAAR_TITEL = "Dit bestand kan ik niet lezen";
inline constexpr std::string_view ONLEESBAAR_TEKST =
    "Dit soort bestand kan ik niet lezen. Kies een Word-bestand (.docx), een OpenDocument-bestand "
    "(.odt) of een tekstbestand (.txt). Een oud Word-bestand (.doc) kun je in Word opslaan als "
    ".docx.";
// Het filter van de dialogen die een eigen tekst van de schrijver openen.
inline constexpr std::string_view WORD_OF_TEKST_FILTER =
    "Word, OpenDocument en tekstbestanden (*.docx;*.odt;*.txt)|*.docx;*.odt;*.txt|"
    "Alle bestanden (*.*)|*.*";
inline constexpr std::string_view LEESFOUT = "Het bestand kon niet worden gelezen. ";
// Een eigen tekst die na het inlezen leeg blijkt.
inline constexpr std::string_view LEEG_TITEL = "Geen tekst";
inline constexpr std::string_view LEEG_TEKST = "In dit bestand staat geen tekst.";

// De tekst van het bestand, of niets nadat de gebruiker heeft gehoord waarom niet.
std::optional<std::string> leesBestand(Venster& v, const std::string& pad);

// De open-dialoog voor een eigen tekst van de schrijver: Word, OpenDocument of tekst, vanaf
// Documenten.
BestandsKeuze eigenTekstKeuze(std::string titel);
// Laat de schrijver een eigen tekst kiezen en leest die; niets als hij annuleert of het bestand
// niet te lezen is (dan met de melding van leesBestand).
std::optional<std::string> kiesEnLeesEigenTekst(Venster& v, std::string titel);

}  // namespace venster
