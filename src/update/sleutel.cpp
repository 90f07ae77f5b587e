/*
 * Turns the hexadecimal public key into raw bytes and hands out the feed and key fixed at build
 * time. The built-in key stays text until leesSleutel converts it.
 */
#include "update/sleutel.h"

#include "updateinstelling.h"

namespace update {

namespace {

int hexWaarde(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> leesSleutel(std::string_view hex) {
    // The exact length also guarantees that hex[i + 1] exists in the loop.
    if (hex.size() != 2 * SLEUTEL_LENGTE) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hoog = hexWaarde(hex[i]), laag = hexWaarde(hex[i + 1]);
        if (hoog < 0 || laag < 0) return std::nullopt;
        // The first digit is the high half: "A3" gives 10 * 16 + 3 = 163.
        bytes.push_back(static_cast<char>(hoog * 16 + laag));
    }
    return bytes;
}

std::string_view ingebouwdeFeed() {
    return INKTVONK_UPDATE_FEED;
}
std::string_view ingebouwdeSleutel() {
    return INKTVONK_UPDATE_SLEUTEL;
}

}  // namespace update
