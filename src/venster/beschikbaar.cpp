#include "venster/beschikbaar.h"

#include "gegevens/hoofdstukken.h"
#include "nakijken/woordenboekvoorstellen.h"
#include "tekst/utf8.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"
#include "venster/werk/voortgang.h"

namespace venster {

using namespace gegevens;

namespace {

constexpr int VERHAAL = 0, COLUMN = 1;

}  // namespace

Stand standVan(Venster& v) {
    Stand s;
    s.schrijven = v.schrijfTaak.loopt();
    s.nakijken = v.nakijkTaak.loopt();
    s.controleren = v.controleTaak.loopt();
    s.downloaden = v.downloadTaak.loopt();
    s.schrijfAlles = v.schrijfAllesActief;
    s.voltooid = isVoltooid(v);
    auto soort = v.scherm.keuze(Bediening::NakijkSoort);
    s.nakijkSoort =
        soort && *soort >= 0 && *soort < static_cast<int>(nakijken::NAKIJK_SOORTEN.size())
            ? *soort
            : VERHAAL;
    s.eigenSfeer = waarheidVan(v.verhaal, sleutel::EigenSfeer).value_or(false);
    s.autoOpslaan = staatAan(v.instellingen, Schakelaar::AutoOpslaan);
    s.meldingKlaar = staatAan(v.instellingen, Schakelaar::MeldingKlaar);
    s.stijlGebruiken = staatAan(v.instellingen, Schakelaar::StijlGebruiken);
    s.stijlVermijdAI = staatAan(v.instellingen, Schakelaar::StijlVermijdAI);
    const nakijken::NakijkStaat& n = v.nakijkStaat;
    s.nakijkFase = !n.fase.empty();
    s.analyse = !n.analyse.empty();
    s.ongedaan = !n.ongedaanStapel.empty();
    auto gekozen = gekozenVoorstel(v);
    s.voorstelGekozen = gekozen.has_value();
    s.voorstelAanneembaar = gekozen && !n.voorstellen[*gekozen].voorstel.empty();
    s.voorstelWoord = gekozen && nakijken::isWoordVanWoordenboek(n.voorstellen[*gekozen]);
    s.metConcept = heeftConcept(v);
    s.goedgekeurd = goedgekeurdeHoofdstukken(v.verhaal);
    s.hoofdstukkenInVeld = hoofdstukkenUitVeld(v.scherm.tekst(Bediening::AantalHoofdstukken));
    return s;
}

bool heeftConcept(Venster& v) {
    // Spaces around the text are trimmed first, so a draft of nothing but blanks does not count.
    return !tekst::bijgesneden(v.scherm.tekst(Bediening::Concept)).empty();
}

std::optional<std::size_t> gekozenVoorstel(Venster& v) {
    auto regel = v.scherm.keuze(Bediening::Voorstellen);
    if (!regel || *regel < 0 || static_cast<std::size_t>(*regel) >= v.voorstelRegels.size())
        return std::nullopt;
    // The list on screen may show a selection of the suggestions, so a row is translated first:
    // with voorstelRegels 0, 3, 5, row 2 means suggestion 5.
    const std::size_t i = v.voorstelRegels[static_cast<std::size_t>(*regel)];
    // The row table and the suggestions are separate lists; a row that points past the end of the
    // suggestions counts as no choice.
    if (i >= v.nakijkStaat.voorstellen.size()) return std::nullopt;
    return i;
}

// While a check runs all four are locked, so its settings cannot be altered halfway. Plot and
// characters apply to kind 0 only, analysis to kinds 0 and 1.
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
    // Starting, resuming and other work on the text need both an idle check and an unfinished
    // story. Stopping depends on the running check alone, and the buttons for a chosen suggestion
    // do not wait for the check to end.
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
        {Bediening::SpellingKnop, vrij},
        {Bediening::WoordenlijstKnop, s.voorstelWoord},
    };
}

bool nakijkTekstBewerkbaar(const Stand& s) {
    return !s.nakijken && !s.voltooid;
}

std::vector<Schakeling> controleSchakelingen(const Stand& s) {
    const bool vrij = !s.schrijven && !s.nakijken && !s.downloaden;
    return {
        {Bediening::ControleBron, !s.controleren},
        {Bediening::ControleStartKnop, !s.controleren && vrij},
        {Bediening::TijdlijnKnop, !s.controleren && vrij},
        {Bediening::ControleStopKnop, s.controleren},
        {Bediening::ControleSamenvattingKnop, !s.controleren && vrij && !s.voltooid},
    };
}

// Gives every option its state, including those that are off, so that an earlier tick can be
// cleared as well.
std::vector<Menustand> optieVinkjes(const Stand& s) {
    return {{opdracht::EigenSfeer, s.eigenSfeer},
            {opdracht::AutoOpslaan, s.autoOpslaan},
            {opdracht::MeldingKlaar, s.meldingKlaar},
            {opdracht::StijlGebruiken, s.stijlGebruiken},
            {opdracht::StijlVermijdAI, s.stijlVermijdAI}};
}

}  // namespace venster
