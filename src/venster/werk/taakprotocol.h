#pragma once
// Het protocol dat elke taak van het venster volgt. Een taak is een keten van chatverzoeken; het
// lopende verzoek staat als stap in een taakvak. De werkdraad wekt het venster zodra het antwoord
// compleet of mislukt is, en de timer van het vak tikt elke halve seconde voor de voortgang en de
// tijdslimiet. Beide komen bij bijTimer (gebeurtenissen.h): die kijkt (kijk, met het besluit) en
// geeft de blik aan de tik van het vak. De tik haalt een afgeronde stap uit het vak voor hij iets
// anders doet, zodat een tweede tik niets meer vindt.
#include <cstdint>
#include <memory>
#include <utility>

#include "ollama/chat.h"
#include "venster/venster.h"

namespace venster {

// Eén chatverzoek dat in een taakvak loopt, met het moment waarop het begon en hoeveel hele
// seconden het mag duren.
class ChatStap : public LopendeTaak {
  public:
    ChatStap(ollama::ChatTaak t, Klok::Moment b, std::int64_t l)
        : taak(std::move(t)), begin(b), limiet(l) {}
    void seinStop() override { ollama::stopVerzoek(taak); }

    ollama::ChatTaak taak;
    Klok::Moment begin;
    std::int64_t limiet;
};

// Een stap die geen chatverzoek is (de server nagaan, een model downloaden of verwijderen) en
// zelf weet wat zijn tik doet. Zolang hij niet af is, toont de tik voortgang zonder beurt; de tik
// die hem af ziet, haalt hem uit het vak (de timer stopt) en rondt hem af als beurt.
class EigenStap : public LopendeTaak {
  public:
    virtual bool af() const = 0;
    virtual void toon(Venster& v) = 0;
    // De stap staat niet meer in zijn vak; wat hij start, mag het vak weer vullen.
    virtual void rondAf(Venster& v) = 0;
};

enum class TikBesluit { Klaar, Bezig, Fout, TeLang };

// Wat een tik ziet: een kopie van de gedeelde toestand, de hele seconden sinds het begin en wat
// de tik ermee moet.
struct TikBlik {
    ollama::ChatToestand toestand;
    std::int64_t seconden = 0;
    TikBesluit besluit = TikBesluit::Bezig;
    // Nog niets van het model na acht seconden: het model wordt waarschijnlijk geladen.
    bool laden = false;
};
TikBlik kijk(const ChatStap& stap, Klok::Moment nu);
TikBesluit besluit(const TikBlik& blik, std::int64_t limietSeconden);

// Het model wordt geladen: de statusregel, en één keer per verzoek de aankondiging.
void meldLaden(Venster& v, Bediening status, bool& gemeld);

// De tik van een taakvak.
using Tik = void (*)(Venster&, const TikBlik&);

// Laat de tik van deze timer draaien zodra het verzoek compleet of mislukt is.
void wekBijAntwoord(Venster& v, const ollama::ChatTaak& taak, int timer);

// Zet de stap in het vak (wat er zat vervalt zonder stopsein); start de timer en de wekker.
void zetInVak(Venster& v, Taakvak& vak, int timer, std::unique_ptr<ChatStap> stap);

// Hetzelfde voor een eigen stap met het record van zijn werkdraad.
template <class T>
void zetInVak(Venster& v, Taakvak& vak, int timer, std::unique_ptr<EigenStap> stap,
              const ollama::Taak<T>& taak) {
    vak.taak = std::move(stap);
    v.scherm.startTimer(timer);
    taak.zetWekker(v.scherm.wekker(timer));
}

std::unique_ptr<LopendeTaak> neemUitVak(Venster& v, Taakvak& vak, int timer);

// De stap in het vak als T, of nullptr als het vak leeg is of iets anders houdt.
template <typename T>
T* stapIn(Taakvak& vak) {
    return dynamic_cast<T*>(vak.taak.get());
}

// Haalt een stap van soort T uit het vak en stopt de timer; nullptr (en het vak onaangeroerd)
// als er geen T in zat.
template <typename T>
std::unique_ptr<T> neemStapUit(Venster& v, Taakvak& vak, int timer) {
    if (!stapIn<T>(vak)) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(neemUitVak(v, vak, timer).release()));
}

}  // namespace venster
