#pragma once
// De controletaak op timer 3: de controle op tegenstrijdigheden en de tijdlijn stap voor stap,
// stoppen, en de samenvatting van een hoofdstuk als run van één stap. De tik staat in
// werk/controletik.h, wat er met een klare samenvatting gebeurt in werk/controlesamenvatting.h.
#include <cstdint>
#include <optional>
#include <string>

#include "controleren/run.h"
#include "venster/venster.h"
#include "venster/werk/taakprotocol.h"

namespace venster {

// Het hoofdstuk waarvan een samenvatting gemaakt wordt, vastgelegd bij het begin: het verhaal
// (zijn bestand) en het nummer van het hoofdstuk, niet zijn plaats in de lijst.
struct SamenvattingDoel {
    std::string verhaalPad;
    std::uint64_t nr = 0;
    std::string titel;
    std::string tekst;  // de tekst die het model kreeg
};

// Wat een stap van zijn run meedraagt naar de volgende.
struct Stapdoel {
    std::string model;
    std::size_t nummer = 1, aantal = 1;  // deze stap (vanaf 1) van zoveel
    std::optional<SamenvattingDoel> samenvatting;
};

// Eén stap van een controle in het controlevak.
struct ControleTaak : ChatStap {
    using ChatStap::ChatStap;
    Stapdoel doel;
    std::string label;
    std::optional<std::int64_t> getoond;  // seconden in de statusregel
    // Het eerste verzoek van de run: alleen dan zegt de tik dat het model geladen wordt.
    bool eerste = false;
    bool laadGemeld = false;
};

// Opdrachten; hun bewaking staat in de opdrachttabel.
void startTegenstrijdigheden(Venster& v);
void startTijdlijn(Venster& v);
void stopControle(Venster& v);

// Kiest het model en start dan de eerste stap. Bij een samenvatting blijft de vorige run met haar
// resultaten staan. True als de keuze loopt (het controlevak is dan bezet).
bool startControle(Venster& v, controleren::ControleRun run);
bool startSamenvattingStap(Venster& v, controleren::ControleStap stap, SamenvattingDoel doel);

// Een controle die vroeg eindigt (stop, fout, tijdslimiet): de resultaten tot nu toe blijven. Een
// fout van het model noemt het model als de server het niet kent.
void eindigControleVroeg(Venster& v, std::string_view bericht, bool fout,
                         const std::optional<std::string>& ontbrekend = std::nullopt);
// Een stap is klaar: zijn antwoord verwerken en de volgende stap starten, of de run afronden.
void verwerkControlestap(Venster& v, const ControleTaak& t, std::string_view antwoord);
// De statusregel terwijl een stap loopt.
std::string controleStatus(Venster& v, const ControleTaak& t, std::int64_t seconden);

}  // namespace venster
