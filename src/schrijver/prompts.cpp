#include "schrijver/prompts.h"

#include <algorithm>

#include "gegevens/hoofdstukken.h"
#include "gegevens/tijdstempel.h"
#include "schrijver/antwoord.h"
#include "schrijver/delen.h"
#include "stijl/beschrijving.h"
#include "stijl/stijlgebruik.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace schrijver {

namespace {

using gegevens::Instellingen;
using gegevens::Verhaal;
namespace sleutel = gegevens::sleutel;

// In de volgorde van gegevens::SOORTEN.
constexpr std::array<std::string_view, gegevens::SOORTEN.size()> SOORT_BESCHRIJVINGEN{
    "een kort verhaal met een duidelijke spanningsboog en een sterke afloop",
    "een sprookje in klassieke sprookjestoon (bijvoorbeeld beginnend met Er was eens), met magie, "
    "een duidelijke tegenstelling tussen goed en kwaad en een mooie afloop of een les",
    "een novelle met een doorlopende spanningsboog, uitgewerkte personages en een rijke sfeer",
    "een boek (manuscript) met meerdere verhaallijnen, diepe personages, een goed tempo en een "
    "literair verzorgde schrijfstijl",
    "een column zoals in een krant of tijdschrift: een korte, persoonlijke tekst met een eigen "
    "kijk of mening, meestal in de ik-vorm, met humor of scherpe observaties, een pakkend begin "
    "en een slotzin die blijft hangen. Het is een doorlopende tekst zonder kopjes en geen verhaal "
    "met hoofdstukken",
    "een persoonlijke brief aan vrienden, kennissen en familie, in de ik-vorm, warm en eerlijk, "
    "met concrete dingen die zijn gebeurd en wat de schrijver daarvan vindt",
    "een gedicht met korte regels en strofen, met of zonder rijm, in gewone woorden. Het mag gek "
    "of grappig zijn. Schrijf alleen het gedicht",
    "een korte, vriendelijke tekst voor de radio of voor sociale media (Facebook, WhatsApp) "
    "waarin de schrijver zijn radioprogramma aankondigt of een mededeling doet: een groet aan de "
    "luisteraars, korte zinnen, een oproep (zoals een verzoekplaat insturen), de tijd van de "
    "uitzending, waar je kunt luisteren, een vaste slogan en een groet",
};
constexpr std::size_t MANUSCRIPT = 3;  // ook de omschrijving van elke onbekende soort

constexpr std::string_view REGELS_VERHAAL[] = {
    "- Wissel korte en lange zinnen af. Gebruik af en toe een heel korte of onaffe zin.",
    "- Gebruik geen clichés zoals: een rilling liep over haar rug, alsof de tijd stilstond, haar "
    "hart sloeg een slag over, een mengeling van, ze hield haar adem in, de lucht trilde van "
    "spanning.",
    "- Gebruik geen dichterlijke of plechtige woorden zoals symfonie, tapijt, dans, labyrint of "
    "weefsel. Kies gewone, alledaagse woorden en concrete details.",
    "- Gebruik niet steeds drie bijvoeglijke naamwoorden of drie voorbeelden achter elkaar.",
    "- Gebruik de vorm niet X maar Y hooguit een keer per hoofdstuk.",
    "- Gebruik zo min mogelijk gedachtestreepjes en puntkomma.",
    "- Leg gevoelens niet te veel uit. Laat ze waar het kan zien in wat iemand doet of zegt.",
    "- Laat personages elkaar soms onderbreken, niet antwoorden of iets half zeggen. Gebruik "
    "meestal gewoon het woord zeggen, in de tijd van het verhaal.",
    "- Begin een hoofdstuk niet met het weer of de zon, en eindig niet met een nette les, een "
    "samenvatting of een mooie slotzin over hoop of een nieuw begin.",
};
constexpr std::string_view REGELS_COLUMN[] = {
    "- Schrijf zoals je praat: gewone woorden, korte en middellange zinnen en af en toe een heel "
    "korte zin.",
    "- Je mag gevoelens gewoon noemen, in de ik-vorm, bijvoorbeeld: ik werd er zo enthousiast van.",
    "- Praat de lezer rechtstreeks aan met je en jij en stel af en toe een vraag aan de lezer.",
    "- Gebruik concrete, persoonlijke details uit het eigen leven, zoals namen van apparaten, "
    "plaatsen en geluiden.",
    "- Een knipoog of een grapje over jezelf mag. Maak het niet groots.",
    "- Gebruik geen clichés en geen dichterlijke of plechtige woorden.",
    "- Gebruik niet steeds drie voorbeelden of drie bijvoeglijke naamwoorden achter elkaar.",
    "- Open met een korte scène, een geluid of een vraag. Sluit af met een advies, een conclusie "
    "of een vraag aan de lezer. Geen grote les over hoop of een nieuw begin.",
};
constexpr std::string_view REGELS_BRIEF[] = {
    "- Schrijf als een persoonlijke brief aan mensen die je kent: warm, eerlijk en in de ik-vorm.",
    "- Spreek de lezers aan met je en jullie. Gebruik gewone woorden en geen plechtige taal.",
    "- Je mag gevoelens gewoon noemen.",
    "- Vertel concrete dingen: wat is er gebeurd, wat vond je ervan en wat hoop je.",
    "- Gebruik geen clichés. Sluit af met een warme groet en geen grote les.",
};
constexpr std::string_view REGELS_GEDICHT[] = {
    "- Schrijf korte regels. Rijm mag, maar hoeft niet. Een gek of grappig gedicht is prima.",
    "- Gebruik gewone woorden en geen verheven of plechtige taal.",
    "- Scheid strofen met een lege regel.",
    "- Schrijf alleen het gedicht.",
};
constexpr std::string_view REGELS_RADIO[] = {
    "- Schrijf korte, vriendelijke zinnen. Zet elke zin of gedachte in een eigen korte alinea, "
    "met een lege regel ertussen.",
    "- Begin met een groet aan de luisteraars en sluit af met de vaste afsluiter en de groet uit "
    "het voorbeeld.",
    "- Spreek de luisteraar aan met je en jij en nodig uit tot iets, bijvoorbeeld een "
    "verzoekplaat insturen.",
    "- Noem de tijd van de uitzending en waar je kunt luisteren. Verander links, websites en "
    "e-mailadressen niet en verzin er geen.",
    "- Gebruik gewone woorden en geen grote woorden of clichés. Wees enthousiast, maar nuchter.",
};
constexpr std::array<std::span<const std::string_view>, gegevens::STIJL_SOORTEN.size()> REGELS{
    REGELS_VERHAAL, REGELS_COLUMN, REGELS_BRIEF, REGELS_GEDICHT, REGELS_RADIO};

// Het vaste onderdeel van het radioprogramma dat na deze datum ophoudt.
constexpr std::string_view RADIO_ONDERDEEL = "De verzoekplatenrubriek";
constexpr std::string_view RADIO_LAATSTE_MOMENT = "20261212-235959";

std::string getal(std::int64_t n) {
    return std::to_string(n);
}
std::string schoon(std::string_view t) {
    return std::string(tekst::bijgesneden(t));
}

std::int64_t aantalHoofdstukken(const Verhaal& v) {
    return gegevens::aantalHoofdstukken(v);
}
std::int64_t woordenPerHoofdstuk(const Verhaal& v) {
    return gegevens::woordenPerHoofdstuk(v);
}
bool aan(const Instellingen& i, std::string_view sleutel) {
    return gegevens::waarheidVan(i, sleutel).value_or(false);
}

void personages(PromptBouwer& o, const Verhaal& v) {
    auto lijst = gegevens::leesPersonages(v);
    if (lijst.empty()) return;
    o.begin("de personages", "PERSONAGES\r\n");
    for (const gegevens::Personage& p : lijst) {
        o.regel("- " + gegevens::weergaveNaam(p));
        for (std::size_t i = 1; i < gegevens::AANTAL_PERSONAGEVELDEN; ++i) {
            std::string waarde = schoon(p.velden[i]);
            if (!waarde.empty())
                o.regel("  " + std::string(gegevens::PERSONAGE_VELDEN[i].kortLabel) + ": " +
                        waarde);
        }
    }
    o.leeg();
}

void schrijfstijl(PromptBouwer& o, const Instellingen& inst, std::string_view soort) {
    std::optional<gegevens::StijlTeksten> eigen = stijl::stijlVoorSchrijven(inst, soort);
    if (!eigen) return;
    auto& [beschrijving, voorbeeld, vaak, nooit] = *eigen;
    o.begin("je schrijfstijl");
    o.regel(
        "SCHRIJFSTIJL VAN DE SCHRIJVER (dit is heel belangrijk: schrijf alsof de schrijver "
        "het zelf geschreven heeft)");
    if (!beschrijving.empty()) o.regel("Zo schrijft de schrijver: " + beschrijving);
    if (!vaak.empty())
        o.regel(
            "Woorden en uitdrukkingen die de schrijver vaak gebruikt (gebruik ze af en toe, "
            "niet geforceerd): " +
            vaak);
    if (!nooit.empty())
        o.regel("Woorden en uitdrukkingen die de schrijver nooit gebruikt (gebruik ze niet): " +
                nooit);
    if (!voorbeeld.empty()) {
        o.regel(
            "Hieronder staat een stuk tekst dat de schrijver zelf geschreven heeft. Neem de "
            "toon, het ritme, de zinslengte en de woordkeuze over. Kopieer geen zinnen en geen "
            "gebeurtenissen uit dit voorbeeld.");
        o.aanhalingOpen();
        o.begrensd("het voorbeeld van je schrijfstijl", "", std::move(voorbeeld),
                   stijl::MAX_VOORBEELDWOORDEN, false);
        o.aanhalingDicht();
    }
    o.leeg();
}

void radiofeiten(PromptBouwer& o, const systeem::Tijdstip& nu) {
    o.begin("de feiten over het radioprogramma");
    o.regel("FEITEN OVER HET RADIOPROGRAMMA");
    o.regel(
        "- Noem alleen de onderdelen van de uitzending die de schrijver zelf in de "
        "beschrijving noemt.");
    if (gegevens::bestandsStempel(nu) <= RADIO_LAATSTE_MOMENT)
        o.regel("- " + std::string(RADIO_ONDERDEEL) +
                " is er nog tot en met 12 december 2026. Daarna niet meer.");
    else
        o.regel("- " + std::string(RADIO_ONDERDEEL) + " is er niet meer. Noem het niet.");
    o.leeg();
}

// De woordenlijst als één regel: gesplitst bij komma, puntkomma, CR en LF, lege stukken weg.
std::string namenEnWoorden(const Instellingen& inst) {
    std::string lijst = gegevens::tekstVan(inst, gegevens::instelling::Woordenlijst), samen;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= lijst.size(); ++i) {
        if (i < lijst.size() && std::string_view(",;\r\n").find(lijst[i]) == std::string_view::npos)
            continue;
        std::string_view stuk =
            tekst::bijgesneden(std::string_view(lijst).substr(begin, i - begin));
        if (!stuk.empty()) {
            if (!samen.empty()) samen += ", ";
            samen += stuk;
        }
        begin = i + 1;
    }
    return samen;
}

