#pragma once
// Bestanden die het venster schrijft zonder erop te wachten: een eigen draad schrijft ze één voor
// één, in de volgorde waarin ze kwamen. Een reservekopie meldt de schrijver niets en een fout komt
// alleen in het logboek; een export meldt zich als hij klaar is, met een wekker naar het venster
// dat dan zijn melding toont. Een heel boek inpakken of naar de schijf spoelen kostte het venster
// anders tientallen milliseconden per keer. Wie de bestanden moet zien (de lijst van
// reservekopieën, het sluiten van het venster), roept eerst wacht() aan.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace venster {

class Bestandsrij {
  public:
    // Draait op de draad van de rij en raakt alleen wat hij zelf meekreeg en het logboek. Hij
    // geeft terug wat daarna op de draad van het venster moet gebeuren, of niets.
    using Klus = std::function<std::function<void()>()>;

    Bestandsrij() = default;
    // Wacht tot alles uit de rij geschreven is.
    ~Bestandsrij();
    Bestandsrij(const Bestandsrij&) = delete;
    Bestandsrij& operator=(const Bestandsrij&) = delete;

    // Met een wekker: die gaat af (op de draad van de rij) als de klus iets terugaf.
    void voegToe(Klus klus, std::function<void()> wekker = {});
    // Komt terug als alles wat tot nu toe in de rij kwam, geschreven is.
    void wacht();
    // Op de draad van het venster: doet wat de klaargekomen klussen teruggaven, in hun volgorde.
    void meldAfgerond();

  private:
    struct Taak {
        Klus klus;
        std::function<void()> wekker;
    };
    void draai();

    std::mutex slot_;
    std::condition_variable veranderd_;
    std::deque<Taak> rij_;
    std::deque<std::function<void()>> afgerond_;
    bool bezig_ = false;
    bool stoppen_ = false;
    std::thread draad_;
};

}  // namespace venster
