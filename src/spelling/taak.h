#pragma once
// De spellingcontrole als taak op een eigen werkdraad: die laadt zo nodig eerst het woordenboek
// (één keer, via de lader) en controleert dan de tekst. Het venster leest de gedeelde toestand op
// zijn timer, net als bij een chatverzoek: de tienden voor de balk, klaar, en een fout als
// Nederlandse tekst. Een fout op de werkdraad wordt een melding, nooit het einde van het
// programma.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "spelling/controle.h"
#include "spelling/lader.h"

namespace spelling {

struct SpellingToestand {
    int tienden = 0;
    bool laden = false;  // het woordenboek wordt nog geladen
    bool klaar = false;
    std::optional<std::string> fout;  // ook GESTOPT na stop()
};

// Wat de werkdraad en het venster delen. Wie het laatst klaar is, ruimt het op.
struct SpellingGedeeld {
    std::mutex slot;
    SpellingToestand toestand;               // onder het slot
    std::optional<Spellinguitslag> uitslag;  // onder het slot
    std::function<void()> wekker;            // vanaf de werkdraad, één keer, als het klaar is
    std::atomic<bool> stop{false};
    std::atomic<bool> afgelopen{false};
};

class SpellingTaak {
  public:
    std::shared_ptr<SpellingGedeeld> gedeeld;

    SpellingToestand lees() const;
    // De uitslag, één keer, zodra de controle zonder fout klaar is.
    std::optional<Spellinguitslag> neemUitslag();
    // Vraagt de werkdraad te stoppen; die eindigt dan zelf met GESTOPT.
    void stop();
    // De werkdraad heeft zijn laatste stap gedaan en raakt niets meer aan.
    bool afgelopen() const;
};

// Voorstellen maken gaat over hoogstens zoveel draden (elk met een eigen exemplaar van het
// woordenboek, ongeveer 20 MB).
inline constexpr std::size_t MAX_DRADEN = 2;

SpellingTaak startSpellingcontrole(std::shared_ptr<WoordenboekLader> lader, std::string tekst,
                                   EigenWoorden eigen, std::function<void()> wekker = {});

}  // namespace spelling