// Elke samenvatting is een eigen blok met zijn leeftijd, zodat de oudste het eerst krimpt.
void goedgekeurd(PromptBouwer& o, const Verhaal& v, bool laatsteVolledig) {
    auto hoofdstukken = gegevens::leesHoofdstukken(v);
    if (hoofdstukken.empty()) return;
    o.begin("de goedgekeurde hoofdstukken");
    o.regel("TOT NU TOE GOEDGEKEURD");
    const std::size_t n = hoofdstukken.size();
    for (std::size_t i = 0; i < n; ++i) {
        const gegevens::Hoofdstuk& h = hoofdstukken[i];
        std::string nr = std::to_string(h.nr);
        if (laatsteVolledig && i + 1 == n) {
            o.begin("de volledige tekst van hoofdstuk " + nr,
                    "Hoofdstuk " + nr + " (volledige tekst): " + h.titel + "\r\n");
            o.regel(h.tekst);
            o.leeg();
        } else {
            o.samenvatting("de samenvatting van hoofdstuk " + nr,
                           "Hoofdstuk " + nr + " (samenvatting): " + h.titel + "\r\n",
                           h.samenvatting, i + 6 < n ? 80 : 250, static_cast<std::int64_t>(n - i),
                           true);
        }
    }
}

void samenvattingEnFeiten(PromptBouwer& o) {
    o.regel(MARKEER_SAMENVATTING);
    o.regel("een samenvatting van dit hoofdstuk in maximaal zes zinnen");
    o.regel(MARKEER_FEITEN);
    o.regel(
        "een korte lijst met nieuwe vaststaande feiten uit dit hoofdstuk (namen, plaatsen, "
        "gebeurtenissen, wat personages nu weten of hebben veranderd), elk op een eigen regel "
        "met een streepje");
}

