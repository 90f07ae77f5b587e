// Ingang van Inktvonk.exe: argumenten van UTF-16 naar UTF-8, dan de zelftest of het venster.
#include <windows.h>

#include "main/start.h"
#include "win/utf16.h"

namespace hoofd {

int startInteractief(const Argumenten&) {
    MessageBoxW(nullptr,
                L"Het venster van Inktvonk is er in deze versie nog niet. De zelftests werken "
                L"wel, bijvoorbeeld: Inktvonk.exe --proef-open verhaal.verhaal uitvoer",
                L"Inktvonk", MB_ICONINFORMATION | MB_OK);
    return 0;
}

}  // namespace hoofd

int wmain(int argc, wchar_t** argv) {
    hoofd::Argumenten argumenten;
    for (int i = 0; i < argc; ++i) argumenten.push_back(win::smal(argv[i]));
    return hoofd::startProgramma(argumenten);
}
