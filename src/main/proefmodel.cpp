// De zelftests "--proef-ollama" en "--proef-delen": hetzelfde werk als het venster doet (prompts,
// antwoordsecties, delen), maar zonder venster, met een rapport en een afsluitcode.
#include "main/proefmodel.h"

#include <chrono>

#include "gegevens/lezers.h"
#include "gegevens/verhaal.h"
#include "main/opdrachtregel.h"
#include "schrijver/antwoord.h"
#include "schrijver/delen.h"
#include "schrijver/prompts.h"
#include "schrijver/systeemprompts.h"
#include "schrijver/verzoek.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace hoofd {

namespace {

using gegevens::Verhaal;
namespace sleutel = gegevens::sleutel;

// Both waiting limits are in seconds and hold for one request. The run in parts passes
// WACHTEN_DELEN with each request, so the whole run can last longer than 1800 seconds.
constexpr std::int64_t WACHTEN_EEN_VERZOEK = 900;
constexpr std::int64_t WACHTEN_DELEN = 1800;
// De eigen antwoordgrenzen van de zelftests: het korte sprookje en het plan van zes hoofdstukken.
// De temperaturen en de andere grenzen zijn die van het venster.
constexpr std::int64_t SPROOKJE_GRENS = 1300;
constexpr std::int64_t PLAN_GRENS = 900;

const char* OLLAMA_BESCHRIJVING =
    "Een kleine draak die bang is voor vuur leert toch vuur spuwen om zijn vrienden te redden.";
const char* DELEN_BESCHRIJVING =
    "Schrijf een boek over een oude vuurtorenwachter op Terschelling die op een stormachtige "
    "nacht een vreemd meisje uit zee redt. Zij weet niet meer wie ze is.";

std::string waar(bool b) {
    return b ? "true" : "false";
}
std::string woorden(std::string_view t) {
    return std::to_string(tekst::telWoorden(t));
}

// Writes the names as a quoted list: the names a and b give ["a", "b"], and an empty list gives
// [].
std::string modellenTekst(const std::vector<std::string>& modellen) {
    std::string s = "[";
    for (std::size_t i = 0; i < modellen.size(); ++i) s += (i ? ", \"" : "\"") + modellen[i] + "\"";
    return s + "]";
}

// Counts characters, not bytes: leesTeken moves i past one whole character at a time, so the cut
// cannot fall inside a multi-byte UTF-8 sequence. A shorter text comes back whole.
std::string eersteTekens(std::string_view t, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < t.size(); ++k) tekst::leesTeken(t, i);
    return std::string(t.substr(0, i));
}

// Builds an in-memory story with just the fields set here on top of a new one; the prompt builders
// take their input from it.
Verhaal proefverhaal(const char* beschrijving, std::string_view soort, std::int64_t hoofdstukken,
                     std::int64_t woorden) {
    Verhaal v = gegevens::nieuwVerhaal();
    gegevens::zetTekstWaarde(v, sleutel::Beschrijving, beschrijving);
    gegevens::zetTekstWaarde(v, sleutel::Soort, std::string(soort));
    gegevens::zetWaarde(v, sleutel::AantalHoofdstukken, hoofdstukken);
    gegevens::zetWaarde(v, sleutel::WoordenPerHoofdstuk, woorden);
    return v;
}

// Meet de seconden sinds een vast begin, in hele seconden.
struct Stopwatch {
    // Held by reference, so the environment must outlive the stopwatch. It also has to stay above
    // begin, because members are initialised in order of declaration and begin calls o.millis().
    const ProefOmgeving& o;
    std::int64_t begin = o.millis();
    std::string seconden() const { return std::to_string((o.millis() - begin) / 1000); }
};

// Het verloop van "--proef-delen" na de modelkeuze; elke fout stopt het en komt in het rapport.
class DelenRun {
  public:
    // Keeps a reference to o, which must outlive the run; the model name and the story belong to
    // the run itself.
    DelenRun(const ProefOmgeving& o, std::string model, std::int64_t doel)
        : o_(o),
          model_(std::move(model)),
          doel_(doel),
          verhaal_(proefverhaal(DELEN_BESCHRIJVING, gegevens::SOORT_BOEK.naam, 6, doel)) {}