void uitvoerIndeling(PromptBouwer& o) {
    o.regel("UITVOER-INDELING (houd je hier exact aan, zonder extra tekst ervoor of erna):");
}

// Herschrijven: de huidige tekst, die nooit korter wordt, en de opmerking van de schrijver.
void herschrijfOpdracht(PromptBouwer& o, const HoofdstukVraag& q, const std::string& nr) {
    o.regel("Dit is de huidige versie van hoofdstuk " + nr +
            ", die de schrijver wil laten aanpassen:");
    o.aanhalingOpen();
    o.onaantastbaar("het hoofdstuk dat herschreven wordt", schoon(q.huidigeTekst));
    o.aanhalingDicht();
    if (std::string opmerking = schoon(q.opmerking); !opmerking.empty()) {
        o.begin("je opmerking", "Opmerking van de schrijver: ");
        o.regel(opmerking);
        o.begin("de opdracht");
    } else {
        o.regel("De schrijver heeft geen opmerking. Schrijf een nieuwe, andere versie.");
    }
}

}  // namespace

std::int64_t planGrens(std::int64_t hoofdstukken) {
    return std::clamp<std::int64_t>(80 * hoofdstukken + 400, 800, 6000);
}

std::string_view stijlSoort(std::string_view soort) {
    return gegevens::STIJL_SOORTEN[static_cast<std::size_t>(gegevens::stijlSoortIndex(soort))];
}

