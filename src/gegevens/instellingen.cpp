#include "gegevens/instellingen.h"

#include "gegevens/ingebouwd.h"
#include "gegevens/jsonbestand.h"
#include "gegevens/logboek.h"
#include "gegevens/mappen.h"
#include "gegevens/verhaal.h"
#include "ollama/adres.h"
#include "systeem/paden.h"
#include "tekst/utf8.h"

namespace gegevens {

namespace {

char kleineLetter(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool gelijkZonderHoofdletters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (kleineLetter(a[i]) != kleineLetter(b[i])) return false;
    return true;
}

// Vervangt elk voorkomen van oud (ongeacht ASCII-hoofdletters) door nieuw.
std::string vervangZonderHoofdletters(std::string_view tekst, std::string_view oud,
                                      std::string_view nieuw) {
    std::string uit;
    std::size_t i = 0;
    while (i < tekst.size()) {
        if (i + oud.size() <= tekst.size() &&
            gelijkZonderHoofdletters(tekst.substr(i, oud.size()), oud)) {
            uit += nieuw;
            i += oud.size();
        } else {
            uit += tekst[i++];
        }
    }
    return uit;
}

std::string vervangAlles(std::string tekst, std::string_view oud, std::string_view nieuw) {
    for (std::size_t p = tekst.find(oud); p != std::string::npos;
         p = tekst.find(oud, p + nieuw.size()))
        tekst.replace(p, oud.size(), nieuw);
    return tekst;
}

std::vector<std::string_view> regels(std::string_view tekst) {
    std::vector<std::string_view> uit;
    std::size_t begin = 0;
    for (;;) {
        std::size_t lf = tekst.find('\n', begin);
        std::string_view regel =
            tekst.substr(begin, lf == std::string_view::npos ? std::string_view::npos : lf - begin);
        if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        uit.push_back(regel);
        if (lf == std::string_view::npos) return uit;
        begin = lf + 1;
    }
}

}  // namespace

std::string stijlSleutel(int stijlSoort, int veld) {
    return "Stijl" + std::string(STIJL_SOORTEN[static_cast<std::size_t>(stijlSoort)]) +
           std::string(STIJL_VELDEN[static_cast<std::size_t>(veld)]);
}

Instellingen standaardInstellingen() {
    using namespace instelling;
    Instellingen i = Json::object();
    auto zet = [&i](std::string_view k, Json w) { i[std::string(k)] = std::move(w); };
    zet(Model, "");
    zet(AutoOpslaan, true);
    zet(MeldingKlaar, true);
    zet(LaatsteProject, "");
    zet(StijlGebruiken, true);
    zet(StijlVermijdAI, true);
    zet(NkPlot, true);
    zet(NkPersonages, true);
    zet(NkAnalyseMaken, true);
    zet(Woordenlijst, "");
    zet(RecenteProjecten, "");
    for (int soort = 0; soort < static_cast<int>(STIJL_SOORTEN.size()); ++soort)
        for (int veld = 0; veld < static_cast<int>(STIJL_VELDEN.size()); ++veld)
            zet(stijlSleutel(soort, veld), "");
    return i;
}

Instellingen instellingenUit(const Uitkomst<Json>& gelezen) {
    Instellingen i = standaardInstellingen();
    const Json geladen = gelezen && gelezen->is_object() ? *gelezen : Json::object();
    for (const auto& [k, w] : geladen.items()) i[k] = w;

    // Een oude versie had één stijl; die hoort bij verhalen. De oude sleutel gaat weg, anders
    // zet hij een veld dat de schrijver leegmaakte bij de volgende start weer terug.
    for (int veld = 0; veld < static_cast<int>(STIJL_VELDEN.size()); ++veld) {
        const std::string oudeSleutel = "Stijl" + std::string(STIJL_VELDEN[veld]);
        std::string oud = tekstVan(geladen, oudeSleutel);
        std::string nieuw = stijlSleutel(0, veld);
        if (!oud.empty() && tekstVan(i, nieuw).empty()) zetTekstWaarde(i, nieuw, oud);
        i.erase(oudeSleutel);
    }

    const std::string radioBeschrijving = stijlSleutel(4, 0), radioVoorbeeld = stijlSleutel(4, 1),
                      radioVaak = stijlSleutel(4, 2);
    if (!geladen.contains(radioBeschrijving) && !geladen.contains(radioVoorbeeld)) {
        zetTekstWaarde(i, radioBeschrijving, std::string(INGEBOUWDE_RADIO_BESCHRIJVING));
        zetTekstWaarde(i, radioVoorbeeld, std::string(INGEBOUWDE_RADIO_VOORBEELD));
        zetTekstWaarde(i, radioVaak, std::string(INGEBOUWDE_RADIO_VAAK));
    }
    if (!geladen.contains(instelling::Woordenlijst))
        zetTekstWaarde(i, instelling::Woordenlijst, std::string(INGEBOUWDE_WOORDENLIJST));

    for (const std::string& k : {radioBeschrijving, radioVoorbeeld, radioVaak}) {
        std::string tekst = tekstVan(i, k);
        std::string verbeterd =
            vervangZonderHoofdletters(tekst, OUD_CONTACTADRES, HUIDIG_CONTACTADRES);
        if (verbeterd != tekst) zetTekstWaarde(i, k, std::move(verbeterd));
    }
    return i;
}

std::string instellingenPad() {
    return systeem::padSamen(dataMap(), INSTELLINGEN_BESTAND);
}

Instellingen laadInstellingen() {
    return instellingenUit(leesJsonBestand(instellingenPad()));
}

void bewaarInstellingen(const Instellingen& instellingen) {
    auto r = schrijfJsonBestand(instellingenPad(), instellingen);
    if (!r) schrijfLog("Instellingen bewaren lukte niet: " + r.error());
}

std::string_view sleutelVan(Schakelaar s) {
    switch (s) {
        case Schakelaar::AutoOpslaan:
            return instelling::AutoOpslaan;
        case Schakelaar::MeldingKlaar:
            return instelling::MeldingKlaar;
        case Schakelaar::StijlGebruiken:
            return instelling::StijlGebruiken;
        case Schakelaar::StijlVermijdAI:
            return instelling::StijlVermijdAI;
        case Schakelaar::NkPlot:
            return instelling::NkPlot;
        case Schakelaar::NkPersonages:
            return instelling::NkPersonages;
        case Schakelaar::NkAnalyseMaken:
            return instelling::NkAnalyseMaken;
    }
    return {};
}

bool staatAan(const Instellingen& instellingen, Schakelaar s) {
    return waarheidVan(instellingen, sleutelVan(s)).value_or(false);
}

void zetAan(Instellingen& instellingen, Schakelaar s, bool aan) {
    zetWaarde(instellingen, sleutelVan(s), aan);
}

std::string gekozenModel(const Instellingen& instellingen) {
    return tekstVan(instellingen, instelling::Model);
}

void zetGekozenModel(Instellingen& instellingen, std::string_view model) {
    zetTekstWaarde(instellingen, instelling::Model, std::string(model));
}

std::string modelServer(const Instellingen& instellingen) {
    std::string adres(tekst::bijgesneden(tekstVan(instellingen, instelling::Modelserver)));
    return adres.empty() ? std::string(ollama::SERVER_ADRES) : adres;
}

void zetModelServer(Instellingen& instellingen, std::string_view adres) {
    zetTekstWaarde(instellingen, instelling::Modelserver, std::string(adres));
}

ollama::ServerSoort modelServerSoort(const Instellingen& instellingen) {
    return ollama::soortVanNaam(tekstVan(instellingen, instelling::ModelserverSoort));
}

void zetModelServerSoort(Instellingen& instellingen, ollama::ServerSoort soort) {
    zetTekstWaarde(instellingen, instelling::ModelserverSoort,
                   std::string(ollama::soortNaam(soort)));
}

std::string modelServerSleutel(const Instellingen& instellingen) {
    return std::string(tekst::bijgesneden(tekstVan(instellingen, instelling::ModelserverSleutel)));
}

void zetModelServerSleutel(Instellingen& instellingen, std::string_view beschermd) {
    if (beschermd.empty())
        instellingen.erase(std::string(instelling::ModelserverSleutel));
    else
        zetTekstWaarde(instellingen, instelling::ModelserverSleutel, std::string(beschermd));
}

std::string laatsteProject(const Instellingen& instellingen) {
    return tekstVan(instellingen, instelling::LaatsteProject);
}

void zetLaatsteProject(Instellingen& instellingen, std::string_view pad) {
    zetTekstWaarde(instellingen, instelling::LaatsteProject, std::string(pad));
}

std::string woordenlijstTekst(const Instellingen& instellingen) {
    return tekstVan(instellingen, instelling::Woordenlijst);
}

void zetWoordenlijstTekst(Instellingen& instellingen, std::string_view tekst) {
    zetTekstWaarde(instellingen, instelling::Woordenlijst, std::string(tekst));
}

std::string stijlTekst(const Instellingen& instellingen, int stijlSoort, int veld) {
    return tekstVan(instellingen, stijlSleutel(stijlSoort, veld));
}

void zetStijlTekst(Instellingen& instellingen, int stijlSoort, int veld, std::string_view tekst) {
    zetTekstWaarde(instellingen, stijlSleutel(stijlSoort, veld), std::string(tekst));
}

StijlTeksten stijlVoorSoort(const Instellingen& instellingen, int stijlSoort) {
    return {tekstVan(instellingen, stijlSleutel(stijlSoort, 0)),
            tekstVan(instellingen, stijlSleutel(stijlSoort, 1)),
            tekstVan(instellingen, stijlSleutel(stijlSoort, 2)),
            tekstVan(instellingen, stijlSleutel(stijlSoort, 3))};
}

std::vector<std::string> woordenlijst(const Instellingen& instellingen) {
    std::vector<std::string> uit;
    std::string lijst = tekstVan(instellingen, instelling::Woordenlijst);
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= lijst.size(); ++i) {
        if (i < lijst.size() && lijst[i] != ',' && lijst[i] != ';' && lijst[i] != '\r' &&
            lijst[i] != '\n')
            continue;
        std::string_view stuk =
            tekst::bijgesneden(std::string_view(lijst).substr(begin, i - begin));
        if (tekst::aantalTekens(stuk) >= 3) uit.emplace_back(stuk);
        begin = i + 1;
    }
    return uit;
}