    // Appends to the caller's report step by step, so after a failure the text of the finished
    // steps is still there and the caller only adds the error line.
    Uitkomst<void> voerUit(std::string& rapport) {
        rapport += "Model: " + model_ +
                   ". Boek gezien: " + waar(schrijver::noemtBoek(DELEN_BESCHRIJVING)) + "\r\n";
        // Starts before the plan request and is never reset, so the time behind PLAN and the time
        // behind KLAAR both count from the same start.
        const Stopwatch totaal{o_};
        auto plan = vraag(schrijver::SCHRIJVER_SYSTEEM,
                          schrijver::planOpdracht(verhaal_, o_.instellingen, o_.nu), PLAN_GRENS,
                          schrijver::PLAN_TEMPERATUUR);
        if (!plan) return fout(plan.error());
        std::string planTekst = schrijver::leesPlan(plan->tekst);
        rapport += "PLAN (" + totaal.seconden() + " s):\r\n" + planTekst + "\r\n\r\n";
        // The plan must be in the story before the chapter is written, because the chapter prompts
        // are built from verhaal_.
        gegevens::zetTekstWaarde(verhaal_, sleutel::Plan, planTekst);

        if (auto r = schrijfHoofdstuk(rapport); !r) return r;

        auto sam =
            vraag(schrijver::REDACTEUR_SYSTEEM, schrijver::samenvattingOpdracht(1, hoofdstuk_),
                  schrijver::SAMENVATTING_GRENS, schrijver::SAMENVATTING_TEMPERATUUR);
        if (!sam) return fout(sam.error());
        auto [samenvatting, feiten] = schrijver::leesSamenvatting(sam->tekst);
        rapport += "\r\nKLAAR na " + totaal.seconden() + " s: " + woorden(hoofdstuk_) + " van " +
                   std::to_string(doel_) + " woorden in " + std::to_string(delen_) +
                   " delen.\r\nSAMENVATTING: " + samenvatting + "\r\nFEITEN: " + feiten +
                   "\r\n\r\nTEKST:\r\n" + hoofdstuk_ + "\r\n";
        return {};
    }

  private:
    // Puts the model and the waiting limit on each request of this run, so the callers only choose
    // the prompts, the answer limit and the temperature.
    Uitkomst<ModelAntwoord> vraag(std::string_view systeem, std::string prompt,
                                  std::int64_t numPredict, double temperatuur) {
        return o_.vraag(
            {model_, systeem, std::move(prompt), numPredict, temperatuur, WACHTEN_DELEN});
    }

