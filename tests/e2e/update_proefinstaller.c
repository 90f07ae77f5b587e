/* Een klein "installatieprogramma" voor de updatetests onder Wine: het schrijft zijn
 * opdrachtregel (zonder het programmapad) in "{eigen pad}.merk" en stopt. De tests bouwen het met
 * mingw en windres, elk met een eigen bestandsversie. */
#include <windows.h>

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE vorig, PWSTR regel, int toon) {
    (void)inst;
    (void)vorig;
    (void)toon;
    wchar_t pad[MAX_PATH + 8];
    DWORD lengte = GetModuleFileNameW(NULL, pad, MAX_PATH);
    if (lengte == 0 || lengte >= MAX_PATH) return 1;
    lstrcatW(pad, L".merk");
    char tekst[4096];
    int n = WideCharToMultiByte(CP_UTF8, 0, regel, -1, tekst, sizeof tekst, NULL, NULL);
    HANDLE h = CreateFileW(pad, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (h == INVALID_HANDLE_VALUE) return 1;
    DWORD geschreven = 0;
    WriteFile(h, tekst, n > 0 ? (DWORD)(n - 1) : 0, &geschreven, NULL);
    CloseHandle(h);
    return 0;
}
