// Fuzzdoel: bytes als instellingenbestand. Laden faalt nooit: er komt altijd een object uit met
// de vaste sleutels vooraan, en bewaren en opnieuw laden geeft precies hetzelfde.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gegevens/instellingen.h"
#include "gegevens/jsonbestand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gegevens;
    static const Instellingen standaard = standaardInstellingen();
    const Instellingen geladen =
        instellingenUit(leesJsonTekst(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (!geladen.is_object() || geladen.size() < standaard.size()) std::abort();
    auto sleutel = geladen.begin();
    for (const auto& [k, w] : standaard.items()) {
        if (sleutel.key() != k) std::abort();
        ++sleutel;
    }
    (void)woordenlijst(geladen);
    (void)recenteVerhalen(geladen);
    for (int soort = 0; soort < 5; ++soort) (void)stijlVoorSoort(geladen, soort);

    auto terug = leesJsonTekst(jsonBestandsinhoud(geladen));
    if (!terug || instellingenUit(terug) != geladen) std::abort();
    return 0;
}
