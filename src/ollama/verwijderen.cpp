#include "ollama/verwijderen.h"

#include <thread>

#include "gegevens/json.h"
#include "ollama/chat.h"
#include "ollama/http.h"

namespace ollama {

namespace {

constexpr int VERWIJDER_LEESTIJD_SECONDEN = 60;

void verwijderDraad(std::shared_ptr<Gedeeld<VerwijderToestand>> g, std::string model,
                    std::string adres) {
    try {
        VerwijderToestand t = verwijderModel(model, adres, &g->vak);
        werkBij(*g, [&](VerwijderToestand& doel) { doel = std::move(t); });
    } catch (...) {
        try {
            werkBij(*g, [&](VerwijderToestand& t) {
                t = {true, false, metWaarde(FOUT_VERWIJDEREN_MISLUKT, model)};
            });
        } catch (...) {
        }
    }
    g->afgelopen.store(true);
}

}  // namespace

std::string verwijderLichaam(std::string_view model) {
    gegevens::Json j = gegevens::Json::object();
    j["model"] = model;
    return j.dump(-1, ' ', false, gegevens::Json::error_handler_t::replace);
}

VerwijderToestand verwijderModel(std::string_view model, std::string_view adres, SocketVak* vak) {
    auto antwoord = verstuur("DELETE", "/api/delete", verwijderLichaam(model),
                             VERWIJDER_LEESTIJD_SECONDEN, vak, adres);
    if (!antwoord) return {true, false, gebruikersFout(antwoord.error(), false)};
    if (antwoord->status == 200) return {true, true, metWaarde(MODEL_VERWIJDERD, model)};
    auto lichaam = leesAlles(*antwoord);
    if (antwoord->status == 404) return {true, false, metWaarde(FOUT_VERWIJDEREN_ONBEKEND, model)};
    std::string zin = metWaarde(FOUT_VERWIJDEREN_MISLUKT, model);
    std::string melding = meldingIn(lichaam ? *lichaam : std::string());
    if (!melding.empty()) zin += "\r\n\r\n" + metWaarde(MELDING_VAN_OLLAMA, melding);
    return {true, false, zin};
}

VerwijderTaak startVerwijderen(std::string_view model, std::string_view adres) {
    VerwijderTaak taak{std::make_shared<Gedeeld<VerwijderToestand>>()};
    try {
        std::thread(verwijderDraad, taak.gedeeld, std::string(model), std::string(adres)).detach();
    } catch (...) {
        std::lock_guard<std::mutex> slot(taak.gedeeld->slot);
        taak.gedeeld->toestand = {true, false, metWaarde(FOUT_VERWIJDEREN_MISLUKT, model)};
        taak.gedeeld->afgelopen.store(true);
    }
    return taak;
}

VerwijderTaak startVerwijderen(std::string_view model, const Server& server) {
    if (server.soort == ServerSoort::Ollama) return startVerwijderen(model, server.adres);
    VerwijderTaak taak{std::make_shared<Gedeeld<VerwijderToestand>>()};
    taak.gedeeld->toestand = {true, false, std::string(FOUT_VERWIJDEREN_NIET_AANGEBODEN)};
    taak.gedeeld->afgelopen.store(true);
    return taak;
}

std::string verwijderVraag(std::string_view model, std::uint64_t grootte) {
    if (grootte > 0) return metWaarden(VRAAG_VERWIJDEREN, {model, grootteTekst(grootte)});
    // Zonder bekende grootte valt het stuk tussen haakjes weg.
    std::string zonder(VRAAG_VERWIJDEREN);
    zonder.erase(zonder.find(" ({})"), 5);
    return metWaarde(zonder, model);
}

}  // namespace ollama
