#include "tekst/alinealijst.h"

#include <utility>

namespace tekst {

std::string teDiepFout() {
    return "Het document is beschadigd: er staan meer dan " + std::to_string(MAX_OPEN_ALINEAS) +
           " alinea's in elkaar.";
}

std::string teGrootFout() {
    return "Het document is te groot: de tekst wordt meer dan " +
           std::to_string(MAX_DOCUMENT_TEKST >> 20) + " MB.";
}

bool AlineaLijst::begin() {
    if (wacht_) {
        wacht_ = false;
        stapel_[open_++].doorlopen = false;
        return true;
    }
    if (open_ >= MAX_OPEN_ALINEAS) return false;
    // Een alinea op het hoogste niveau schrijft haar tekst meteen achter de tekst die al af is.
    if (open_ == 0) {
        if (klaarHeeftAlinea_) klaar_ += "\r\n";
        klaarHeeftAlinea_ = true;
    }
    if (stapel_.size() == open_) {
        stapel_.emplace_back();
    } else {
        stapel_[open_].tekst.clear();
        stapel_[open_].na.clear();
        stapel_[open_].doorlopen = false;
    }
    ++open_;
    return true;
}

void AlineaLijst::sluit() {
    // Een alinea die wachtte om door te lopen, kreeg geen volgende meer binnen haar omgeving.
    if (wacht_) {
        wacht_ = false;
        rondAf(open_);
    }
    if (open_ == 0) return;
    --open_;
    if (stapel_[open_].doorlopen)
        wacht_ = true;
    else
        rondAf(open_);
}

void AlineaLijst::loopDoor() {
    if (open_ > 0) stapel_[open_ - 1].doorlopen = true;
}

bool AlineaLijst::voegToe(std::string_view s) {
    if (s.empty() || open_ == 0) return true;
    if (s.size() > MAX_DOCUMENT_TEKST - totaal_) return false;
    totaal_ += s.size();
    (open_ == 1 ? klaar_ : stapel_[open_ - 1].tekst) += s;
    return true;
}

bool AlineaLijst::voegHerhaaldToe(char c, std::uint64_t keer) {
    if (keer == 0 || open_ == 0) return true;
    if (keer > MAX_DOCUMENT_TEKST - totaal_) return false;
    totaal_ += keer;
    (open_ == 1 ? klaar_ : stapel_[open_ - 1].tekst).append(static_cast<std::size_t>(keer), c);
    return true;
}

// Zet een gesloten alinea met wat erin begon achter de alinea die haar droeg, of achter de
// tekst als zij niet in een andere alinea stond (haar eigen tekst staat daar dan al).
void AlineaLijst::rondAf(std::size_t k) {
    const Alinea& a = stapel_[k];
    if (k == 0) {
        klaar_ += a.na;
        return;
    }
    std::string& doel = stapel_[k - 1].na;
    doel += "\r\n";
    doel += a.tekst;
    doel += a.na;
}

std::string AlineaLijst::resultaat() && {
    if (wacht_) {
        wacht_ = false;
        rondAf(open_);
    }
    while (open_ > 0) rondAf(--open_);
    return std::move(klaar_);
}

}  // namespace tekst
