#pragma once
// De mappen van het programma. Geen map wordt vooraf gemaakt: dat gebeurt bij het eerste
// bestand dat erin geschreven wordt.
#include <string>

namespace gegevens {

std::string dataMap();          // APPDATA\Inktvonk
std::string verhalenMap();      // Documenten\Inktvonk
std::string reservekopieMap();  // Documenten\Inktvonk\Reservekopieen
// Waar de openvensters voor eigen teksten beginnen: de ouder van de verhalenmap (Documenten).
std::string documentenMap();

}  // namespace gegevens
