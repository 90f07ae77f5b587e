/*
 * Fills a fixed hash table with the words the style patterns look for, each with a bit mask of its
 * kinds. The constructor passes its lists to voeg, which makes a key per word, finds a slot by
 * linear probing and adds the kind to it. Lookups through soort follow the same probe path, so
 * plek and the step must stay the same for both. One shared table is built on the first call of
 * woordtabel and handed out as const.
 */
#include "stijl/woordtabel.h"

namespace stijl {

namespace {

// Must give the same number as sleutelVanLetters, or lookups from text miss: "ik" becomes 9 + 11 *
// 32 = 361, with length 2.
Sleutel sleutelVan(std::string_view w) {
    Sleutel s;
    for (char c : w) s.voegToe(c);
    return s;
}

}  // namespace

// De woordenlijsten van de patronen; een woord kan bij meer soorten horen (ik is ook een
// voornaamwoord vóór een werkwoord).
Woordtabel::Woordtabel() {
    voeg({"ik", "mijn", "me", "mij", "mezelf"}, IK);
    voeg({"je", "jij", "jouw", "jou"}, JIJ);
    voeg({"hij", "ze", "zij", "haar", "hem"}, HIJ_ZIJ);
    voeg({"ik", "je", "jij", "hij", "ze", "zij", "het", "we", "wij"}, VOORNAAMWOORD);
    voeg({"ben",  "is",    "heb",   "heeft", "ga",    "gaat",  "kom",   "komt",  "zie",
          "ziet", "zeg",   "zegt",  "vind",  "vindt", "werk",  "werkt", "kijk",  "kijkt",
          "loop", "loopt", "weet",  "wil",   "kan",   "moet",  "zit",   "staat", "doe",
          "doet", "maak",  "maakt", "voel",  "voelt", "denk",  "denkt", "krijg", "krijgt",
          "geef", "geeft", "pak",   "pakt",  "hoor",  "hoort", "snap",  "snapt"},
         TEGENWOORDIG);
    voeg({"was",   "waren",  "had",     "hadden", "ging",   "gingen", "kwam",   "kwamen",
          "zag",   "zagen",  "zei",     "zeiden", "vond",   "vonden", "werkte", "keek",
          "liep",  "wist",   "wilde",   "kon",    "konden", "moest",  "zat",    "stond",
          "deed",  "maakte", "lag",     "voelde", "dacht",  "leek",   "kreeg",  "gaf",
          "pakte", "hoorde", "besloot", "begon",  "snapte"},
         VERLEDEN);
    voeg({"enthousiast", "blij", "leuk", "fijn", "geweldig", "fantastisch", "gezellig", "prettig",
          "mooi", "vervelend", "onrustig", "trots", "bang", "verdrietig"},
         GEVOEL);
    voeg({"ahum", "ehm", "bah", "grapt", "grappig"}, GRAP);
    voeg({"zeg"}, ZEG);
    voeg({"nou"}, NOU);
    voeg({"zelf"}, ZELF);
    voeg({"toch"}, TOCH);
    voeg({"m"}, M);
    voeg({"n"}, N);
}

void Woordtabel::voeg(std::initializer_list<std::string_view> woorden, std::uint16_t soort) {
    for (std::string_view w : woorden) {
        const Sleutel s = sleutelVan(w);
        std::size_t i = plek(s);
        while (vakken_[i].soort != 0 && !(vakken_[i].sleutel == s)) i = (i + 1) % GROOTTE;
        vakken_[i].sleutel = s;
        // Adding bits instead of assigning lets a word stand in several lists: "ik" ends with IK |
        // VOORNAAMWOORD, which is 1 | 8 = 9.
        vakken_[i].soort |= soort;
    }
}

const Woordtabel& woordtabel() {
    static const Woordtabel t;
    return t;
}

}  // namespace stijl
