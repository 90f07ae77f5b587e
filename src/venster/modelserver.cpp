#include "venster/modelserver.h"

#include <memory>
#include <thread>

#include "gegevens/instellingen.h"
#include "gegevens/logboek.h"
#include "ollama/achtergrond.h"
#include "ollama/adres.h"
#include "ollama/openai.h"
#include "ollama/serversoort.h"
#include "ollama/sleutel.h"
#include "ollama/tekstvorm.h"
#include "venster/meldingen.h"
#include "venster/modelkeuze.h"
#include "venster/werk/serverstap.h"

namespace venster {

using ollama::metWaarde;

namespace {

constexpr int KNOP_BEWAREN = 1, KNOP_OPVRAGEN = 3;

// Wat in het formulier staat; de sleutel alleen zolang het formulier open is of terugkomt.
struct Invoer {
    std::string host, poort, soort, sleutel;
};

// De server zoals het formulier hem noemt, met de sleutel beschermd zoals hij bewaard wordt.
Uitkomst<ollama::Server> serverVan(const Invoer& in, const std::string& adres) {
    auto sleutel = ollama::beschermSleutel(in.sleutel);
    if (!sleutel) return std::unexpected(sleutel.error());
    ollama::Server s;
    s.adres = adres;
    s.soort = ollama::soortVanNaam(in.soort);
    s.sleutel = std::move(*sleutel);
    return s;
}

// De regel over het adres op een werkdraad: een naam opzoeken kan even duren.
struct AdresToestand {
    bool klaar = false;
    std::expected<ollama::Doel, ollama::AdresFout> doel;
    bool af() const { return klaar; }
};

class AdresStap : public EigenStap {
  public:
    using Verder =
        std::function<void(Venster&, const std::expected<ollama::Doel, ollama::AdresFout>&)>;
    AdresStap(ollama::Taak<AdresToestand> t, Verder verder)
        : taak_(std::move(t)), verder_(std::move(verder)) {}
    void seinStop() override { taak_.stop(); }
    bool af() const override { return taak_.lees().af(); }
    void toon(Venster&) override {}
    void rondAf(Venster& v) override { verder_(v, taak_.lees().doel); }

