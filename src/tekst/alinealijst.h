#pragma once
// De alinea's van een document, in de volgorde waarin de lezer ze tegenkomt, voor de lezers van
// Word en OpenDocument. Tekst gaat naar de binnenste open alinea; een alinea in een alinea (uit
// een tekstvak) komt als eigen alinea na de alinea waarin het tekstvak staat. Het resultaat is
// één tekst met CR LF tussen de alinea's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tekst {

// Alinea's in alinea's komen alleen uit tekstvakken; zo diep nest geen tekstverwerker ze.
inline constexpr std::size_t MAX_OPEN_ALINEAS = 256;
// Grens op de gelezen tekst; een manuscript van 1000 bladzijden is een paar MB.
inline constexpr std::uint64_t MAX_DOCUMENT_TEKST = 256ull << 20;

std::string teDiepFout();
std::string teGrootFout();

class AlineaLijst {
  public:
    // Een nieuwe alinea; false als er al MAX_OPEN_ALINEAS open zijn.
    bool begin();
    void sluit();
    // De binnenste open alinea loopt na haar einde door in de volgende alinea op dezelfde
    // diepte, zoals een initiaal in Word of een alinea waarvan het einde verwijderd is. Komt er
    // zo'n alinea niet meer, dan blijft zij een gewone alinea.
    void loopDoor();
    // false als de tekst van het document boven MAX_DOCUMENT_TEKST uitkomt; dan gebeurt er
    // niets.
    bool voegToe(std::string_view s);
    bool voegHerhaaldToe(char c, std::uint64_t keer);
    std::size_t diepte() const { return open_; }
    std::string resultaat() &&;

  private:
    struct Alinea {
        std::string tekst;  // leeg op het hoogste niveau: die tekst staat al in klaar_
        std::string na;     // de alinea's die erin begonnen, elk met CR LF ervoor
        bool doorlopen = false;
    };

    void rondAf(std::size_t k);

    // De open alinea's zijn stapel_[0, open_); de items erboven blijven staan zodat hun
    // geheugen terugkomt in de volgende alinea.
    std::vector<Alinea> stapel_;
    std::size_t open_ = 0;
    bool wacht_ = false;  // stapel_[open_] is gesloten en loopt door in de volgende
    std::string klaar_;
    bool klaarHeeftAlinea_ = false;
    std::uint64_t totaal_ = 0;
};

}  // namespace tekst
