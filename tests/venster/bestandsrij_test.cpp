#include "venster/bestandsrij.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "gegevens/logboek.h"
#include "gegevens/verhaalbestand.h"
#include "systeem/schrijfnaad.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/opslaan.h"
#include "vensteropzet.h"

namespace {

using namespace std::chrono_literals;

// De klussen komen in hun volgorde op de schijf, ook als de eerste het langst duurt; wacht() en
// het einde van de rij komen pas terug als alles klaar is; een klus die faalt, houdt de rest
// niet tegen.
TEST(Bestandsrij, InVolgordeEnAllesKlaarBijWachtenEnStoppen) {
    std::vector<int> klaar;
    {
        venster::Bestandsrij rij;
        for (int i = 0; i < 20; ++i)
            rij.voegToe([&klaar, i]() -> std::function<void()> {
                if (i == 0) std::this_thread::sleep_for(30ms);
                if (i == 5) throw std::runtime_error("schijf weg");
                klaar.push_back(i);
                return {};
            });
        rij.wacht();
        EXPECT_EQ(klaar.size(), 19u);
        rij.voegToe([&klaar]() -> std::function<void()> {
            std::this_thread::sleep_for(30ms);
            klaar.push_back(20);
            return {};
        });
    }
    std::vector<int> verwacht;
    for (int i = 0; i <= 20; ++i)
        if (i != 5) verwacht.push_back(i);
    EXPECT_EQ(klaar, verwacht);
}

// Wat een klus teruggeeft, gebeurt pas als het venster de rij afmeldt, op zijn eigen draad en in
// de volgorde van de klussen; alleen zo'n klus laat zijn wekker gaan.
TEST(Bestandsrij, WatKlaarIsGebeurtOpDeDraadVanHetVenster) {
    std::atomic<int> gewekt{0};
    std::vector<std::string> gemeld;
    const std::thread::id venster = std::this_thread::get_id();
    venster::Bestandsrij rij;
    auto wekker = [&gewekt] { ++gewekt; };
    for (std::string naam : {"a", "", "b"})
        rij.voegToe(
            [&, naam]() -> std::function<void()> {
                if (naam.empty()) return {};
                return [&, naam] {
                    EXPECT_EQ(std::this_thread::get_id(), venster);
                    gemeld.push_back(naam);
                };
            },
            wekker);
    rij.wacht();
    EXPECT_EQ(gewekt, 2);
    EXPECT_TRUE(gemeld.empty());
    rij.meldAfgerond();
    EXPECT_EQ(gemeld, (std::vector<std::string>{"a", "b"}));
}

// Een naad die elk bestand traag naar de schijf spoelt: zo is een reservekopie nog lang niet
// klaar als het venster verder gaat.
class TrageNaad : public systeem::Schrijfnaad {
  public:
    Uitkomst<systeem::Bestandshandvat> maak(const std::string& p) override { return echt.maak(p); }
    Uitkomst<void> schrijf(systeem::Bestandshandvat h, std::string_view b) override {
        return echt.schrijf(h, b);
    }
    Uitkomst<void> spoel(systeem::Bestandshandvat h) override {
        std::this_thread::sleep_for(300ms);
        return echt.spoel(h);
    }
    Uitkomst<void> sluit(systeem::Bestandshandvat h) override { return echt.sluit(h); }
    Uitkomst<void> hernoem(const std::string& b, const std::string& d) override {
        return echt.hernoem(b, d);
    }
    void spoelMap(const std::string& m) override { echt.spoelMap(m); }

  private:
    systeem::Schrijfnaad& echt = systeem::systeemSchrijfnaad();
    systeem::AndereSchrijfnaad zolang{*this};
};

using RijVanHetVenster = testhulp::VensterOpzet;

// Het venster wacht niet op een reservekopie, maar sluiten wel: daarna staat ze er, met wat het
// verhaal had toen ze gevraagd werd.
TEST_F(RijVanHetVenster, SluitenWachtOpDeReservekopie) {
    TrageNaad traag;
    v.verhaal["Titel"] = "Zee";
    venster::maakReservekopie(v, "voltooid", true);
    v.verhaal["Titel"] = "Later";
    venster::sluitVenster(v);
    auto gemaakt = gegevens::reservekopieenVan(gegevens::reservekopieMap(), "Mijn verhaal");
    ASSERT_EQ(gemaakt.size(), 1u);
    EXPECT_TRUE(gemaakt[0].ends_with("__voltooid.verhaal"));
    auto kopie = gegevens::leesVerhaal(gemaakt[0]);
    ASSERT_TRUE(kopie);
    EXPECT_EQ(gegevens::tekstVan(*kopie, "Titel"), "Zee");
}

// De lijst om terug te zetten toont ook de kopie die net nog geschreven werd.
TEST_F(RijVanHetVenster, TerugzettenZietDeKopieDieNogGeschrevenWerd) {
    TrageNaad traag;
    v.verhaal["Titel"] = "Zee";
    venster::maakReservekopie(v, "voor nakijken", true);
    venster::voerOpdrachtUit(v, venster::opdracht::ReservekopieTerugzetten);  // lijst geannuleerd
    ASSERT_EQ(scherm.lijstvragen.size(), 1u);
    EXPECT_EQ(scherm.lijstvragen[0].regels,
              (std::vector<std::string>{"12-12-2026 14:05 - voor nakijken"}));
}

}  // namespace
