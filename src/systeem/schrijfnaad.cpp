/*
 * Keeps the current seam in an atomic pointer; nested replacements must end in reverse order,
 * since each restores its predecessor.
 */
#include "systeem/schrijfnaad.h"

#include <atomic>

namespace systeem {

namespace {
std::atomic<Schrijfnaad*> andere{nullptr};
}  // namespace

Schrijfnaad& schrijfnaad() {
    Schrijfnaad* n = andere.load();
    return n ? *n : systeemSchrijfnaad();
}

AndereSchrijfnaad::AndereSchrijfnaad(Schrijfnaad& naad) : vorige_(andere.exchange(&naad)) {}

AndereSchrijfnaad::~AndereSchrijfnaad() {
    andere.store(vorige_);
}

}  // namespace systeem
