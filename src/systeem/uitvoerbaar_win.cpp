/*
 * Asks Windows for a program's version number, and starts a program after a callback has approved
 * its bytes. The start opens the file once, reads it through that handle, and holds the handle
 * until the shell call has returned. Failures carry a Windows error code, a rejection carries 0.
 */
#include <windows.h>

#include <shellapi.h>
#include <winver.h>

#include <algorithm>
#include <vector>

#include "systeem/uitvoerbaar.h"
#include "systeem/utf16.h"

namespace systeem {

std::optional<std::array<std::uint32_t, 2>> bestandsversie(const std::string& pad) {
    std::wstring w = breed(pad);
    DWORD leeg = 0;
    DWORD grootte = GetFileVersionInfoSizeW(w.c_str(), &leeg);
    if (grootte == 0) return std::nullopt;
    std::vector<char> gegevens(grootte);
    if (!GetFileVersionInfoW(w.c_str(), 0, grootte, gegevens.data())) return std::nullopt;
    VS_FIXEDFILEINFO* vast = nullptr;
    UINT lengte = 0;
    // The root block is a structure inside gegevens, so its two version words are copied out
    // before that buffer goes away.
    if (!VerQueryValueW(gegevens.data(), L"\\", reinterpret_cast<void**>(&vast), &lengte) ||
        !vast || lengte < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    return std::array<std::uint32_t, 2>{vast->dwFileVersionMS, vast->dwFileVersionLS};
}

namespace {

// Leest het hele bestand via de handle die het op slot houdt.
bool leesVia(HANDLE h, std::uint64_t maximum, std::string& uit) {
    LARGE_INTEGER grootte;
    if (!GetFileSizeEx(h, &grootte) || static_cast<std::uint64_t>(grootte.QuadPart) > maximum) {
        if (GetLastError() == ERROR_SUCCESS) SetLastError(ERROR_FILE_TOO_LARGE);
        return false;
    }
    uit.resize(static_cast<std::size_t>(grootte.QuadPart));
    std::size_t pos = 0;
    // ReadFile takes a 32-bit count, so the file comes in pieces of at most 16 MiB: 40 MiB takes
    // reads of 16, 16 and 8. A read of 0 bytes means end of file; the loop stops there and the
    // final resize cuts off the unfilled tail.
    while (pos < uit.size()) {
        DWORD gelezen = 0;
        DWORD stuk = static_cast<DWORD>(std::min<std::size_t>(uit.size() - pos, 1u << 24));
        if (!ReadFile(h, uit.data() + pos, stuk, &gelezen, nullptr)) return false;
        if (gelezen == 0) break;
        pos += gelezen;
    }
    uit.resize(pos);
    return true;
}

}  // namespace

Programmastart startNaControle(const std::string& pad, const std::string& parameters,
                               std::uint64_t maximum,
                               const std::function<bool(std::string_view)>& controle) {
    using S = Programmastart::Soort;
    std::wstring w = breed(pad);
    // Alleen meelezen mag: niemand kan het bestand nu veranderen, vervangen of verwijderen.
    HANDLE h = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {S::Mislukt, GetLastError()};
    std::string bytes;
    if (!leesVia(h, maximum, bytes)) {
        // Saved first, because CloseHandle may overwrite the thread's last error.
        DWORD code = GetLastError();
        CloseHandle(h);
        return {S::Mislukt, code};
    }
    if (!controle(bytes)) {
        CloseHandle(h);
        return {S::Afgekeurd, 0};
    }
    std::wstring param = breed(parameters);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.lpVerb = L"open";
    info.lpFile = w.c_str();
    info.lpParameters = param.c_str();
    info.nShow = SW_SHOWNORMAL;
    // h is still open here, so its share mode keeps blocking writers while the shell opens the
    // path.
    BOOL gestart = ShellExecuteExW(&info);
    DWORD code = gestart ? 0 : GetLastError();
    CloseHandle(h);
    return gestart ? Programmastart{S::Gestart, 0} : Programmastart{S::Mislukt, code};
}

}  // namespace systeem
