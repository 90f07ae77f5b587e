#pragma once
// De twee vaste systeemberichten van de schrijfmotor, byte voor byte; regels eindigen op een
// enkele regelopvoer.
#include <string_view>

namespace schrijver {

extern const std::string_view SCHRIJVER_SYSTEEM;
extern const std::string_view REDACTEUR_SYSTEEM;

}  // namespace schrijver
