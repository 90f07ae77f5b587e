#pragma once
// Een PNG-bestand van een RGB-beeld, met zlib; genoeg voor schermafdrukken.
#include <cstdint>
#include <string>
#include <vector>

namespace gui {

std::string pngBytes(int breedte, int hoogte, const std::vector<std::uint8_t>& rgb);
bool schrijfPng(const std::string& pad, int breedte, int hoogte,
                const std::vector<std::uint8_t>& rgb);

}  // namespace gui
