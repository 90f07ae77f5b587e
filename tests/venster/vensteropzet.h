#pragma once
// Gedeelde opzet voor de tests van de vensterlogica: eigen mappen voor instellingen en
// verhalen, een nagebootst scherm, een klok die de test zelf verzet, en een venster met een
// leeg verhaal in de verhalenmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "gegevens/instellingen.h"
#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaal.h"
#include "hulp/nepscherm.h"
#include "hulp/testmap.h"
#include "systeem/paden.h"
#include "venster/gebeurtenissen.h"
#include "venster/venster.h"

namespace testhulp {

// Een lopende taak die alleen telt hoe vaak hij gevraagd is te stoppen.
class NepTaak : public venster::LopendeTaak {
  public:
    explicit NepTaak(int& stops) : stops_(stops) {}
    void seinStop() override { ++stops_; }

  private:
    int& stops_;
};

class VensterOpzet : public testing::Test {
  protected:
    TestMap map;
    Omgeving appdata{"APPDATA", map / "data"};
    Omgeving profiel{"USERPROFILE", map / "profiel"};
    NepScherm scherm;
    std::chrono::steady_clock::time_point nu{std::chrono::hours(1)};
    systeem::Tijdstip lokaal{2026, 12, 12, 14, 5, 9};
    venster::Venster v{scherm, gegevens::nieuwVerhaal(verhalen("Mijn verhaal.verhaal")),
                       gegevens::standaardInstellingen(),
                       venster::Klok{[this] { return nu; }, [this] { return lokaal; }}};

    std::string verhalen(std::string_view naam) const {
        return systeem::padSamen(gegevens::verhalenMap(), naam);
    }
    // Wat een beurt voor na de beurt bewaarde, en wat dat weer voor daarna bewaarde, met de
    // wekker zoals het venster hem als bericht krijgt.
    void naDeBeurt() {
        ASSERT_TRUE(scherm.neemWekker(venster::TIMER_NA_DE_BEURT));
        venster::bijTimer(v, venster::TIMER_NA_DE_BEURT);
        const auto& rij = scherm.wekkersInRij();
        if (std::find(rij.begin(), rij.end(), venster::TIMER_NA_DE_BEURT) != rij.end()) naDeBeurt();
    }
    // Wat de bestandsrij schreef, meldt zich, zoals met de tik die haar wekker het venster geeft.
    void rondBestandenAf() {
        v.bestanden.wacht();
        venster::bijTimer(v, venster::TIMER_BESTANDEN);
    }
    // De reservekopieën van het open verhaal, als de rij ze geschreven heeft.
    std::vector<std::string> kopieen() {
        v.bestanden.wacht();
        return gegevens::reservekopieenVan(gegevens::reservekopieMap(),
                                           gegevens::reservekopieStam(v.verhaal));
    }
    // Verzet beide klokken; de lokale tijd blijft op dezelfde dag.
    void verstrijk(std::chrono::seconds s) {
        nu += s;
        long t = lokaal.uur * 3600L + lokaal.minuut * 60L + lokaal.seconde + s.count();
        lokaal.uur = static_cast<int>(t / 3600 % 24);
        lokaal.minuut = static_cast<int>(t / 60 % 60);
        lokaal.seconde = static_cast<int>(t % 60);
    }
    void zetAutoOpslaan(bool aan) {
        v.instellingen[std::string(gegevens::instelling::AutoOpslaan)] = aan;
    }
    // Een verhaal op schijf met de gegeven JSON-inhoud.
    std::string schrijfVerhaal(std::string_view naam, std::string_view json) {
        std::string pad = verhalen(naam);
        schrijfBestand(pad, json);
        return pad;
    }
    int stops = 0;
    void startNepTaak(venster::Taakvak& vak) { vak.taak = std::make_unique<NepTaak>(stops); }

    // Ook met wat de rij van de reservekopieën erin schreef.
    std::string logboek() {
        v.bestanden.wacht();
        return leesBestand(gegevens::logboekPad());
    }
    // De titels van de meldingen sinds de vorige keer, en de lijst weer leeg.
    std::vector<std::string> nieuweMeldingen() {
        auto titels = scherm.meldingtitels();
        scherm.meldingen.clear();
        return titels;
    }
};

}  // namespace testhulp
