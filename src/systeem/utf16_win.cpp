// De omzetting doet Windows zelf: de naad staat onder de kern en kent haar tekstgereedschap niet.
// Een ongeldige reeks of een losse surrogaathelft wordt U+FFFD, net als in de eigen omzetting.
#include "systeem/utf16.h"

#include <windows.h>

namespace systeem {

std::wstring breed(std::string_view s) {
    if (s.empty()) return {};
    const int lengte = static_cast<int>(s.size());
    const int nodig = MultiByteToWideChar(CP_UTF8, 0, s.data(), lengte, nullptr, 0);
    std::wstring uit(static_cast<std::size_t>(nodig), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), lengte, uit.data(), nodig);
    return uit;
}

std::string smal(std::wstring_view s) {
    if (s.empty()) return {};
    const int lengte = static_cast<int>(s.size());
    const int nodig =
        WideCharToMultiByte(CP_UTF8, 0, s.data(), lengte, nullptr, 0, nullptr, nullptr);
    std::string uit(static_cast<std::size_t>(nodig), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), lengte, uit.data(), nodig, nullptr, nullptr);
    return uit;
}

}  // namespace systeem
