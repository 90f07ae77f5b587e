/*
 * Turns the answers about successive parts of the text into characters, traits and a summary block
 * in the story. beginBijbel cuts staat.tekst into parts and empties the collected lists, after
 * which leesVerhaalgegevens takes one answer at a time. Characters go into the story at once,
 * while traits, summaries, facts and open threads wait in staat. When the last part is in,
 * pasVerhaalgegevensToe writes the block and copies the touched characters to the library, reading
 * them back from the story.
 */
#include "nakijken/verhaalgegevens.h"

#include <algorithm>
#include <array>

#include "nakijken/modeljson.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace nakijken {

using gegevens::Json;
using gegevens::Personage;

namespace {

struct KenmerkLabel {
    std::string_view sleutel, label;
};
// The array order is the order of the trait lines in the block, whatever order the answers
// delivered them in.
constexpr std::array<KenmerkLabel, 5> KENMERKEN{{{"soort", "Soort verhaal"},
                                                 {"sfeer", "Sfeer"},
                                                 {"vertelwijze", "Vertelwijze"},
                                                 {"tijd", "Tijd"},
                                                 {"plaats", "Plaats en tijd"}}};

// De sleutels in het antwoord, in de volgorde van de velden van een personage.
constexpr std::array<std::string_view, gegevens::AANTAL_PERSONAGEVELDEN> ANTWOORDSLEUTELS{
    "naam",     "rol",         "leeftijd", "uiterlijk", "stem",
    "karakter", "achtergrond", "wensen",   "relaties",  "bijzonderheden"};

// Comparison form only: what is stored and shown keeps its own capitals.
std::string naamsleutel(std::string_view naam) {
    return tekst::kleineLetters(tekst::bijgesneden(naam));
}

bool bevat(const std::vector<std::string>& lijst, std::string_view s) {
    return std::find(lijst.begin(), lijst.end(), s) != lijst.end();
}

// Compares exactly, so the same fact with other capitals or punctuation is added as a second
// entry.
void voegToe(std::vector<std::string>& lijst, std::string_view s) {
    if (!bevat(lijst, s)) lijst.emplace_back(s);
}

bool leeg(std::string_view s) {
    return tekst::bijgesneden(s).empty();
}

// Vult de lege velden na de naam; waar als er iets werd ingevuld.
bool vulLegeVelden(Personage& doel, const Personage& bron) {
    bool gevuld = false;
    // Starts at 1 because field 0 is the name, which a merge must not change.
    for (std::size_t i = 1; i < gegevens::AANTAL_PERSONAGEVELDEN; ++i) {
        // A target field with only spaces counts as empty and may be filled; anything else the
        // writer has there stays.
        if (!leeg(doel.velden[i]) || leeg(bron.velden[i])) continue;
        doel.velden[i] = bron.velden[i];
        gevuld = true;
    }
    return gevuld;
}

// Merges one character from an answer into the list. A known one is recorded under the name it
// already has in the story, so a later lookup by that name finds it again.
void neemPersonageOp(NakijkStaat& staat, std::vector<Personage>& personages, Personage nieuw) {
    if (auto i = zoekPersonage(personages, nieuw.naam())) {
        if (!vulLegeVelden(personages[*i], nieuw)) return;
        std::string naam(tekst::bijgesneden(personages[*i].naam()));
        // A character added earlier in this run stays listed as new, even when a later part fills
        // more of its fields.
        if (!bevat(staat.ingevuld, naam)) voegToe(staat.aangevuld, naam);
        voegToe(staat.voorBibliotheek, naam);
        return;
    }
    // The name is noted before the move below, which leaves nieuw without usable contents.
    voegToe(staat.ingevuld, nieuw.naam());
    voegToe(staat.voorBibliotheek, nieuw.naam());
    personages.push_back(std::move(nieuw));
}

// Collects what one readable answer holds. Characters are loaded from the story, merged in memory
// and written back in one go, so the next answer builds on them.
void verzamel(const Json& a, NakijkStaat& staat, gegevens::Verhaal& verhaal) {
    std::vector<Personage> personages = gegevens::leesPersonages(verhaal);
    for (const Json& e : veldObjecten(a, "personages")) {
        Personage p;
        for (std::size_t i = 0; i < ANTWOORDSLEUTELS.size(); ++i)
            p.velden[i] = veldTekst(e, ANTWOORDSLEUTELS[i]);
        if (!p.naam().empty()) neemPersonageOp(staat, personages, std::move(p));
    }
    gegevens::zetPersonages(verhaal, personages);
    for (const KenmerkLabel& k : KENMERKEN) {
        std::string waarde = veldTekst(a, k.sleutel);
        // The first part that names a trait wins: if part 1 gives sfeer as "somber" and part 2 as
        // "vrolijk", "somber" stays. An empty value does not claim the key, so a later part can
        // still supply it.
        const bool bekend = std::any_of(staat.kenmerken.begin(), staat.kenmerken.end(),
                                        [&](const Kenmerk& x) { return x.sleutel == k.sleutel; });
        if (!waarde.empty() && !bekend)
            staat.kenmerken.push_back({std::string(k.sleutel), std::move(waarde)});
    }
    if (std::string s = veldTekst(a, "samenvatting"); !s.empty())
        staat.deelSamenvattingen.push_back(std::move(s));
    for (const std::string& f : veldTeksten(a, "feiten")) voegToe(staat.feiten, f);
    for (const std::string& d : veldTeksten(a, "open_draden")) voegToe(staat.openDraden, d);
}

std::string samen(const std::vector<std::string>& regels) {
    std::string uit;
    // The separator goes before every line but the first, so the result has no line break at the
    // end.
    for (std::size_t i = 0; i < regels.size(); ++i) uit += (i ? "\r\n" : "") + regels[i];
    return uit;
}

// Matches on the full name, stricter than zoekPersonage: "Anna" and "Anna uit het dorp" are two
// entries in the library, though they count as one within a story. An existing entry only gets its
// empty fields filled.
void neemInBibliotheek(NakijkStaat& staat, const std::string& naam, const Personage& p,
                       std::vector<Personage>& bibliotheek) {
    const std::string sleutel = naamsleutel(p.naam());
    auto it = std::find_if(bibliotheek.begin(), bibliotheek.end(),
                           [&](const Personage& b) { return naamsleutel(b.naam()) == sleutel; });
    if (it == bibliotheek.end()) {
        bibliotheek.push_back(p);
        staat.bewaard.push_back(naam);
    } else if (vulLegeVelden(*it, p)) {
        staat.bibliotheekAangevuld.push_back(naam);
    }
}

}  // namespace

