#pragma once
// Het Nederlandse woordenboek van OpenTaal achter Hunspell: laden uit een .aff- en een
// .dic-bestand, een woord opzoeken en voorstellen geven. Voorstellen kosten per woord een tiende
// seconde; daarom kan het woordenboek een tweede exemplaar laden en de voorstellen voor een lijst
// woorden over twee draden verdelen. Elk exemplaar wordt door één draad tegelijk gebruikt.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "systeem/uitkomst.h"

namespace spelling {

// De twee bestanden van een woordenboek, als paden die Hunspell kan openen.
struct WoordenboekBestanden {
    std::string aff, dic;
};

inline constexpr std::size_t MAX_VOORSTELLEN = 6;  // het eerste en hoogstens vijf andere

class Woordenboek {
  public:
    // Een fout is een Nederlandse tekst; er blijft dan niets geladen.
    static Uitkomst<std::unique_ptr<Woordenboek>> laad(const WoordenboekBestanden& bestanden);
    ~Woordenboek();
    Woordenboek(const Woordenboek&) = delete;
    Woordenboek& operator=(const Woordenboek&) = delete;

    bool kent(const std::string& woord);
    // Hoogstens MAX_VOORSTELLEN voorstellen, het beste eerst.
    std::vector<std::string> voorstellen(const std::string& woord);
    // De voorstellen voor elk woord, in dezelfde volgorde, verdeeld over hoogstens draden
    // exemplaren. klaar krijgt het aantal woorden dat af is (vanaf elke draad, dus met een eigen
    // slot). Met stop gezet houdt het op; wat dan nog niet af was, blijft leeg.
    std::vector<std::vector<std::string>> voorstellenVoor(
        const std::vector<std::string>& woorden, std::size_t draden,
        const std::atomic<bool>* stop = nullptr,
        const std::function<void(std::size_t)>& klaar = {});

    struct Exemplaar;

  private:
    explicit Woordenboek(WoordenboekBestanden bestanden);
    Exemplaar& extraExemplaar(std::size_t i);

    WoordenboekBestanden bestanden_;
    std::mutex lijstSlot_;
    std::vector<std::unique_ptr<Exemplaar>> exemplaren_;
};

}  // namespace spelling
