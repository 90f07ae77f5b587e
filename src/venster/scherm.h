#pragma once
// Het abstracte scherm: alles wat de vensterlogica van het venster vraagt of erop zet, bij
// naam van het bedieningselement. De Win32-schil zet het op echte besturingselementen; de
// tests gebruiken een nagebootst scherm.
#include <optional>
#include <string>
#include <string_view>

namespace venster {

// De bedieningselementen die de logica bij naam leest of verandert.
enum class Bediening {
    Titel,
    Beschrijving,
    Soort,
    AantalHoofdstukken,
    WoordenPerHoofdstuk,
    EigenSfeer,
    Sfeer,
    Aantekeningen,
    Verhaalgegevens,
    Concept,
    // De statusregels van de tabbladen Schrijven, Nakijken en Controleren.
    SchrijfStatus,
    NakijkStatus,
    ControleStatus,
};

enum class Melding { Informatie, Vraag, VraagMetAnnuleren, Fout };
enum class Antwoord { Ok, Ja, Nee, Annuleren };

struct BestandsKeuze {
    bool opslaan = false;
    std::string titel;
    std::string filter;  // delen gescheiden door "|"
    std::string startMap;
    std::string voorgesteldeNaam;
    std::string standaardExtensie;
};

class Scherm {
public:
    virtual ~Scherm() = default;

    virtual std::string tekst(Bediening b) = 0;
    // Zet de tekst met CR LF als regeleinde; telt niet als wijziging door de gebruiker.
    virtual void zetTekst(Bediening b, std::string_view tekst) = 0;
    virtual std::optional<int> keuze(Bediening b) = 0;
    virtual void kies(Bediening b, std::optional<int> index) = 0;
    virtual bool aangevinkt(Bediening b) = 0;
    virtual void vink(Bediening b, bool aan) = 0;
    virtual void schakel(Bediening b, bool aan) = 0;

    virtual Antwoord melding(std::string_view titel, std::string_view tekst, Melding soort) = 0;
    virtual std::optional<std::string> kiesBestand(const BestandsKeuze& keuze) = 0;
    virtual void toonTabblad(int index, bool focus) = 0;
    virtual void zetVenstertitel(std::string_view titel) = 0;
};

}  // namespace venster
