#include "venster/nakijkopdrachten.h"

#include "gegevens/mappen.h"
#include "nakijken/opslag.h"
#include "nakijken/soortraden.h"
#include "nakijken/toepassen.h"
#include "nakijken/woordenboekvoorstellen.h"
#include "spelling/spellen.h"
#include "tekst/docx.h"
#include "tekst/tekstbestand.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"
#include "venster/beschikbaar.h"
#include "venster/bestanden.h"
#include "venster/meldingen.h"
#include "venster/nakijkpagina.h"
#include "venster/opslaan.h"
#include "venster/paginas.h"
#include "venster/tabbladen.h"
#include "venster/verversen.h"
#include "venster/werk/nakijken.h"

namespace venster {

using namespace nakijken;

namespace {

std::string getal(std::size_t n) {
    return std::to_string(n);
}

// Het aantal UTF-16-eenheden van een UTF-8-tekst, zoals een tekstvak telt.
std::size_t utf16Lengte(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) n += tekst::leesTeken(s, i) > 0xFFFF ? 2 : 1;
    return n;
}

bool geenVoorstel(Venster& v, const std::optional<std::size_t>& gekozen) {
    if (gekozen) return false;
    toonMelding(v, "Geen voorstel", "Kies eerst een voorstel in de lijst.");
    return true;
}

int gekozenRegel(Venster& v) {
    return std::max(v.scherm.keuze(Bediening::Voorstellen).value_or(0), 0);
}

// Na aannemen en afwijzen: melden, bewaren, en als er niets meer te bekijken is het slot.
void meld(Venster& v, const std::string& bericht) {
    zetStatus(v, Bediening::NakijkStatus, bericht);
    kondigAan(v, bericht);
    autoOpslaan(v);
    NakijkStaat& staat = v.nakijkStaat;
    if (!v.nakijkTaak.loopt() && staat.heeftVoorstellen && staat.voorstellen.empty()) {
        staat.heeftVoorstellen = false;
        const std::string klaar =
            "Het nakijken is klaar. Je hebt alle voorstellen bekeken: " +
            getal(staat.geaccepteerd) + " geaccepteerd en " + getal(staat.afgewezen) +
            " afgewezen. Je verhaal is bewaard in je project. Kies Verbeterd verhaal opslaan om "
            "het als Word of tekst te bewaren. Kies Analyse bekijken voor de analyse en de "
            "ideeën om verder te schrijven.";
        zetStatus(v, Bediening::NakijkStatus, klaar);
        autoOpslaan(v);
        toonMelding(v, "Nakijken klaar", klaar);
    }
    zetFocus(v, v.voorstelRegels.empty() ? Bediening::NakijkTekst : Bediening::Voorstellen);
}

std::string vervallenZin(std::size_t n) {
    if (n == 0) return {};
    if (n == 1)
        return " Een ander voorstel over hetzelfde stukje tekst is ook uit de lijst gehaald, "
               "omdat die tekst er niet meer staat.";
    return " " + getal(n) +
           " andere voorstellen over hetzelfde stukje tekst zijn ook uit de lijst gehaald, omdat "
           "die tekst er niet meer staat.";
}

std::string kaleNaam(std::string_view pad) {
    const std::size_t scheiding = pad.find_last_of("/\\");
    if (scheiding != std::string_view::npos) pad.remove_prefix(scheiding + 1);
    const std::size_t punt = pad.rfind('.');
    return std::string(punt == std::string_view::npos || punt == 0 ? pad : pad.substr(0, punt));
}

// Regeleinden als in het tekstvak, en geen witruimte aan het eind.
std::string alsVaktekst(std::string_view t) {
    std::string s = tekst::metCrLf(t);
    std::size_t eind = s.size();
    while (eind > 0) {
        std::size_t i = eind - 1;
        while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
        std::size_t j = i;
        if (!tekst::isWitruimte(tekst::leesTeken(s, j))) break;
        eind = i;
    }
    s.resize(eind);
    return s;
}

Uitkomst<void> schrijfVerbeterd(const std::string& pad, std::string_view t,
                                std::string_view basis) {
    const std::size_t punt = pad.rfind('.');
    if (punt != std::string::npos && tekst::kleineLetters(pad.substr(punt + 1)) == "txt")
        return tekst::schrijfTekstBestand(pad, t);
    std::string lichaam;
    if (!basis.empty()) lichaam += tekst::docxAlinea(basis, "Title");
    for (std::size_t begin = 0; begin <= t.size();) {
        std::size_t lf = t.find('\n', begin);
        std::string_view regel = t.substr(begin, lf == std::string_view::npos ? lf : lf - begin);
        if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        lichaam += tekst::docxAlinea(regel);
        if (lf == std::string_view::npos) break;
        begin = lf + 1;
    }
    return tekst::schrijfDocx(pad, lichaam);
}

}  // namespace

