#pragma once
// Het echte woordenboek (Debians hunspell-nl) voor de tests, één keer geladen per testprogramma.
#include <memory>
#include <stdexcept>
#include <string>

#include "spelling/lader.h"

namespace testhulp {

// Een tekst met bekende tikfouten ("huiz", "meuwen"), een herhaling ("het het") en een naam uit de
// personages ("Pieterbas").
inline const std::string SPELLINGTEKST =
    "Anna liep naar het strand. De zee was rustig en de meeuwen vlogen laag.\r\n"
    "\r\n"
    "Ze zag een boot bij de haven. Haar broer Pieterbas zwaaide naar haar vanaf het het dek.\r\n"
    "Het weer was mooi, maar de wind werd sterker. Anna dacht aan het huiz aan de dijk, en aan "
    "de meuwen.";

inline spelling::Woordenboek& woordenboek() {
    static std::shared_ptr<spelling::Woordenboek> w = [] {
        auto geladen = spelling::WoordenboekLader().woordenboek();
        return geladen ? *geladen : nullptr;
    }();
    if (!w) throw std::runtime_error("Het woordenboek van hunspell-nl laadt niet.");
    return *w;
}

}  // namespace testhulp
