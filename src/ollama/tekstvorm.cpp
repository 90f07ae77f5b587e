#include "ollama/tekstvorm.h"

namespace ollama {

std::string metWaarde(std::string_view sjabloon, std::string_view waarde) {
    std::string uit(sjabloon);
    auto plek = uit.find("{}");
    if (plek != std::string::npos) uit.replace(plek, 2, waarde);
    return uit;
}

std::string metWaarden(std::string_view sjabloon, std::initializer_list<std::string_view> waarden) {
    std::string uit;
    auto w = waarden.begin();
    for (std::size_t plek; w != waarden.end() && (plek = sjabloon.find("{}")) != sjabloon.npos;
         ++w) {
        uit.append(sjabloon.substr(0, plek)).append(*w);
        sjabloon.remove_prefix(plek + 2);
    }
    return uit.append(sjabloon);
}

Eenheid eenheidVoor(std::uint64_t bytes) {
    return bytes >= 1'000'000'000 ? Eenheid::GB : Eenheid::MB;
}

std::string getalIn(std::uint64_t bytes, Eenheid eenheid) {
    if (eenheid == Eenheid::MB) return std::to_string((bytes + 500'000) / 1'000'000);
    // Tienden van een GB, afgerond; een getal van 64 bits past ook na het optellen.
    const std::uint64_t tienden = bytes / 100'000'000 + (bytes % 100'000'000 >= 50'000'000);
    std::string uit = std::to_string(tienden / 10);
    if (tienden % 10) uit += "," + std::to_string(tienden % 10);
    return uit;
}

std::string_view naamVan(Eenheid eenheid) {
    return eenheid == Eenheid::GB ? "GB" : "MB";
}

std::string grootteTekst(std::uint64_t bytes) {
    Eenheid e = eenheidVoor(bytes);
    return getalIn(bytes, e) + " " + std::string(naamVan(e));
}

}  // namespace ollama
