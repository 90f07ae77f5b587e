#include "venster/werk/serverstap.h"

#include <memory>
#include <utility>

namespace venster {

namespace {

class ServerStap : public EigenStap {
  public:
    ServerStap(ollama::ServerTaak t, Serverwacht w) : taak_(std::move(t)), w_(std::move(w)) {}

    void seinStop() override { taak_.stop(); }
    bool af() const override { return taak_.lees().af(); }
    // Eén keer gezegd, daarna staat het op de statusregel: een schermlezer hoort het niet elke
    // halve seconde opnieuw.
    void toon(Venster& v) override {
        if ((w_.status && w_.status->empty()) || !taak_.lees().wachtOpStart()) return;
        zetStatus(v, w_.plek.status, ollama::STATUS_OLLAMA_START);
        if (startGemeld_) return;
        startGemeld_ = true;
        kondigAan(v, ollama::STATUS_OLLAMA_START);
    }
    void rondAf(Venster& v) override {
        if (w_.verder) w_.verder(v, taak_.lees());
    }
    void gestopt(Venster& v) {
        const std::string_view tekst = w_.server.soort == ollama::ServerSoort::OpenAI
                                           ? STATUS_WACHTEN_OP_MODELSERVER_GESTOPT
                                           : STATUS_WACHTEN_GESTOPT;
        zetStatus(v, w_.plek.status, tekst);
        kondigAan(v, tekst);
        if (w_.gestopt) w_.gestopt(v);
    }

  private:
    ollama::ServerTaak taak_;
    Serverwacht w_;
    bool startGemeld_ = false;
};

const Wachtplek* const PLEKKEN[] = {&SCHRIJFPLEK, &NAKIJKPLEK, &CONTROLEPLEK, &DOWNLOADPLEK};

}  // namespace

std::string_view kijkStatus(const ollama::Server& server) {
    return server.soort == ollama::ServerSoort::OpenAI ? STATUS_KIJK_OF_MODELSERVER_DRAAIT
                                                       : STATUS_KIJK_OF_OLLAMA_DRAAIT;
}

std::string_view draaitNietStatus(const ollama::Server& server) {
    return server.soort == ollama::ServerSoort::OpenAI ? STATUS_MODELSERVER_ANTWOORDT_NIET
                                                       : STATUS_OLLAMA_DRAAIT_NIET;
}

void wachtOpServer(Venster& v, Serverwacht w) {
    const Wachtplek plek = w.plek;
    if (!w.status) w.status = std::string(kijkStatus(w.server));
    if (!w.status->empty()) zetStatus(v, plek.status, *w.status);
    ollama::ServerTaak taak = ollama::startServerTaak(w.server);
    zetInVak(v, v.*plek.vak, plek.timer, std::make_unique<ServerStap>(taak, std::move(w)), taak);
}

bool serverwachtIn(Venster& v, const Wachtplek& plek) {
    return stapIn<ServerStap>(v.*plek.vak) != nullptr;
}

bool serverwachtErgens(Venster& v) {
    for (const Wachtplek* p : PLEKKEN)
        if (serverwachtIn(v, *p)) return true;
    return false;
}

bool stopServerwacht(Venster& v, const Wachtplek& plek) {
    if (!serverwachtIn(v, plek)) return false;
    // Eerst uit het vak, dan het stopsein: een tik die nog in de rij staat, vindt het vak leeg.
    auto stap = neemUitVak(v, v.*plek.vak, plek.timer);
    stap->seinStop();
    static_cast<ServerStap&>(*stap).gestopt(v);
    return true;
}

bool stopServerwacht(Venster& v) {
    for (const Wachtplek* p : PLEKKEN)
        if (stopServerwacht(v, *p)) return true;
    return false;
}

}  // namespace venster
