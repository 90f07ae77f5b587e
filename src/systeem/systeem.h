#pragma once
// De naad met het besturingssysteem: bestanden met veilig vervangen, mappen, omgeving,
// tijd, processen en de shell. Eén kop, een Windows- en een POSIX-uitvoering.
// Paden zijn UTF-8; de Windows-uitvoering zet ze pas bij de systeemaanroep om naar UTF-16.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "systeem/uitkomst.h"

namespace systeem {

// --- bestanden ---
// Fouten dragen de tekst van het systeem met de foutcode, bijvoorbeeld "... (os error 2)".
Uitkomst<std::string> leesAlleBytes(const std::string& pad, std::uint64_t maximum = UINT64_MAX);
// Maakt of kapt af, schrijft alles en spoelt het naar de schijf.
Uitkomst<void> schrijfAlleBytes(const std::string& pad, std::string_view bytes);
// Voegt bytes toe aan het eind; maakt het bestand als het ontbreekt.
Uitkomst<void> voegBytesToe(const std::string& pad, std::string_view bytes);
// Vervangt doel in één stap door bron (rename); het doel is nooit even weg.
Uitkomst<void> vervangBestand(const std::string& bron, const std::string& doel);
Uitkomst<void> maakMappen(const std::string& pad);
Uitkomst<void> verwijderBestand(const std::string& pad);
// Verwijdert een map met alles erin; een ontbrekende map is geen fout.
Uitkomst<void> verwijderMapBoom(const std::string& pad);

bool bestaat(const std::string& pad);
bool isMap(const std::string& pad);
// Een gewoon bestand: geen map en geen symbolische koppeling.
bool isGewoonBestand(const std::string& pad);
std::optional<std::uint64_t> bestandsgrootte(const std::string& pad);
// Hoeveel hele seconden geleden het bestand het laatst veranderd is, naar de klok van het systeem
// (een tijd in de toekomst telt als 0); geen waarde als het niet te lezen of een map is.
std::optional<std::int64_t> secondenSindsWijziging(const std::string& pad);
// Namen (geen paden) van wat er in een map staat; leeg als de map niet te lezen is.
std::vector<std::string> mapInhoud(const std::string& pad);

// Een geopend bestand om op willekeurige plaatsen uit te lezen, zodat een archief alleen het
// gevraagde deel in het geheugen haalt. Sluit het bestand bij het opruimen.
class LeesBestand {
  public:
    virtual ~LeesBestand() = default;
    // De grootte bij het openen.
    virtual std::uint64_t grootte() const = 0;
    // Leest vanaf pos tot doel vol is of het bestand ophoudt; geeft het aantal gelezen bytes.
    virtual Uitkomst<std::size_t> leesOp(std::uint64_t pos, std::span<char> doel) = 0;
};
// Een map openen is een fout.
Uitkomst<std::unique_ptr<LeesBestand>> openOmTeLezen(const std::string& pad);

// --- omgeving en mappen ---
std::optional<std::string> omgevingsVariabele(const std::string& naam);
// De map Documenten van de shell; geen waarde als de shell hem niet geeft.
std::optional<std::string> documentenMapVanShell();
std::string tijdelijkeMap();
std::string programmaPad();

// --- tijd ---
struct Tijdstip {
    int jaar = 1970, maand = 1, dag = 1, uur = 0, minuut = 0, seconde = 0;
};
Tijdstip lokaleTijd();
void slaap(int milliseconden);

// --- de computer ---
// Het fysieke werkgeheugen in bytes; geen waarde als het systeem het niet zegt.
std::optional<std::uint64_t> totaalGeheugen();

// --- processen en shell ---
// Start een programma met één argument, zonder consolevenster en zonder te wachten.
bool startProces(const std::string& programma, const std::string& argument);
// De actie "open" van de shell op een bestand, map of link.
bool openMetShell(const std::string& doel);

}  // namespace systeem
