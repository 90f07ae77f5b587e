// Windows-uitvoering van de systeemnaad: Win32 met UTF-16 aan de grens.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>

#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/systeemfout_win.h"
#include "systeem/utf16.h"

namespace systeem {

namespace {

// Reads the thread's last error, so it must follow the failing call directly.
std::unexpected<std::string> laatsteFout() {
    return fout(windowsFoutTekst(GetLastError()));
}

// Closes the handle on every way out of a function. In return laatsteFout() the error text is
// built before this destructor runs, so CloseHandle cannot disturb the code. Copying is deleted to
// prevent a double close.
struct Handvat {
    HANDLE h;
    explicit Handvat(HANDLE x) : h(x) {}
    ~Handvat() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    Handvat(const Handvat&) = delete;
    Handvat& operator=(const Handvat&) = delete;
    // CreateFileW signals failure with INVALID_HANDLE_VALUE, not with null.
    bool goed() const { return h != INVALID_HANDLE_VALUE; }
};

Uitkomst<void> schrijfAlles(HANDLE h, std::string_view bytes) {
    std::size_t klaar = 0;
    while (klaar < bytes.size()) {
        // WriteFile takes a DWORD length, so a size_t is cut into pieces of at most 16 MiB:
        // 40,000,000 bytes go as 16,777,216, 16,777,216 and 6,445,568.
        DWORD deel = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - klaar, 1u << 24));
        DWORD geschreven = 0;
        if (!WriteFile(h, bytes.data() + klaar, deel, &geschreven, nullptr)) return laatsteFout();
        klaar += geschreven;
    }
    return {};
}

// Een virusscanner of synchronisatieprogramma kan een bestand even vasthouden.
bool tijdelijkBezet(DWORD code) {
    // Access denied can also be permanent, for lack of rights, so whoever retries on this answer
    // needs a limit.
    return code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED ||
           code == ERROR_LOCK_VIOLATION;
}

}  // namespace

Uitkomst<std::string> leesAlleBytes(const std::string& pad, std::uint64_t maximum) {
    // Sharing everything lets other programs write, rename or delete the file while it is being
    // read, and lets this open succeed while they have it open for writing.
    Handvat f(CreateFileW(breed(pad).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.goed()) return laatsteFout();
    std::string uit;
    // Meteen op maat: groeien in stappen kost bij een groot bestand tijdelijk het dubbele.
    LARGE_INTEGER grootte{};
    // Only a hint for reserving, capped at maximum; a failure here is ignored because the loop
    // finds the real end itself.
    if (GetFileSizeEx(f.h, &grootte) && grootte.QuadPart > 0)
        uit.reserve(static_cast<std::size_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(grootte.QuadPart), maximum)));
    char blok[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(f.h, blok, sizeof blok, &n, nullptr)) return laatsteFout();
        // A successful read of 0 bytes marks the end of the file.
        if (n == 0) break;
        // Tested before appending, so uit never exceeds maximum; exactly maximum bytes is still
        // accepted.
        if (uit.size() + n > maximum) return fout("het bestand is te groot");
        uit.append(blok, n);
    }
    return uit;
}

namespace {

// Takes over the handle and closes it once, hence no copying. The size is recorded at opening and
// does not follow later changes.
class WinLeesBestand final : public LeesBestand {
  public:
    WinLeesBestand(HANDLE h, std::uint64_t grootte) : h_(h), grootte_(grootte) {}
    ~WinLeesBestand() override { CloseHandle(h_); }
    WinLeesBestand(const WinLeesBestand&) = delete;
    WinLeesBestand& operator=(const WinLeesBestand&) = delete;

    std::uint64_t grootte() const override { return grootte_; }

