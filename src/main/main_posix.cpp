// Ingang van de eigen bouw op Linux: de zelftests, voor de tests van de draagbare kern.
#include <cstdio>

#include "main/start.h"

namespace hoofd {

int startInteractief(const Argumenten&) {
    std::fputs(
        "Inktvonk met venster draait op Windows (Inktvonk.exe). Deze bouw voert alleen de "
        "zelftests uit, bijvoorbeeld: inktvonk --proef-open verhaal.verhaal uitvoer\n",
        stderr);
    return 2;
}

}  // namespace hoofd

int main(int argc, char** argv) {
    hoofd::Argumenten argumenten(argv, argv + argc);
    return hoofd::startProgramma(argumenten);
}
