#pragma once
// De zes hulpteksten met hun titel, label en knoppen. Ze staan in het tekstvenster, alleen te
// lezen en met de cursor vooraan, zodat een schermlezer bovenaan begint (helpmenu.h toont ze).
#include <array>
#include <string_view>
#include <vector>

#include "venster/scherm.h"

namespace venster {

// Regels gescheiden door één LF, zonder LF aan het eind; het tekstvenster maakt er CR LF van.
extern const std::string_view HANDLEIDING;
extern const std::string_view SNELTOETSEN;
extern const std::string_view SCHRIJFSTIJL_UITLEG;
extern const std::string_view PERSONAGE_UITLEG;
extern const std::string_view NAKIJKEN_UITLEG;
extern const std::string_view CONTROLEREN_UITLEG;

// De titels van de hulpteksten die een knop op een tabblad opent; de knop draagt dezelfde tekst.
inline constexpr char TITEL_SCHRIJFSTIJL_UITLEG[] = "Hoe beschrijf ik mijn schrijfstijl?";
inline constexpr char TITEL_PERSONAGE_UITLEG[] = "Hoe beschrijf ik een personage?";
inline constexpr char TITEL_NAKIJKEN_UITLEG[] = "Hoe werkt nakijken?";
inline constexpr char TITEL_CONTROLEREN_UITLEG[] = "Hoe werkt controleren?";

struct Hulptekst {
    int opdracht;
    std::string_view titel, label;
    const std::string_view* tekst;
    bool kopieerbaar;  // met de knop "Kopiëren" voor "Sluiten"
};

inline constexpr int KNOP_KOPIEREN = 1;

const std::array<Hulptekst, 6>& hulpteksten();
const Hulptekst* zoekHulptekst(int opdracht);
std::vector<Knop> hulpknoppen(const Hulptekst& h);

}  // namespace venster
