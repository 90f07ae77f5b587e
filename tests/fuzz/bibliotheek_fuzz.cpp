// Fuzzdoel: bytes als personagebibliotheek. Laden faalt nooit, elk veld is geldige UTF-8, en
// bewaren en opnieuw laden geeft dezelfde personages.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gegevens/bibliotheek.h"
#include "gegevens/jsonbestand.h"
#include "tekst/utf8.h"

// Takes the input through a round trip, from bytes to JSON to a list of Personage, back to file
// text and in again, and calls abort() as soon as a rule is broken so that the fuzzer records the
// input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gegevens;
    auto waarde = leesJsonTekst(std::string_view(reinterpret_cast<const char*>(data), size));
    // Unreadable input is an ordinary outcome here, unlike at the second read, where the text
    // comes from our own writer.
    if (!waarde) return 0;
    const std::vector<Personage> bibliotheek = bibliotheekUitJson(*waarde);
    if (bibliotheek.size() > MAX_BIBLIOTHEEK) std::abort();
    Json lijst = Json::array();
    for (const Personage& p : bibliotheek) {
        for (const std::string& veld : p.velden)
            if (!tekst::isGeldigUtf8(veld)) std::abort();
        lijst.push_back(personageAlsJson(p));
    }
    auto terug = leesJsonTekst(jsonBestandsinhoud(lijst));
    if (!terug) std::abort();
    const std::vector<Personage> nogmaals = bibliotheekUitJson(*terug);
    // Must come before the loop, which indexes both lists with the same i.
    if (nogmaals.size() != bibliotheek.size()) std::abort();
    for (std::size_t i = 0; i < bibliotheek.size(); ++i)
        if (nogmaals[i].velden != bibliotheek[i].velden) std::abort();
    return 0;
}
