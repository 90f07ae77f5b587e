#pragma once
// De naad waarlangs het programma een bestand veilig vervangt, in losse stappen: maken,
// schrijven, naar de schijf spoelen, sluiten, hernoemen en de map vastzetten. De volgorde van die
// stappen ligt vast in draagbare code (tekst::schrijfViaTijdelijk); een test kan er een naad
// tussen zetten die elke stap opneemt.
#include <cstdint>
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"

namespace systeem {

using Bestandshandvat = std::intptr_t;

class Schrijfnaad {
  public:
    virtual ~Schrijfnaad() = default;
    // Maakt het bestand, of kapt een bestaand bestand af, om erin te schrijven.
    virtual Uitkomst<Bestandshandvat> maak(const std::string& pad) = 0;
    virtual Uitkomst<void> schrijf(Bestandshandvat h, std::string_view bytes) = 0;
    // Tot op de schijf: wat er daarna ook gebeurt, ook een stroomstoring, deze bytes staan er.
    virtual Uitkomst<void> spoel(Bestandshandvat h) = 0;
    virtual Uitkomst<void> sluit(Bestandshandvat h) = 0;
    // Vervangt doel in één stap door bron; het doel is nooit even weg.
    virtual Uitkomst<void> hernoem(const std::string& bron, const std::string& doel) = 0;
    // Zet de nieuwe naam in de map vast op de schijf. Lukt dat niet, dan is het bestand toch al
    // vervangen; daarom geen fout.
    virtual void spoelMap(const std::string& map) = 0;
};

// De naad van het besturingssysteem.
Schrijfnaad& systeemSchrijfnaad();
// De naad die nu geldt: die van het systeem, tenzij een AndereSchrijfnaad leeft.
Schrijfnaad& schrijfnaad();

// Zet een andere naad in zolang dit object leeft; daarna geldt weer de vorige. Voor tests die
// elke stap willen zien of een stap willen laten mislukken.
class AndereSchrijfnaad {
  public:
    explicit AndereSchrijfnaad(Schrijfnaad& naad);
    ~AndereSchrijfnaad();
    AndereSchrijfnaad(const AndereSchrijfnaad&) = delete;
    AndereSchrijfnaad& operator=(const AndereSchrijfnaad&) = delete;

  private:
    Schrijfnaad* vorige_;
};

}  // namespace systeem
