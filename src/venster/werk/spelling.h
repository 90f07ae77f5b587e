#pragma once
// De spellingcontrole met het woordenboek als taak in het nakijkvak (timer 2), naast de ronde van
// het model: starten op de tekst van het tabblad Nakijken, de tik met de voortgang in tienden,
// stoppen, en het slot dat de bevindingen als voorstellen in de lijst zet. De controle zelf loopt
// op een werkdraad (spelling/taak.h); het venster kijkt alleen naar haar gedeelde toestand.
#include <optional>
#include <string>

#include "spelling/taak.h"
#include "venster/venster.h"

namespace venster {

// De controle in het nakijkvak, met de tekst die ze controleert.
struct SpellingStap : LopendeTaak {
    spelling::SpellingTaak taak;
    std::string tekst;
    std::optional<int> getoond;  // tienden op de balk
    void seinStop() override { taak.stop(); }
};

// Wat een tik ziet: een kopie van de gedeelde toestand.
struct SpellingBlik {
    spelling::SpellingToestand toestand;
    // Klaar of mislukt: de tik haalt de stap dan uit het vak en verandert de staat.
    bool afgerond() const { return toestand.klaar || toestand.fout.has_value(); }
};
SpellingBlik kijkSpelling(const SpellingStap& stap);

// Opdracht Spelling controleren; de bewaking staat in de opdrachttabel.
void controleerSpelling(Venster& v);
// Stopt een lopende spellingcontrole; false als er geen liep.
bool stopSpellingcontrole(Venster& v);
// De tik van timer 2 als er een spellingcontrole in het vak zit.
void spellingTik(Venster& v, const SpellingBlik& blik);

}  // namespace venster
