// De acht voorbeeldpersonages: ze laten zien hoe een goed beschreven personage eruitziet.
#include <array>
#include <string_view>

#include "gegevens/bibliotheek.h"

namespace gegevens {

namespace {

using Velden = std::array<std::string_view, AANTAL_PERSONAGEVELDEN>;

// Per personage de tien velden in de volgorde van PERSONAGE_VELDEN.
constexpr std::array<Velden, 8> VOORBEELDEN{{
    {{"Ridder Joost de Dappere", "Held van het verhaal, een ridder die een dorp beschermt",
      "34 jaar",
      "Groot en breedgeschouderd, met kort donker haar en een litteken boven zijn linkeroog. Hij "
      "draagt een oud harnas dat hij zelf repareert en een blauwe mantel die al vaak is gelapt.",
      "Praat rustig en diep. Kiest zijn woorden zorgvuldig en zegt vaak: Eerst kijken, dan "
      "vechten.",
      "Moedig, eerlijk en loyaal, maar ook koppig. Vindt het moeilijk om hulp te vragen. Heeft een "
      "droge humor die niemand verwacht.",
      "Zoon van een smid. Werd ridder nadat hij als jongen een brug verdedigde tegen rovers.",
      "Wil het dorp veilig houden. Is bang dat hij op een dag niet iedereen kan redden.",
      "Wordt gerespecteerd door de dorpelingen. Beste vriend van bakker Aziz.",
      "Heeft een oud, koppig paard dat Pudding heet."}},
    {{"Inspecteur Sanne Verbeek", "Slimme detective die raadsels oplost", "41 jaar",
      "Klein en tenger, met kort grijzend haar en een grote bril. Draagt altijd een lange beige "
      "regenjas, ook als de zon schijnt.",
      "Spreekt snel en zacht. Stelt veel vragen en maakt haar zinnen zelden af, omdat ze al weer "
      "verder denkt.",
      "Scherp, nieuwsgierig en geduldig. Let op kleine details. Is soms te serieus en vergeet te "
      "eten.",
      "Werkte twintig jaar bij de politie in een grote stad en verhuisde naar een rustig dorp.",
      "Wil de waarheid weten, hoe lang het ook duurt. Is bang voor een zaak die ze nooit oplost.",
      "Heeft een goede band met haar jonge collega Daan, die haar vaak stoort met koffie.",
      "Schrijft alles op in een klein rood notitieboekje."}},
    {{"Meneer Pieters", "Brommerige oude buurman met een hart van goud", "78 jaar",
      "Lang en een beetje gebogen, met woeste witte wenkbrauwen en een wandelstok. Draagt elke dag "
      "dezelfde bruine vest met leren elleboogstukken.",
      "Gromt en moppert, maar zacht. Zegt vaak: Vroeger was alles beter, en lacht er dan zelf om.",
      "Eigenwijs en kritisch, maar hulpvaardig als het erop aankomt. Houdt niet van lawaai en "
      "drukte.",
      "Was jarenlang machinist bij de trein. Zijn vrouw is een aantal jaren geleden overleden.",
      "Wil met rust gelaten worden, maar is eigenlijk eenzaam. Is bang om vergeten te worden.",
      "Het buurmeisje Mila komt vaak langs. Hij doet alsof het hem stoort.",
      "Kweekt tomaten in zijn tuin en heeft een kat zonder naam."}},
    {{"Heks Griselda", "Eigenwijze heks die soms helpt en soms hindert",
      "Niemand weet het zeker. Ze zegt zelf 200 jaar.",
      "Lange, wilde rode haren met een grijze streep, een puntige hoed met een gat erin en een "
      "paarse jas vol zakken.",
      "Hoog en kakelend, met veel uitroepen. Verzint toverspreuken die altijd rijmen.",
      "Slim, speels en ongeduldig. Heeft het hart op de goede plek, maar haar toverspreuken gaan "
      "vaak mis.",
      "Woont in een scheve toren aan de rand van het bos. Is ooit van de heksenschool gestuurd.",
      "Wil de beste heks van het land worden. Is bang om uitgelachen te worden.",
      "Heeft een sprekende kikker als hulpje, die haar steeds verbetert.",
      "Vliegt op een bezem die soms een eigen wil heeft."}},
    {{"Mila", "Nieuwsgierig kind dat overal haar neus in steekt", "9 jaar",
      "Klein voor haar leeftijd, met twee staartjes, sproeten en altijd modderige knieën. Draagt "
      "een gele regenjas.",
      "Praat snel en stelt eindeloos veel vragen. Zegt vaak: Maar waarom dan?",
      "Dapper, nieuwsgierig en eerlijk. Kan niet stilzitten en heeft soms te weinig geduld.",
      "Woont met haar moeder in een klein huis naast meneer Pieters.",
      "Wil ontdekken hoe alles werkt. Is bang om alleen te zijn in het donker.",
      "Ze mag meneer Pieters graag, ook al moppert hij steeds.",
      "Heeft een rugzak vol spulletjes: een zaklamp, een loep en een koekje."}},
    {{"Pim de draak", "Kleine draak die bang is voor vuur", "12 jaar, nog een kind voor een draak",
      "Ongeveer zo groot als een hond, met groene schubben, kleine vleugeltjes en een scheve "
      "staart.",
      "Heeft een piepstemmetje en stottert als hij zenuwachtig is. Zegt vaak: Eh... sorry!",
      "Lief, bang en trouw. Wordt dapper als zijn vrienden in gevaar zijn.",
      "Is uit het nest gevallen en groeide op tussen de schapen.",
      "Wil leren vuur spuwen, maar is er doodsbang voor.", "De schapen zijn zijn beste vrienden.",
      "Als hij schrikt, komt er een rookwolkje uit zijn neus."}},
    {{"Reinaard de vos", "Sluwe vos, een schurk die toch sympathiek is",
      "Middelbare leeftijd voor een vos",
      "Slank, met een glanzende oranjerode vacht, een witte punt aan zijn staart en lichte ogen.",
      "Vriendelijk en gladjes, met lange zinnen en veel complimentjes.",
      "Slim, charmant en oneerlijk. Heeft een zwak voor kippen en voor een goed verhaal.",
      "Groeide op in een arm hol en leerde dat slimheid belangrijker is dan kracht.",
      "Wil een volle voorraadkast en bewonderd worden. Is bang om door zijn eigen trucs betrapt te "
      "worden.",
      "De andere dieren vertrouwen hem niet, behalve de uil.", "Draagt soms een gestolen hoed."}},
    {{"Bakker Aziz", "Vriendelijke bakker en dorpsgenoot", "52 jaar",
      "Rond en vrolijk, met een grote snor en meel op zijn schort en op zijn wangen.",
      "Warm en luid, met een lach in zijn stem. Noemt iedereen mijn vriend.",
      "Gul, gastvrij en een echte prater. Kan slecht nee zeggen.",
      "Kwam jaren geleden naar het dorp en nam de bakkerij van zijn grootvader over.",
      "Wil dat iedereen in het dorp samen kan eten. Is bang om zijn bakkerij te verliezen.",
      "Beste vriend van ridder Joost.", "Zijn kruidkoeken zijn beroemd in de hele streek."}},
}};

}  // namespace

const std::vector<Personage>& voorbeeldPersonages() {
    static const std::vector<Personage> lijst = [] {
        std::vector<Personage> uit;
        for (const Velden& velden : VOORBEELDEN) {
            Personage p;
            for (std::size_t i = 0; i < AANTAL_PERSONAGEVELDEN; ++i) p.velden[i] = velden[i];
            uit.push_back(std::move(p));
        }
        return uit;
    }();
    return lijst;
}

}  // namespace gegevens
