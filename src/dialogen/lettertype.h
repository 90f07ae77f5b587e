#pragma once
// Het ene lettertype van het programma op de DPI van een venster: het hoofdvenster en het modale
// venster maken het allebei zo.
#include <windows.h>

namespace dialogen {

// De DPI van het venster; 96 als die niet te lezen is.
int vensterDpi(HWND h);
// "Segoe UI", 12 punten op deze DPI.
HFONT maakLettertype(int dpi);

}  // namespace dialogen
