// Gedeelde main van alle tests: de tests schrijven nooit in de echte mappen van de gebruiker,
// en onder Windows (Wine) kan geen foutvenster een testrun laten hangen.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
#endif
    testing::InitGoogleTest(&argc, argv);
    testhulp::TestMap thuis;
    testhulp::zetOmgeving("APPDATA", systeem::padSamen(thuis.pad(), "AppData"));
    testhulp::zetOmgeving("USERPROFILE", systeem::padSamen(thuis.pad(), "Profiel"));
    return RUN_ALL_TESTS();
}
