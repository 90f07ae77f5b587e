#include "nakijken/prompt.h"

#include "nakijken/citaat.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace nakijken {

namespace {

std::string nummer(std::size_t n) {
    return std::to_string(n);
}

std::string zonderCr(std::string_view t) {
    std::string uit;
    uit.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')) uit += t[i];
    return uit;
}

std::string tekstdeel(const std::vector<std::string>& delen, std::size_t index) {
    return index < delen.size() ? delen[index] : std::string();
}

// "TEKSTDEEL i VAN n" met het deel tussen de haken en de opdracht erna.
PromptBlok deelBlok(const std::vector<std::string>& delen, std::size_t index,
                    std::string_view opdracht) {
    return {BlokSoort::Vast, "TEKSTDEEL " + nummer(index + 1) + " VAN " + nummer(delen.size()) +
                                 "\n<<<\n" + tekstdeel(delen, index) + "\n>>>\n" +
                                 std::string(opdracht)};
}

void voegStijlToe(NakijkPrompt& p, std::string_view soort, const gegevens::Instellingen& inst) {
    if (std::string s = stijlBlok(soort, inst); !s.empty())
        p.blokken.push_back({BlokSoort::Begrensd, std::move(s)});
}

// Het hele verhaal, of bij een lang verhaal de samenvattingen per deel; waar als het die waren.
bool voegVerhaalToe(NakijkPrompt& p, const NakijkStaat& staat) {
    if (tekst::telWoorden(staat.tekst) <= HEEL_VERHAAL_WOORDEN) {
        p.blokken.push_back({BlokSoort::Vast, "HET VERHAAL\n<<<\n" + zonderCr(staat.tekst)});
        p.blokken.push_back({BlokSoort::Vast, "\n>>>\n"});
        return false;
    }
    p.blokken.push_back(
        {BlokSoort::Vast,
         "SAMENVATTING PER DEEL (het verhaal is te lang om in een keer te lezen)\n<<<\n"});
    const auto& s = staat.samenvattingen;
    for (std::size_t i = 0; i < s.size(); ++i)
        p.blokken.push_back({BlokSoort::Samenvatting, "Deel " + nummer(i + 1) + ": " + s[i] +
                                                          (i + 1 < s.size() ? "\r\n" : "")});
    p.blokken.push_back({BlokSoort::Vast, "\n>>>\n"});
    return true;
}

std::string namenBlok(const gegevens::Verhaal& verhaal) {
    std::string namen;
    for (const gegevens::Personage& p : gegevens::leesPersonages(verhaal)) {
        std::string_view naam = tekst::bijgesneden(p.naam());
        if (naam.empty()) continue;
        if (!namen.empty()) namen += ", ";
        namen += naam;
    }
    if (namen.empty()) return {};
    return "Deze personages staan al in het programma. Gebruik dezelfde naam als het om hetzelfde "
           "personage gaat: " +
           namen + "\n\n";
}

}  // namespace

std::string NakijkPrompt::gebruiker() const {
    std::string uit;
    for (const PromptBlok& b : blokken) uit += b.tekst;
    return uit;
}

std::string_view nakijkSysteem(int stap, std::string_view soort) {
    switch (stap) {
        case StapDelen:
            if (soort == "Column" || soort == "Brief") return NAKIJK_SYSTEEM_COLUMN_BRIEF;
            if (soort == "Gedicht") return NAKIJK_SYSTEEM_GEDICHT;
            if (soort == "Radiotekst") return NAKIJK_SYSTEEM_RADIO;
            return NAKIJK_SYSTEEM_VERHAAL;
        case StapAlgemeen:
            return PLOT_SYSTEEM;
        case StapBijbel:
            return VERHAALGEGEVENS_SYSTEEM;
        default:
            return soort == "Column" ? ANALYSE_COLUMN_SYSTEEM : ANALYSE_SYSTEEM;
    }
}

