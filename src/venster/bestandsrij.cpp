#include "venster/bestandsrij.h"

#include <exception>
#include <string>

#include "gegevens/logboek.h"

namespace venster {

Bestandsrij::~Bestandsrij() {
    {
        std::lock_guard<std::mutex> slot(slot_);
        stoppen_ = true;
    }
    veranderd_.notify_all();
    if (draad_.joinable()) draad_.join();
}

void Bestandsrij::voegToe(Klus klus, std::function<void()> wekker) {
    {
        std::lock_guard<std::mutex> slot(slot_);
        rij_.push_back({std::move(klus), std::move(wekker)});
        // De draad start pas bij de eerste klus: een venster dat niets schrijft, heeft er geen.
        if (!draad_.joinable()) draad_ = std::thread([this] { draai(); });
    }
    veranderd_.notify_all();
}

void Bestandsrij::wacht() {
    std::unique_lock<std::mutex> slot(slot_);
    veranderd_.wait(slot, [this] { return rij_.empty() && !bezig_; });
}

void Bestandsrij::meldAfgerond() {
    for (;;) {
        std::function<void()> vervolg;
        {
            std::lock_guard<std::mutex> slot(slot_);
            if (afgerond_.empty()) return;
            vervolg = std::move(afgerond_.front());
            afgerond_.pop_front();
        }
        vervolg();
    }
}

// Wat nog in de rij staat, wordt ook bij het stoppen geschreven.
void Bestandsrij::draai() {
    std::unique_lock<std::mutex> slot(slot_);
    for (;;) {
        veranderd_.wait(slot, [this] { return !rij_.empty() || stoppen_; });
        if (rij_.empty()) return;
        Taak taak = std::move(rij_.front());
        rij_.pop_front();
        bezig_ = true;
        slot.unlock();
        std::function<void()> vervolg;
        // Een fout op de achtergrond beëindigt het programma nooit.
        try {
            vervolg = taak.klus();
        } catch (const std::exception& e) {
            gegevens::schrijfLog(std::string("Bestand schrijven op de achtergrond mislukte: ") +
                                 e.what());
        } catch (...) {
            gegevens::schrijfLog("Bestand schrijven op de achtergrond mislukte.");
        }
        const bool melden = vervolg && taak.wekker;
        slot.lock();
        if (vervolg) afgerond_.push_back(std::move(vervolg));
        slot.unlock();
        // Voor de klus als klaar telt: wie wacht() aanroept, weet dat de wekker dan al ging.
        if (melden) taak.wekker();
        slot.lock();
        bezig_ = false;
        veranderd_.notify_all();
    }
}

}  // namespace venster
