/*
 * Turns UTF-8 into wide strings for Windows and back.
 */
#include "win/utf16.h"

#include "tekst/utf8.h"

namespace win {

// The copy and the pointer cast below need units of equal size.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "alleen voor Windows");

std::wstring breed(std::string_view s) {
    std::u16string u = tekst::naarUtf16(s);
    return std::wstring(u.begin(), u.end());
}

std::string smal(std::wstring_view s) {
    return tekst::vanUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(s.data()), s.size()));
}

}  // namespace win