void laadEigenTekst(Venster& v) {
    const auto pad =
        kiesBestand(v, eigenTekstKeuze("Kies je eigen verhaal (Word of tekstbestand)"));
    if (!pad) return;
    const auto gelezen = leesBestand(v, *pad);
    if (!gelezen) return;
    std::string t = alsVaktekst(*gelezen);
    if (t.empty()) {
        toonMelding(v, LEEG_TITEL, LEEG_TEKST);
        return;
    }
    if (!tekst::bijgesneden(v.scherm.tekst(Bediening::NakijkTekst)).empty() &&
        !vraag(v, "Verhaal vervangen?",
               "Er staat al een verhaal in het vak. Wil je dat vervangen door het verhaal uit het "
               "bestand?"))
        return;
    toonTabblad(v, pagina::Nakijken, false);
    zetVerhaalveld(v, Bediening::NakijkTekst, gegevens::sleutel::NakijkTekst, t);
    const std::string_view soort = raadSoort(*pad, t);
    kiesNakijkSoort(v, nakijkSoortIndex(soort));
    v.nakijkStaat = NakijkStaat{};
    v.nakijkStaat.bestandsnaam = kaleNaam(*pad);
    zetNakijkStand(v, 0, NOG_NIET_NAGEKEKEN);
    verversLijst(v, 0);
    autoOpslaan(v);
    const bool verhaal = soort == NAKIJK_SOORTEN[0];
    toonMelding(
        v, "Tekst geladen",
        "Je tekst is geladen. Het zijn " + getal(tekst::telWoorden(t)) +
            " woorden. Je oorspronkelijke bestand blijft ongewijzigd. Ik zie dit als een " +
            tekst::kleineLetters(soort) +
            ". Klopt dat niet, kies dan bij Soort tekst een ander soort." +
            (verhaal ? " Ik haal nu de personages en hun eigenschappen uit je verhaal en bewaar "
                       "ze ook in de bibliotheek. Dat duurt even. Wil je het verhaal ook "
                       "controleren, kies dan daarna Nakijken starten."
                     : " Kies Nakijken starten om het te laten controleren."));
    if (verhaal) haalPersonages(v, true);
}

void accepteerVoorstel(Venster& v) {
    auto gekozen = gekozenVoorstel(v);
    if (geenVoorstel(v, gekozen)) return;
    if (const Voorstel& keuze = v.nakijkStaat.voorstellen[*gekozen]; keuze.voorstel.empty()) {
        toonMelding(v, keuze.soort == soort::Woordenboek ? "Geen verbetering" : "Een tip",
                    zonderVerbetering(keuze));
        return;
    }
    const int regel = gekozenRegel(v);
    Aanpassing a = accepteer(v.nakijkStaat, *gekozen, v.scherm.tekst(Bediening::NakijkTekst));
    if (a.uitkomst == Aanname::NietGevonden) {
        verversLijst(v, regel);
        const std::string_view weg =
            "Dit stukje tekst staat niet meer in je verhaal. Het voorstel is uit de lijst gehaald.";
        zetStatus(v, Bediening::NakijkStatus, weg);
        toonMelding(v, "Niet gevonden", weg);
        return;
    }
    zetVerhaalveld(v, Bediening::NakijkTekst, gegevens::sleutel::NakijkTekst, a.tekst);
    const std::size_t begin = utf16Lengte(std::string_view(a.tekst).substr(0, a.vervangen.begin));
    v.scherm.selecteer(Bediening::NakijkTekst, begin,
                       begin + utf16Lengte(std::string_view(a.tekst).substr(
                                   a.vervangen.begin, a.vervangen.eind - a.vervangen.begin)));
    verversLijst(v, regel);
    meld(v, "Aangepast in je verhaal. Er zijn nog " + getal(v.voorstelRegels.size()) +
                " voorstellen." + vervallenZin(a.vervallen));
}

