#include "venster/modeldialoog.h"

#include <algorithm>

#include "gegevens/instellingen.h"
#include "ollama/tekstvorm.h"
#include "venster/meldingen.h"
#include "venster/modelkeuze.h"
#include "venster/werk/download.h"

namespace venster {

using namespace gegevens;

namespace {

void toonKeuze(Venster& v, const std::vector<ollama::ModelInfo>& modellen) {
    if (modellen.empty()) {
        vraagEersteModel(v);
        return;
    }
    const std::vector<std::string> namen = ollama::namenVan(modellen);
    auto opgeslagen = std::find(namen.begin(), namen.end(), gekozenModel(v.instellingen));
    int voorkeuze = opgeslagen == namen.end() ? 0 : static_cast<int>(opgeslagen - namen.begin());
    auto keuze = kiesUitLijst(
        v, "Schrijfmodel kiezen",
        "Met welk model wil je schrijven? Kies met de pijltjes en druk op Enter", namen, voorkeuze);
    if (!keuze || *keuze < 0 || static_cast<std::size_t>(*keuze) >= namen.size()) return;
    kiesAlsSchrijfmodel(v, namen[static_cast<std::size_t>(*keuze)]);
}

}  // namespace

void kiesModelDialoog(Venster& v) {
    metModellen(v, bewaking::MODELLIJST, FOUT_OLLAMA_DRAAIT_NIET_LIJST, toonKeuze);
}

void kiesAlsSchrijfmodel(Venster& v, const std::string& model) {
    zetGekozenModel(v.instellingen, model);
    bewaarInstellingen(v.instellingen);
    toonMelding(v, "Schrijfmodel", ollama::metWaarde(SCHRIJFT_NU_MET, model));
}

}  // namespace venster
