#include "gegevens/versie.h"

namespace gegevens {

// CMake geeft de projectversie mee aan alleen dit bestand: zo staat het nummer op één plek en
// wordt bij een nieuwe versie maar één bestand opnieuw vertaald.
std::string_view programmaVersie() {
    return INKTVONK_VERSIE;
}

}  // namespace gegevens