std::optional<std::size_t> zoekPersonage(const std::vector<Personage>& personages,
                                         std::string_view naam) {
    const std::string n = naamsleutel(naam);
    for (std::size_t i = 0; i < personages.size(); ++i) {
        const std::string c = naamsleutel(personages[i].naam());
        // A nameless character must not match, not even when the name sought is empty too.
        if (c.empty()) continue;
        // The added space keeps the match on whole words: "jan" finds "jan de smid" but not
        // "jantje". The first match in list order wins.
        if (c == n || c.starts_with(n + " ") || n.starts_with(c + " ")) return i;
    }
    return std::nullopt;
}

void beginBijbel(NakijkStaat& staat) {
    staat.bijbelDelen = tekst::verdeelInDelen(staat.tekst, BIJBEL_WOORDEN);
    for (auto* lijst :
         {&staat.deelSamenvattingen, &staat.feiten, &staat.openDraden, &staat.ingevuld,
          &staat.aangevuld, &staat.voorBibliotheek, &staat.bewaard, &staat.bibliotheekAangevuld})
        lijst->clear();
    staat.kenmerken.clear();
}

// Call once per part, in order. With three parts the first two calls return an empty Bijbelstand
// and the third applies everything.
Bijbelstand leesVerhaalgegevens(std::string_view antwoord, NakijkStaat& staat,
                                gegevens::Verhaal& verhaal, std::vector<Personage>& bibliotheek) {
    if (auto a = leesModelJson(antwoord))
        verzamel(*a, staat, verhaal);
    else
        ++staat.mislukt;
    // Moves on after an unreadable answer as well, so that part is only counted in mislukt and the
    // rest still gets applied.
    ++staat.bijbelIndex;
    if (staat.bijbelIndex < staat.bijbelDelen.size()) return {};
    return {true, pasVerhaalgegevensToe(staat, verhaal, bibliotheek)};
}

