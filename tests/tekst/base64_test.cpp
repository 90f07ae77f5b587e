// Base64 heen en terug: de voorbeelden van RFC 4648, elk byte, en wat geen base64 is.
#include "tekst/base64.h"

#include <gtest/gtest.h>

namespace {

using tekst::naarBase64;
using tekst::vanBase64;

TEST(Base64, VoorbeeldenUitDeNorm) {
    const std::pair<std::string, std::string> gevallen[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, tekst] : gevallen) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(naarBase64(bytes), tekst);
        EXPECT_EQ(vanBase64(tekst), bytes);
    }
}

TEST(Base64, ElkByteHeenEnTerug) {
    std::string alle;
    for (int i = 0; i < 256; ++i) alle += static_cast<char>(i);
    for (std::size_t lengte : {254u, 255u, 256u}) {
        const std::string bytes = alle.substr(0, lengte);
        EXPECT_EQ(vanBase64(naarBase64(bytes)), bytes);
    }
    EXPECT_EQ(naarBase64(std::string("\xff\xfe\x00", 3)), "//4A");
}

TEST(Base64, OnzinGeeftGeenWaarde) {
    for (const char* onzin :
         {"Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v!A==", "Zm9v\x80", "=Zm9"}) {
        SCOPED_TRACE(onzin);
        EXPECT_EQ(vanBase64(onzin), std::nullopt);
    }
    // Een waarde die iemand met de hand afbrak, blijft leesbaar.
    EXPECT_EQ(vanBase64(" Zm9v\r\nYmFy\n"), "foobar");
}

}  // namespace
