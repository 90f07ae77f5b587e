// Fuzzdoel: bytes als .odt-pakket in het geheugen als ze met een ZIP-kop beginnen, en anders als
// content.xml voor de scanner alleen. Een fout is goed, een crash, een hang of ongeldige UTF-8 in
// de tekst niet.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tekst/odt.h"
#include "tekst/utf8.h"
#include "tekst/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tekst::GeheugenBron bron(bytes);
    auto tekst =
        bytes.starts_with("PK\x03\x04") ? tekst::leesOdtUit(bron) : tekst::leesInhoudXml(bytes);
    if (tekst && !tekst::isGeldigUtf8(*tekst)) std::abort();
    return 0;
}
