/*
 * Turns a Windows error code into one line of UTF-8 text ending in the number, so a code without a
 * system message stays recognisable.
 */
#include "systeem/systeemfout_win.h"

#include <windows.h>

#include "systeem/utf16.h"

namespace systeem {

std::string windowsFoutTekst(unsigned long code) {
    wchar_t* buf = nullptr;
    DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
    std::wstring tekst = n && buf ? std::wstring(buf, n) : std::wstring();
    // FormatMessageW allocated this buffer itself, so LocalFree must release it.
    if (buf) LocalFree(buf);
    while (!tekst.empty() &&
           (tekst.back() == L'\r' || tekst.back() == L'\n' || tekst.back() == L' '))
        tekst.pop_back();
    if (tekst.empty()) tekst = L"Windows-fout";
    return smal(tekst) + " (os error " + std::to_string(code) + ")";
}

}  // namespace systeem