    // Writes chapter 1 into hoofdstuk_: one first request, then continuations for as long as
    // nogEenDeel asks for them. A failed request ends the run, while the lines already in the
    // report stay.
    Uitkomst<void> schrijfHoofdstuk(std::string& rapport) {
        // Decided once from the kind of story and the word target, then used both in the first
        // prompt and in the state for nogEenDeel, so the two agree.
        const bool inDelen =
            schrijver::inDelen(gegevens::tekstVan(verhaal_, sleutel::Soort), doel_);
        auto eerste =
            vraag(schrijver::SCHRIJVER_SYSTEEM,
                  schrijver::hoofdstukOpdracht(verhaal_, o_.instellingen,
                                               {.hoofdstuk = 1, .inDelen = inDelen}, o_.nu),
                  schrijver::EERSTE_DEEL_GRENS, schrijver::HOOFDSTUK_TEMPERATUUR);
        if (!eerste) return fout(eerste.error());
        schrijver::HoofdstukAntwoord a =
            schrijver::leesAntwoord(schrijver::zonderDenken(eerste->tekst));
        hoofdstuk_ = a.tekst;
        delen_ = 1;
        rapport += "Deel 1: " + woorden(hoofdstuk_) + " woorden, afgekapt " +
                   waar(eerste->afgekapt) + ", titel " + a.hoofdstukTitel + "\r\n";
        schrijver::DeelStand stand{static_cast<std::int64_t>(tekst::telWoorden(hoofdstuk_)),
                                   delen_,
                                   0,
                                   doel_,
                                   eerste->afgekapt,
                                   inDelen};
        // Each pass first refreshes the part number and the word count of the joined text, then
        // lets nogEenDeel decide. At that moment nieuweWoorden and afgekapt still describe the
        // latest part, which is why they are set after the answer and not here.
        while (true) {
            stand.deel = delen_;
            stand.woorden = static_cast<std::int64_t>(tekst::telWoorden(hoofdstuk_));
            if (!schrijver::nogEenDeel(stand)) return {};
            ++delen_;
            // The shortage steers two things: the number of words the prompt asks for and the
            // answer limit of the request.
            const std::int64_t ontbrekend = schrijver::ontbrekendeWoorden(doel_, stand.woorden);
            auto vervolg = vraag(schrijver::SCHRIJVER_SYSTEEM,
                                 schrijver::vervolgOpdracht(verhaal_, o_.instellingen,
                                                            {.hoofdstuk = 1,
                                                             .tekstTotNu = hoofdstuk_,
                                                             .samenvattingBegin = a.samenvatting,
                                                             .ontbrekend = ontbrekend},
                                                            o_.nu),
                                 schrijver::vervolgAntwoordGrens(ontbrekend),
                                 schrijver::HOOFDSTUK_TEMPERATUUR);
            if (!vervolg) return fout(vervolg.error());
            const std::string nieuw = schrijver::tekstDeel(vervolg->tekst);
            // Counts only the new part, before it is joined. The total is counted again from the
            // joined text at the top of the loop instead of adding this number.
            stand.nieuweWoorden = static_cast<std::int64_t>(tekst::telWoorden(nieuw));
            stand.afgekapt = vervolg->afgekapt;
            rapport += "Deel " + std::to_string(delen_) + ": " + woorden(nieuw) +
                       " woorden erbij, afgekapt " + waar(vervolg->afgekapt) +
                       ". Begin: " + eersteTekens(nieuw, 160) + "\r\n";
            hoofdstuk_ = schrijver::plakDeel(hoofdstuk_, nieuw);
        }
    }

    const ProefOmgeving& o_;
    std::string model_;
    std::int64_t doel_;
    Verhaal verhaal_;
    std::string hoofdstuk_;
    std::int64_t delen_ = 0;
};

}  // namespace

// Position in the list only matters among equals: x, gemma3:4b, gemma3:1b gives gemma3:4b.
std::string kiesProefmodel(const std::vector<std::string>& modellen) {
    for (const std::string& m : modellen)
        if (m.starts_with("gemma3")) return m;
    return modellen.empty() ? std::string() : modellen.front();
}

// The exit code follows from the report text alone, and the search is case-sensitive. A new
// failure message must therefore contain FOUT in capitals, or the self-test ends with 0.
int afsluitcodeVan(std::string_view rapport) {
    return rapport.find("FOUT") == std::string_view::npos ? 0 : 1;
}

std::int64_t doelVanDelen(std::string_view t) {
    return gegevens::leesGeheelGetal(t).value_or(1800);
}

// Keeps two cases apart before a model is chosen: no value means the server does not answer, an
// empty list means it has no models. If the request itself fails, the line with the models stays
// in front of the error.
std::string proefOllamaRapport(const ProefOmgeving& o) {
    auto modellen = o.zorgVoorServer();
    if (!modellen) return "FOUT: Ollama draait niet";
    if (modellen->empty()) return "FOUT: geen modellen";
    std::string rapport = "Modellen: " + modellenTekst(*modellen) + "\r\n";
    const std::string model = kiesProefmodel(*modellen);
    const Verhaal v = proefverhaal(OLLAMA_BESCHRIJVING, gegevens::SOORT_SPROOKJE.naam, 1, 120);
    // Starts after zorgVoorServer, so the reported seconds leave out the time needed to start the
    // server.
    const Stopwatch verzoek{o};
    auto antwoord =
        o.vraag({model, schrijver::SCHRIJVER_SYSTEEM,
                 schrijver::hoofdstukOpdracht(v, o.instellingen, {.hoofdstuk = 1}, o.nu),
                 SPROOKJE_GRENS, schrijver::HOOFDSTUK_TEMPERATUUR, WACHTEN_EEN_VERZOEK});
    if (!antwoord) return rapport + "FOUT: " + antwoord.error() + "\r\n";
    schrijver::HoofdstukAntwoord a =
        schrijver::leesAntwoord(schrijver::zonderDenken(antwoord->tekst));
    return rapport + "Model: " + model + ", " + verzoek.seconden() + " s, " + woorden(a.tekst) +
           " woorden, afgekapt " + waar(antwoord->afgekapt) + "\r\nTITEL: " + a.hoofdstukTitel +
           "\r\nVERHAALTITEL: " + a.verhaalTitel + "\r\nTEKST:\r\n" + a.tekst +
           "\r\nSAMENVATTING: " + a.samenvatting + "\r\nFEITEN: " + a.feiten + "\r\n";
}

