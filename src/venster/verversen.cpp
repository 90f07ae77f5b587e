#include "venster/verversen.h"

#include <algorithm>

#include "gegevens/velden.h"
#include "systeem/paden.h"
#include "tekst/utf8.h"
#include "venster/beschikbaar.h"
#include "venster/opdrachtnummers.h"
#include "venster/paginas.h"
#include "venster/werk/voortgang.h"

namespace venster {

using namespace gegevens;

namespace {

// Velden die alleen-lezen worden als het verhaal voltooid is (naast de personagevelden).
constexpr Bediening VERGRENDELD[] = {
    Bediening::Titel,
    Bediening::Beschrijving,
    Bediening::AantalHoofdstukken,
    Bediening::WoordenPerHoofdstuk,
    Bediening::Aantekeningen,
    Bediening::Verhaalgegevens,
    Bediening::Concept,
    Bediening::Opmerking,
    Bediening::HoofdstukTekst,
};
// Elementen die uit gaan als het verhaal voltooid is.
constexpr Bediening UITGESCHAKELD[] = {Bediening::Soort, Bediening::HoofdstukBewaren,
                                       Bediening::TerugzetKnop};

constexpr std::string_view GEEN_RECENTE = "(nog geen recente verhalen)";

SchrijfknopStand schrijfknopStand(const Stand& s) {
    SchrijfknopStand k;
    k.loopt = s.schrijven;
    k.downloaden = s.downloaden;
    k.schrijfAlles = s.schrijfAlles;
    k.voltooid = s.voltooid;
    k.metConcept = s.metConcept;
    k.goedgekeurd = s.goedgekeurd;
    k.totaal = s.hoofdstukkenInVeld;
    return k;
}

void voegToe(std::vector<Schakeling>& lijst, const std::vector<Schakeling>& erbij) {
    lijst.insert(lijst.end(), erbij.begin(), erbij.end());
}

// De rijen staan altijd in dezelfde volgorde: alleen wat op zijn plaats anders is, gaat naar het
// scherm; zonder vorige stand alles.
template <typename T, typename Zet>
void zetVerschil(const std::vector<T>* oud, const std::vector<T>& nieuw, Zet zet) {
    for (std::size_t i = 0; i < nieuw.size(); ++i)
        if (!oud || i >= oud->size() || !((*oud)[i] == nieuw[i])) zet(nieuw[i]);
}

// Zonder lopende schrijftaak: het hoofdstuk is af als er een concept staat, en het verhaal voor
// het deel dat goedgekeurd is.
void zetSchrijfbalken(Venster& v, const Stand& s) {
    v.scherm.zetVoortgang(Bediening::HoofdstukVoortgang, s.metConcept ? 100 : 0);
    v.scherm.zetVoortgang(Bediening::VerhaalVoortgang,
                          static_cast<int>(std::min(s.goedgekeurd, s.hoofdstukkenInVeld) * 100 /
                                           s.hoofdstukkenInVeld));
}

}  // namespace

std::string venstertitel(const Venster& v) {
    std::string titel = "Inktvonk";
    std::string opgeslagen = tekstVan(v.verhaal, sleutel::Titel);
    std::string_view verhaaltitel = tekst::bijgesneden(opgeslagen);
    if (!verhaaltitel.empty()) titel += " - " + std::string(verhaaltitel);
    if (v.schrijfTaak.loopt()) titel += " (bezig met schrijven)";
    if (v.downloadTaak.loopt()) titel += " (bezig met downloaden)";
    if (isVoltooid(v)) titel += " (voltooid)";
    return titel;
}

std::vector<MenuRegel> recentMenuRegels(const Instellingen& instellingen) {
    std::vector<MenuRegel> regels;
    int plaats = 0;
    for (const RecentVerhaal& r : recenteVerhalen(instellingen)) {
        if (plaats >= static_cast<int>(MAX_RECENT)) break;
        std::string titel = r.titel.empty() ? systeem::naamZonderExtensie(r.pad) : r.titel;
        std::string tekst = "&";
        tekst += std::to_string(plaats + 1);
        tekst += ' ';
        tekst += titel;
        regels.push_back({opdracht::EersteRecent + plaats, std::move(tekst)});
        ++plaats;
    }
    if (regels.empty()) regels.push_back({0, std::string(GEEN_RECENTE)});
    return regels;
}

Aanzicht aanzichtVan(Venster& v) {
    return aanzichtVan(v, standVan(v));
}

Aanzicht aanzichtVan(Venster& v, const Stand& s) {
    const Schrijfknoppen k = schrijfknoppen(schrijfknopStand(s));
    Aanzicht a;
    a.titel = venstertitel(v);
    a.schrijfknop = k.tekst;
    a.voltooidknop =
        s.voltooid ? "Verhaal weer openen om verder te schrijven" : "Verhaal op voltooid zetten";
    a.ingeschakeld = {
        {Bediening::SchrijfKnop, k.schrijf},       {Bediening::SchrijfAllesKnop, k.alles},
        {Bediening::HerschrijfKnop, k.metConcept}, {Bediening::StijlKnop, k.metConcept},
        {Bediening::GoedkeurKnop, k.metConcept},   {Bediening::StopKnop, k.stop}};
    voegToe(a.ingeschakeld, nakijkSchakelingen(s));
    voegToe(a.ingeschakeld, nakijkKnoppen(s));
    voegToe(a.ingeschakeld, controleSchakelingen(s));
    for (Bediening b : UITGESCHAKELD) a.ingeschakeld.push_back({b, !s.voltooid});
    // De sfeerlijst hoort bij het vinkje "Ik kies zelf de sfeer", niet bij voltooid.
    a.ingeschakeld.push_back({Bediening::Sfeer, s.eigenSfeer});
    for (Bediening b : VERGRENDELD) a.alleenLezen.push_back({b, s.voltooid});
    for (int i = 0; i < static_cast<int>(AANTAL_PERSONAGEVELDEN); ++i)
        a.alleenLezen.push_back({personageVeld(i), s.voltooid});
    a.alleenLezen.push_back({Bediening::NakijkTekst, !nakijkTekstBewerkbaar(s)});
    // Stoppen zonder lopende controle doet niets; het menu-item staat dan uit zoals de knop.
    a.menuAan = {{opdracht::ControleStoppen, s.controleren}};
    a.vinkjes = optieVinkjes(s);
    a.recent = recentMenuRegels(v.instellingen);
    return a;
}

void werkSchermBij(Venster& v) {
    const Stand stand = standVan(v);
    Aanzicht nu = aanzichtVan(v, stand);
    const Aanzicht* oud = v.getoond ? &*v.getoond : nullptr;
    Scherm& s = v.scherm;
    // Een knop is zo breed als zijn tekst: na een andere tekst wordt het tabblad opnieuw geschikt.
    bool schikken = false;
    if (!oud || oud->titel != nu.titel) s.zetVenstertitel(nu.titel);
    if (!oud || oud->schrijfknop != nu.schrijfknop) {
        zetVeldtekst(v, Bediening::SchrijfKnop, nu.schrijfknop);
        schikken = schikken || s.huidigTabblad() == pagina::Schrijven;
    }
    if (!oud || oud->voltooidknop != nu.voltooidknop) {
        zetVeldtekst(v, Bediening::VoltooidKnop, nu.voltooidknop);
        schikken = true;
    }
    zetVerschil(oud ? &oud->ingeschakeld : nullptr, nu.ingeschakeld,
                [&](const Schakeling& x) { s.schakel(x.naam, x.aan); });
    zetVerschil(oud ? &oud->alleenLezen : nullptr, nu.alleenLezen,
                [&](const Schakeling& x) { s.zetAlleenLezen(x.naam, x.aan); });
    zetVerschil(oud ? &oud->menuAan : nullptr, nu.menuAan,
                [&](const Menustand& m) { s.schakelMenu(m.opdracht, m.aan); });
    zetVerschil(oud ? &oud->vinkjes : nullptr, nu.vinkjes,
                [&](const Menustand& m) { s.zetMenuVinkje(m.opdracht, m.aan); });
    if (!oud || oud->recent != nu.recent) s.zetRecentMenu(nu.recent);
    // Tijdens het schrijven en downloaden tonen de balken de voortgang van de taak.
    if (!stand.schrijven && !stand.downloaden) zetSchrijfbalken(v, stand);
    v.getoond = std::move(nu);
    if (schikken) s.schik();
}

void zetFocus(Venster& v, Bediening b, bool cursorVooraan) {
    werkSchermBij(v);
    v.scherm.focus(b, cursorVooraan);
}

}  // namespace venster
