// Fuzzdoel: een modelantwoord of eigen tekst van willekeurige vorm. Lezen en opdelen crasht
// nooit, en wat eruit komt blijft binnen wat erin ging.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "schrijver/antwoord.h"
#include "stijl/stijlmeting.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/woorden.h"

namespace {

// Calls abort rather than assert, so the check also holds in builds with NDEBUG, and libFuzzer
// reports the input as a crash.
void eis(bool waar) {
    if (!waar) std::abort();
}

// Searches the whole string, not just line starts. The section's own marker is exempt, so a
// repeated own marker is allowed while a foreign one means the sections were split wrongly.
bool zonderAndereMarkeer(const std::string& s, std::string_view eigen) {
    for (std::string_view m : schrijver::MARKEERREGELS)
        if (m != eigen && s.find(m) != std::string::npos) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace schrijver;
    const std::string_view in(reinterpret_cast<const char*>(data), size);

    eis(zonderDenken(in).size() <= in.size());
    HoofdstukAntwoord a = leesAntwoord(in);
    eis(a.tekst.size() <= in.size() && a.hoofdstukTitel.size() <= in.size());
    eis(zonderAndereMarkeer(a.feiten, MARKEER_FEITEN) && zonderAndereMarkeer(a.plan, MARKEER_PLAN));
    eis(tekstDeel(in).size() <= in.size());
    (void)leesSamenvatting(in);
    (void)leesPlan(in);

    // Cuts on bytes, so a multi-byte character may be split between the halves. Joining may add
    // two bytes at most.
    const std::string_view voor = in.substr(0, size / 2), na = in.substr(size / 2);
    eis(plakDeel(voor, na).size() <= size + 2);

    std::size_t woorden = 0;
    // A word cut across two pieces would be counted twice and break this bound.
    for (const std::string& deel : tekst::verdeelInDelen(in, 7)) woorden += tekst::telWoorden(deel);
    eis(woorden <= tekst::telWoorden(in));
    stijl::Stijlmeting m = stijl::meetStijl(in);
    // Empty input must also give at least one word.
    eis(m.woorden >= 1 && m.dialoogPct <= 100 && m.korteZinnenPct <= 100);
    return 0;
}
