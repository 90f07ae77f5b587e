#include "venster/werk/goedkeuren.h"

#include "gegevens/hoofdstukken.h"
#include "gegevens/logboek.h"
#include "schrijver/prompts.h"
#include "stijl/stijlgebruik.h"
#include "tekst/utf8.h"
#include "venster/beschikbaar.h"
#include "venster/lezen.h"
#include "venster/meldingen.h"
#include "venster/opslaan.h"
#include "venster/paginas.h"
#include "venster/stijlpagina.h"
#include "venster/tabbladen.h"
#include "venster/verversen.h"
#include "venster/voltooid.h"
#include "venster/werk/hoofdstuk.h"

namespace venster {

using namespace gegevens;

namespace {

// F6 en F9 eisen een tekst in het concept.
bool magHerschrijven(Venster& v, std::string_view titel, std::string_view tekst) {
    if (heeftConcept(v)) return true;
    toonMelding(v, titel, tekst);
    return false;
}

}  // namespace

void keurGoed(Venster& v) {
    if (!heeftConcept(v)) {
        toonMelding(v, "Nog geen concept",
                    "Er is nog geen concept om goed te keuren. Laat eerst een hoofdstuk schrijven "
                    "met F5.");
        return;
    }
    auto [goedgekeurd, totaal] = keurConceptGoed(v);
    if (goedgekeurd < totaal) {
        zetStatus(v, Bediening::SchrijfStatus,
                  "Hoofdstuk " + std::to_string(goedgekeurd) +
                      " is goedgekeurd. Je kunt nu hoofdstuk " + std::to_string(goedgekeurd + 1) +
                      " laten schrijven.");
        zetFocus(v, Bediening::SchrijfKnop);
        return;
    }
    zetStatus(
        v, Bediening::SchrijfStatus,
        "Alle " + std::to_string(totaal) + " hoofdstukken zijn goedgekeurd. Je verhaal is af!");
    // De melding komt in de volgende beurt: bewaren en een meldingvenster maken samen hielden het
    // venster bij een boek te lang bezig.
    doeNaDeBeurt(v, verhaalAf);
}

std::pair<std::int64_t, std::int64_t> keurConceptGoed(Venster& v) {
    const std::string gegevens = tekstVan(v.verhaal, sleutel::Verhaalgegevens);
    const std::int64_t nr = keurConceptGoedInVerhaal(v.verhaal);
    // Het vak verandert alleen als er feiten bij kwamen.
    if (const std::string nu = tekstVan(v.verhaal, sleutel::Verhaalgegevens); nu != gegevens)
        zetVerhaalveld(v, Bediening::Verhaalgegevens, sleutel::Verhaalgegevens, nu);
    zetVerhaalveld(v, Bediening::Concept, sleutel::Concept, "");
    zetVeldtekst(v, Bediening::Opmerking, "");
    // Wie op het tabblad Lezen iets aanpaste en het nog niet bewaarde, houdt dat hoofdstuk in
    // beeld.
    if (!v.hoofdstukAangepast) v.getoondHoofdstuk.reset();

    autoOpslaan(v);
    maakReservekopie(v, "hoofdstuk " + std::to_string(nr) + " goedgekeurd", true);
    vulHoofdstukkeuze(v);
    schrijfLog("Hoofdstuk " + std::to_string(nr) + " goedgekeurd.");
    return {nr, geplandeHoofdstukken(v.verhaal)};
}

void verhaalAf(Venster& v) {
    toonMelding(v, "Verhaal af",
                "Alle hoofdstukken zijn goedgekeurd. Je verhaal is af! Bewaar het als Word, Google "
                "Docs of tekstbestand via het menu Bestand, Verhaal exporteren.");
    if (vraag(v, "Op voltooid zetten?",
              "Wil je het verhaal nu op voltooid zetten? Je kunt het later altijd weer openen."))
        zetVoltooid(v, true);
    zetFocus(v, Bediening::Titel);
}

void herschrijfMetOpmerking(Venster& v) {
    if (!magHerschrijven(v, "Nog geen concept",
                         "Er is nog geen concept. Laat eerst een hoofdstuk schrijven met F5."))
        return;
    startHoofdstuk(v, true, "");
}

void herschrijfInStijl(Venster& v) {
    if (!magHerschrijven(v, "Nog geen tekst",
                         "Er is nog geen tekst om te herschrijven. Laat eerst een hoofdstuk "
                         "schrijven met F5, of plak zelf een tekst in het vak van het concept."))
        return;
    bewaarStijlpagina(v);
    if (stijl::stijlVoorSchrijven(v.instellingen, tekstVan(v.verhaal, sleutel::Soort))) {
        startHoofdstuk(v, true, schrijver::STIJL_HERSCHRIJF_OPMERKING);
        return;
    }
    toonMelding(v, "Eerst je schrijfstijl invullen",
                "Vul eerst je schrijfstijl in op het tabblad Schrijfstijl. Plak een stuk tekst van "
                "jezelf en zet het vinkje Schrijf in mijn eigen stijl aan. Daarna kun je hier "
                "herschrijven.");
    toonTabblad(v, pagina::Schrijfstijl, true);
}

void zetTerugNaarConcept(Venster& v) {
    if (heeftConcept(v)) {
        toonMelding(v, "Er staat al een concept",
                    "Er staat al een concept klaar. Keur dat eerst goed of maak het vak leeg.");
        return;
    }
    auto hoofdstukken = leesHoofdstukken(v.verhaal);
    if (hoofdstukken.empty()) {
        toonMelding(v, "Geen hoofdstuk", "Er is nog geen goedgekeurd hoofdstuk.");
        return;
    }
    const auto nr = static_cast<std::int64_t>(hoofdstukken.back().nr);
    if (!vraag(v, "Terugzetten naar concept?",
               "Hoofdstuk " + std::to_string(nr) + ": " + hoofdstukken.back().titel +
                   " gaat terug naar het concept, zodat je het opnieuw kunt laten schrijven of "
                   "aanpassen. Eerst maak ik een reservekopie. Doorgaan?"))
        return;
    // Aanpassingen op het tabblad Lezen gaan niet stilletjes verloren.
    vraagHoofdstukBewaren(v);
    maakReservekopie(v, "voor terugzetten hoofdstuk " + std::to_string(nr), true);

    zetLaatsteHoofdstukTerug(v.verhaal);

    v.getoondHoofdstuk.reset();
    zetVerhaalveld(v, Bediening::Verhaalgegevens, sleutel::Verhaalgegevens,
                   tekstVan(v.verhaal, sleutel::Verhaalgegevens));
    zetVerhaalveld(v, Bediening::Concept, sleutel::Concept, tekstVan(v.verhaal, sleutel::Concept));
    vulHoofdstukkeuze(v);
    autoOpslaan(v);
    toonTabblad(v, pagina::Schrijven, false);
    zetFocusNaSchrijven(v);
    zetStatus(v, Bediening::SchrijfStatus,
              "Hoofdstuk " + std::to_string(nr) + " staat weer als concept klaar.");
}

}  // namespace venster
