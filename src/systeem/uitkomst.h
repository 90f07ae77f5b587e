#pragma once
// Uitkomst<T>: een waarde of een Nederlandse fouttekst. Fouten reizen zo tussen modulen,
// nooit als uitzondering.
#include <expected>
#include <string>
#include <utility>

template <class T>
using Uitkomst = std::expected<T, std::string>;

inline std::unexpected<std::string> fout(std::string tekst) {
    return std::unexpected<std::string>(std::move(tekst));
}