void wijsVoorstelAf(Venster& v) {
    auto gekozen = gekozenVoorstel(v);
    if (geenVoorstel(v, gekozen)) return;
    const int regel = gekozenRegel(v);
    wijsAf(v.nakijkStaat, *gekozen);
    verversLijst(v, regel);
    meld(v, "Afgewezen. Je verhaal is niet veranderd. Er zijn nog " +
                getal(v.voorstelRegels.size()) + " voorstellen.");
}

void maakLaatsteOngedaan(Venster& v) {
    auto tekst = maakOngedaan(v.nakijkStaat);
    if (!tekst) {
        toonMelding(v, "Niets ongedaan te maken", "Er is geen wijziging om ongedaan te maken.");
        return;
    }
    zetVerhaalveld(v, Bediening::NakijkTekst, gegevens::sleutel::NakijkTekst, *tekst);
    verversLijst(v, 0);
    const std::string_view bericht =
        "De laatste wijziging is ongedaan gemaakt. Het voorstel staat weer in de lijst.";
    zetStatus(v, Bediening::NakijkStatus, bericht);
    autoOpslaan(v);
    toonMelding(v, "Ongedaan gemaakt", bericht);
}

void bewaarVerbeterdVerhaal(Venster& v) {
    const std::string t = v.scherm.tekst(Bediening::NakijkTekst);
    if (tekst::bijgesneden(t).empty()) {
        toonMelding(v, "Nog niets", "Er is nog geen verhaal om op te slaan.");
        return;
    }
    std::string basis(tekst::bijgesneden(v.nakijkStaat.bestandsnaam));
    if (basis.empty()) basis = "Mijn verhaal";
    BestandsKeuze keuze;
    keuze.opslaan = true;
    keuze.titel = "Verbeterd verhaal opslaan";
    keuze.filter = "Word-document (*.docx)|*.docx|Tekstbestand (*.txt)|*.txt";
    keuze.startMap = gegevens::verhalenMap();
    keuze.voorgesteldeNaam = tekst::veiligeBestandsnaam(basis + " nagekeken") + ".docx";
    keuze.standaardExtensie = "docx";
    const auto pad = kiesBestand(v, keuze);
    if (!pad) return;
    if (auto r = schrijfVerbeterd(*pad, t, basis); !r) {
        toonFout(v, "Het opslaan is niet gelukt. " + r.error());
        return;
    }
    toonMelding(v, "Opgeslagen",
                "Je verbeterde verhaal is opgeslagen in: " + *pad +
                    "\r\n\r\nJe oorspronkelijke bestand is niet veranderd.");
}

void voegWoordToeAanWoordenlijst(Venster& v) {
    auto gekozen = gekozenVoorstel(v);
    const int regel = gekozenRegel(v);
    auto toevoeging =
        gekozen ? voegToeAanWoordenlijst(v.instellingen, v.nakijkStaat, *gekozen) : std::nullopt;
    if (!toevoeging) {
        toonMelding(v, GEEN_WOORD_TITEL, GEEN_WOORD);
        return;
    }
    if (toevoeging->nieuw) gegevens::bewaarInstellingen(v.instellingen);
    verversLijst(v, regel);
    meld(v, toegevoegdBericht(*toevoeging, v.voorstelRegels.size()));
}

// "huiz: haa, uu, ie, zet. Voorstel huis: haa, uu, ie, es." Het voorstel wordt meegespeld: horen
// hoe het goed gespeld wordt, is waar het om gaat.
void spelGekozenWoord(Venster& v) {
    auto gekozen = gekozenVoorstel(v);
    if (geenVoorstel(v, gekozen)) return;
    const Voorstel& keuze = v.nakijkStaat.voorstellen[*gekozen];
    if (keuze.origineel.empty()) {
        toonMelding(v, "Niets te spellen",
                    "Bij dit voorstel staat geen woord uit je verhaal. Kies een ander voorstel.");
        return;
    }
    std::string gespeld = keuze.origineel + ": " + spelling::spelWoord(keuze.origineel) + ".";
    if (!keuze.voorstel.empty())
        gespeld += " Voorstel " + keuze.voorstel + ": " + spelling::spelWoord(keuze.voorstel) + ".";
    kondigAan(v, gespeld);
}

}  // namespace venster