std::string_view soortBeschrijving(std::string_view soort) {
    int i = gegevens::soortIndex(soort);
    return SOORT_BESCHRIJVINGEN[i < 0 ? MANUSCRIPT : static_cast<std::size_t>(i)];
}

std::span<const std::string_view> schrijfregels(int stijlSoort) {
    return REGELS[static_cast<std::size_t>(stijlSoort) < REGELS.size()
                      ? static_cast<std::size_t>(stijlSoort)
                      : 0];
}

Prompt verhaalOpzetPrompt(const Verhaal& v, const Instellingen& inst, bool laatsteVolledig,
                          const systeem::Tijdstip& nu) {
    using gegevens::tekstVan;
    const std::string soort = tekstVan(v, sleutel::Soort);
    const int stijl = gegevens::stijlSoortIndex(soort);
    const std::string_view stijlNaam = gegevens::STIJL_SOORTEN[static_cast<std::size_t>(stijl)];
    PromptBouwer o;
    o.begin("de opzet van het verhaal");
    o.regel("VERHAALOPZET");
    o.regel("Soort verhaal: " + std::string(soortBeschrijving(soort)));
    if (gegevens::waarheidVan(v, sleutel::EigenSfeer).value_or(false))
        o.regel("Gewenste sfeer: " + tekst::kleineLetters(tekstVan(v, sleutel::Sfeer)));
    else
        o.regel("Sfeer: kies zelf een sfeer die bij het verhaal past.");
    if (std::string titel = tekstVan(v, sleutel::Titel); !titel.empty())
        o.regel("Titel van het verhaal: " + titel);
    o.leeg();

    o.begin("de beschrijving van het verhaal", "BESCHRIJVING VAN DE SCHRIJVER\r\n");
    o.regel(schoon(tekstVan(v, sleutel::Beschrijving)));
    o.leeg();
    personages(o, v);
    if (std::string notities = schoon(tekstVan(v, sleutel::Aantekeningen)); !notities.empty()) {
        o.begin("de aantekeningen",
                "AANTEKENINGEN VAN DE SCHRIJVER (hier moet je altijd rekening mee houden)\r\n");
        o.regel(notities);
        o.leeg();
    }
    if (std::string feiten = schoon(tekstVan(v, sleutel::Verhaalgegevens)); !feiten.empty())
        o.begrensd("wat er al vaststaat in het verhaal",
                   "WAT ER AL VASTSTAAT IN HET VERHAAL (blijf hier consistent mee: namen, "
                   "plaatsen, wie vertelt, de tijd en wat er is gebeurd. Spreek dit niet "
                   "tegen.)\r\n",
                   std::move(feiten), 700, true);
    schrijfstijl(o, inst, soort);
    if (aan(inst, gegevens::instelling::StijlVermijdAI)) {
        o.begin("de schrijfregels");
        o.regel("SCHRIJFREGELS OM NIET ALS EEN TAALMODEL TE KLINKEN");
        for (std::string_view r : schrijfregels(stijl)) o.regel(r);
        o.leeg();
    }
    if (stijlNaam == "Radio") radiofeiten(o, nu);
    if (stijlNaam == "Brief" || stijlNaam == "Radio" || stijlNaam == "Column") {
        if (std::string namen = namenEnWoorden(inst); !namen.empty())
            o.begrensd("de woordenlijst",
                       "NAMEN EN WOORDEN DIE JE PRECIES ZO SCHRIJFT (verander ze niet): ",
                       std::move(namen), 300, true);
    }
    if (std::string plan = schoon(tekstVan(v, sleutel::Plan)); !plan.empty()) {
        o.begin("het hoofdstukplan", "HOOFDSTUKPLAN (een richtlijn)\r\n");
        o.regel(plan);
        o.leeg();
    }
    goedgekeurd(o, v, laatsteVolledig);
    return o.klaar();
}

