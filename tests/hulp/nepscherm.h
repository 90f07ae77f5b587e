#pragma once
// Een nagebootst scherm voor de tests van de vensterlogica: het bewaart teksten, keuzes,
// regels en vinkjes per bedieningselement, schrijft elke melding en dialoog op en geeft vooraf
// klaargezette antwoorden op vragen, lijstkeuzes, tekstvensters en bestandskeuzes.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "venster/scherm.h"

namespace testhulp {

struct GetoondeMelding {
    std::string titel, tekst;
    venster::Melding soort;
};

struct GetoondeLijst {
    std::string titel, label;
    std::vector<std::string> regels;
    int voorkeuze;
};

class NepScherm : public venster::Scherm {
  public:
    std::map<venster::Bediening, std::string> teksten;
    std::map<venster::Bediening, std::optional<int>> keuzes;
    std::map<venster::Bediening, std::vector<std::string>> lijsten;
    std::map<venster::Bediening, bool> vinkjes;
    std::map<venster::Bediening, bool> ingeschakeldeElementen;
    std::map<venster::Bediening, bool> alleenLezen;
    std::map<venster::Bediening, int> voortgang;
    std::map<venster::Bediening, std::pair<std::size_t, std::size_t>> selecties;
    std::vector<std::pair<venster::Bediening, bool>> focussen;  // element, cursor vooraan

    std::vector<GetoondeMelding> meldingen;
    std::deque<venster::Antwoord> antwoorden;  // voor vragen; leeg geeft Nee
    std::vector<GetoondeLijst> lijstvragen;
    std::deque<std::optional<int>> lijstkeuzes;  // leeg geeft niets (geannuleerd)
    std::vector<venster::Tekstvenster> tekstvensters;
    std::deque<venster::TekstvensterAntwoord> tekstantwoorden;  // leeg geeft Sluiten
    std::vector<venster::Lijstvenster> lijstvensters;
    std::deque<venster::LijstvensterAntwoord> lijstantwoorden;  // leeg geeft Sluiten
    std::vector<venster::Formulier> formulieren;
    // Leeg geeft Sluiten met de waarden zoals ze in het formulier stonden; een antwoord met minder
    // waarden dan velden laat de rest zoals ze stonden.
    std::deque<venster::FormulierAntwoord> formulierantwoorden;
    std::deque<std::optional<std::string>> bestanden;  // voor bestandskeuzes; leeg geeft niets
    std::vector<venster::BestandsKeuze> bestandsvragen;

    std::vector<std::pair<int, bool>> tabbladen;
    int tabblad = 0;
    int geschikt = 0;
    std::string venstertitel;
    std::map<int, bool> menuVinkjes;
    std::map<int, bool> menuAan;
    std::vector<venster::MenuRegel> recentMenu;
    int sluitVragen = 0;
    bool gesloten = false;
    std::set<int> timers;

    std::vector<std::string> klembord;
    bool klembordWerkt = true;
    std::vector<std::string> geopend;
    std::vector<std::string> aankondigingen;
    int geluiden = 0;

    // Wordt na elke zetTekst aangeroepen, zoals een echt veld dat meteen zijn wijziging meldt.
    std::function<void(venster::Bediening)> naZetTekst;

    std::string tekst(venster::Bediening b) override { return teksten[b]; }
    void zetTekst(venster::Bediening b, std::string_view t) override;
    std::optional<int> keuze(venster::Bediening b) override { return keuzes[b]; }
    void kies(venster::Bediening b, std::optional<int> i) override { keuzes[b] = i; }
    void zetRegels(venster::Bediening b, const std::vector<std::string>& r) override;
    std::vector<std::string> regels(venster::Bediening b) override { return lijsten[b]; }
    void zetRegel(venster::Bediening b, int i, std::string_view t) override;
    bool aangevinkt(venster::Bediening b) override { return vinkjes[b]; }
    void vink(venster::Bediening b, bool aan) override { vinkjes[b] = aan; }
    void schakel(venster::Bediening b, bool aan) override { ingeschakeldeElementen[b] = aan; }
    bool ingeschakeld(venster::Bediening b) override;
    void zetAlleenLezen(venster::Bediening b, bool a) override { alleenLezen[b] = a; }
    void zetVoortgang(venster::Bediening b, int p) override { voortgang[b] = p; }
    void selecteer(venster::Bediening b, std::size_t begin, std::size_t eind) override {
        selecties[b] = {begin, eind};
    }
    void focus(venster::Bediening b, bool vooraan) override { focussen.emplace_back(b, vooraan); }
    bool heeftFocus(venster::Bediening b) override {
        return !focussen.empty() && focussen.back().first == b;
    }

    int huidigTabblad() override { return tabblad; }
    void toonTabblad(int index, bool focus) override;
    void schik() override { ++geschikt; }
    void zetVenstertitel(std::string_view t) override { venstertitel = t; }
    void zetMenuVinkje(int opdracht, bool aan) override { menuVinkjes[opdracht] = aan; }
    void schakelMenu(int opdracht, bool aan) override { menuAan[opdracht] = aan; }
    void zetRecentMenu(const std::vector<venster::MenuRegel>& r) override { recentMenu = r; }
    void vraagSluiten() override { ++sluitVragen; }
    void sluit() override { gesloten = true; }
    void startTimer(int id) override { timers.insert(id); }
    void stopTimer(int id) override { timers.erase(id); }
    // Een wekker zet zijn timer in de rij, zoals een gepost bericht; de test draait de tik zelf
    // als hij hem uit de rij haalt. De rij leeft mee met elke wekker, ook na de test.
    std::function<void()> wekker(int id) override;
    // Wacht op de volgende wekker en geeft zijn timer; niets als er binnen de tijd geen kwam.
    std::optional<int> wachtOpWekker(std::chrono::milliseconds tijd = std::chrono::seconds(10));
    // Haalt de eerste wekker van deze timer uit de rij, zodra hij er is; false na de tijd.
    bool neemWekker(int id, std::chrono::milliseconds tijd = std::chrono::seconds(10));
    // De timers van de wekkers die er nu in de rij staan, zonder ze eruit te halen.
    std::vector<int> wekkersInRij() const;

    venster::Antwoord melding(std::string_view titel, std::string_view tekst,
                              venster::Melding soort) override;
    std::optional<int> kiesUitLijst(std::string_view titel, std::string_view label,
                                    const std::vector<std::string>& regels, int voorkeuze) override;
    venster::TekstvensterAntwoord toonTekst(const venster::Tekstvenster& v) override;
    venster::LijstvensterAntwoord toonLijst(const venster::Lijstvenster& v) override;
    venster::FormulierAntwoord toonFormulier(const venster::Formulier& f) override;
    std::optional<std::string> kiesBestand(const venster::BestandsKeuze& k) override;

    bool naarKlembord(std::string_view t) override;
    void openMetVerkenner(const std::string& pad) override { geopend.push_back(pad); }
    void kondigAan(std::string_view t) override { aankondigingen.emplace_back(t); }
    void speelKlaarGeluid() override { ++geluiden; }

    // De titels van alle meldingen tot nu toe, in volgorde.
    std::vector<std::string> meldingtitels() const;

  private:
    struct Wekkerrij {
        mutable std::mutex slot;
        std::condition_variable gewekt;
        std::deque<int> timers;
    };
    std::shared_ptr<Wekkerrij> wekkers_ = std::make_shared<Wekkerrij>();
};

}  // namespace testhulp