// steady_clock does not jump when the system time is changed. Its zero point has no meaning, so
// only differences between two readings are useful.
Wachtklok echteKlok() {
    return {[] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            },
            systeem::slaap};
}

// Looks before it sleeps, so a finished request returns without delay. The limit comes last: an
// answer that is ready at a late look still counts. Whole seconds are compared, so with a limit of
// 900 a look at 900999 ms goes on waiting and one at 901000 ms gives "te lang".
Uitkomst<ModelAntwoord> wachtOp(const ollama::ChatTaak& taak, std::int64_t limiet,
                                const Wachtklok& klok) {
    const std::int64_t begin = klok.millis();
    while (true) {
        ollama::ChatToestand t = taak.lees();
        if (t.fout) return fout(*t.fout);
        if (t.klaar) return ModelAntwoord{std::move(t.tekst), t.afgekapt};
        if ((klok.millis() - begin) / 1000 > limiet) return fout("te lang");
        klok.slaap(WACHT_STAP_MS);
    }
}

ProefOmgeving modelOmgeving(ollama::Server server, Wachtklok klok) {
    ProefOmgeving o;
    o.zorgVoorServer = [server] { return ollama::zorgVoorServer(server); };
    o.vraag = [server, klok](const ModelVraag& v) {
        auto taak = schrijver::verstuur(
            {"de zelftest", v.model, v.systeem,
             v.blokken ? *v.blokken : schrijver::heleTekst("de vraag", v.prompt), v.numPredict,
             v.temperatuur, v.json},
            server);
        if (!taak) return Uitkomst<ModelAntwoord>(fout(taak.error()));
        return wachtOp(*taak, v.limiet, klok);
    };
    o.millis = klok.millis;
    o.instellingen = gegevens::laadInstellingen();
    o.nu = systeem::lokaleTijd();
    return o;
}

namespace {

// Writes the report first and judges the same text afterwards. A failed write does not change the
// exit code.
int schrijfEnSluit(const std::string& pad, const std::string& rapport) {
    schrijfRapport(pad, rapport);
    return afsluitcodeVan(rapport);
}

}  // namespace

ollama::Server productServer() {
    return ollama::serverUitInstellingen(gegevens::laadInstellingen());
}

int proefOllama(const std::string& rapportPad) {
    return schrijfEnSluit(rapportPad,
                          proefOllamaRapport(modelOmgeving(productServer(), echteKlok())));
}

int proefDelen(const std::string& rapportPad, std::string_view doelTekst) {
    return schrijfEnSluit(rapportPad, proefDelenRapport(modelOmgeving(productServer(), echteKlok()),
                                                        doelVanDelen(doelTekst)));
}

// Gathers the outcome of the server check, the model check and the run in gelukt, so the FOUT line
// is added in one place, behind whatever the run had already reported.
std::string proefDelenRapport(const ProefOmgeving& o, std::int64_t doel) {
    std::string rapport;
    auto modellen = o.zorgVoorServer();
    Uitkomst<void> gelukt = !modellen           ? fout("Ollama draait niet")
                            : modellen->empty() ? fout("geen modellen")
                                                : Uitkomst<void>{};
    // Runs only when the list exists and has a model, so reading *modellen is valid and
    // kiesProefmodel returns an entry from the list.
    if (gelukt) gelukt = DelenRun(o, kiesProefmodel(*modellen), doel).voerUit(rapport);
    if (!gelukt) rapport += "FOUT: " + gelukt.error() + "\r\n";
    return rapport;
}

}  // namespace hoofd
