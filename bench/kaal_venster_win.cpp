// De vergelijker van de opstartmeting: het kleinste Win32-programma met één venster. Het maakt
// zijn venster, toont het en wacht in zijn berichtenlus.
#include <windows.h>

namespace {

LRESULT CALLBACK proc(HWND h, UINT bericht, WPARAM w, LPARAM l) {
    if (bericht == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(h, bericht, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instantie, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW k{};
    k.cbSize = sizeof k;
    k.lpfnWndProc = proc;
    k.hInstance = instantie;
    k.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    k.lpszClassName = L"KaalVenster";
    RegisterClassExW(&k);
    HWND h = CreateWindowExW(0, L"KaalVenster", L"Kaal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                             CW_USEDEFAULT, 1100, 800, nullptr, nullptr, instantie, nullptr);
    ShowWindow(h, SW_SHOWMAXIMIZED);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
