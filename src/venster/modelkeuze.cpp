#include "venster/modelkeuze.h"

#include "gegevens/instellingen.h"
#include "venster/meldingen.h"

namespace venster {

namespace {

std::optional<std::string> kiesModel(Venster& v, const ollama::Server& server,
                                     std::string_view foutBijGeenServer, bool metStatus) {
    if (metStatus) v.scherm.zetTekst(Bediening::SchrijfStatus, STATUS_KIJK_OF_OLLAMA_DRAAIT);
    auto namen = ollama::zorgVoorServer(server);
    if (!namen) {
        toonFout(v, foutBijGeenServer);
        if (metStatus) v.scherm.zetTekst(Bediening::SchrijfStatus, STATUS_OLLAMA_DRAAIT_NIET);
        return std::nullopt;
    }
    if (namen->empty()) {
        toonMelding(v, TITEL_NOG_GEEN_SCHRIJFMODEL, TEKST_NOG_GEEN_SCHRIJFMODEL);
        return std::nullopt;
    }
    std::string opgeslagen = gegevens::gekozenModel(v.instellingen);
    auto model = voorkeursmodel(opgeslagen, *namen);
    if (model && *model != opgeslagen) {
        gegevens::zetGekozenModel(v.instellingen, *model);
        gegevens::bewaarInstellingen(v.instellingen);
    }
    return model;
}

}  // namespace

std::optional<std::string> voorkeursmodel(std::string_view opgeslagen,
                                          const std::vector<std::string>& namen) {
    if (namen.empty()) return std::nullopt;
    for (const std::string& naam : namen)
        if (!opgeslagen.empty() && naam == opgeslagen) return naam;
    for (const std::string& naam : namen)
        if (naam.starts_with("gemma3")) return naam;
    return namen.front();
}

std::optional<std::string> kiesSchrijfmodel(Venster& v, const ollama::Server& server) {
    return kiesModel(v, server, FOUT_OLLAMA_DRAAIT_NIET_SCHRIJVEN, true);
}

std::optional<std::string> kiesNakijkmodel(Venster& v, const ollama::Server& server) {
    return kiesModel(v, server, FOUT_OLLAMA_DRAAIT_NIET_NAKIJKEN, false);
}

}  // namespace venster
