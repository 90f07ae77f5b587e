// De schrijfnaad op Windows: CreateFileW, WriteFile, FlushFileBuffers, CloseHandle en
// MoveFileExW met write-through. Dat laatste zet de nieuwe naam meteen vast, zodat de map niet
// apart gespoeld hoeft te worden.
#include <windows.h>

#include <algorithm>

#include "systeem/schrijfnaad.h"
#include "systeem/systeem.h"
#include "systeem/systeemfout_win.h"
#include "systeem/utf16.h"

namespace systeem {

namespace {

// Call it directly after the failing function, since another Windows call may overwrite the last
// error.
std::unexpected<std::string> laatsteFout() {
    return fout(windowsFoutTekst(GetLastError()));
}

HANDLE handvat(Bestandshandvat h) {
    return reinterpret_cast<HANDLE>(h);
}

class WindowsNaad final : public Schrijfnaad {
  public:
    Uitkomst<Bestandshandvat> maak(const std::string& pad) override {
        // Others may read the file while it is open, but not open it for writing or deleting.
        // CREATE_ALWAYS empties an existing file.
        HANDLE h = CreateFileW(breed(pad).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null.
        if (h == INVALID_HANDLE_VALUE) return laatsteFout();
        return reinterpret_cast<Bestandshandvat>(h);
    }
    Uitkomst<void> schrijf(Bestandshandvat h, std::string_view bytes) override {
        while (!bytes.empty()) {
            // WriteFile takes a 32-bit length, so a larger size has to be cut before the cast.
            // With parts of 16 MB, 40 MB goes out as 16, 16 and 8.
            DWORD deel = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 24));
            DWORD geschreven = 0;
            if (!WriteFile(handvat(h), bytes.data(), deel, &geschreven, nullptr))
                return laatsteFout();
            // Advances by what was really written, not by what was offered, so a partial write
            // continues at the right byte.
            bytes.remove_prefix(geschreven);
        }
        return {};
    }
    Uitkomst<void> spoel(Bestandshandvat h) override {
        if (!FlushFileBuffers(handvat(h))) return laatsteFout();
        return {};
    }
    Uitkomst<void> sluit(Bestandshandvat h) override {
        if (!CloseHandle(handvat(h))) return laatsteFout();
        return {};
    }
    Uitkomst<void> hernoem(const std::string& bron, const std::string& doel) override {
        return vervangBestand(bron, doel);
    }
    void spoelMap(const std::string&) override {}
};

}  // namespace

Schrijfnaad& systeemSchrijfnaad() {
    // Built on first use and kept for the rest of the program, so the returned reference stays
    // valid; the object itself holds no state.
    static WindowsNaad naad;
    return naad;
}

}  // namespace systeem
