#include "venster/hulpteksten.h"

#include <string>

#include "ollama/aanbevolen.h"
#include "ollama/openai.h"
#include "venster/opdrachtnummers.h"

namespace venster {

namespace {

// De stukken van de handleiding rond de vaste teksten van de modelclient, die maar op één plek
// staan.
constexpr std::string_view HANDLEIDING_BEGIN =
    "HANDLEIDING INKTVONK\n"
    "\n"
    "Inktvonk schrijft samen met jou verhalen, columns, brieven, gedichten en radioteksten. Het "
    "programma gebruikt Ollama: een gratis taalmodel dat op je eigen computer draait. Je hebt geen "
    "sleutel en geen internet nodig. Deze handleiding open je altijd weer met F1.\n"
    "\n"
    "VOORDAT JE BEGINT\n"
    "Inktvonk schrijft met een taalmodel dat op je eigen computer draait, in het programma Ollama. "
    "Ollama is gratis, en je teksten blijven ermee in huis. Download Ollama van ";
constexpr std::string_view HANDLEIDING_MODEL =
    " en installeer het. Draait Ollama nog niet, dan start het programma het zelf; terwijl dat "
    "gebeurt, hoor je: Ollama wordt gestart.\n"
    "Daarna heb je een taalmodel nodig. Kies Opties, Modellen beheren, en dan Downloaden. Het "
    "programma raadt het model aan dat bij het geheugen van je computer past, en je hoort bij elke "
    "tiende hoe ver het downloaden is. Druk je op F5 zonder dat er een model is, dan vraagt het "
    "programma of het dat model meteen moet downloaden. Welk model het programma gebruikt, kies je "
    "met Opties, Modellen beheren, of met Opties, Instellingen (schrijfmodel).\n"
    "\n"
    "EEN MODELSERVER IN HUIS\n"
    "Is je computer te klein voor een goed model, dan kan Ollama ook op een sterkere computer in "
    "je "
    "eigen netwerk draaien. Kies Opties, Modelserver, en vul het adres en de poort van die "
    "computer "
    "in. Met Modellen opvragen hoor je of Ollama daar antwoordt en welke modellen het heeft. "
    "Inktvonk stuurt je teksten alleen naar deze computer of naar een computer bij je thuis, nooit "
    "naar internet.\n";
// Na de uitleg over Ollama in het netwerk; daarna volgt de eis aan de context.
constexpr std::string_view HANDLEIDING_OPENAI =
    "\n"
    "Een school of een familie kan ook één sterke computer gebruiken met een OpenAI-compatibele "
    "modelserver, zoals die van llama.cpp, LM Studio of vLLM. Kies dan in Opties, Modelserver, bij "
    "Soort server OpenAI-compatibel, vul het adres en de poort in, en de API-sleutel als de server "
    "er een vraagt. Inktvonk bewaart die sleutel beschermd, alleen voor jou. ";
constexpr std::string_view HANDLEIDING_OPENAI_EIND =
    " Een model downloaden of verwijderen doe je dan op de server zelf.";
constexpr std::string_view HANDLEIDING_REST =
    "\n"
    "\n"
    "DE TABBLADEN\n"
    "Met Ctrl+Tab en Ctrl+Shift+Tab ga je naar het volgende of vorige tabblad. Met Ctrl+1 tot en "
    "met Ctrl+8 ga je meteen naar een tabblad. Met Tab ga je naar het volgende vak of de volgende "
    "knop.\n"
    "1. Verhaal: de titel, waar je verhaal over gaat, de soort tekst, het aantal hoofdstukken en "
    "woorden, en de sfeer.\n"
    "2. Personages: de personages van je verhaal, met hun naam, rol, uiterlijk, karakter en meer.\n"
    "3. Aantekeningen: waar het model altijd rekening mee houdt, en wat er al vaststaat in het "
    "verhaal.\n"
    "4. Schrijfstijl: hoe jij schrijft, met een stuk tekst van jezelf.\n"
    "5. Schrijven: het concept van het hoofdstuk, je opmerking voor een nieuwe versie, en hoe ver "
    "het is.\n"
    "6. Lezen: de goedgekeurde hoofdstukken. Hier kun je nog een tikfout herstellen.\n"
    "7. Nakijken: het programma kijkt een verhaal na dat je zelf hebt geschreven.\n"
    "8. Controleren: tegenstrijdigheden, een tijdlijn, zoeken in je verhalen, twee teksten "
    "vergelijken en een samenvatting maken.\n"
    "\n"
    "SCHRIJFSTIJL UIT JE EIGEN TEKSTEN\n"
    "Kies Opties, Mijn stijl uit teksten halen. Kies een of meer Word-, OpenDocument- of "
    "tekstbestanden die je zelf hebt geschreven. Het programma meet hoe jij schrijft, zonder het "
    "model, en vult het tabblad Schrijfstijl in. Met Opties, Eigen tekst voor schrijfstijl uit "
    "een bestand halen zet je een tekst van jezelf in het vak voor je eigen tekst.\n"
    "\n"
    "UPDATES\n"
    "Bij het starten kijkt het programma of er een nieuwe versie is. Je kunt het ook zelf vragen: "
    "kies Help, Controleren op updates. Je verhalen, instellingen, schrijfstijl en personages "
    "blijven bij een update gewoon bewaard.\n"
    "\n"
    "SCHRIJVEN\n"
    "1. Druk op F5. Het programma schrijft het volgende hoofdstuk. Je hoort elke tien procent hoe "
    "ver het is, en met F4 hoor je het ook.\n"
    "2. Is het hoofdstuk klaar, dan hoor je hoeveel woorden het heeft en hoeveel het er moesten "
    "worden. Lees het concept op het tabblad Schrijven.\n"
    "3. Goed zo? Druk op F7 om het hoofdstuk goed te keuren.\n"
    "4. Moet er iets anders? Schrijf je opmerking in het vak eronder en druk op F6. Met F9 wordt "
    "het hoofdstuk herschreven in je eigen stijl.\n"
    "5. Met F8 of Escape stop je het schrijven.\n"
    "Na het laatste hoofdstuk vraagt het programma of je het verhaal op voltooid wilt zetten.\n"
    "\n"
    "EEN BOEK SCHRIJVEN\n"
    "Kies bij Soort tekst Manuscript voor een boek. Dan krijg je 20 hoofdstukken van ongeveer 2500 "
    "woorden. Staat er in je beschrijving dat het een boek wordt, terwijl je een kort verhaal of "
    "sprookje hebt gekozen? Dan vraagt het programma of je er een boek van wilt maken.\n"
    "Een model op je eigen computer schrijft maar 500 tot 1500 woorden in één keer. Daarom "
    "schrijft het programma een lang hoofdstuk (meer dan 1000 woorden) in delen van ongeveer 900 "
    "woorden, en gaat het steeds verder waar het gebleven was. Ook als het model midden in een "
    "stuk ophoudt, gaat het programma verder.\n"
    "\n"
    "SCHRIJF ALLES\n"
    "Met Ctrl+F5 schrijft het programma het hele verhaal. Is er nog geen plan, dan maakt het eerst "
    "een hoofdstukplan: per hoofdstuk een titel en een zin. Dat plan staat onder Verhaal, Plan. "
    "Daarna schrijft het hoofdstuk na hoofdstuk en keurt het elk hoofdstuk zelf goed. Na elk "
    "hoofdstuk hoor je welk hoofdstuk klaar is en welk begint. Met F8 of Escape stop je wanneer je "
    "wilt. De goedgekeurde hoofdstukken blijven staan, en wat al geschreven was, komt terug als "
    "concept. Met Ctrl+F5 ga je later verder. Een heel boek schrijven kan uren duren.\n"
    "\n"
    "OPSLAAN\n"
    "Je verhalen staan in de map Documenten, in de map Inktvonk. Na elk hoofdstuk slaat het "
    "programma je verhaal zelf op. Dat kun je uitzetten in het menu Opties. Met Ctrl+S sla je zelf "
    "op. Het programma maakt ook reservekopieën. Met Bestand, Reservekopie terugzetten haal je een "
    "eerdere versie terug. In het menu Bestand kun je je verhaal exporteren als Word-bestand of "
    "als tekstbestand.\n"
    "\n"
    "EEN ANDERE UITGAVE\n"
    "Er is ook een andere uitgave van dit programma. Die gebruikt dezelfde verhalen en "
    "instellingen. Je kunt een verhaal dus in allebei openen. Wat je bij Nakijken hebt gedaan, "
    "blijft bewaard.\n"
    "\n"
    "HULP NODIG?\n"
    "Kies in het menu Help, Logboek bekijken of mailen aan Dorvan.";
;

std::string handleiding() {
    return std::string(HANDLEIDING_BEGIN) + std::string(ollama::OLLAMA_DOWNLOADADRES) +
           std::string(HANDLEIDING_MODEL) + std::string(ollama::UITLEG_OLLAMA_IN_NETWERK) +
           std::string(HANDLEIDING_OPENAI) + std::string(ollama::EIS_CONTEXT) +
           std::string(HANDLEIDING_OPENAI_EIND) + std::string(HANDLEIDING_REST);
}

}  // namespace

const std::string_view HANDLEIDING = [] {
    static const std::string tekst = handleiding();
    return std::string_view(tekst);
}();

const std::string_view SNELTOETSEN =
    "SNELTOETSEN\n"
    "\n"
    "Algemeen\n"
    "- Ctrl+Tab en Ctrl+Shift+Tab: volgend of vorig tabblad.\n"
    "- Ctrl+1 tot en met Ctrl+8: naar een tabblad.\n"
    "- Alt: naar de menubalk.\n"
    "- F1: handleiding.\n"
    "\n"
    "Bestand\n"
    "- Ctrl+N: nieuw verhaal.\n"
    "- Ctrl+O: verhaal openen.\n"
    "- Ctrl+S: opslaan. Ctrl+Shift+S: opslaan als.\n"
    "- Ctrl+Shift+W: exporteren als Word. Ctrl+Shift+T: exporteren als tekstbestand.\n"
    "- Ctrl+Q: afsluiten.\n"
    "\n"
    "Schrijven\n"
    "- F5: schrijf het volgende hoofdstuk.\n"
    "- Ctrl+F5: schrijf alles (eerst een plan, dan alle hoofdstukken achter elkaar).\n"
    "- F6: opnieuw schrijven met je opmerking.\n"
    "- F7: goedkeuren.\n"
    "- F8 of Escape: stoppen.\n"
    "- F9: herschrijven in je eigen stijl.\n"
    "- F4: hoe ver is het?\n"
    "- Ctrl+Shift+C: concept kopiëren.\n"
    "- Ctrl+Shift+U: wijzigingen in een hoofdstuk (tabblad Lezen) bewaren.\n"
    "\n"
    "Nakijken\n"
    "- Ctrl+Shift+K: nakijken starten. Ctrl+Shift+D: doorgaan met nakijken.\n"
    "- Ctrl+Shift+P: personages uit mijn verhaal halen.\n"
    "- Ctrl+Shift+A: voorstel accepteren. Ctrl+Shift+R: afwijzen. Ctrl+Shift+Z: ongedaan maken.\n"
    "- Ctrl+Shift+E: analyse bekijken.\n"
    "- Ctrl+Shift+O: spelling controleren met het woordenboek.\n"
    "- Ctrl+Shift+I: toevoegen aan woordenlijst. Ctrl+Shift+Y: spel het woord.\n"
    "\n"
    "Controleren\n"
    "- Ctrl+Shift+G: tegenstrijdigheden. Ctrl+Shift+J: tijdlijn.\n"
    "- Ctrl+Shift+F: zoeken in mijn verhalen. Ctrl+Shift+M: twee teksten vergelijken.\n"
    "- Ctrl+Shift+H: samenvatting van een hoofdstuk.\n"
    "\n"
    "Personages\n"
    "- Ctrl+Shift+N: nieuw personage.\n"
    "- Ctrl+Shift+L: uit de bibliotheek kiezen.\n"
    "- Ctrl+Shift+V: voorbeeldpersonage kiezen.\n"
    "- Ctrl+Shift+B: in de bibliotheek bewaren.";

// The first line says in capitals what TITEL_SCHRIJFSTIJL_UITLEG puts in the title of the window.
// The two are separate strings, so a new wording has to be made in both places.
const std::string_view SCHRIJFSTIJL_UITLEG =
    "HOE BESCHRIJF IK MIJN SCHRIJFSTIJL?\n"
    "\n"
    "Op het tabblad Schrijfstijl vertel je hoe jij schrijft. Dan klinkt wat het model schrijft "
    "meer als jij. Elk soort tekst heeft een eigen stijl: verhalen, columns, brieven, gedichten en "
    "radioteksten.\n"
    "\n"
    "1. Beschrijf hoe je schrijft. Bijvoorbeeld: korte zinnen, veel gesprekken, met humor, in de "
    "ik-vorm.\n"
    "2. Plak een stuk tekst dat je zelf hebt geschreven. Dit is het belangrijkste. De eerste 1000 "
    "woorden tellen. Met 300 woorden of meer leert het programma je stijl het best kennen.\n"
    "3. Woorden die je vaak gebruikt: bijvoorbeeld een stopwoordje of een vaste groet.\n"
    "4. Woorden die je nooit gebruikt: woorden die niet bij jou passen.\n"
    "\n"
    "Zet het vinkje Schrijf in mijn eigen stijl aan. Met de knop Schrijfstijl controleren hoor je "
    "of alles goed is bewaard.";

// The text names Ctrl+Shift+B, which SNELTOETSEN lists as well, so the two must stay equal. As in
// the other texts, the last sentence ends without \n, which keeps an empty line from appearing at
// the bottom.
const std::string_view PERSONAGE_UITLEG =
    "HOE BESCHRIJF IK EEN PERSONAGE GOED?\n"
    "\n"
    "Hoe meer je vertelt, hoe beter het model je personage volgt. Je hoeft niet alles in te "
    "vullen.\n"
    "\n"
    "- Naam en rol: wie is het, en wat doet het in het verhaal? Bijvoorbeeld: held, schurk, hulpje "
    "of buurman.\n"
    "- Uiterlijk: noem een paar dingen die opvallen, zoals een litteken, een gele regenjas of een "
    "wandelstok.\n"
    "- Stem en manier van praten: praat het snel of langzaam, mompelt het, heeft het een "
    "stopwoordje?\n"
    "- Karakter: noem sterke en zwakke kanten. Een personage met een zwakke kant is "
    "interessanter.\n"
    "- Achtergrond: wat is er vroeger gebeurd?\n"
    "- Wensen en angsten: wat wil het personage, en waar is het bang voor? Daar komt spanning "
    "van.\n"
    "- Relaties: hoe staat het tegenover de andere personages?\n"
    "- Bijzonderheden: gewoontes, spullen of een geheim.\n"
    "\n"
    "Tip: bewaar een goed personage in je bibliotheek (Ctrl+Shift+B). Dan kun je het in een ander "
    "verhaal weer gebruiken.";

const std::string_view NAKIJKEN_UITLEG =
    "HOE WERKT NAKIJKEN?\n"
    "\n"
    "Heb je zelf een verhaal geschreven? Dan kijkt het programma het voor je na. Je schrijfstijl "
    "blijft van jou.\n"
    "\n"
    "Zo ga je te werk\n"
    "1. Kies Mijn verhaal uit een bestand halen, of plak je verhaal in het vak. Een Word-bestand "
    "(.docx), een OpenDocument-bestand van LibreOffice (.odt) en een tekstbestand (.txt) werken "
    "alle drie.\n"
    "2. Kies Nakijken starten (Ctrl+Shift+K). Het programma leest je verhaal in delen. Je hoort "
    "hoe ver het is. Met F4 hoor je het ook. De voorstellen komen in de lijst zodra een deel klaar "
    "is. Je kunt dus alvast beginnen met kiezen.\n"
    "   Wil je stoppen? Kies Stoppen met nakijken. De voorstellen die al klaar zijn, blijven in de "
    "lijst staan. Met Doorgaan met nakijken (Ctrl+Shift+D) ga je verder waar je gebleven was, ook "
    "als je het programma tussendoor sluit.\n"
    "3. Kies een voorstel in de lijst en lees de uitleg.\n"
    "4. Kies Accepteren (Ctrl+Shift+A) om het voorstel over te nemen in je verhaal, of Afwijzen "
    "(Ctrl+Shift+R) als je het niet wilt. Met Ongedaan maken (Ctrl+Shift+Z) draai je de laatste "
    "wijziging terug.\n"
    "5. Kies Verbeterd verhaal opslaan om je verhaal als Word of tekst te bewaren. Je "
    "oorspronkelijke bestand verandert nooit.\n"
    "\n"
    "Wat het programma doet\n"
    "Fouten: grammatica, spelling en interpunctie. Het programma stelt een betere versie voor en "
    "verandert zo min mogelijk. Het herschrijft je zinnen niet om ze mooier te maken.\n"
    "Show, don't tell: soms noem je een gevoel, terwijl je het ook kunt laten zien. Het programma "
    "wijst je er een paar keer op en stelt een korte versie voor in jouw eigen woorden.\n"
    "Plot, personages en algemene tips: tips om je verhaal beter te maken. Daar hoort geen "
    "kant-en-klare verbetering bij. Pas je verhaal zelf aan en kies daarna Afwijzen om de tip uit "
    "de lijst te halen.\n"
    "Analyse en verder schrijven: aan het eind krijg je een overzicht van je verhaal, met drie "
    "ideeën om verder te schrijven en een mogelijk begin van het volgende stuk (Ctrl+Shift+E).\n"
    "Personages en verhaalgegevens: het programma vult de personages en de verhaalgegevens in, op "
    "de tabbladen Personages en Aantekeningen, en bewaart de personages ook in de bibliotheek. Wat "
    "jij zelf al had ingevuld, blijft staan. Dat kan ook los met Personages uit mijn verhaal halen "
    "(Ctrl+Shift+P).\n"
    "\n"
    "Spelling controleren (Ctrl+Shift+O): zonder model, in een paar tellen. Het programma zoekt "
    "elk woord dat niet in het woordenboek van OpenTaal staat, en elk woord dat twee keer achter "
    "elkaar staat. Ze komen in de lijst bij de soort Woordenboek, met het beste voorstel; andere "
    "mogelijkheden staan in de uitleg. Accepteren, afwijzen en ongedaan maken werken zoals bij de "
    "andere voorstellen. Is het woord goed, zoals een naam, kies dan Toevoegen aan woordenlijst "
    "(Ctrl+Shift+I): dan meldt het programma het niet meer. Met Spel het woord (Ctrl+Shift+Y) hoor "
    "je het woord en het voorstel letter voor letter. Namen van je personages, getallen, adressen "
    "en woorden in hoofdletters meldt het programma nooit.\n"
    "\n"
    "Soort tekst: kies of het een verhaal, column, brief, gedicht of radiotekst is. Bij het "
    "inladen raadt het programma dat zelf. Bij een column of brief kijkt het alleen naar fouten en "
    "laat het je eigen manier van schrijven met rust. Bij een gedicht zoekt het alleen echte "
    "tikfouten. Bij een radiotekst laat het links, e-mailadressen en je vaste teksten met rust.\n"
    "\n"
    "Sneller nakijken: haal de vinkjes weg om stappen over te slaan. Alleen fouten en show, don't "
    "tell zoeken gaat het snelst.\n"
    "\n"
    "Goed om te weten: een model op je eigen computer kan fouten missen, of iets aanwijzen wat "
    "niet fout is. Daarom kies jij altijd zelf. Alles wordt bewaard in je verhaal.";

// Ctrl+8 in the first paragraph depends on Controleren being the eighth tab, as HANDLEIDING
// numbers it. If the order of the tabs changes, both texts must follow. This text can be copied
// too.
const std::string_view CONTROLEREN_UITLEG =
    "HOE WERKT CONTROLEREN?\n"
    "\n"
    "Op het tabblad Controleren (Ctrl+8) staan hulpmiddelen om je verhaal te controleren en terug "
    "te vinden. Het programma past nooit zelf iets aan in je verhaal. Jij bepaalt wat je ermee "
    "doet.\n"
    "\n"
    "Controle op tegenstrijdigheden (Ctrl+Shift+G): het programma leest elk hoofdstuk en kijkt of "
    "het klopt met je personages, je aantekeningen, wat er al vaststaat en eerdere hoofdstukken, "
    "bijvoorbeeld oogkleur, leeftijd, namen, relaties en plaatsen. Echte tegenstrijdigheden staan "
    "bovenaan, daarna punten die misschien bewust zijn veranderd. Het programma laat alleen punten "
    "zien als het citaat echt in je verhaal staat.\n"
    "\n"
    "Tijdlijn maken (Ctrl+Shift+J): een lijst met de belangrijke gebeurtenissen in de volgorde "
    "waarin ze echt gebeuren, met het hoofdstuk erbij. Onzekere tijdstippen staan als Onzeker. "
    "Onderaan staan meldingen over mogelijke fouten in de volgorde.\n"
    "\n"
    "Wat wil je controleren: de hoofdstukken van dit verhaal (met het concept), of de tekst die "
    "bij Nakijken staat.\n"
    "\n"
    "Resultaten: loop met de pijltjes door de lijst. Daaronder staat de uitleg. Met F4 hoor je hoe "
    "ver de controle is. Met Stoppen met controleren stop je hem; wat al klaar was, blijft staan.\n"
    "\n"
    "Zoeken in mijn verhalen (Ctrl+Shift+F): zoekt een woord of zin in al je opgeslagen verhalen. "
    "Bij elk resultaat zie je de titel, de vindplaats en een stukje tekst. Met Dit verhaal openen "
    "ga je naar dat verhaal.\n"
    "\n"
    "Twee teksten vergelijken (Ctrl+Shift+M): je kiest twee teksten (plakken, een bestand, een "
    "hoofdstuk, het concept of een reservekopie) en krijgt een overzicht van wat er is veranderd, "
    "toegevoegd en weggehaald.\n"
    "\n"
    "Samenvatting van een hoofdstuk (Ctrl+Shift+H): kies eerst een hoofdstuk op het tabblad Lezen. "
    "Je kunt de samenvatting lezen en aanpassen voordat je hem bewaart. Het programma waarschuwt "
    "als er namen in staan die niet in het hoofdstuk voorkomen, of als belangrijke namen "
    "ontbreken.";
// Gives access to the one shared table. The static local is built on the first call, and later
// calls return the same array. The size 6 must equal the number of rows: a row too many does not
// compile, but a row too few does, and leaves a last entry with number 0 and a null text pointer,
// which toonHulptekst would dereference if 0 were asked for.
const std::array<Hulptekst, 6>& hulpteksten() {
    // The values go into Hulptekst by position: number, title, label, address of the text,
    // copyable. Title and label have the same type, so swapping them compiles without a warning
    // and shows up only on screen. The outer braces belong to std::array and the inner ones to the
    // array inside it. Storing the address of a constant avoids a second copy of the long text.
    static const std::array<Hulptekst, 6> tabel{{
        {opdracht::Handleiding, "Handleiding", "De handleiding van Inktvonk", &HANDLEIDING, false},
        {opdracht::Sneltoetsen, "Sneltoetsen", "Alle sneltoetsen", &SNELTOETSEN, false},
        {opdracht::StijlUitleg, TITEL_SCHRIJFSTIJL_UITLEG, "Uitleg", &SCHRIJFSTIJL_UITLEG, false},
        {opdracht::PersonageUitleg, TITEL_PERSONAGE_UITLEG, "Uitleg", &PERSONAGE_UITLEG, false},
        {opdracht::NakijkenUitleg, TITEL_NAKIJKEN_UITLEG, TITEL_NAKIJKEN_UITLEG, &NAKIJKEN_UITLEG,
         true},
        {opdracht::ControlerenUitleg, TITEL_CONTROLEREN_UITLEG, TITEL_CONTROLEREN_UITLEG,
         &CONTROLEREN_UITLEG, true},
    }};
    // The result is a reference for a reason: zoekHulptekst hands out pointers to rows, and with a
    // returned copy those would dangle as soon as the search ended.
    return tabel;
}

// Searches from top to bottom and stops at the first match, so command numbers must be unique: a
// second row with the same number would never be found. With six rows a linear search is enough.
const Hulptekst* zoekHulptekst(int opdracht) {
    // The loop variable must stay a reference. With a copy, &h would point to a local that is gone
    // after the return.
    for (const Hulptekst& h : hulpteksten())
        if (h.opdracht == opdracht) return &h;
    // A number without a help text is a normal outcome, not an error. Callers have to test for
    // null before they use the row.
    return nullptr;
}

// Derives the buttons from kopieerbaar alone, so a row in the table decides what the window
// offers. NAKIJKEN_UITLEG gets Kopiëren and then Sluiten, while SNELTOETSEN gets just Sluiten.
std::vector<Knop> hulpknoppen(const Hulptekst& h) {
    if (h.kopieerbaar) return {{KNOP_KOPIEREN, "Kopiëren"}, {KNOP_SLUITEN, "Sluiten"}};
    // Without a button that carries KNOP_KOPIEREN, choosing a button here cannot lead
    // toonHulptekst to the clipboard.
    return {{KNOP_SLUITEN, "Sluiten"}};
}

}  // namespace venster
