// Fuzzdoel: bytes als .docx-archief in het geheugen. Een fout is goed, een crash, een hang of
// ongeldige UTF-8 in de tekst niet.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tekst/docx.h"
#include "tekst/utf8.h"
#include "tekst/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tekst::GeheugenBron bron(std::string_view(reinterpret_cast<const char*>(data), size));
    auto tekst = tekst::leesDocxUit(bron);
    if (tekst && !tekst::isGeldigUtf8(*tekst)) std::abort();
    return 0;
}
