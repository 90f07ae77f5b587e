#include "dialogen/lettertype.h"

#include "venster/indeling.h"

namespace dialogen {

int vensterDpi(HWND h) {
    UINT dpi = GetDpiForWindow(h);
    return dpi < 1 ? 96 : static_cast<int>(dpi);
}

HFONT maakLettertype(int dpi) {
    return CreateFontW(venster::lettertypeHoogte(dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI");
}

}  // namespace dialogen
