// Een bestand als archiefbron op Windows: lezen op positie met ReadFile en een OVERLAPPED.
#include <windows.h>

#include <algorithm>

#include "systeem/systeemfout_win.h"
#include "tekst/zip.h"
#include "win/utf16.h"

namespace tekst {

namespace {

std::unexpected<std::string> laatsteFout() {
    return fout(systeem::windowsFoutTekst(GetLastError()));
}

// Owns the handle and closes it when destroyed; a copy would close the same handle a second time,
// hence the deleted copy operations.
class BestandsBron final : public ZipBron {
  public:
    BestandsBron(HANDLE h, std::uint64_t grootte) : h_(h), grootte_(grootte) {}
    ~BestandsBron() override { CloseHandle(h_); }
    BestandsBron(const BestandsBron&) = delete;
    BestandsBron& operator=(const BestandsBron&) = delete;

    std::uint64_t grootte() const override { return grootte_; }

    Uitkomst<void> lees(std::uint64_t pos, std::span<char> doel) override {
        std::size_t klaar = 0;
        while (klaar < doel.size()) {
            const std::uint64_t waar = pos + klaar;
            // The position travels with each request instead of relying on the file pointer. It is
            // split into 32-bit halves: 0x100000010 becomes Offset 0x10 and OffsetHigh 1.
            OVERLAPPED o{};
            o.Offset = static_cast<DWORD>(waar);
            o.OffsetHigh = static_cast<DWORD>(waar >> 32);
            // ReadFile counts in a DWORD, so the size is capped at 16 MiB before the cast; 40 MiB
            // takes at least three rounds.
            const DWORD deel =
                static_cast<DWORD>(std::min<std::size_t>(doel.size() - klaar, 1u << 24));
            DWORD n = 0;
            if (!ReadFile(h_, doel.data() + klaar, deel, &n, &o)) {
                // With an OVERLAPPED position, reading at or past the end is reported as a
                // failure. Treating it as zero bytes gives the same message as an ordinary empty
                // read.
                if (GetLastError() == ERROR_HANDLE_EOF)
                    n = 0;
                else
                    return laatsteFout();
            }
            if (n == 0) return fout(std::string(BESTAND_WERD_KORTER));
            klaar += n;
        }
        return {};
    }

  private:
    HANDLE h_;
    std::uint64_t grootte_;
};

}  // namespace

Uitkomst<std::unique_ptr<ZipBron>> openBestandsBron(const std::string& pad) {
    HANDLE h = CreateFileW(win::breed(pad).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return laatsteFout();
    LARGE_INTEGER grootte{};
    if (!GetFileSizeEx(h, &grootte)) {
        // The error text is made before CloseHandle, which may change the value GetLastError
        // returns.
        auto f = laatsteFout();
        CloseHandle(h);
        return f;
    }
    return std::make_unique<BestandsBron>(h, static_cast<std::uint64_t>(grootte.QuadPart));
}

}  // namespace tekst
