// Fuzzdoel: bytes in, een verhaal of een fout uit. Een verhaal dat leest, moet bewaard en
// opnieuw gelezen precies hetzelfde object opleveren.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gegevens/jsonbestand.h"
#include "gegevens/verhaalbestand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gegevens;
    auto waarde = leesJsonTekst(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!waarde) return 0;
    auto verhaal = verhaalUitJson(*waarde, "x.verhaal");
    if (!verhaal) return 0;
    (void)leesHoofdstukken(*verhaal);
    (void)leesPersonages(*verhaal);
    (void)weergaveTitel(*verhaal);
    auto terug = leesJsonTekst(jsonBestandsinhoud(*verhaal));
    if (!terug) std::abort();
    auto nogmaals = verhaalUitJson(*terug, "x.verhaal");
    if (!nogmaals || *nogmaals != *verhaal) std::abort();
    return 0;
}
