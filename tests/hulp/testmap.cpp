/*
 * Gives tests a temporary directory of their own, environment variables that get their old value
 * back, and short helpers for whole files. Constructors set things up and destructors undo it, so
 * scope decides how long a directory or setting lasts. Results of the file operations are dropped,
 * so a failed step shows up only in what the test reads later.
 */
#include "hulp/testmap.h"

#include <atomic>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include "systeem/utf16.h"
#else
#include <unistd.h>
#endif

#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace testhulp {

namespace {
std::atomic<int> volgnummer{0};

long procesnummer() {
#ifdef _WIN32
    return static_cast<long>(GetCurrentProcessId());
#else
    return static_cast<long>(getpid());
#endif
}
}  // namespace

TestMap::TestMap() {
    // The process number separates test programs running side by side, the counter separates
    // directories within one program. Process numbers get reused, hence the removal before
    // creating.
    pad_ = systeem::padSamen(
        systeem::tijdelijkeMap(),
        "inktvonk-test-" + std::to_string(procesnummer()) + "-" + std::to_string(volgnummer++));
    (void)systeem::verwijderMapBoom(pad_);
    (void)systeem::maakMappen(pad_);
}

TestMap::~TestMap() {
    (void)systeem::verwijderMapBoom(pad_);
}

std::string TestMap::operator/(std::string_view naam) const {
    return systeem::padSamen(pad_, naam);
}

void zetOmgeving(const std::string& naam, const std::optional<std::string>& waarde) {
#ifdef _WIN32
    SetEnvironmentVariableW(systeem::breed(naam).c_str(),
                            waarde ? systeem::breed(*waarde).c_str() : nullptr);
#else
    if (waarde)
        ::setenv(naam.c_str(), waarde->c_str(), 1);
    else
        ::unsetenv(naam.c_str());
#endif
}

Omgeving::Omgeving(std::string naam, std::optional<std::string> waarde)
    : naam_(std::move(naam)), oud_(systeem::omgevingsVariabele(naam_)) {
    // The old value is already in oud_ by now, because members are initialised before the body
    // runs.
    zetOmgeving(naam_, waarde);
}

Omgeving::~Omgeving() {
    zetOmgeving(naam_, oud_);
}

std::string leesBestand(const std::string& pad) {
    auto r = systeem::leesAlleBytes(pad);
    return r ? *r : std::string();
}

void schrijfBestand(const std::string& pad, std::string_view inhoud) {
    (void)systeem::maakMappen(systeem::ouderMap(pad));
    (void)systeem::schrijfAlleBytes(pad, inhoud);
}

}  // namespace testhulp
