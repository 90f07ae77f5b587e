#include "venster/beschikbaar.h"

#include "venster/nakijkpagina.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"

namespace venster {

using namespace gegevens;

namespace {

bool instellingAan(const Venster& v, std::string_view sleutel) {
    return waarheidVan(v.instellingen, sleutel).value_or(false);
}

constexpr int VERHAAL = 0, COLUMN = 1;

void pasToe(Venster& v, const std::vector<Schakeling>& schakelingen) {
    for (const Schakeling& s : schakelingen) v.scherm.schakel(s.naam, s.aan);
}

}  // namespace

Stand standVan(Venster& v) {
    Stand s;
    s.schrijven = v.schrijfTaak.loopt();
    s.nakijken = v.nakijkTaak.loopt();
    s.controleren = v.controleTaak.loopt();
    s.voltooid = isVoltooid(v);
    auto soort = v.scherm.keuze(Bediening::NakijkSoort);
    s.nakijkSoort =
        soort && *soort >= 0 && *soort < static_cast<int>(NAKIJK_SOORTEN.size()) ? *soort : VERHAAL;
    s.eigenSfeer = waarheidVan(v.verhaal, sleutel::EigenSfeer).value_or(false);
    s.autoOpslaan = instellingAan(v, instelling::AutoOpslaan);
    s.meldingKlaar = instellingAan(v, instelling::MeldingKlaar);
    s.stijlGebruiken = instellingAan(v, instelling::StijlGebruiken);
    s.stijlVermijdAI = instellingAan(v, instelling::StijlVermijdAI);
    const nakijken::NakijkStaat& n = v.nakijkStaat;
    s.nakijkFase = !n.fase.empty();
    s.analyse = !n.analyse.empty();
    s.ongedaan = !n.ongedaanStapel.empty();
    auto gekozen = gekozenVoorstel(v);
    s.voorstelGekozen = gekozen.has_value();
    s.voorstelAanneembaar = gekozen && !n.voorstellen[*gekozen].voorstel.empty();
    return s;
}

std::vector<Schakeling> nakijkSchakelingen(const Stand& s) {
    const bool vrij = !s.nakijken;
    const bool verhaal = s.nakijkSoort == VERHAAL;
    return {
        {Bediening::NakijkSoort, vrij},
        {Bediening::NakijkPlot, vrij && verhaal},
        {Bediening::NakijkPersonages, vrij && verhaal},
        {Bediening::NakijkAnalyse, vrij && (verhaal || s.nakijkSoort == COLUMN)},
    };
}

std::vector<Schakeling> nakijkKnoppen(const Stand& s) {
    const bool vrij = !s.nakijken && !s.voltooid;
    return {
        {Bediening::EigenTekstKnop, vrij},
        {Bediening::NakijkStartKnop, vrij},
        {Bediening::PersonagesHalenKnop, vrij && s.nakijkSoort == VERHAAL},
        {Bediening::NakijkStopKnop, s.nakijken},
        {Bediening::NakijkDoorgaanKnop, vrij && s.nakijkFase},
        {Bediening::AnalyseKnop, s.analyse},
        {Bediening::AccepteerKnop, !s.voltooid && s.voorstelGekozen && s.voorstelAanneembaar},
        {Bediening::AfwijsKnop, s.voorstelGekozen},
        {Bediening::OngedaanKnop, !s.voltooid && s.ongedaan},
    };
}

bool nakijkTekstBewerkbaar(const Stand& s) {
    return !s.nakijken && !s.voltooid;
}

std::vector<Schakeling> controleSchakelingen(const Stand& s) {
    const bool vrij = !s.schrijven && !s.nakijken;
    return {
        {Bediening::ControleBron, !s.controleren},
        {Bediening::ControleStartKnop, !s.controleren && vrij},
        {Bediening::TijdlijnKnop, !s.controleren && vrij},
        {Bediening::ControleStopKnop, s.controleren},
        {Bediening::ControleSamenvattingKnop, !s.controleren && vrij && !s.voltooid},
    };
}

void werkNakijkKnoppenBij(Venster& v) {
    Stand s = standVan(v);
    pasToe(v, nakijkSchakelingen(s));
    pasToe(v, nakijkKnoppen(s));
    v.scherm.zetAlleenLezen(Bediening::NakijkTekst, !nakijkTekstBewerkbaar(s));
}

void werkControleKnoppenBij(Venster& v) {
    const Stand s = standVan(v);
    pasToe(v, controleSchakelingen(s));
    // Stoppen zonder lopende controle doet niets; het menu-item staat dan uit zoals de knop.
    v.scherm.schakelMenu(opdracht::ControleStoppen, s.controleren);
}

}  // namespace venster