std::vector<std::string> blokRegels(const NakijkStaat& staat) {
    std::vector<std::string> r{std::string(BLOK_BEGIN)};
    for (const KenmerkLabel& k : KENMERKEN)
        for (const Kenmerk& x : staat.kenmerken)
            if (x.sleutel == k.sleutel) r.push_back(std::string(k.label) + ": " + x.waarde);
    if (!staat.deelSamenvattingen.empty()) {
        std::string alle;
        for (const std::string& s : staat.deelSamenvattingen) alle += (alle.empty() ? "" : " ") + s;
        // The summaries of all parts are joined first and then cut to 250 words, so in a long
        // story the earliest parts take the room.
        r.push_back("Wat er tot nu toe gebeurt: " + tekst::eersteWoorden(alle, 250));
    }
    // Writes no heading for an empty list and keeps the first items up to max: of 30 facts the
    // first 25 appear.
    auto lijst = [&](std::string_view kop, const std::vector<std::string>& items, std::size_t max) {
        if (items.empty()) return;
        r.emplace_back(kop);
        for (std::size_t i = 0; i < std::min(max, items.size()); ++i) r.push_back("- " + items[i]);
    };
    lijst("Vaststaande feiten:", staat.feiten, MAX_BLOK_FEITEN);
    lijst("Nog niet opgelost:", staat.openDraden, MAX_BLOK_DRADEN);
    r.emplace_back(BLOK_EINDE);
    return r;
}

std::string metBlok(std::string_view oud, std::string_view blok) {
    // Een losse of verschoven markering mag geen tweede blok per ronde opleveren: het blok is
    // een eindmarkering met de laatste beginmarkering ervoor.
    for (std::size_t eind = oud.find(BLOK_EINDE); eind != std::string_view::npos;
         eind = oud.find(BLOK_EINDE, eind + 1)) {
        // Searches backwards from the end marker for the shortened begin marker, so a block is
        // still recognised when the rest of its opening sentence was changed.
        const std::size_t begin = oud.substr(0, eind).rfind(BLOK_BEGIN_HERKENNING);
        // An end marker with no begin before it is left in place as ordinary text, and the search
        // goes on to the next one.
        if (begin == std::string_view::npos) continue;
        // What the writer put before and after the block is kept unchanged.
        return std::string(oud.substr(0, begin)) + std::string(blok) +
               std::string(oud.substr(eind + BLOK_EINDE.size()));
    }
    if (leeg(oud)) return std::string(blok);
    return std::string(oud) + "\r\n\r\n" + std::string(blok);
}

bool pasVerhaalgegevensToe(NakijkStaat& staat, gegevens::Verhaal& verhaal,
                           std::vector<Personage>& bibliotheek) {
    std::vector<std::string> regels = blokRegels(staat);
    // blokRegels returns the two markers even when nothing was collected, so only a third line
    // means there is content. Without it an existing block stays as it was.
    if (regels.size() > 2) {
        namespace s = gegevens::sleutel;
        gegevens::zetTekstWaarde(
            verhaal, s::Verhaalgegevens,
            metBlok(gegevens::tekstVan(verhaal, s::Verhaalgegevens), samen(regels)));
        staat.heeftVerhaalgegevens = true;
    }
    const std::vector<Personage> personages = gegevens::leesPersonages(verhaal);
    for (const std::string& naam : staat.voorBibliotheek) {
        auto i = zoekPersonage(personages, naam);
        // The name is looked up again because the list was read anew from the story, so earlier
        // positions do not count.
        if (i && !leeg(personages[*i].naam()))
            neemInBibliotheek(staat, naam, personages[*i], bibliotheek);
    }
    return !staat.bewaard.empty() || !staat.bibliotheekAangevuld.empty();
}

}  // namespace nakijken
