#include "spelling/lader.h"

#include "spelling/bron.h"

namespace spelling {

WoordenboekLader::WoordenboekLader(Bron bron) : bron_(std::move(bron)) {
    if (!bron_) bron_ = woordenboekBestanden;
}

Uitkomst<std::shared_ptr<Woordenboek>> WoordenboekLader::woordenboek() {
    // Het slot blijft dicht tijdens het laden, zodat een tweede vraag wacht in plaats van een
    // tweede woordenboek te laden.
    std::lock_guard<std::mutex> lk(slot_);
    if (woordenboek_) return woordenboek_;
    auto niet = [](const std::string& reden) {
        std::string melding(NIET_GELADEN);
        return fout(melding.replace(melding.find("{}"), 2, reden));
    };
    auto bestanden = bron_();
    if (!bestanden) return niet(bestanden.error());
    auto w = Woordenboek::laad(*bestanden);
    if (!w) return niet(w.error());
    woordenboek_ = std::move(*w);
    return woordenboek_;
}

bool WoordenboekLader::geladen() const {
    std::lock_guard<std::mutex> lk(slot_);
    return woordenboek_ != nullptr;
}

}  // namespace spelling
