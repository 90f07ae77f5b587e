/*
 * Builds a PNG in memory from rows of RGB bytes and can write it to disk. Every part after the
 * signature goes through one helper that adds length and checksum. The pixels must be packed
 * without padding, three bytes each, from top to bottom.
 */
#include "gui/png.h"

#include <zlib.h>

#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace gui {

namespace {

void groot(std::string& uit, std::uint32_t w) {
    for (int s = 24; s >= 0; s -= 8) uit += static_cast<char>((w >> s) & 0xFF);
}

void blok(std::string& uit, const char* soort, const std::string& data) {
    groot(uit, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so those two are joined first.
    std::string inhoud = std::string(soort, 4) + data;
    uit += inhoud;
    groot(uit, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(inhoud.data()),
                                                static_cast<uInt>(inhoud.size()))));
}

}  // namespace

std::string pngBytes(int breedte, int hoogte, const std::vector<std::uint8_t>& rgb) {
    std::string uit = "\x89PNG\r\n\x1a\n";
    std::string kop;
    groot(kop, static_cast<std::uint32_t>(breedte));
    groot(kop, static_cast<std::uint32_t>(hoogte));
    kop += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
    blok(uit, "IHDR", kop);
    // Elke regel begint met filter 0 (geen).
    std::string ruw;
    // A row of 2 pixels is 6 bytes in rgb and 7 in ruw, with its filter byte.
    const std::size_t regel = static_cast<std::size_t>(breedte) * 3;
    for (int y = 0; y < hoogte; ++y) {
        ruw += '\0';
        ruw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::size_t>(y) * regel,
                   regel);
    }
    // First the upper limit; compress2 then puts the real size in lengte.
    uLongf lengte = compressBound(static_cast<uLong>(ruw.size()));
    std::string ingepakt(lengte, '\0');
    compress2(reinterpret_cast<Bytef*>(ingepakt.data()), &lengte,
              reinterpret_cast<const Bytef*>(ruw.data()), static_cast<uLong>(ruw.size()), 6);
    ingepakt.resize(lengte);
    blok(uit, "IDAT", ingepakt);
    blok(uit, "IEND", "");
    return uit;
}

bool schrijfPng(const std::string& pad, int breedte, int hoogte,
                const std::vector<std::uint8_t>& rgb) {
    (void)systeem::maakMappen(systeem::ouderMap(pad));
    // A folder that could not be made shows up here as a failed write.
    return systeem::schrijfAlleBytes(pad, pngBytes(breedte, hoogte, rgb)).has_value();
}

}  // namespace gui
