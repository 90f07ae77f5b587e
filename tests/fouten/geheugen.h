#pragma once
// Hoeveel geheugen een stuk werk hoogstens extra nam: de piek van het proces wordt vooraf op het
// huidige gebruik gezet, zodat alleen dit werk telt en niet wat eerdere tests gebruikten.
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace testhulp {

inline std::optional<std::uint64_t> procesWaarde(const std::string& naam) {
    std::ifstream status("/proc/self/status");
    std::string regel;
    while (std::getline(status, regel))
        if (regel.rfind(naam + ":", 0) == 0)
            return std::stoull(regel.substr(naam.size() + 1)) << 10;
    return std::nullopt;
}

// Geen waarde als het systeem de piek niet laat meten.
inline std::optional<std::uint64_t> piekgroei(const std::function<void()>& werk) {
    std::ofstream herstel("/proc/self/clear_refs");
    herstel << "5" << std::flush;
    auto begin = procesWaarde("VmRSS");
    werk();
    auto piek = procesWaarde("VmHWM");
    if (!herstel || !begin || !piek) return std::nullopt;
    return *piek > *begin ? *piek - *begin : 0;
}

}  // namespace testhulp
