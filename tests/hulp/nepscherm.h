#pragma once
// Een nagebootst scherm voor de tests van de vensterlogica: het bewaart teksten, keuzes en
// vinkjes per bedieningselement, schrijft elke melding op en geeft vooraf klaargezette
// antwoorden op vragen en bestandskeuzes.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "venster/scherm.h"

namespace testhulp {

struct GetoondeMelding {
    std::string titel, tekst;
    venster::Melding soort;
};

class NepScherm : public venster::Scherm {
public:
    std::map<venster::Bediening, std::string> teksten;
    std::map<venster::Bediening, std::optional<int>> keuzes;
    std::map<venster::Bediening, bool> vinkjes;
    std::map<venster::Bediening, bool> ingeschakeld;
    std::vector<GetoondeMelding> meldingen;
    std::deque<venster::Antwoord> antwoorden;  // voor vragen; leeg geeft Nee
    std::deque<std::optional<std::string>> bestanden;  // voor bestandskeuzes; leeg geeft niets
    std::vector<venster::BestandsKeuze> bestandsvragen;
    std::vector<std::pair<int, bool>> tabbladen;
    std::string venstertitel;

    std::string tekst(venster::Bediening b) override { return teksten[b]; }
    void zetTekst(venster::Bediening b, std::string_view t) override;
    std::optional<int> keuze(venster::Bediening b) override { return keuzes[b]; }
    void kies(venster::Bediening b, std::optional<int> i) override { keuzes[b] = i; }
    bool aangevinkt(venster::Bediening b) override { return vinkjes[b]; }
    void vink(venster::Bediening b, bool aan) override { vinkjes[b] = aan; }
    void schakel(venster::Bediening b, bool aan) override { ingeschakeld[b] = aan; }
    venster::Antwoord melding(std::string_view titel, std::string_view tekst,
                              venster::Melding soort) override;
    std::optional<std::string> kiesBestand(const venster::BestandsKeuze& k) override;
    void toonTabblad(int index, bool focus) override { tabbladen.emplace_back(index, focus); }
    void zetVenstertitel(std::string_view t) override { venstertitel = t; }
};

}  // namespace testhulp
