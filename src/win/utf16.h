#pragma once
// UTF-8 naar UTF-16 en terug, alleen bij een Windows-aanroep.
#include <string>
#include <string_view>

namespace win {

std::wstring breed(std::string_view s);
std::string smal(std::wstring_view s);

}  // namespace win
