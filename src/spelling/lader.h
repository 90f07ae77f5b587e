#pragma once
// Het woordenboek wordt één keer geladen, de eerste keer dat het nodig is, op de draad die het
// vraagt (de werkdraad van de spellingcontrole). Daarna geeft de lader steeds hetzelfde
// woordenboek. Een mislukte poging wordt niet onthouden: de volgende vraag probeert het opnieuw.
#include <functional>
#include <memory>
#include <mutex>

#include "spelling/woordenboek.h"
#include "systeem/uitkomst.h"

namespace spelling {

inline constexpr std::string_view NIET_GELADEN = "Het woordenboek kon niet worden geladen. {}";

class WoordenboekLader {
  public:
    using Bron = std::function<Uitkomst<WoordenboekBestanden>()>;
    // Zonder bron: woordenboekBestanden() van dit platform.
    explicit WoordenboekLader(Bron bron = {});

    // Het woordenboek, of de melding "Het woordenboek kon niet worden geladen. ..." met de reden.
    Uitkomst<std::shared_ptr<Woordenboek>> woordenboek();
    bool geladen() const;

  private:
    Bron bron_;
    mutable std::mutex slot_;
    std::shared_ptr<Woordenboek> woordenboek_;
};

}  // namespace spelling
