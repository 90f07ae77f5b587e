#pragma once
// Het hoofdvenster: registreren, maken, de vensterprocedure die alleen doorgeeft, en de
// berichtenlus met de regels voor Escape, Insert en Caps Lock.
#include <string>
#include <vector>

namespace win {

// Het interactieve programma van begin tot eind; geeft de afsluitcode.
int draaiVenster(const std::vector<std::string>& argumenten);

}  // namespace win