Prompt hoofdstukPrompt(const Verhaal& v, const Instellingen& inst, const HoofdstukVraag& q,
                       const systeem::Tijdstip& nu) {
    const std::string soort = gegevens::tekstVan(v, sleutel::Soort);
    const bool stuk = isLosStuk(soort);
    const std::string soortKlein = tekst::kleineLetters(soort);
    const std::string totaal = getal(aantalHoofdstukken(v)),
                      woorden = getal(woordenPerHoofdstuk(v));
    const std::string nr = getal(q.hoofdstuk);
    PromptBouwer o{verhaalOpzetPrompt(v, inst, true, nu)};
    o.begin("de opdracht");
    o.regel("OPDRACHT");
    if (q.herschrijven) {
        herschrijfOpdracht(o, q, nr);
        if (stuk)
            o.regel("Schrijf de " + soortKlein + " opnieuw en verwerk de opmerking.");
        else
            o.regel("Schrijf hoofdstuk " + nr + " van " + totaal +
                    " opnieuw en verwerk de opmerking.");
    } else if (stuk) {
        o.regel("Schrijf de " + soortKlein + ".");
    } else {
        o.regel("Schrijf hoofdstuk " + nr + " van " + totaal + ".");
    }
    if (stuk) {
        o.regel("De tekst moet ongeveer " + woorden + " woorden lang zijn.");
    } else {
        o.regel("Het hoofdstuk moet ongeveer " + woorden + " woorden lang zijn.");
        if (q.inDelen)
            o.regel(
                "Schrijf nu alleen het eerste deel van dit hoofdstuk, ongeveer 900 woorden. "
                "Stop op een natuurlijk punt midden in het hoofdstuk en rond het hoofdstuk nog "
                "niet af. Daarna schrijf je het hoofdstuk in delen verder.");
        else if (q.hoofdstuk < aantalHoofdstukken(v))
            o.regel(
                "Dit is niet het laatste hoofdstuk: rond het verhaal nog niet af en eindig op "
                "een moment dat nieuwsgierig maakt naar het volgende hoofdstuk.");
        else
            o.regel("Dit is het laatste hoofdstuk: rond het verhaal volledig en bevredigend af.");
    }
    o.leeg();
    uitvoerIndeling(o);
    o.regel(std::string(LABEL_HOOFDSTUKTITEL) + " een korte titel van dit hoofdstuk");
    if (q.hoofdstuk == 1 && gegevens::tekstVan(v, sleutel::Titel).empty())
        o.regel(std::string(LABEL_VERHAALTITEL) + " een titel voor het hele verhaal");
    o.regel(MARKEER_TEKST);
    o.regel("de tekst van het hoofdstuk, zonder de titel erin");
    samenvattingEnFeiten(o);
    if (schoon(gegevens::tekstVan(v, sleutel::Plan)).empty() && aantalHoofdstukken(v) > 1) {
        o.regel(MARKEER_PLAN);
        o.regel("een korte regel per hoofdstuk voor alle " + totaal +
                " hoofdstukken, in de vorm: Hoofdstuk 1: wat er gebeurt");
    }
    return o.klaar();
}

