// Een nagebootste schermlezer voor de venstertests: uiautomationcore.dll naast een kopie van
// Inktvonk.exe. Het programma laadt deze DLL zoals het de echte laadt, en elke aankondiging komt
// als regel (UTF-8) in het bestand dat INKTVONK_AANKONDIGINGEN noemt. Zonder die variabele is er
// geen leverancier, zoals zonder schermlezer: het programma zegt dan niets.
#include <windows.h>
#include <oleauto.h>

#include <string>

namespace {

// Een leverancier die niets kan behalve bestaan: het programma geeft hem alleen door en laat hem
// daarna los.
struct Leverancier final : IUnknown {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** uit) override {
        *uit = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
};
Leverancier leverancier;

std::wstring bestand() {
    wchar_t pad[MAX_PATH] = {};
    DWORD n = GetEnvironmentVariableW(L"INKTVONK_AANKONDIGINGEN", pad, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::wstring(pad, n) : std::wstring();
}

}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND venster, IUnknown** uit) {
    *uit = nullptr;
    if (!venster || bestand().empty()) return E_FAIL;
    *uit = &leverancier;
    return S_OK;
}

extern "C" __declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IUnknown*, int, int, BSTR tekst, BSTR) {
    const std::wstring pad = bestand();
    if (pad.empty() || !tekst) return E_FAIL;
    const int lengte = static_cast<int>(SysStringLen(tekst));
    std::string regel(static_cast<std::size_t>(lengte) * 4 + 1, '\0');
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, tekst, lengte, regel.data(), lengte * 4, nullptr, nullptr);
    regel.resize(static_cast<std::size_t>(n));
    regel += '\n';
    HANDLE h = CreateFileW(pad.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return E_FAIL;
    DWORD geschreven = 0;
    WriteFile(h, regel.data(), static_cast<DWORD>(regel.size()), &geschreven, nullptr);
    CloseHandle(h);
    return S_OK;
}
