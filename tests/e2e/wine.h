#pragma once
// Inktvonk.exe onder Wine starten vanuit een test: met een eigen WINEPREFIX onder build/,
// een tijdslimiet per run, en paden vertaald naar de Z:-schijf van Wine.
#include <string>
#include <vector>

namespace e2e {

struct Run {
    int afsluitcode = -1;  // -1: niet gestart of na de tijdslimiet afgebroken
    bool teLang = false;
};

std::string winePad(const std::string& unixPad);
std::string inktvonkExe();
// Start een programma onder Wine en wacht hoogstens tijdslimiet seconden.
Run draaiOnderWine(const std::string& exe, const std::vector<std::string>& argumenten,
                   int tijdslimiet = 60, const std::string& werkmap = "");

}  // namespace e2e
