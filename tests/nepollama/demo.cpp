#include "nepollama/demo.h"

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string_view>
#include <vector>

#include "schrijver/systeemprompts.h"

namespace nepollama {

using gegevens::Json;

namespace {

// Upper limit for proza, whatever number the prompt holds: a request for 20000 words is treated as
// one for 8000.
constexpr int MAX_WOORDEN = 8000;

// Zinnen met plekken voor twee namen ({a}, {b}) en een plaats ({p}).
const char* const ZINNEN[] = {
    "{a} bleef staan bij het hek en keek naar de lucht boven {p}.",
    "\"Ik weet niet of dit een goed idee is,\" zei {b}.",
    "Het was stil, op het tikken van de regen tegen de ruiten na.",
    "{a} haalde diep adem en duwde de deur open.",
    "Binnen rook het naar koffie en natte jassen.",
    "{b} lachte, maar het klonk niet echt vrolijk.",
    "Ergens in de verte sloeg een klok acht uur.",
    "\"Kom je nog?\" riep {a} over haar schouder.",
    "Op tafel lag een brief die niemand had opengemaakt.",
    "{b} pakte hem op, draaide hem om en legde hem weer neer.",
    "De wind trok aan de luiken van het oude huis in {p}.",
    "{a} dacht aan de zomer van vorig jaar, toen alles nog eenvoudig leek.",
    "Niemand zei iets. Ze wisten allebei wat er op het spel stond.",
    "Buiten reed een fiets voorbij, met een bel die twee keer klingelde.",
    "\"Morgen,\" zei {b} zacht. \"Morgen zoeken we het uit.\"",
    "{a} knikte en schoof haar stoel wat dichter bij het vuur.",
    "De kat sprong op de vensterbank en keek hen met grote ogen aan.",
    "Het pad naar de haven was glad van de regen.",
    "{b} stopte de sleutel diep in zijn jaszak.",
    "Even leek het alsof iemand hen riep, maar het was alleen de wind.",
    "Ze liepen samen langs de dijk, hun voetstappen dof op het natte gras.",
    "{a} vond een oude foto tussen de bladzijden van het boek.",
    "\"Dit hoort hier niet,\" zei {b}, en hij wees naar de foto.",
    "In het licht van de lantaarn zag alles er anders uit.",
    "{a} wist ineens precies wat ze moest doen.",
};

// Indexed by chapter number modulo the array size, so with these eight titles chapter 9 gets the
// first one again.
const char* const TITELS[] = {"De brief zonder afzender", "Storm boven de haven",
                              "Het licht in de toren",    "Een sleutel te veel",
                              "Wat de wind meenam",       "De nacht van de vuurtoren",
                              "Thuis in de schemering",   "Het geheim van de dijk"};

// The order matters: demoAntwoord draws the first name from the front two and the second from the
// back two, so the drawn names never coincide.
const char* const NAMEN[] = {"Mila", "Joris", "Fenna", "Daan"};

// A small xorshift generator. The same seed gives the same series, which keeps the answer to a
// given prompt repeatable within a run.
class Toeval {
  public:
    // The lowest bit is forced on because a state of zero would stay zero through all the shifts.
    // Seeds 2 and 3 therefore give the same series.
    explicit Toeval(std::uint64_t zaad) : s_(zaad | 1) {}
    // Returns a value from 0 to n - 1; n must be at least 1, as it is the divisor.
    std::size_t onder(std::size_t n) {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return static_cast<std::size_t>(s_ % n);
    }

