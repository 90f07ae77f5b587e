#pragma once
// De basis van de venstertests die met de nagebootste server praten: die wordt voor elke test
// gewist, na elke test wordt nagegaan wat hij vreemd vond, en de test kan hem besturen en de
// chatverzoeken uitlezen. Zonder server (buiten ./test) slaat de test zich over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gegevens/json.h"
#include "gui/venstertest.h"
#include "ollama/http.h"
#include "systeem/systeem.h"

namespace gui {

// Een besturingsverzoek aan de nagebootste server; zijn antwoord, of leeg na een testfout.
inline std::string bestuurNepServer(const char* pad, const std::string& lichaam) {
    auto a = ollama::verstuur("POST", pad, lichaam, 10);
    if (!a) {
        ADD_FAILURE() << a.error();
        return {};
    }
    return ollama::leesAlles(*a).value_or("");
}

class NepServerTest : public VensterTest {
  protected:
    void SetUp() override {
        if (!systeem::omgevingsVariabele("INKTVONK_NEPOLLAMA"))
            GTEST_SKIP() << "geen nagebootste server (draai via ./test)";
        besturing("/nep/wis", "{}");
    }
    void TearDown() override {
        if (IsSkipped()) return;
        for (const gegevens::Json& v : verzoeken())
            for (const gegevens::Json& a : v["afwijkingen"]) ADD_FAILURE() << a.get<std::string>();
    }

    std::string besturing(const char* pad, const std::string& lichaam) {
        return bestuurNepServer(pad, lichaam);
    }
    void gedrag(const gegevens::Json& g) { besturing("/nep/gedrag", g.dump()); }
    // De chatverzoeken zoals de server ze kreeg, in volgorde.
    std::vector<gegevens::Json> chatvragen() {
        std::vector<gegevens::Json> uit;
        for (const gegevens::Json& v : verzoeken())
            if (v["pad"] == "/api/chat")
                uit.push_back(gegevens::Json::parse(v["lichaam"].get<std::string>()));
        return uit;
    }

  private:
    gegevens::Json verzoeken() {
        auto j = gegevens::Json::parse(besturing("/nep/verzoeken", "{}"), nullptr, false);
        return j.is_array() ? j : gegevens::Json::array();
    }
};

}  // namespace gui
