#pragma once
// Paden als UTF-8-tekst: samenvoegen, ouder, naam en extensie, vergelijken per onderdeel.
// Op Windows gelden zowel \ als / als scheiding; elders alleen /.
#include <string>
#include <string_view>

namespace systeem {

char padScheider();
bool isScheider(char c);
std::string padSamen(std::string_view map, std::string_view naam);
// Het pad zonder zijn laatste onderdeel; leeg als er geen ouder is.
std::string ouderMap(std::string_view pad);
std::string bestandsnaam(std::string_view pad);
// Naam zonder extensie; een punt vooraan telt niet als extensie (".verhaal").
std::string naamZonderExtensie(std::string_view pad);
// Vervangt de extensie van het laatste onderdeel, of voegt er een toe als het er geen heeft.
std::string metExtensie(std::string_view pad, std::string_view extensie);
// Gelijk als alle onderdelen byte voor byte gelijk zijn (scheidingen tellen niet dubbel).
bool zelfdePad(std::string_view a, std::string_view b);

}  // namespace systeem
