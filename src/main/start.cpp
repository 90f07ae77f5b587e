/*
 * A self-test named on the command line replaces the window and supplies the exit code.
 */
#include "main/start.h"

namespace hoofd {

int startProgramma(const Argumenten& argumenten) {
    if (auto proef = zoekProef(argumenten)) return voerProefUit(*proef, argumenten);
    return startInteractief(argumenten);
}

}  // namespace hoofd
