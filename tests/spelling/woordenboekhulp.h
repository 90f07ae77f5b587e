#pragma once
// Het echte woordenboek (Debians hunspell-nl) voor de tests, één keer geladen per testprogramma.
#include <memory>
#include <stdexcept>

#include "spelling/lader.h"

namespace testhulp {

inline spelling::Woordenboek& woordenboek() {
    static std::shared_ptr<spelling::Woordenboek> w = [] {
        auto geladen = spelling::WoordenboekLader().woordenboek();
        return geladen ? *geladen : nullptr;
    }();
    if (!w) throw std::runtime_error("Het woordenboek van hunspell-nl laadt niet.");
    return *w;
}

}  // namespace testhulp
