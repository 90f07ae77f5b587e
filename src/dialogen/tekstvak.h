#pragma once
// Tekstvakken met meer regels: Tab en Shift+Tab gaan naar het volgende of vorige element in
// plaats van een tab in te voegen, Enter voegt een regel in, en wie met het toetsenbord in het
// vak komt, krijgt niet de hele tekst geselecteerd.
#include <windows.h>

namespace dialogen {

void onderscheptTab(HWND tekstvak);

}  // namespace dialogen
