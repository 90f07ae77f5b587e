#include "hulp/nepscherm.h"

#include <algorithm>

#include "tekst/tekstgereedschap.h"
#include "venster/venster.h"

namespace testhulp {

using venster::Bediening;

void NepScherm::zetTekst(Bediening b, std::string_view t) {
    // Zoals een echt tekstvak: elk regeleinde wordt CR LF.
    teksten[b] = tekst::metCrLf(t);
    // The callback comes after the text is stored, so it already sees the new text.
    if (naZetTekst) naZetTekst(b);
}

void NepScherm::zetRegels(Bediening b, const std::vector<std::string>& r) {
    lijsten[b] = r;
    // New rows clear the choice, because an old index could point to a different row or to none.
    keuzes[b] = std::nullopt;
}

void NepScherm::zetRegel(Bediening b, int i, std::string_view t) {
    auto& lijst = lijsten[b];
    // An index outside the list is silently ignored.
    if (i >= 0 && static_cast<std::size_t>(i) < lijst.size())
        lijst[static_cast<std::size_t>(i)] = t;
}

bool NepScherm::ingeschakeld(Bediening b) {
    auto it = ingeschakeldeElementen.find(b);
    // An element counts as enabled until it has been given a state.
    return it == ingeschakeldeElementen.end() || it->second;
}

void NepScherm::toonTabblad(int index, bool focus) {
    tabblad = index;
    tabbladen.emplace_back(index, focus);
}

venster::Antwoord NepScherm::melding(std::string_view titel, std::string_view tekst,
                                     venster::Melding soort) {
    meldingen.push_back({std::string(titel), std::string(tekst), soort});
    // Only the two kinds of question use up an answer. With one answer queued, a plain message
    // followed by a question leaves that answer for the question.
    if (soort != venster::Melding::Vraag && soort != venster::Melding::VraagMetAnnuleren)
        return venster::Antwoord::Ok;
    if (antwoorden.empty()) return venster::Antwoord::Nee;
    auto a = antwoorden.front();
    antwoorden.pop_front();
    return a;
}

std::optional<int> NepScherm::kiesUitLijst(std::string_view titel, std::string_view label,
                                           const std::vector<std::string>& r, int voorkeuze) {
    lijstvragen.push_back({std::string(titel), std::string(label), r, voorkeuze});
    // The preferred row is only recorded; without a queued choice the result is empty, not that
    // row.
    if (lijstkeuzes.empty()) return std::nullopt;
    auto k = lijstkeuzes.front();
    lijstkeuzes.pop_front();
    return k;
}

venster::TekstvensterAntwoord NepScherm::toonTekst(const venster::Tekstvenster& v) {
    tekstvensters.push_back(v);
    // By default the window closes with its text unchanged.
    if (tekstantwoorden.empty()) return {venster::KNOP_SLUITEN, v.tekst};
    auto a = tekstantwoorden.front();
    tekstantwoorden.pop_front();
    return a;
}

venster::LijstvensterAntwoord NepScherm::toonLijst(const venster::Lijstvenster& v) {
    lijstvensters.push_back(v);
    if (lijstantwoorden.empty()) return {};
    auto a = lijstantwoorden.front();
    lijstantwoorden.pop_front();
    return a;
}

venster::FormulierAntwoord NepScherm::toonFormulier(const venster::Formulier& f) {
    formulieren.push_back(f);
    if (formulierantwoorden.empty()) {
        venster::FormulierAntwoord a;
        for (const auto& veld : f.velden) a.waarden.push_back(veld.waarde);
        return a;
    }
    auto a = formulierantwoorden.front();
    formulierantwoorden.pop_front();
    // Velden waarvoor het antwoord niets zegt, laat de schrijver zoals ze stonden.
    for (std::size_t i = a.waarden.size(); i < f.velden.size(); ++i)
        a.waarden.push_back(f.velden[i].waarde);
    return a;
}

std::optional<std::string> NepScherm::kiesBestand(const venster::BestandsKeuze& k) {
    bestandsvragen.push_back(k);
    if (bestanden.empty()) return std::nullopt;
    auto b = bestanden.front();
    bestanden.pop_front();
    return b;
}

bool NepScherm::naarKlembord(std::string_view t) {
    if (!klembordWerkt) return false;
    klembord.emplace_back(t);
    return true;
}

std::vector<std::string> NepScherm::meldingtitels() const {
    std::vector<std::string> uit;
    for (const auto& m : meldingen) uit.push_back(m.titel);
    return uit;
}

std::function<void()> NepScherm::wekker(int id) {
    // The function captures the queue and not this object, so calling it touches nothing else of
    // the screen.
    return [rij = wekkers_, id] {
        {
            std::lock_guard<std::mutex> slot(rij->slot);
            rij->timers.push_back(id);
        }
        // The lock is released before the notification, so a woken thread does not have to wait
        // for it again.
        rij->gewekt.notify_all();
    };
}

std::optional<int> NepScherm::wachtOpWekker(std::chrono::milliseconds tijd) {
    std::unique_lock<std::mutex> slot(wekkers_->slot);
    // The condition also covers a signal that was queued before the wait began, and a wake-up
    // without a signal. The lock is free during the wait, so others can add to the queue.
    if (!wekkers_->gewekt.wait_for(slot, tijd, [&] { return !wekkers_->timers.empty(); }))
        return std::nullopt;
    const int id = wekkers_->timers.front();
    wekkers_->timers.pop_front();
    return id;
}

bool NepScherm::neemWekker(int id, std::chrono::milliseconds tijd) {
    std::unique_lock<std::mutex> slot(wekkers_->slot);
    auto& rij = wekkers_->timers;
    auto zoek = [&] { return std::find(rij.begin(), rij.end(), id); };
    if (!wekkers_->gewekt.wait_for(slot, tijd, [&] { return zoek() != rij.end(); })) return false;
    rij.erase(zoek());
    return true;
}

std::vector<int> NepScherm::wekkersInRij() const {
    std::lock_guard<std::mutex> slot(wekkers_->slot);
    // Gives a copy made under the lock; the signals stay in the queue.
    return {wekkers_->timers.begin(), wekkers_->timers.end()};
}

}  // namespace testhulp