Prompt vervolgPrompt(const Verhaal& v, const Instellingen& inst, const VervolgVraag& q,
                     const systeem::Tijdstip& nu) {
    const std::size_t totNu = tekst::telWoorden(q.tekstTotNu);
    const std::string nr = getal(q.hoofdstuk);
    const std::string naam = "de tekst van hoofdstuk " + nr + " tot nu toe";
    PromptBouwer o{verhaalOpzetPrompt(v, inst, false, nu)};
    o.begin("de opdracht");
    o.regel("HOOFDSTUK " + nr + " TOT NU TOE (" + std::to_string(totNu) +
            " woorden; het hele hoofdstuk wordt ongeveer " + getal(woordenPerHoofdstuk(v)) +
            " woorden)");
    std::string samenvatting = schoon(q.samenvattingBegin);
    if (totNu >= 1201 && !samenvatting.empty()) {
        // Leeftijd 0: de samenvatting van het hoofdstuk zelf krimpt als laatste.
        o.samenvatting("de samenvatting van het begin van hoofdstuk " + nr,
                       "Samenvatting van het begin: ", std::move(samenvatting), 200, 0, false);
        o.regel("De laatste stukken tekst tot nu toe:");
        o.aanhalingOpen();
        o.onaantastbaar(
            naam, totNu >= 701 ? tekst::laatsteWoorden(q.tekstTotNu, 700) : schoon(q.tekstTotNu));
    } else {
        o.aanhalingOpen();
        o.onaantastbaar(naam, schoon(q.tekstTotNu));
    }
    o.aanhalingDicht();
    o.leeg();
    o.regel("OPDRACHT");
    o.regel("Schrijf verder waar je gebleven was in hoofdstuk " + nr + " van " +
            getal(aantalHoofdstukken(v)) +
            ". Ga precies door na de laatste zin. Herhaal niets wat er al staat en begin niet "
            "opnieuw.");
    o.regel("Schrijf ongeveer " + getal(woordenVanVervolg(q.ontbrekend)) +
            " woorden. Er ontbreken nog ongeveer " + getal(q.ontbrekend) +
            " woorden aan dit hoofdstuk.");
    if (q.ontbrekend >= 1201)
        o.regel("Na dit deel komt nog een deel: rond het hoofdstuk nog niet af.");
    else if (q.hoofdstuk >= aantalHoofdstukken(v))
        o.regel(
            "Dit is het laatste deel van het laatste hoofdstuk: rond het verhaal nu volledig "
            "en bevredigend af.");
    else
        o.regel(
            "Dit is het laatste deel van dit hoofdstuk: rond het hoofdstuk af, maar nog niet "
            "het verhaal. Eindig op een moment dat nieuwsgierig maakt naar het volgende "
            "hoofdstuk.");
    o.leeg();
    o.regel(
        "UITVOER-INDELING: schrijf alleen de nieuwe tekst, zonder titel, zonder kopjes en "
        "zonder uitleg ervoor of erna.");
    return o.klaar();
}