    // Lezen op een positie met een OVERLAPPED, zonder gedeelde bestandspositie.
    Uitkomst<std::size_t> leesOp(std::uint64_t pos, std::span<char> doel) override {
        std::size_t klaar = 0;
        while (klaar < doel.size()) {
            const std::uint64_t waar = pos + klaar;
            OVERLAPPED o{};
            // The 64-bit position is split over two 32-bit fields: 4,294,967,306 becomes Offset 10
            // and OffsetHigh 1. Without the high half, reads past 4 GiB would land near the start.
            o.Offset = static_cast<DWORD>(waar);
            o.OffsetHigh = static_cast<DWORD>(waar >> 32);
            const DWORD deel =
                static_cast<DWORD>(std::min<std::size_t>(doel.size() - klaar, 1u << 24));
            DWORD n = 0;
            if (!ReadFile(h_, doel.data() + klaar, deel, &n, &o)) {
                // With an OVERLAPPED, reading at or past the end fails with ERROR_HANDLE_EOF
                // instead of succeeding with 0 bytes. It is turned into n = 0, so the caller
                // simply gets a shorter count.
                if (GetLastError() != ERROR_HANDLE_EOF) return laatsteFout();
                n = 0;
            }
            if (n == 0) break;
            klaar += n;
        }
        return klaar;
    }

  private:
    HANDLE h_;
    std::uint64_t grootte_;
};

}  // namespace

