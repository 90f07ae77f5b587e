#pragma once
// UTF-8 naar UTF-16 en terug, alleen bij een Windows-aanroep; binnen het programma is alles
// UTF-8. Alleen in de Windows-bouw.
#include <string>
#include <string_view>

namespace systeem {

std::wstring breed(std::string_view s);
std::string smal(std::wstring_view s);

}  // namespace systeem