std::int64_t nakijkNumPredict(int stap) {
    switch (stap) {
        case StapDelen:
            return NUM_PREDICT_DELEN;
        case StapAlgemeen:
            return NUM_PREDICT_ALGEMEEN;
        case StapBijbel:
            return NUM_PREDICT_BIJBEL;
        default:
            return NUM_PREDICT_VERDER;
    }
}

std::string stijlBlok(std::string_view soort, const gegevens::Instellingen& inst) {
    const gegevens::StijlTeksten stijl = gegevens::stijlVoorSoort(inst, stijlSoortVan(soort));
    const std::string_view beschrijving = tekst::bijgesneden(stijl.beschrijving),
                           voorbeeld = tekst::bijgesneden(stijl.voorbeeld),
                           vaak = tekst::bijgesneden(stijl.vaak);
    std::string woorden;
    for (const std::string& w :
         splitsLijst(gegevens::tekstVan(inst, gegevens::instelling::Woordenlijst)))
        woorden += (woorden.empty() ? "" : ", ") + w;
    woorden = tekst::eersteWoorden(woorden, 300);
    if (beschrijving.empty() && voorbeeld.empty() && vaak.empty() && woorden.empty()) return {};
    std::string b =
        "DIT IS DE SCHRIJFSTIJL VAN DE SCHRIJVER. Die is bewust gekozen. Verander die "
        "niet.\n";
    if (!beschrijving.empty()) b += "Zo schrijft de schrijver: " + std::string(beschrijving) + "\n";
    if (!vaak.empty())
        b += "Deze woorden en uitdrukkingen gebruikt de schrijver bewust. Meld ze niet als fout: " +
             std::string(vaak) + "\n";
    if (!woorden.empty())
        b += "Deze namen en woorden zijn goed zoals de schrijver ze schrijft. Meld ze niet als "
             "fout: " +
             woorden + "\n";
    if (!voorbeeld.empty())
        b += "Een stukje tekst van de schrijver als voorbeeld:\n<<<\n" +
             tekst::eersteWoorden(voorbeeld, 250) + "\n>>>\n";
    return b + "\n";
}

NakijkPrompt bouwNakijkPrompt(int stap, std::string_view soort, const NakijkStaat& staat,
                              const gegevens::Verhaal& verhaal,
                              const gegevens::Instellingen& inst) {
    NakijkPrompt p{nakijkSysteem(stap, soort), {}, nakijkNumPredict(stap)};
    switch (stap) {
        case StapDelen:
            voegStijlToe(p, soort, inst);
            p.blokken.push_back(deelBlok(staat.delen, staat.deelIndex,
                                         "Kijk dit tekstdeel na en antwoord alleen met JSON."));
            break;
        case StapAlgemeen:
            voegStijlToe(p, soort, inst);
            voegVerhaalToe(p, staat);
            p.blokken.push_back(
                {BlokSoort::Vast,
                 "Geef feedback op plot en personages en geef tips. Antwoord alleen met JSON."});
            break;
        case StapBijbel:
            if (std::string namen = namenBlok(verhaal); !namen.empty())
                p.blokken.push_back({BlokSoort::Vast, std::move(namen)});
            p.blokken.push_back(deelBlok(
                staat.bijbelDelen, staat.bijbelIndex,
                "Vul de verhaalgegevens in voor dit tekstdeel. Gebruik alleen wat er echt in de "
                "tekst staat. Antwoord alleen met JSON."));
            break;
        default:
            voegStijlToe(p, soort, inst);
            if (voegVerhaalToe(p, staat))
                p.blokken.push_back(
                    {BlokSoort::Begrensd, "HET LAATSTE STUK VAN HET VERHAAL\n<<<\n" +
                                              tekst::laatsteWoorden(staat.tekst, 600) + "\n>>>\n"});
            p.blokken.push_back(
                {BlokSoort::Vast,
                 "Maak de analyse en geef ideeën om verder te schrijven. Antwoord alleen met "
                 "JSON."});
    }
    return p;
}

}  // namespace nakijken