Prompt planPrompt(const Verhaal& v, const Instellingen& inst, const systeem::Tijdstip& nu) {
    const std::string totaal = getal(aantalHoofdstukken(v));
    PromptBouwer o{verhaalOpzetPrompt(v, inst, false, nu)};
    o.begin("de opdracht");
    o.regel("OPDRACHT");
    o.regel("Maak een hoofdstukplan voor het hele verhaal: " + totaal +
            " hoofdstukken van "
            "ongeveer " +
            getal(woordenPerHoofdstuk(v)) +
            " woorden. Zorg voor een goede spanningsboog: een begin, een midden met "
            "verwikkelingen en een einde waarin het verhaal volledig wordt afgerond in hoofdstuk " +
            totaal + ".");
    if (!gegevens::leesHoofdstukken(v).empty())
        o.regel(
            "De hoofdstukken die al goedgekeurd zijn, staan hierboven. Neem ze over in het "
            "plan en ga daarna verder.");
    o.leeg();
    uitvoerIndeling(o);
    o.regel("Een regel per hoofdstuk, voor alle " + totaal +
            " hoofdstukken, in de vorm: Hoofdstuk 1: titel - wat er gebeurt, in een zin");
    return o.klaar();
}

Prompt samenvattingPrompt(std::int64_t hoofdstuk, std::string_view tekst) {
    PromptBouwer o;
    o.begin("de opdracht");
    o.regel("Hieronder staat hoofdstuk " + getal(hoofdstuk) + " van een verhaal.");
    o.aanhalingOpen();
    o.onaantastbaar("het hoofdstuk dat samengevat wordt",
                    tekst::eersteWoorden(tekst::bijgesneden(tekst), 5000));
    o.aanhalingDicht();
    o.leeg();
    o.regel("OPDRACHT");
    o.regel("Vat dit hoofdstuk samen en noem de nieuwe vaststaande feiten.");
    o.leeg();
    uitvoerIndeling(o);
    samenvattingEnFeiten(o);
    return o.klaar();
}

std::string verhaalOpzet(const Verhaal& v, const Instellingen& inst, bool laatsteVolledig,
                         const systeem::Tijdstip& nu) {
    return samengesteld(verhaalOpzetPrompt(v, inst, laatsteVolledig, nu));
}

std::string hoofdstukOpdracht(const Verhaal& v, const Instellingen& inst, const HoofdstukVraag& q,
                              const systeem::Tijdstip& nu) {
    return samengesteld(hoofdstukPrompt(v, inst, q, nu));
}

std::string vervolgOpdracht(const Verhaal& v, const Instellingen& inst, const VervolgVraag& q,
                            const systeem::Tijdstip& nu) {
    return samengesteld(vervolgPrompt(v, inst, q, nu));
}

std::string planOpdracht(const Verhaal& v, const Instellingen& inst, const systeem::Tijdstip& nu) {
    return samengesteld(planPrompt(v, inst, nu));
}

std::string samenvattingOpdracht(std::int64_t hoofdstuk, std::string_view tekst) {
    return samengesteld(samenvattingPrompt(hoofdstuk, tekst));
}

}  // namespace schrijver
