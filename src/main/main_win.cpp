// Ingang van Inktvonk.exe: argumenten van UTF-16 naar UTF-8, dan de zelftest of het venster.
#include <windows.h>

#include "main/start.h"
#include "systeem/utf16.h"
#include "win/hoofdvenster.h"

namespace hoofd {

int startInteractief(const Argumenten& argumenten) {
    return win::draaiVenster(argumenten);
}

}  // namespace hoofd

int wmain(int argc, wchar_t** argv) {
    hoofd::Argumenten argumenten;
    for (int i = 0; i < argc; ++i) argumenten.push_back(systeem::smal(argv[i]));
    return hoofd::startProgramma(argumenten);
}
