#pragma once
// De ingebouwde teksten die bij de eerste start in de instellingen komen: de radiostijl van
// een (verzonnen) wekelijks radioprogramma, een woordenlijst met eigen namen, en het oude en
// huidige contactadres in die teksten.
#include <string_view>

namespace gegevens {

extern const std::string_view INGEBOUWDE_RADIO_BESCHRIJVING;  // 942 bytes
extern const std::string_view INGEBOUWDE_RADIO_VOORBEELD;     // 1179 bytes, CR LF
extern const std::string_view INGEBOUWDE_RADIO_VAAK;          // 206 bytes
extern const std::string_view INGEBOUWDE_WOORDENLIJST;        // 25 namen, CR LF ertussen
extern const std::string_view OUD_CONTACTADRES;
extern const std::string_view HUIDIG_CONTACTADRES;

}  // namespace gegevens