  private:
    std::uint64_t s_;
};

// The working state of one answer, passed by reference so that all helpers share the same names
// and draw from the same generator.
struct Context {
    std::string systeem, gebruiker;
    std::string a = "Mila", b = "Joris", plaats = "het dorp";
    Toeval toeval{1};
};

bool bevat(std::string_view t, std::string_view s) {
    return t.find(s) != std::string_view::npos;
}

// Takes the first match and reads its first capture group, so a pattern needs a group that holds
// only digits. Without a match the caller's default is returned.
int getalNa(const std::string& tekst, const std::string& patroon, int standaard) {
    std::smatch m;
    if (std::regex_search(tekst, m, std::regex(patroon))) return std::stoi(m[1].str());
    return standaard;
}

// The search resumes after the inserted text, not at its start. Otherwise a replacement that
// contains the searched text, such as "aa" for "a", would be found again without end.
std::string vervang(std::string s, std::string_view wat, std::string_view door) {
    for (auto p = s.find(wat); p != std::string::npos; p = s.find(wat, p + door.size()))
        s.replace(p, wat.size(), door);
    return s;
}

std::string zin(Context& c) {
    std::string z = ZINNEN[c.toeval.onder(std::size(ZINNEN))];
    return vervang(vervang(vervang(z, "{a}", c.a), "{b}", c.b), "{p}", c.plaats);
}

// Counts the steps from whitespace to non-whitespace, so punctuation belongs to its word and
// double spaces add nothing: "Kom je  nog?" gives 3.
int woordenIn(std::string_view s) {
    int n = 0;
    bool inWoord = false;
    for (char ch : s) {
        bool wit = ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t';
        if (!wit && !inWoord) ++n;
        inWoord = !wit;
    }
    return n;
}

// Alinea's van vier tot zes zinnen tot er ongeveer `woorden` woorden staan.
std::string proza(Context& c, int woorden) {
    woorden = std::clamp(woorden, 20, MAX_WOORDEN);
    std::string uit;
    int geteld = 0;
    while (geteld < woorden) {
        if (!uit.empty()) uit += "\n\n";
        std::string alinea;
        // The draw gives 4, 5 or 6 sentences. The second condition also stops inside a paragraph,
        // so the text overshoots by less than one sentence: with a target of 20, sentences of 12
        // and 9 words end it at 21.
        for (std::size_t i = 0, n = 4 + c.toeval.onder(3); i < n && geteld < woorden; ++i) {
            std::string z = zin(c);
            geteld += woordenIn(z);
            alinea += (alinea.empty() ? "" : " ") + z;
        }
        uit += alinea;
    }
    return uit;
}

std::string samenvatting(Context& c) {
    return c.a + " en " + c.b + " vinden in " + c.plaats +
           " een brief die niemand heeft opengemaakt. Ze twijfelen wat ze ermee moeten doen. "
           "Aan het eind besluit " +
           c.a + " om de volgende dag op zoek te gaan naar de afzender.";
}

std::string feiten(Context& c) {
    return "- " + c.a + " en " + c.b + " kennen elkaar al lang.\n- Het verhaal speelt in " +
           c.plaats + ".\n- Er ligt een ongeopende brief op tafel.\n- " + c.b +
           " heeft de sleutel van het huis.";
}

// Writes one line per chapter, with at least 1 and at most 60 lines, so a count of 0 still gives a
// plan. The first chapter gets its own description, the later ones share one.
std::string plan(Context& c, int hoofdstukken) {
    std::string uit;
    for (int i = 1; i <= std::clamp(hoofdstukken, 1, 60); ++i) {
        if (!uit.empty()) uit += "\n";
        uit += "Hoofdstuk " + std::to_string(i) + ": " + TITELS[(i - 1) % std::size(TITELS)] +
               " - " +
               (i == 1 ? c.a + " vindt een brief die alles verandert."
                       : "De zoektocht van " + c.a + " en " + c.b + " gaat verder.");
    }
    return uit;
}

// Puts the sections in a fixed order: title, text, summary, facts. The story title and the plan
// are added only when the prompt contains their markers.
std::string hoofdstuk(Context& c) {
    int nummer = getalNa(c.gebruiker, R"(hoofdstuk (\d+) van)", 1);
    int woorden = getalNa(c.gebruiker, R"(moet ongeveer (\d+) woorden)", 600);
    // A word count for a first part goes before the one for the whole chapter. With 1500 for the
    // chapter and 500 for the first part, 500 is used; without a first part the earlier value
    // passes through as the default.
    woorden =
        getalNa(c.gebruiker, R"(eerste deel van dit hoofdstuk, ongeveer (\d+) woorden)", woorden);
    std::string uit = "HOOFDSTUKTITEL: " + std::string(TITELS[(nummer - 1) % std::size(TITELS)]);
    if (bevat(c.gebruiker, "VERHAALTITEL:")) uit += "\nVERHAALTITEL: De vuurtoren van " + c.plaats;
    uit += "\n===TEKST===\n" + proza(c, woorden);
    uit += "\n===SAMENVATTING===\n" + samenvatting(c) + "\n===FEITEN===\n" + feiten(c);
    if (bevat(c.gebruiker, "===PLAN==="))
        uit +=
            "\n===PLAN===\n" + plan(c, getalNa(c.gebruiker, R"(voor alle (\d+) hoofdstukken)", 2));
    return uit;
}

// Het eerste stuk tekst tussen <<< en >>> in de vraag.
std::string tekstDeel(const Context& c) {
    // The end marker is searched from the start marker on, so a >>> that comes earlier is ignored:
    // "x >>> <<<abc>>>" gives "abc". If either marker is absent the result is empty.
    auto begin = c.gebruiker.find("<<<");
    auto eind = c.gebruiker.find(">>>", begin == std::string::npos ? 0 : begin);
    if (begin == std::string::npos || eind == std::string::npos) return {};
    return c.gebruiker.substr(begin + 3, eind - begin - 3);
}

// A sentence is a run without line breaks that ends in a full stop, exclamation mark or question
// mark. Headings without such an ending drop out, and so do pieces under three words: "Ja. Hij
// liep naar huis." yields only the second.
std::vector<std::string> zinnenUit(const std::string& t) {
    std::vector<std::string> uit;
    std::regex zinRegex(R"([^.!?\r\n]+[.!?])");
    for (auto it = std::sregex_iterator(t.begin(), t.end(), zinRegex); it != std::sregex_iterator();
         ++it) {
        std::string z = it->str();
        z.erase(0, z.find_first_not_of(' '));
        if (woordenIn(z) >= 3) uit.push_back(z);
    }
    return uit;
}

// Een tekst voor een veld, gekozen op de naam van het veld en wat het sjabloon erover zegt;
// `nummer` is de plaats in een lijst, zodat lijsten niet uit dezelfde regel bestaan.
std::string tekstVoor(Context& c, const std::string& sleutel, const std::string& sjabloon,
                      std::size_t nummer) {
    // Wraps around the list, so any position is valid: number 4 in a list of three gives the
    // element at index 1.
    auto kies = [&](std::initializer_list<std::string> lijst) {
        return *(lijst.begin() + static_cast<std::ptrdiff_t>(nummer % lijst.size()));
    };
    // Here the template's own text decides, since the same key serves several kinds of answer. The
    // tests run in order and the first word found wins.
    if (sleutel == "soort") {
        if (bevat(sjabloon, "onzeker")) return "onzeker";
        if (bevat(sjabloon, "bewust")) return "mogelijk bewust";
        if (bevat(sjabloon, "spelling")) return "spelling";
        return "kort verhaal";
    }
    if (sleutel == "samenvatting") return samenvatting(c);
    if (sleutel == "plaats") return c.plaats + ", in de herfst";
    if (sleutel == "naam" || sleutel == "personen") return nummer % 2 ? c.b : c.a;
    if (sleutel == "begin") return proza(c, 120);
    if (sleutel == "wat" || sleutel == "gebeurtenissen") return zin(c);
    if (sleutel == "feiten")
        return kies({c.a + " en " + c.b + " kennen elkaar al jaren.",
                     "Het verhaal speelt in " + c.plaats + ".",
                     "Op tafel ligt een brief die niemand heeft opengemaakt."});
    if (sleutel == "open_draden" || sleutel == "ontwikkelingen")
        return kies({"Wie heeft de brief gestuurd?", "Waarom heeft " + c.b + " de sleutel?",
                     "Wat weet de buurman van de vuurtoren?"});
    if (sleutel == "sterk")
        return kies({"Het begin trekt de lezer meteen het verhaal in.",
                     "De gesprekken klinken echt.", "De plek is goed voelbaar."});
    if (sleutel == "stijl")
        return kies({"Korte zinnen, vaak met een handeling.", "Veel dialoog, weinig uitleg.",
                     "Vertelt in de verleden tijd."});
    if (sleutel == "personages" || sleutel == "punt")
        return kies({c.a + " wil weten wat er achter de brief zit.",
                     c.b + " houdt iets achter, maar het blijft onduidelijk wat."});
    static const std::pair<const char*, const char*> vast[] = {
        {"uitleg", "Zo klopt de zin en loopt hij beter."},
        {"tip", "Laat de lezer iets langer in spanning voordat het geheim uitkomt."},
        {"titel", "De brief wordt geopend"},
        {"sfeer", "spannend"},
        {"vertelwijze", "hij- en zij-vorm"},
        {"tijd", "verleden tijd"},
        {"wanneer", "die avond"},
        {"vereist", ""},
        {"onderwerp", "de sleutel van het huis"},
        {"rol", "hoofdpersoon"},
        {"leeftijd", "ongeveer dertig"},
        {"uiterlijk", "donker haar, een gele regenjas"},
        {"stem", "kort en nuchter"},
        {"karakter", "nieuwsgierig en koppig"},
        {"achtergrond", "groeide op aan de kust"},
        {"wensen", "wil weten wie de brief stuurde, maar is bang voor wat ze vindt"},
        {"bijzonderheden", ""},
        {"tekst", "De volgorde van deze gebeurtenissen is niet helemaal zeker."},
    };
    // The reverse of the choice for "naam": item 0 is named after c.a and gets a friendship with
    // c.b, item 1 the other way round. Change both together, or someone becomes their own friend.
    if (sleutel == "relaties") return "oude vriendschap met " + (nummer % 2 ? c.a : c.b);
    for (const auto& [k, w] : vast)
        if (k == sleutel) return w;
    return zin(c);
}

// Declared ahead because vul and vulLijst call each other for nested templates.
Json vul(Context& c, const Json& sjabloon, const std::string& sleutel, std::size_t nummer);

Json vulLijst(Context& c, const Json& sjabloon, const std::string& sleutel) {
    Json uit = Json::array();
    // These lists hold numbers that must exist in the prompt, so the lines starting with "1. ",
    // "2. " and so on are counted. Three such lines give [1,2,3] for "volgorde" and [1,2] for
    // "nummers", which stops at two.
    if (sleutel == "volgorde" || sleutel == "nummers") {
        int n = 0;
        std::regex regel(R"((^|\n)\d+\. )");
        for (auto it = std::sregex_iterator(c.gebruiker.begin(), c.gebruiker.end(), regel);
             it != std::sregex_iterator(); ++it)
            ++n;
        for (int i = 1; i <= (sleutel == "nummers" ? std::min(n, 2) : n); ++i) uit.push_back(i);
        return uit;
    }
    if (sjabloon.empty()) return uit;
    std::vector<std::string> zinnen = zinnenUit(tekstDeel(c));
    // These keys yield at most one element. "bevindingen" needs two sentences because it quotes
    // the first and the last of the passage.
    if (sleutel == "fouten" || sleutel == "show" || sleutel == "bevindingen") {
        // Alleen iets melden bij een echte zin uit de tekst; letterlijk overgenomen.
        if (zinnen.empty() || (sleutel == "bevindingen" && zinnen.size() < 2)) return uit;
        // The element is filled as usual first; the fields that must agree with the passage are
        // overwritten afterwards.
        Json element = vul(c, sjabloon[0], sleutel, 0);
        std::string z = zinnen[c.toeval.onder(zinnen.size())];
        if (element.contains("origineel")) {
            element["origineel"] = z;
            // For "fouten", "Hij word moe." becomes "Hij wordt moe." Otherwise the closing mark is
            // cut off and a clause added: "Ze was boos." becomes "Ze was boos, en dat liet ze
            // merken."
            element["voorstel"] = sleutel == "fouten"
                                      ? vervang(z, " word ", " wordt ")
                                      : z.substr(0, z.size() - 1) + ", en dat liet ze merken.";
            // If the drawn sentence has no " word " in it, nothing changed and there is no
            // correction to report, so the list stays empty.
            if (sleutel == "fouten" && element["voorstel"] == z) return uit;
        }
        if (element.contains("citaat1")) {
            element["citaat1"] = zinnen.front();
            element["citaat2"] = zinnen.back();
            element["soort"] = "mogelijk bewust";
            element["bron1"] = "begin van het tekstdeel";
            element["bron2"] = "eind van het tekstdeel";
        }
        uit.push_back(element);
        return uit;
    }
    // The first template element serves as the model for the whole list. The index goes along as
    // nummer, which makes the items differ.
    int aantal = sjabloon[0].is_object() ? 2 : 3;
    for (int i = 0; i < aantal; ++i) uit.push_back(vul(c, sjabloon[0], sleutel, i));
    return uit;
}

// Strings are filled in, arrays and objects are walked, and numbers, booleans and null are copied
// from the template. An object hands its nummer on to its fields, so name and relation of one
// person stay in step.
Json vul(Context& c, const Json& sjabloon, const std::string& sleutel, std::size_t nummer) {
    if (sjabloon.is_string()) return tekstVoor(c, sleutel, sjabloon.get<std::string>(), nummer);
    if (sjabloon.is_array()) return vulLijst(c, sjabloon, sleutel);
    if (!sjabloon.is_object()) return sjabloon;
    Json uit = Json::object();
    for (auto it = sjabloon.begin(); it != sjabloon.end(); ++it)
        uit[it.key()] = vul(c, it.value(), it.key(), nummer);
    return uit;
}

// De vorm die het systeembericht voorschrijft: het JSON-object na "in precies deze vorm:".
std::string jsonAntwoord(Context& c) {
    auto p = c.systeem.find("in precies deze vorm:");
    Json sjabloon = Json::object();
    if (p != std::string::npos) {
        // Searching from the phrase onward skips braces earlier in the message. The template must
        // stand on one line: it runs from the brace to the next line break, or to the end of the
        // message.
        auto begin = c.systeem.find('{', p);
        auto eind = c.systeem.find('\n', begin);
        if (begin != std::string::npos)
            sjabloon = Json::parse(
                c.systeem.substr(begin, eind == std::string::npos ? eind : eind - begin), nullptr,
                false);
        if (sjabloon.is_discarded()) sjabloon = Json::object();
    }
    // Without a usable template the answer is still an object, with just a summary. The replace
    // handler in the dump below turns invalid UTF-8 copied from the prompt into a replacement
    // character instead of throwing.
    if (sjabloon.empty()) sjabloon = Json{{"samenvatting", ""}};
    return vul(c, sjabloon, "", 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Takes the first two "- " lines after the PERSONAGES heading, each up to its line end. With one
// name found, c.b keeps the value it already had, so this has to run after the random draw.
void leesNamen(Context& c) {
    std::string rest = c.gebruiker;
    auto p = rest.find("PERSONAGES\r\n");
    std::vector<std::string> namen;
    if (p != std::string::npos) {
        rest = rest.substr(p);
        std::regex naam(R"(\n- ([^\r\n]+))");
        for (auto it = std::sregex_iterator(rest.begin(), rest.end(), naam);
             it != std::sregex_iterator() && namen.size() < 2; ++it)
            namen.push_back((*it)[1].str());
    }
    if (namen.size() > 0) c.a = namen[0];
    if (namen.size() > 1) c.b = namen[1];
    if (bevat(c.gebruiker, "Terschelling")) c.plaats = "Terschelling";
}

}  // namespace

std::string demoAntwoord(const Json& vraag) {
    Context c;
    const Json& berichten = vraag.contains("messages") ? vraag["messages"] : Json::array();
    if (berichten.is_array() && berichten.size() == 2) {
        c.systeem = berichten[0].value("content", "");
        c.gebruiker = berichten[1].value("content", "");
    }
    c.toeval = Toeval(std::hash<std::string>{}(c.gebruiker));
    c.a = NAMEN[c.toeval.onder(2)];
    c.b = NAMEN[2 + c.toeval.onder(2)];
    leesNamen(c);
    if (vraag.contains("format") || vraag.contains("response_format")) return jsonAntwoord(c);
    if (bevat(c.gebruiker, "Maak een hoofdstukplan"))
        return plan(c, getalNa(c.gebruiker, R"(voor alle (\d+) hoofdstukken)", 3));
    if (bevat(c.gebruiker, "Schrijf verder waar je gebleven was"))
        return proza(c, getalNa(c.gebruiker, R"(Schrijf ongeveer (\d+) woorden)", 600));
    if (bevat(c.gebruiker, "===TEKST===")) return hoofdstuk(c);
    if (c.systeem == schrijver::REDACTEUR_SYSTEEM || bevat(c.gebruiker, "===SAMENVATTING==="))
        return "===SAMENVATTING===\n" + samenvatting(c) + "\n===FEITEN===\n" + feiten(c);
    return proza(c, 150);
}

}  // namespace nepollama
