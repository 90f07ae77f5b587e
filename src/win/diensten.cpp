/*
 * Gives the window three separate Windows services: copying text, choosing a file and announcing
 * text to a screen reader. Each function converts its text to UTF-16 on the way in, and
 * kiesBestand converts the chosen path back. Failure or cancelling shows only in the return value;
 * kondigAan has none and then does nothing.
 */
#include "win/diensten.h"

#include <commdlg.h>
#include <oleauto.h>

#include <algorithm>
#include <cstring>

#include "systeem/utf16.h"

namespace win {

using systeem::breed;
using systeem::smal;

bool naarKlembord(HWND eigenaar, std::string_view tekst) {
    bool open = false;
    // Another program may have the clipboard open for a moment. Five failed attempts with 50 ms
    // after each hold up the calling thread for about 250 ms.
    for (int poging = 0; poging < 5 && !open; ++poging) {
        open = OpenClipboard(eigenaar);
        if (!open) Sleep(50);
    }
    if (!open) return false;
    EmptyClipboard();
    std::wstring breedte = breed(tekst);
    // Includes the closing zero: "abc" takes (3 + 1) * 2 = 8 bytes.
    std::size_t bytes = (breedte.size() + 1) * sizeof(wchar_t);
    bool gelukt = false;
    if (HGLOBAL geheugen = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* p = GlobalLock(geheugen)) {
            std::memcpy(p, breedte.c_str(), bytes);
            GlobalUnlock(geheugen);
            gelukt = SetClipboardData(CF_UNICODETEXT, geheugen) != nullptr;
        }
        // After a successful SetClipboardData the memory belongs to Windows and must not be freed.
        // Only a failed transfer leaves it ours.
        if (!gelukt) GlobalFree(geheugen);
    }
    CloseClipboard();
    return gelukt;
}

std::optional<std::string> kiesBestand(HWND eigenaar, const venster::BestandsKeuze& k) {
    // Het filter gebruikt "|" tussen de delen; Windows wil NUL-tekens en een dubbele NUL aan het
    // eind.
    std::wstring filter = breed(k.filter);
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    // "A|B" becomes A, NUL, B, NUL; the terminator that c_str() adds is the second NUL of the
    // closing pair.
    filter.push_back(L'\0');
    std::wstring pad(4096, L'\0');
    // At most 3999 characters go into the buffer of 4096, so a NUL remains after the name.
    std::wstring voorstel = breed(k.voorgesteldeNaam).substr(0, 3999);
    std::copy(voorstel.begin(), voorstel.end(), pad.begin());
    std::wstring titel = breed(k.titel), map = breed(k.startMap),
                 extensie = breed(k.standaardExtensie);

    OPENFILENAMEW o{};
    o.lStructSize = sizeof o;
    o.hwndOwner = eigenaar;
    o.lpstrFilter = filter.c_str();
    o.lpstrFile = pad.data();
    o.nMaxFile = static_cast<DWORD>(pad.size());
    o.lpstrInitialDir = map.empty() ? nullptr : map.c_str();
    o.lpstrTitle = titel.c_str();
    o.lpstrDefExt = extensie.empty() ? nullptr : extensie.c_str();
    BOOL gekozen;
    if (k.opslaan) {
        o.Flags = OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_EXPLORER;
        gekozen = GetSaveFileNameW(&o);
    } else {
        o.Flags = OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER;
        gekozen = GetOpenFileNameW(&o);
    }
    if (!gekozen) return std::nullopt;
    // pad keeps its full length of 4096, so c_str() is used to stop at the first NUL.
    return smal(pad.c_str());
}

namespace {

// UiaHostProviderFromHwnd en UiaRaiseNotificationEvent staan niet in de importbibliotheken
// van mingw-w64; ze worden bij het eerste gebruik uit uiautomationcore.dll gehaald.
using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
using Meld = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
struct Uia {
    HostProvider hostProvider = nullptr;
    Meld meld = nullptr;
};
// The lookup runs once, on first use. The library is not released, because the function pointers
// stay in use; whatever was not found remains nullptr.
const Uia& uia() {
    static const Uia u = [] {
        Uia x;
        if (HMODULE dll = LoadLibraryW(L"uiautomationcore.dll")) {
            x.hostProvider = reinterpret_cast<HostProvider>(
                reinterpret_cast<void*>(GetProcAddress(dll, "UiaHostProviderFromHwnd")));
            x.meld = reinterpret_cast<Meld>(
                reinterpret_cast<void*>(GetProcAddress(dll, "UiaRaiseNotificationEvent")));
        }
        return x;
    }();
    return u;
}

constexpr int NOTIFICATION_KIND_OTHER = 4;
constexpr int NOTIFICATION_PROCESSING_IMPORTANT_MOST_RECENT = 1;

}  // namespace

void kondigAan(HWND venster, std::string_view tekst) {
    if (!venster) return;
    const Uia& u = uia();
    if (!u.hostProvider || !u.meld) return;
    IUnknown* provider = nullptr;
    if (FAILED(u.hostProvider(venster, &provider)) || !provider) return;
    BSTR inhoud = SysAllocString(breed(tekst).c_str());
    BSTR activiteit = SysAllocString(L"Inktvonk");
    u.meld(provider, NOTIFICATION_KIND_OTHER, NOTIFICATION_PROCESSING_IMPORTANT_MOST_RECENT, inhoud,
           activiteit);
    // The two strings and the reference to the provider are ours, so they are released whatever
    // the result of the call.
    SysFreeString(inhoud);
    SysFreeString(activiteit);
    provider->Release();
}

}  // namespace win
