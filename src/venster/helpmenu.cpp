/*
 * Shows the help texts, the log and the about text in a text window, and acts on the button number
 * that toonTekst returns. The log is gathered once by logboekTekst, and that same text then goes
 * to the clipboard, a desktop file or the mail route. The mail route builds a mailto link with
 * procentCodeer and leaves sending to the user.
 */
#include "venster/helpmenu.h"

#include "gegevens/logboek.h"
#include "gegevens/tijdstempel.h"
#include "gegevens/versie.h"
#include "spelling/licentie.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/tekstbestand.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "venster/hulpteksten.h"
#include "venster/meldingen.h"

namespace venster {

namespace {

// toonTekst reports the chosen button by number, so these values must differ from each other and
// from KNOP_SLUITEN, which shares the window with them.
enum LogboekKnop { Kopieren = 1, Bureaublad = 3, Mailen = 4 };

void naarBureaublad(Venster& v, const std::string& tekst) {
    std::string pad = logboekOpBureaublad(v.klok.lokaal());
    auto geschreven = tekst::schrijfTekstBestand(pad, tekst);
    if (geschreven)
        toonMelding(v, "Op het bureaublad",
                    "Het logboek staat op je bureaublad: " + systeem::bestandsnaam(pad));
    else
        toonFout(v, "Het logboek kon niet op het bureaublad worden gezet. " + geschreven.error());
}

// The log travels by clipboard and not in the link, whose body holds just a greeting. That keeps
// the link short however long the log grows.
void mailLogboek(Venster& v, const std::string& tekst) {
    v.scherm.naarKlembord(tekst);
    v.scherm.openMetVerkenner(logboekMailLink());
    toonMelding(v, "Mailen aan Dorvan",
                "Het logboek staat op het klembord en er opent een nieuwe e-mail aan Dorvan. Plak "
                "het logboek met Ctrl+V in de e-mail en verstuur hem zelf. Het programma verstuurt "
                "zelf niets.");
}

}  // namespace

// Works on bytes, not characters, so a letter outside ASCII yields several codes: é in UTF-8 is C3
// A9 and becomes %C3%A9.
std::string procentCodeer(std::string_view tekst) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uit;
    // The unsigned type matters: with a signed char, bytes from 80 hex up would be negative and c
    // >> 4 would index before the start of HEX.
    for (unsigned char c : tekst) {
        bool blijft = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
        if (blijft) {
            uit += static_cast<char>(c);
        } else {
            uit += '%';
            // The high four bits give the first digit and the low four the second: a space, 20
            // hex, gives 2 and 0, so %20.
            uit += HEX[c >> 4];
            uit += HEX[c & 15];
        }
    }
    return uit;
}

// Subject and body are encoded separately, while the ? and & between them stay bare, since they
// separate the parts of the link. Each \r\n in the body becomes %0D%0A.
std::string logboekMailLink() {
    return "mailto:" + std::string(ONDERSTEUNINGSADRES) +
           "?subject=" + procentCodeer("Logboek Inktvonk") + "&body=" +
           procentCodeer(
               "Hoi Dorvan,\r\n\r\nHier is het logboek. Ik plak het hieronder met "
               "Ctrl+V.\r\n\r\n");
}

std::string logboekOpBureaublad(const systeem::Tijdstip& moment) {
    std::string naam = "Inktvonk logboek " + gegevens::bestandsStempel(moment) + ".txt";
    auto profiel = systeem::omgevingsVariabele("USERPROFILE");
    if (!profiel) return naam;
    return systeem::padSamen(systeem::padSamen(*profiel, "Desktop"), naam);
}

std::string logboekTekst() {
    std::string tekst = "Inktvonk " + std::string(gegevens::programmaVersie()) + " (" +
                        std::string(BOUWLABEL) + ")\r\n\r\n";
    // If the log cannot be read, the heading alone remains. The file is read as raw bytes, so it
    // passes through maakGeldigUtf8 before it is shown as text.
    if (auto inhoud = systeem::leesAlleBytes(gegevens::logboekPad()))
        tekst += tekst::maakGeldigUtf8(*inhoud);
    return tekst;
}

void toonHulptekst(Venster& v, int opdracht) {
    // A command without a help text gives a null pointer, and then nothing opens.
    const Hulptekst* h = zoekHulptekst(opdracht);
    if (!h) return;
    Tekstvenster venster{std::string(h->titel), std::string(h->label), std::string(*h->tekst),
                         false, hulpknoppen(*h)};
    // Every answer except the copy button ends here, including closing the window.
    if (toonTekst(v, venster).knop != KNOP_KOPIEREN) return;
    // Zoals het venster hem toonde: met CR LF, dan plakt hij in elk Windows-programma goed.
    if (v.scherm.naarKlembord(tekst::metCrLf(venster.tekst)))
        toonMelding(v, "Gekopieerd", "De tekst staat op het klembord. Plak hem met Ctrl+V.");
}

void toonLogboek(Venster& v) {
    Tekstvenster venster;
    venster.titel = "Logboek";
    venster.label = "Het logboek van Inktvonk. Gaat er iets mis, stuur het dan naar Dorvan.";
    // Read once, before the window opens: lines logged while it is open are not in what gets
    // copied, saved or mailed, so the user passes on exactly the text that was shown.
    venster.tekst = logboekTekst();
    venster.knoppen = {{Kopieren, "Kopiëren"},
                       {Bureaublad, "Naar bureaublad"},
                       {Mailen, "Mailen aan Dorvan"},
                       {KNOP_SLUITEN, "Sluiten"}};
    switch (toonTekst(v, venster).knop) {
        case Kopieren:
            if (v.scherm.naarKlembord(venster.tekst))
                toonMelding(v, "Gekopieerd",
                            "Het logboek staat op het klembord. Plak het met Ctrl+V.");
            break;
        case Bureaublad:
            naarBureaublad(v, venster.tekst);
            break;
        case Mailen:
            mailLogboek(v, venster.tekst);
            break;
        // Closing the window needs no further action.
        default:
            break;
    }
}

std::string overTekst() {
    return "Inktvonk " + std::string(gegevens::programmaVersie()) +
           "\r\n\r\nGemaakt door het Inktvonk-team.\r\n\r\nHet programma schrijft verhalen "
           "met een taalmodel op je eigen computer (Ollama). Gratis, zonder sleutel en zonder "
           "internet.";
}

// In het tekstvenster in plaats van een meldingsvenster: de licentie van het woordenboek is lang,
// en daar leest een schermlezer haar regel voor regel in plaats van in één adem.
void toonOver(Venster& v) {
    Tekstvenster venster;
    venster.titel = "Over Inktvonk";
    venster.label = "Over Inktvonk en de licentie van het woordenboek";
    // The licence is added here and not in overTekst, so that function keeps returning the short
    // text on its own.
    venster.tekst = overTekst() + "\r\n\r\n" + std::string(spelling::OPENTAAL_LICENTIE);
    venster.knoppen = {{KNOP_SLUITEN, "Sluiten"}};
    toonTekst(v, venster);
}

}  // namespace venster