Uitkomst<std::unique_ptr<LeesBestand>> openOmTeLezen(const std::string& pad) {
    // No directory check is needed here: without FILE_FLAG_BACKUP_SEMANTICS, CreateFileW refuses
    // to open a directory.
    HANDLE h = CreateFileW(breed(pad).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return laatsteFout();
    LARGE_INTEGER grootte{};
    if (!GetFileSizeEx(h, &grootte)) {
        // The error is captured before CloseHandle, which may replace the last error code.
        auto f = laatsteFout();
        CloseHandle(h);
        return f;
    }
    return std::make_unique<WinLeesBestand>(h, static_cast<std::uint64_t>(grootte.QuadPart));
}

Uitkomst<void> schrijfAlleBytes(const std::string& pad, std::string_view bytes) {
    // CREATE_ALWAYS discards the old content at once. While writing, others may open the file for
    // reading but not for writing or deletion.
    Handvat f(CreateFileW(breed(pad).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.goed()) return laatsteFout();
    auto r = schrijfAlles(f.h, bytes);
    // WriteFile may leave data in the system cache; only after this flush does success mean that
    // it was passed on to the disk.
    if (r && !FlushFileBuffers(f.h)) return laatsteFout();
    return r;
}

Uitkomst<void> voegBytesToe(const std::string& pad, std::string_view bytes) {
    // With only FILE_APPEND_DATA as write access, each write lands at the current end, so several
    // writers can share the file without overwriting one another. OPEN_ALWAYS creates it if needed
    // and keeps existing content.
    Handvat f(CreateFileW(breed(pad).c_str(), FILE_APPEND_DATA,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.goed()) return laatsteFout();
    return schrijfAlles(f.h, bytes);
}

Uitkomst<void> vervangBestand(const std::string& bron, const std::string& doel) {
    std::wstring van = breed(bron), naar = breed(doel);
    // Attempts 0 to 20 give at most 21 moves with 20 pauses of 50 ms, so a file that stays busy
    // costs about a second before the error is returned. Other errors return immediately.
    for (int poging = 0;; ++poging) {
        // Without MOVEFILE_COPY_ALLOWED, a move to another volume fails instead of becoming a
        // copy, during which doel could be seen half written. WRITE_THROUGH returns only once the
        // move has reached the disk.
        if (MoveFileExW(van.c_str(), naar.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        DWORD code = GetLastError();
        if (!tijdelijkBezet(code) || poging >= 20) return fout(windowsFoutTekst(code));
        Sleep(50);
    }
}

Uitkomst<void> maakMappen(const std::string& pad) {
    if (pad.empty() || isMap(pad)) return {};
    std::string ouder = ouderMap(pad);
    // Een stationsletter ("C:") of een UNC-begin hoeft niet gemaakt te worden.
    if (!ouder.empty() && ouder != pad && !(ouder.size() == 2 && ouder[1] == ':')) {
        // Parents come first, because CreateDirectoryW creates only the last part of a path.
        auto r = maakMappen(ouder);
        if (!r) return r;
    }
    if (!CreateDirectoryW(breed(pad).c_str(), nullptr)) {
        // Kept before isMap runs, since that makes a system call of its own. An existing directory
        // is fine, for instance when another process was just ahead; an existing file with this
        // name is not.
        DWORD code = GetLastError();
        if (!(code == ERROR_ALREADY_EXISTS && isMap(pad))) return fout(windowsFoutTekst(code));
    }
    return {};
}

Uitkomst<void> verwijderBestand(const std::string& pad) {
    if (!DeleteFileW(breed(pad).c_str())) return laatsteFout();
    return {};
}

Uitkomst<void> verwijderMapBoom(const std::string& pad) {
    DWORD a = GetFileAttributesW(breed(pad).c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return {};
    // Plain files and links end here. A junction or symbolic link to a directory is removed itself
    // and never entered, otherwise the contents of its target would be deleted too.
    if (!(a & FILE_ATTRIBUTE_DIRECTORY) || (a & FILE_ATTRIBUTE_REPARSE_POINT)) {
        // DeleteFileW refuses a read-only file, so that attribute is cleared first.
        if (a & FILE_ATTRIBUTE_READONLY)
            SetFileAttributesW(breed(pad).c_str(), a & ~FILE_ATTRIBUTE_READONLY);
        // A link to a directory carries the directory attribute and has to go through
        // RemoveDirectoryW; DeleteFileW would refuse it.
        return (a & FILE_ATTRIBUTE_DIRECTORY)
                   ? (RemoveDirectoryW(breed(pad).c_str()) ? Uitkomst<void>{}
                                                           : Uitkomst<void>(laatsteFout()))
                   : verwijderBestand(pad);
    }
    // The list is complete and its search handle closed before anything is deleted.
    // RemoveDirectoryW below needs an empty directory, so the first failure ends the whole
    // removal.
    for (const std::string& naam : mapInhoud(pad)) {
        auto r = verwijderMapBoom(padSamen(pad, naam));
        if (!r) return r;
    }
    if (!RemoveDirectoryW(breed(pad).c_str())) return laatsteFout();
    return {};
}

bool bestaat(const std::string& pad) {
    // The attributes are those of the path itself, so a link counts as existing even when its
    // target is gone.
    return GetFileAttributesW(breed(pad).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isMap(const std::string& pad) {
    DWORD a = GetFileAttributesW(breed(pad).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool isGewoonBestand(const std::string& pad) {
    DWORD a = GetFileAttributesW(breed(pad).c_str());
    // A link has the reparse point attribute, so it is rejected even when it points to an ordinary
    // file.
    return a != INVALID_FILE_ATTRIBUTES &&
           !(a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

std::optional<std::uint64_t> bestandsgrootte(const std::string& pad) {
    WIN32_FILE_ATTRIBUTE_DATA d;
    if (!GetFileAttributesExW(breed(pad).c_str(), GetFileExInfoStandard, &d) ||
        (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // Joins the two halves: high 1 and low 5 give 4,294,967,301. The cast must precede the shift,
    // which would not fit in 32 bits.
    return (static_cast<std::uint64_t>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
}

std::optional<std::int64_t> secondenSindsWijziging(const std::string& pad) {
    WIN32_FILE_ATTRIBUTE_DATA d;
    if (!GetFileAttributesExW(breed(pad).c_str(), GetFileExInfoStandard, &d) ||
        (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    FILETIME nu;
    GetSystemTimeAsFileTime(&nu);
    auto tiende = [](const FILETIME& t) {  // in eenheden van 100 ns
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                         t.dwLowDateTime);
    };
    // Both times are in UTC, and 10,000,000 units make a second: a difference of 25,000,000 gives
    // 2. The subtraction is signed, so a time in the future becomes negative and then 0.
    return std::max<std::int64_t>((tiende(nu) - tiende(d.ftLastWriteTime)) / 10'000'000, 0);
}

std::vector<std::string> mapInhoud(const std::string& pad) {
    std::vector<std::string> uit;
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW(breed(padSamen(pad, "*")).c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) return uit;
    // FindFirstFileW has already filled in the first entry, so it is handled before FindNextFileW
    // asks for another.
    do {
        std::string naam = smal(d.cFileName);
        if (naam != "." && naam != "..") uit.push_back(std::move(naam));
    } while (FindNextFileW(h, &d));
    FindClose(h);
    return uit;
}

std::optional<std::string> omgevingsVariabele(const std::string& naam) {
    std::wstring n = breed(naam);
    // This first call only asks for the size, including the terminating zero; the second returns
    // the length without it. For "abc" that is 4 and then 3, and the resize drops the extra
    // character.
    DWORD nodig = GetEnvironmentVariableW(n.c_str(), nullptr, 0);
    if (nodig == 0) {
        if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        return std::string();
    }
    std::wstring w(nodig, L'\0');
    DWORD lengte = GetEnvironmentVariableW(n.c_str(), w.data(), nodig);
    w.resize(lengte);
    return smal(w);
}

std::optional<std::string> documentenMapVanShell() {
    wchar_t buf[MAX_PATH];
    // SHGFP_TYPE_CURRENT asks for the folder's present location, so a Documents folder the user
    // has moved is found. The call expects a buffer of MAX_PATH characters.
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, buf)))
        return std::nullopt;
    return smal(buf);
}

std::string tijdelijkeMap() {
    wchar_t buf[MAX_PATH + 2];
    DWORD n = GetTempPathW(MAX_PATH + 1, buf);
    // GetTempPathW ends its path with a backslash, which the loop removes: "C:\Temp\" becomes
    // "C:\Temp". At three characters it stops, because "C:\" without its backslash would no longer
    // mean the root.
    std::wstring w(buf, n);
    while (w.size() > 3 && (w.back() == L'\\' || w.back() == L'/')) w.pop_back();
    return smal(w);
}

std::string programmaPad() {
    // Large enough for long paths beyond MAX_PATH. The returned length excludes the terminating
    // zero, and a failure gives 0 and so an empty string.
    std::wstring buf(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    buf.resize(n);
    return smal(buf);
}

Tijdstip lokaleTijd() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

void slaap(int milliseconden) {
    // The value must not be negative: -1 would become INFINITE and never return.
    Sleep(static_cast<DWORD>(milliseconden));
}

std::optional<std::uint64_t> totaalGeheugen() {
    MEMORYSTATUSEX status{};
    // Has to be set before the call, which fails without the right size.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status) || status.ullTotalPhys == 0) return std::nullopt;
    return status.ullTotalPhys;
}

bool startProces(const std::string& programma, const std::string& argument) {
    // The quotes keep a program path with spaces together as the first word of the command line.
    std::wstring opdracht = L"\"" + breed(programma) + L"\" " + breed(argument);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write in the command line, so it gets the string's own buffer and not a
    // constant. Naming the program separately avoids guessing where a path with spaces ends, and
    // FALSE keeps our handles from being inherited.
    if (!CreateProcessW(breed(programma).c_str(), opdracht.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi))
        return false;
    // Closing these handles does not stop the program; it only gives up our references, which
    // would otherwise leak.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

bool openMetShell(const std::string& doel) {
    auto r = ShellExecuteW(nullptr, L"open", breed(doel).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // The returned handle is really a number, and values up to 32 are error codes.
    return reinterpret_cast<INT_PTR>(r) > 32;
}

}  // namespace systeem
