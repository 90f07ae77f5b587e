// Fuzzdoel: bytes als hoofddocument van een .docx, alleen de scanner. Elke invoer geeft tekst in
// geldige UTF-8 of een fout over de grenzen; nooit een crash of hang.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tekst/docx.h"
#include "tekst/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto tekst =
        tekst::leesDocumentXml(std::string_view(reinterpret_cast<const char*>(data), size));
    if (tekst && !tekst::isGeldigUtf8(*tekst)) std::abort();
    return 0;
}
