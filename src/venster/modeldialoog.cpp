#include "venster/modeldialoog.h"

#include <algorithm>

#include "gegevens/instellingen.h"
#include "venster/meldingen.h"

namespace venster {

using namespace gegevens;

void kiesModelDialoog(Venster& v, const ollama::Server& server) {
    auto namen = ollama::zorgVoorServer(server);
    if (!namen) {
        toonFout(v, "Ollama draait niet. Start Ollama via het Startmenu en probeer het opnieuw.");
        return;
    }
    if (namen->empty()) {
        toonMelding(v, "Geen modellen",
                    "Er is nog geen schrijfmodel gedownload. Download er een met Ollama, "
                    "bijvoorbeeld gemma3:4b (klein) of gemma3:12b (groot, voor computers met 16 GB "
                    "geheugen of meer).");
        return;
    }
    auto opgeslagen = std::find(namen->begin(), namen->end(), gekozenModel(v.instellingen));
    int voorkeuze = opgeslagen == namen->end() ? 0 : static_cast<int>(opgeslagen - namen->begin());
    auto keuze =
        kiesUitLijst(v, "Schrijfmodel kiezen",
                     "Met welk model wil je schrijven? Kies met de pijltjes en druk op Enter",
                     *namen, voorkeuze);
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= namen->size()) return;
    const std::string& model = (*namen)[static_cast<std::size_t>(*keuze)];
    zetGekozenModel(v.instellingen, model);
    bewaarInstellingen(v.instellingen);
    toonMelding(v, "Schrijfmodel", "Het programma schrijft nu met " + model + ".");
}

}  // namespace venster
