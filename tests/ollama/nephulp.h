#pragma once
// Hulp voor de tests van de modelclient: een nagebootste server per test die na afloop meldt
// waar een verzoek afweek, wachten op een voorwaarde, en een adres waar niemand luistert.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "nepollama/nepollama.h"

namespace testhulp {

class MetNepOllama : public testing::Test {
  protected:
    nepollama::NepOllama server;
    void TearDown() override {
        for (const std::string& a : server.afwijkingen()) ADD_FAILURE() << a;
    }
};

inline bool wachtTot(const std::function<bool()>& voorwaarde, int tijdslimietMs = 10000) {
    auto einde = std::chrono::steady_clock::now() + std::chrono::milliseconds(tijdslimietMs);
    while (!voorwaarde()) {
        if (std::chrono::steady_clock::now() > einde) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Een adres op de eigen computer waar (zo goed als zeker) niemand luistert.
inline std::string adresZonderServer() {
    std::uint16_t poort;
    {
        nepollama::NepOllama kort;
        poort = kort.poort();
    }
    return "127.0.0.1:" + std::to_string(poort);
}

}  // namespace testhulp
