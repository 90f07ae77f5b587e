#pragma once
// Gedeeld door de tests van de foutlaag: de schakelaars uit de omgeving, het zaad van de
// momenten, de opzet met Wine en een groot verhaal. Deze tests draaien alleen in hun eigen laag
// van ./test (INKTVONK_FOUTLAAG=1); in de gewone eenheidstests slaan ze zich over.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "fouten/wineproces.h"
#include "gegevens/jsonbestand.h"
#include "gegevens/verhaal.h"
#include "hulp/testmap.h"

namespace testhulp {

inline bool aan(const char* naam) {
    const char* w = std::getenv(naam);
    return w && *w && std::string(w) != "0";
}

// Het zaad van de momenten: uit INKTVONK_ZAAD om een reeks opnieuw af te spelen, anders nieuw.
// Het wordt altijd gemeld, zodat een mislukte reeks terug te halen is.
inline std::uint64_t zaadVanMomenten() {
    std::uint64_t z = 0;
    if (const char* w = std::getenv("INKTVONK_ZAAD"))
        z = std::stoull(w);
    else
        z = std::random_device{}();
    std::printf("Zaad van de momenten: %llu (opnieuw: INKTVONK_ZAAD=%llu)\n",
                static_cast<unsigned long long>(z), static_cast<unsigned long long>(z));
    return z;
}

class Foutlaag : public testing::Test {
  protected:
    void SetUp() override {
        if (!aan("INKTVONK_FOUTLAAG"))
            GTEST_SKIP() << "alleen in de foutlaag van ./test (INKTVONK_FOUTLAAG=1)";
        ASSERT_TRUE(systeem::bestaat(inktvonkExe())) << "eerst tools/bouw.sh win";
        zorgVoorWinePrefix();
    }
    static void TearDownTestSuite() {
        if (aan("INKTVONK_FOUTLAAG")) stopWine();
    }
    TestMap map;
};

// Een verhaal van enkele MB met deze titel: genoeg om het bewaren een merkbaar moment te laten
// duren.
inline std::string grootVerhaal(const std::string& titel, std::size_t hoofdstukken) {
    using namespace gegevens;
    Verhaal v = nieuwVerhaal("");
    v["Titel"] = titel;
    Json lijst = Json::array();
    std::string tekst;
    for (int i = 0; i < 600; ++i) tekst += titel + " schreef zin " + std::to_string(i) + ". ";
    for (std::size_t i = 1; i <= hoofdstukken; ++i)
        lijst.push_back({{"Nr", i}, {"Titel", "Hoofdstuk " + std::to_string(i)}, {"Tekst", tekst}});
    v["Hoofdstukken"] = lijst;
    return jsonBestandsinhoud(v);
}

// Wacht tot het tijdelijke bestand er is (het bewaren begint) of het programma klaar is.
inline bool wachtOpBewaren(WineProces& p, const std::string& tijdelijk) {
    auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (p.loopt() && std::chrono::steady_clock::now() < einde) {
        if (systeem::bestaat(tijdelijk)) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return false;
}

}  // namespace testhulp
