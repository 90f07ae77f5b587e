// Een verhaal dat een ander programma openhoudt zonder schrijven toe te staan, zoals een
// tekstverwerker of een virusscanner, terwijl de schrijver opslaat. Een korte greep wacht het
// programma uit; bij een lange ziet de schrijver de melding, blijft zijn tekst staan en lukt het
// opslaan weer zodra de greep los is. Alleen in de foutlaag van ./test (INKTVONK_FOUTLAAG=1);
// met INKTVONK_ZWAAR=1 duurt de lange greep twee minuten.
#include <windows.h>

#include <atomic>
#include <thread>

#include "gegevens/verhaalbestand.h"
#include "systeem/utf16.h"
#include "venster/opdrachten.h"
#include "venster/opdrachtnummers.h"
#include "venster/vensteropzet.h"

namespace {

using namespace gegevens;
using venster::Bediening;

bool aan(const char* naam) {
    const char* w = std::getenv(naam);
    return w && *w && std::string(w) != "0";
}

// Houdt het bestand open met alleen lezen gedeeld, minstens ms lang en in elk geval tot los.
class Greep {
  public:
    Greep(const std::string& pad, int ms) {
        draad_ = std::thread([this, pad, ms] {
            HANDLE h = CreateFileW(systeem::breed(pad).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            vast_ = h != INVALID_HANDLE_VALUE;
            klaar_ = true;
            Sleep(static_cast<DWORD>(ms));
            while (!los_) Sleep(10);
            if (vast_) CloseHandle(h);
        });
        while (!klaar_) Sleep(1);
    }
    ~Greep() { laatLos(); }
    bool vast() const { return vast_; }
    // Wacht tot de greep voorbij is.
    void laatLos() {
        los_ = true;
        if (draad_.joinable()) draad_.join();
    }
    // Een greep die zelf na zijn tijd loslaat, zonder te wachten op laatLos.
    void vanzelf() { los_ = true; }

  private:
    std::thread draad_;
    std::atomic<bool> klaar_{false}, vast_{false}, los_{false};
};

class Vasthouden : public testhulp::VensterOpzet {
  protected:
    void SetUp() override {
        if (!aan("INKTVONK_FOUTLAAG"))
            GTEST_SKIP() << "alleen in de foutlaag van ./test (INKTVONK_FOUTLAAG=1)";
        v.verhaal["Pad"] = pad;
        scherm.teksten[Bediening::Titel] = "Oud";
        scherm.teksten[Bediening::Beschrijving] = "Een reis naar zee.";
        venster::voerOpdrachtUit(v, venster::opdracht::VerhaalOpslaan);
        ASSERT_EQ(nieuweMeldingen(), std::vector<std::string>{"Opgeslagen"});
        oud = testhulp::leesBestand(pad);
        scherm.teksten[Bediening::Titel] = "Nieuw";
    }
    std::string titelOpSchijf() {
        auto bewaard = leesVerhaal(pad);
        return bewaard ? tekstVan(*bewaard, sleutel::Titel) : std::string();
    }
    const std::string pad = map / "vast.verhaal";
    std::string oud;
};

TEST_F(Vasthouden, EenKorteGreepWordtUitgewacht) {
    Greep greep(pad, 500);
    ASSERT_TRUE(greep.vast());
    greep.vanzelf();
    venster::voerOpdrachtUit(v, venster::opdracht::VerhaalOpslaan);
    EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Opgeslagen"});
    EXPECT_EQ(titelOpSchijf(), "Nieuw");
}

TEST_F(Vasthouden, EenLangeGreepGeeftDeMeldingEnDaarnaLuktHet) {
    const int lang = aan("INKTVONK_ZWAAR") ? 120000 : 15000;
    for (int ms : {5000, lang}) {
        SCOPED_TRACE(std::to_string(ms) + " ms vast");
        scherm.teksten[Bediening::Titel] = "Nieuw " + std::to_string(ms);
        Greep greep(pad, ms);
        ASSERT_TRUE(greep.vast());
        for (int poging = 0; poging < 2; ++poging) {
            venster::voerOpdrachtUit(v, venster::opdracht::VerhaalOpslaan);
            ASSERT_EQ(scherm.meldingen.size(), 1u);
            EXPECT_EQ(
                scherm.meldingen[0].tekst.rfind("Het verhaal kon niet worden opgeslagen. ", 0), 0u)
                << scherm.meldingen[0].tekst;
            scherm.meldingen.clear();
            EXPECT_EQ(testhulp::leesBestand(pad), oud);
            EXPECT_EQ(scherm.teksten[Bediening::Titel], "Nieuw " + std::to_string(ms));
        }
        greep.laatLos();
        venster::voerOpdrachtUit(v, venster::opdracht::VerhaalOpslaan);
        EXPECT_EQ(nieuweMeldingen(), std::vector<std::string>{"Opgeslagen"});
        EXPECT_EQ(titelOpSchijf(), "Nieuw " + std::to_string(ms));
        oud = testhulp::leesBestand(pad);
    }
}

}  // namespace