  private:
    ollama::Taak<AdresToestand> taak_;
    Verder verder_;
};

void gaAdresNa(Venster& v, const std::string& adres, AdresStap::Verder verder) {
    ollama::Taak<AdresToestand> taak{std::make_shared<ollama::Gedeeld<AdresToestand>>()};
    auto werk = [g = taak.gedeeld, adres] {
        try {
            auto doel = ollama::bepaalDoel(adres);
            ollama::werkBij(*g, [&](AdresToestand& t) {
                t.doel = std::move(doel);
                t.klaar = true;
            });
        } catch (...) {
            ollama::werkBij(*g, [](AdresToestand& t) {
                t.doel =
                    std::unexpected(ollama::AdresFout{false, std::string(ollama::FOUT_ADRES_VORM)});
                t.klaar = true;
            });
        }
        g->afgelopen.store(true);
    };
    try {
        std::thread(werk).detach();
    } catch (...) {
        werk();
    }
    zetInVak(v, v.schrijfTaak, TIMER_SCHRIJVEN,
             std::make_unique<AdresStap>(taak, std::move(verder)), taak);
}

Invoer huidigeInvoer(const Venster& v) {
    auto a = ollama::leesServerAdres(v.server.adres);
    if (!a) a = ollama::leesServerAdres(ollama::SERVER_ADRES);
    // Een sleutel die hier niet te lezen is, staat er niet: de schrijver vult hem opnieuw in.
    auto sleutel = ollama::leesSleutel(v.server.sleutel);
    return {a->host, std::to_string(a->poort), std::string(ollama::soortNaam(v.server.soort)),
            sleutel ? *sleutel : std::string()};
}

void toonFormulierMet(Venster& v, const Invoer& in);

void vraagModellen(Venster& v, const Invoer& in) {
    auto adres = ollama::leesServerInvoer(in.host, in.poort);
    if (!adres) {
        toonFout(v, adres.error());
        return toonFormulierMet(v, in);
    }
    const std::string tekst = ollama::adresTekst(*adres);
    auto server = serverVan(in, tekst);
    if (!server) {
        toonFout(v, server.error());
        return toonFormulierMet(v, in);
    }
    const std::string vorige = v.scherm.tekst(Bediening::SchrijfStatus);
    Serverwacht w;
    w.server = std::move(*server);
    w.status = "Ik vraag de modelserver op " + tekst + " welke modellen er zijn...";
    w.verder = [in, tekst, vorige, gevraagd = w.server](Venster& v,
                                                        const ollama::ServerToestand& t) {
        if (t.uitslag == ollama::ServerUitslag::Antwoordt && t.modellen)
            toonMelding(v, "Modellen gevonden", gevondenTekst(tekst, *t.modellen));
        else
            meldServerUitslag(v, Bediening::SchrijfStatus, t, FOUT_OLLAMA_DRAAIT_NIET_LIJST,
                              gevraagd);
        // De statusregel gaat over de server die het programma gebruikt, niet over deze.
        zetStatus(v, Bediening::SchrijfStatus, vorige);
        toonFormulierMet(v, in);
    };
    wachtOpServer(v, std::move(w));
}

// De sleutel gaat alleen beschermd de instellingen in, en nooit het logboek.
void gebruik(Venster& v, const ollama::Server& server) {
    gegevens::zetModelServer(v.instellingen, server.adres);
    gegevens::zetModelServerSoort(v.instellingen, server.soort);
    gegevens::zetModelServerSleutel(v.instellingen, server.sleutel);
    gegevens::bewaarInstellingen(v.instellingen);
    auto wacht = std::move(v.server.wacht);
    v.server = ollama::serverUitInstellingen(v.instellingen);
    v.server.wacht = std::move(wacht);
    const std::string_view soort = ollama::soortNaam(server.soort);
    gegevens::schrijfLog("Modelserver: " + server.adres + " (" + std::string(soort) +
                         (server.sleutel.empty() ? "" : ", met sleutel") + ").");
    toonMelding(v, "Modelserver", ollama::metWaarden(MODELSERVER_BEWAARD, {server.adres, soort}));
}

void bewaar(Venster& v, const Invoer& in) {
    auto adres = ollama::leesServerInvoer(in.host, in.poort);
    if (!adres) {
        toonFout(v, adres.error());
        return toonFormulierMet(v, in);
    }
    const ollama::ServerAdres gelezen = *adres;
    auto server = serverVan(in, ollama::adresTekst(gelezen));
    if (!server) {
        toonFout(v, server.error());
        return toonFormulierMet(v, in);
    }
    gaAdresNa(v, ollama::adresTekst(gelezen),
              [in, gelezen, server = std::move(*server)](
                  Venster& v, const std::expected<ollama::Doel, ollama::AdresFout>& doel) {
                  const std::string tekst = ollama::adresTekst(gelezen);
                  if (!doel) {
                      toonFout(v, doel.error().tekst);
                      return toonFormulierMet(v, in);
                  }
                  // Teksten die het huis niet verlaten, maar wel deze computer: dat zegt het
                  // programma vooraf, en het vraagt het.
                  if (!doel->lokaal && tekst != v.server.adres &&
                      !vraag(v, "Andere computer",
                             metWaarde(ollama::MELDING_ANDERE_COMPUTER, gelezen.host) + "\r\n\r\n" +
                                 std::string(VRAAG_ANDERE_COMPUTER)))
                      return toonFormulierMet(v, in);
                  gebruik(v, server);
              });
}

void toonFormulierMet(Venster& v, const Invoer& in) {
    Formulier f;
    f.titel = "Modelserver";
    f.label = MODELSERVER_LABEL;
    f.uitleg = std::string(MODELSERVER_UITLEG) + " " + std::string(ollama::EIS_CONTEXT);
    f.velden = {{std::string(VELD_ADRES), in.host},
                {std::string(VELD_POORT), in.poort},
                {std::string(VELD_SOORT),
                 in.soort,
                 Veldsoort::Keuze,
                 {std::string(ollama::SOORT_OLLAMA), std::string(ollama::SOORT_OPENAI)}},
                {std::string(VELD_SLEUTEL), in.sleutel, Veldsoort::Geheim}};
    f.knoppen = {{KNOP_OPVRAGEN, "Modellen opvragen"},
                 {KNOP_BEWAREN, "Bewaren"},
                 {KNOP_SLUITEN, "Annuleren"}};
    const FormulierAntwoord a = toonFormulier(v, f);
    if (a.waarden.size() != f.velden.size()) return;
    const Invoer nieuw{a.waarden[0], a.waarden[1], a.waarden[2], a.waarden[3]};
    if (a.knop == KNOP_OPVRAGEN) return vraagModellen(v, nieuw);
    if (a.knop == KNOP_BEWAREN) return bewaar(v, nieuw);
}

}  // namespace

void kiesModelserver(Venster& v) {
    toonFormulierMet(v, huidigeInvoer(v));
}

std::string gevondenTekst(std::string_view adres, const std::vector<ollama::ModelInfo>& modellen) {
    if (modellen.empty()) return metWaarde(MODELLEN_GEVONDEN_GEEN, adres);
    if (modellen.size() == 1)
        return ollama::metWaarden(MODELLEN_GEVONDEN_EEN, {adres, modellen[0].naam});
    std::string namen;
    for (const ollama::ModelInfo& m : modellen) namen += (namen.empty() ? "" : ", ") + m.naam;
    return ollama::metWaarden(MODELLEN_GEVONDEN, {adres, std::to_string(modellen.size()), namen});
}

}  // namespace venster
