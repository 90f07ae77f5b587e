#include "dialogen/tekstvak.h"

#include <commctrl.h>

namespace dialogen {

namespace {

LRESULT CALLBACK tekstvakProc(HWND h, UINT bericht, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    if (bericht == WM_NCDESTROY) RemoveWindowSubclass(h, tekstvakProc, 0);
    if (bericht != WM_GETDLGCODE) return DefSubclassProc(h, bericht, w, l);
    LRESULT code = DefSubclassProc(h, bericht, w, l);
    const MSG* getest = reinterpret_cast<const MSG*>(l);
    if (getest && getest->message == WM_KEYDOWN && getest->wParam == VK_RETURN)
        return code & ~DLGC_HASSETSEL;
    return code & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_HASSETSEL);
}

}  // namespace

void onderscheptTab(HWND tekstvak) {
    SetWindowSubclass(tekstvak, tekstvakProc, 0, 0);
}

}  // namespace dialogen
