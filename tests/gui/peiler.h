#pragma once
// Een peildraad: vraagt een venster steeds met WM_NULL of het er is en houdt bij hoe lang elke
// rondgang duurde. Een antwoord komt pas als de draad van het venster vrij is, dus een venster dat
// vastzit, geeft een lange rondgang. De venstertests en de reactiemetingen meten er het venster
// mee van buitenaf, zoals een schermlezer het merkt.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace gui {

// Eén rondgang: wanneer hij begon (microseconden sinds 1970, de wandklok die ook de nagebootste
// server bijhoudt) en hoe lang hij duurde (ms).
struct Peiling {
    double beginUs;
    double ms;
};

class Peiler {
  public:
    explicit Peiler(HWND venster) : venster_(venster), draad_([this] { peil(); }) {}
    ~Peiler() {
        stop_ = true;
        draad_.join();
    }
    Peiler(const Peiler&) = delete;
    Peiler& operator=(const Peiler&) = delete;

    // De peilingen sinds de vorige keer; een peiling die nog onderweg was, telt mee.
    std::vector<Peiling> neemPeilingen() {
        Sleep(30);
        std::lock_guard<std::mutex> slot(slot_);
        return std::exchange(peilingen_, {});
    }
    // Alleen hoe lang elke rondgang duurde, in ms.
    std::vector<double> neemRondgangen() {
        std::vector<double> uit;
        for (const Peiling& p : neemPeilingen()) uit.push_back(p.ms);
        return uit;
    }
    // De langste rondgang sinds de vorige keer, in ms.
    double neem() {
        const std::vector<double> r = neemRondgangen();
        return r.empty() ? 0 : *std::max_element(r.begin(), r.end());
    }
    // De wandklok in microseconden sinds 1970.
    static double wandklokUs() {
        FILETIME f;
        GetSystemTimePreciseAsFileTime(&f);
        const double honderdNs = static_cast<double>(
            (static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
        return honderdNs / 10.0 - 11644473600.0 * 1e6;
    }

  private:
    static double nuMs() {
        LARGE_INTEGER f, c;
        QueryPerformanceFrequency(&f);
        QueryPerformanceCounter(&c);
        return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
    }
    void peil() {
        while (!stop_) {
            const double wand = wandklokUs();
            const double begin = nuMs();
            DWORD_PTR uit = 0;
            SendMessageTimeoutW(venster_, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &uit);
            const double duur = nuMs() - begin;
            {
                std::lock_guard<std::mutex> slot(slot_);
                peilingen_.push_back({wand, duur});
            }
            Sleep(1);
        }
    }
    HWND venster_;
    std::atomic<bool> stop_{false};
    std::mutex slot_;
    std::vector<Peiling> peilingen_;
    std::thread draad_;
};

}  // namespace gui
