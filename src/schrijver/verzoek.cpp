#include "schrijver/verzoek.h"

#include "gegevens/logboek.h"

namespace schrijver {

Prompt heleTekst(std::string_view naam, std::string tekst) {
    return {{Blok{std::string(naam), BlokSoort::Vast, "", std::move(tekst)}}};
}

Uitkomst<ollama::ChatTaak> verstuur(Verzoek z, const ollama::Server& server) {
    const Inpassing p = pasIn(z.systeem, std::move(z.prompt), z.numPredict);
    if (std::string regel = budgetLogregel(z.omschrijving, z.numPredict, p); !regel.empty())
        gegevens::schrijfLog(regel);
    if (p.teLang) return fout(*p.teLang);
    return ollama::startGesprek(server,
                                {z.model, z.systeem, p.tekst, z.numPredict, z.temperatuur, z.json});
}

}  // namespace schrijver