std::vector<RecentVerhaal> recenteVerhalen(const Instellingen& instellingen) {
    std::vector<RecentVerhaal> uit;
    std::string lijst = tekstVan(instellingen, instelling::RecenteProjecten);
    for (std::string_view regel : regels(lijst)) {
        std::size_t streep = regel.find("||");
        if (streep == std::string_view::npos) continue;
        std::string_view pad = tekst::bijgesneden(regel.substr(streep + 2));
        if (pad.empty()) continue;
        uit.push_back({std::string(tekst::bijgesneden(regel.substr(0, streep))), std::string(pad)});
    }
    return uit;
}

// De oudere regels komen opnieuw uit hun gelezen titel en pad (bijgesneden, onleesbare regels
// weg), niet letterlijk uit de oude lijst: zo blijft de lijst altijd in de vorm die hij leest.
void voegRecentToe(Instellingen& instellingen, std::string_view titel, std::string_view pad) {
    std::string schoon = vervangAlles(std::string(titel), "||", " ");
    for (char& c : schoon)
        if (c == '\r' || c == '\n') c = ' ';
    std::string lijst = std::string(tekst::bijgesneden(schoon)) + "||" + std::string(pad);
    std::size_t aantal = 1;
    for (const RecentVerhaal& r : recenteVerhalen(instellingen)) {
        if (aantal >= MAX_RECENT) break;
        if (gelijkZonderHoofdletters(r.pad, pad)) continue;
        lijst += "\n" + r.titel + "||" + r.pad;
        ++aantal;
    }
    zetTekstWaarde(instellingen, instelling::RecenteProjecten, std::move(lijst));
}

}  // namespace gegevens
