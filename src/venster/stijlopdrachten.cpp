/*
 * Carries out three commands on the style tab: check the saved style, derive a style from chosen
 * texts, and load one text into the sample field. Text they produce goes through zetStijlveld,
 * which updates screen and settings together, and bewaarStijlpagina then writes the settings to
 * disk. That order matters, because the save writes the settings and does not read the fields.
 * Whether the save worked is found afterwards by stijlpaginaOpSchijf, which compares the file with
 * the screen. The helpers above the commands build messages, run the file dialogs and tidy text.
 */
#include "venster/stijlopdrachten.h"

#include "stijl/beschrijving.h"
#include "stijl/stijlmeting.h"
#include "tekst/tekstbestand.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"
#include "venster/bestanden.h"
#include "venster/meldingen.h"
#include "venster/paginas.h"
#include "venster/stijlpagina.h"
#include "venster/tabbladen.h"
#include "venster/verversen.h"

namespace venster {

namespace {

constexpr std::string_view CONTROLEREN = "Schrijfstijl controleren";
constexpr std::string_view UIT_TEKSTEN = "Stijl uit teksten halen";
// The word limit for the sample text. The messages below spell out 1000 as literal text, so they
// have to be changed together with this limit.
constexpr std::size_t MAX_WOORDEN = stijl::MAX_VOORBEELDWOORDEN;

// Text of nothing but whitespace counts as empty here, so a field holding a few spaces is reported
// as not filled in and may be overwritten without a question.
bool heeftTekst(std::string_view t) {
    return !tekst::bijgesneden(t).empty();
}

// The name used in messages to the user. The index is not checked here; it comes from
// getoondeStijlsoort, whose value is kept within the list by kiesStijlsoort.
std::string_view naamInLijst(int soort) {
    return STIJL_SOORT_NAMEN[static_cast<std::size_t>(soort)];
}

// The name handed to the stijl functions, taken from a different table than naamInLijst. Both
// tables are read with the same index, so their order has to match.
std::string_view soortNaam(int soort) {
    return gegevens::STIJL_SOORTEN[static_cast<std::size_t>(soort)];
}

// Ending for "tekst": 1 gives "tekst", while 0 and 2 give "teksten".
std::string meervoud(std::size_t n) {
    return n == 1 ? "" : "en";
}

// Na het opslaan: stond de stijl echt op schijf? Zo niet, dan hoort de schrijver dat.
void meldAlsNietOpgeslagen(Venster& v) {
    if (!stijlpaginaOpSchijf(v)) toonFout(v, OPSLAAN_MISLUKT);
}

// --- Schrijfstijl controleren (StijlControleren) ---

std::string ingevuld(std::string_view label, Bediening veld, Venster& v) {
    return std::string(label) + ": " +
           (heeftTekst(v.scherm.tekst(veld)) ? "ingevuld" : "niet ingevuld") + ".";
}

// Builds the report line by line. It runs after the save, since its first line depends on what is
// on disk: a failed save takes precedence over whether the style is switched on. The word count is
// that of the field as it stands now, so after shortening; ingekort has to be passed in because
// the field no longer shows it.
std::string controleverslag(Venster& v, int soort, bool ingekort) {
    const auto aan = [&v](gegevens::Schakelaar s) { return gegevens::staatAan(v.instellingen, s); };
    std::vector<std::string> r;
    if (!stijlpaginaOpSchijf(v))
        r.emplace_back(OPSLAAN_MISLUKT);
    else if (aan(gegevens::Schakelaar::StijlGebruiken))
        r.emplace_back(
            "Je schrijfstijl voor dit soort tekst is goed verwerkt en wordt gebruikt bij het "
            "schrijven.");
    else
        r.emplace_back(
            "Je schrijfstijl is bewaard, maar wordt nog niet gebruikt. Het vinkje Schrijf in mijn "
            "eigen stijl staat uit.");
    r.push_back("Soort tekst: " + std::string(naamInLijst(soort)) + ".");
    const std::string voorbeeld = v.scherm.tekst(Bediening::StijlVoorbeeld);
    const std::size_t woorden = tekst::telWoorden(voorbeeld);
    r.push_back(heeftTekst(voorbeeld)
                    ? "Eigen tekst: " + std::to_string(woorden) + " woorden verwerkt."
                    : "Eigen tekst: nog niet ingevuld.");
    if (ingekort)
        r.emplace_back(
            "Je tekst was langer dan 1000 woorden. Ik heb alleen de eerste 1000 woorden bewaard.");
    // An empty sample has already been reported above as not filled in, so the warning about a
    // short text is kept for a sample that has words. The 300 in the message is literal text
    // beside the constant.
    if (heeftTekst(voorbeeld) && woorden < stijl::MIN_WOORDEN_VOOR_METING)
        r.emplace_back(
            "Let op: je tekst is kort. Met 300 woorden of meer leert het programma je stijl beter "
            "kennen.");
    r.push_back(ingevuld("Beschrijving van je stijl", Bediening::StijlBeschrijving, v));
    r.push_back(ingevuld("Woorden die je vaak gebruikt", Bediening::StijlVaak, v));
    r.push_back(ingevuld("Woorden die je nooit gebruikt", Bediening::StijlNooit, v));
    r.push_back(std::string("Taalmodel-trucs vermijden: ") +
                (aan(gegevens::Schakelaar::StijlVermijdAI) ? "aan" : "uit") + ".");
    std::string uit;
    // The line break goes before a line, and not before the first, so the report has no empty line
    // at its start or end.
    for (const std::string& regel : r) uit += (uit.empty() ? "" : "\r\n") + regel;
    return uit;
}

// --- Stijl uit teksten halen (StijlUitTeksten) ---

// Zonder melding: een bestand dat niet te lezen is, telt alleen als onbruikbaar.
std::optional<std::string> leesStil(const std::string& pad) {
    auto gelezen = tekst::leesDocument(pad);
    if (!gelezen) return std::nullopt;
    return std::move(*gelezen);
}

// Keeps the texts as they were read, with a count of the files that were not usable. Unreadable
// files and files with too few words share that count.
struct GekozenTeksten {
    std::vector<std::string> teksten;
    std::size_t onbruikbaar = 0;
};

// Asks for files until the user cancels the file dialog or answers No. The question also follows
// an unusable file, so it can mention 0 texts. An empty result with onbruikbaar at 0 means that
// the user cancelled at once.
GekozenTeksten vraagTeksten(Venster& v, int soort) {
    const BestandsKeuze keuze =
        eigenTekstKeuze("Kies een eigen tekst voor deze stijl: " + std::string(naamInLijst(soort)));
    GekozenTeksten g;
    while (auto pad = kiesBestand(v, keuze)) {
        auto t = leesStil(*pad);
        // Words are counted after cleaning, so a file whose own text comes to 19 words is refused
        // even if the raw file is longer. The original text is stored, not the cleaned one.
        // Testing t first keeps an unread file from being dereferenced.
        if (t && tekst::telWoorden(stijl::maakVoorbeeldSchoon(*t, soortNaam(soort))) >= 20)
            g.teksten.push_back(std::move(*t));
        else
            ++g.onbruikbaar;
        const std::size_t n = g.teksten.size();
        if (!vraag(v, "Nog een tekst?",
                   "Ik heb nu " + std::to_string(n) + " tekst" + meervoud(n) +
                       ". Wil je nog een tekst kiezen? Met meer teksten leert het programma je "
                       "stijl beter kennen."))
            break;
    }
    return g;
}

// Zet de gevonden stijl in de velden; bij Nee alleen in de lege.
void vulGevondenStijl(Venster& v, const stijl::Stijlbeschrijving& b) {
    // The pointers refer to members of b, so nothing is copied. StijlNooit is not in this list:
    // the words the writer never uses are left as they are.
    const std::pair<Bediening, const std::string*> velden[] = {
        {Bediening::StijlBeschrijving, &b.beschrijving},
        {Bediening::StijlVoorbeeld, &b.voorbeeldtekst},
        {Bediening::StijlVaak, &b.vaakGebruikt}};
    bool alIngevuld = false;
    for (const auto& [veld, _] : velden)
        alIngevuld = alIngevuld || heeftTekst(v.scherm.tekst(veld));
    // With all three fields empty the question is skipped and vervangen is true.
    const bool vervangen =
        !alIngevuld ||
        vraag(v, "Vervangen?",
              "Bij deze stijl staat al iets ingevuld. Wil je het vervangen door wat "
              "ik nu heb gevonden? Kies Nee om alleen de lege vakken aan te vullen.");
    // An empty finding never wipes a field, not even after Yes.
    for (const auto& [veld, gevonden] : velden)
        if (!gevonden->empty() && (vervangen || !heeftTekst(v.scherm.tekst(veld))))
            zetStijlveld(v, veld, *gevonden);
}

// Replaces a full stop plus space by a full stop plus line break: "A. B." becomes two lines, "A."
// and "B.". The last full stop has no space after it and is copied as it is.
std::string elkeZinEenRegel(std::string_view beschrijving) {
    std::string uit;
    for (std::size_t i = 0; i < beschrijving.size(); ++i) {
        if (beschrijving.substr(i, 2) == ". ") {
            uit += ".\r\n";
            // Skips the space as well, otherwise the next line would begin with it.
            ++i;
        } else {
            uit += beschrijving[i];
        }
    }
    return uit;
}

// Reports what was read and found. The parts about frequent words and unusable files are added
// when there is something to tell.
std::string slotmelding(const GekozenTeksten& g, std::size_t woorden, int soort,
                        const stijl::Stijlbeschrijving& b) {
    const std::size_t n = g.teksten.size();
    std::string m = "Ik heb " + std::to_string(n) + " tekst" + meervoud(n) + " gelezen (" +
                    std::to_string(woorden) +
                    " woorden) en je stijl ingevuld voor: " + std::string(naamInLijst(soort)) +
                    ".\r\n\r\nDit zag ik:\r\n" + elkeZinEenRegel(b.beschrijving);
    if (!b.vaakGebruikt.empty())
        m += "\r\n\r\nWoorden en uitdrukkingen die je vaak gebruikt: " + b.vaakGebruikt + ".";
    if (g.onbruikbaar > 0)
        m += "\r\n\r\nLet op: " + std::to_string(g.onbruikbaar) +
             " bestand of bestanden kon ik niet gebruiken.";
    return m +
           "\r\n\r\nLees het door en pas aan wat niet klopt. Kies daarna Schrijfstijl "
           "controleren.";
}

// --- Tekst uit een bestand halen (StijlTekstUitBestand) ---

// CR LF als regeleinde en hoogstens één lege regel tussen alinea's, bijgesneden.
std::string hoogstensEenLegeRegel(std::string_view t) {
    const std::string crlf = tekst::metCrLf(t);
    std::string uit;
    // Counts line ends in a row. Two of them make one empty line, so "a", four line ends and "b"
    // keep two line ends; the third and fourth are dropped. Any other character resets the count.
    std::size_t achterElkaar = 0;
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        if (crlf.compare(i, 2, "\r\n") == 0) {
            if (++achterElkaar <= 2) uit += "\r\n";
            // CR LF takes two positions, so the LF is skipped here and not copied as an ordinary
            // character.
            ++i;
        } else {
            achterElkaar = 0;
            uit += crlf[i];
        }
    }
    return std::string(tekst::bijgesneden(uit));
}

}  // namespace

void controleerSchrijfstijl(Venster& v) {
    // Comes before the save: it fixes a kind when the tab has none yet, and without a kind
    // bewaarStijlpagina writes nothing.
    const int soort = getoondeStijlsoort(v);
    const std::string voorbeeld = v.scherm.tekst(Bediening::StijlVoorbeeld);
    // Has to be determined before the field is shortened, because the new text no longer exceeds
    // the limit.
    const bool ingekort = tekst::telWoorden(voorbeeld) > MAX_WOORDEN;
    if (ingekort)
        zetStijlveld(v, Bediening::StijlVoorbeeld, tekst::eersteWoorden(voorbeeld, MAX_WOORDEN));
    bewaarStijlpagina(v);
    bool ietsIngevuld = false;
    for (int veld = 0; veld < 4; ++veld)
        ietsIngevuld = ietsIngevuld || heeftTekst(v.scherm.tekst(stijlVeld(veld)));
    // The save has already taken place, so a style that the user has emptied is stored as empty
    // too.
    if (!ietsIngevuld) {
        toonMelding(v, CONTROLEREN,
                    "Je hebt bij Schrijfstijl voor dit soort tekst nog niets ingevuld. Plak een "
                    "stuk tekst van jezelf en kies daarna Schrijfstijl controleren.");
        return;
    }
    toonMelding(v, CONTROLEREN, controleverslag(v, soort, ingekort));
}

// Saves what is there, collects texts, merges them, describes the style and fills the fields.
// Cancelling or having too little text returns before the fields are touched.
void haalStijlUitTeksten(Venster& v) {
    const int soort = getoondeStijlsoort(v);
    bewaarStijlpagina(v);
    const GekozenTeksten g = vraagTeksten(v, soort);
    // Without usable texts there is a message only if a file was tried; cancelling straight away
    // stays silent.
    if (g.teksten.empty()) {
        if (g.onbruikbaar > 0)
            toonMelding(v, UIT_TEKSTEN,
                        "Ik kon geen tekst lezen. Kies een Word-bestand (.docx), een "
                        "OpenDocument-bestand (.odt) of een tekstbestand (.txt) met een tekst van "
                        "jezelf.");
        return;
    }
    const auto samen = stijl::kiesEnVoegSamen(g.teksten, soortNaam(soort));
    if (!samen) {
        toonMelding(v, UIT_TEKSTEN,
                    "Dat is te weinig tekst om je stijl te leren kennen. Kies meer of langere "
                    "teksten, liefst samen minstens 300 woorden.");
        return;
    }
    const stijl::Stijlbeschrijving b = stijl::beschrijfStijl(*samen, soortNaam(soort));
    vulGevondenStijl(v, b);
    // Second save, now with the fields that vulGevondenStijl has put in the settings.
    bewaarStijlpagina(v);
    toonTabblad(v, pagina::Schrijfstijl, false);
    toonMelding(v, "Stijl uit teksten gehaald", slotmelding(g, b.woorden, soort, b));
    meldAlsNietOpgeslagen(v);
    // The tab was shown without focus, so the focus is set here, after the messages, on the
    // description the user is asked to read.
    zetFocus(v, Bediening::StijlBeschrijving);
}

// Puts one file in the sample field, replacing the old text or adding below it. A cancelled choice
// or an empty file leaves the field unchanged.
void haalTekstUitBestand(Venster& v) {
    const auto gelezen =
        kiesEnLeesEigenTekst(v, "Kies een tekst van jezelf (Word of tekstbestand)");
    if (!gelezen) return;
    std::string t = hoogstensEenLegeRegel(*gelezen);
    if (t.empty()) {
        toonMelding(v, LEEG_TITEL, LEEG_TEKST);
        return;
    }
    const std::string oud = v.scherm.tekst(Bediening::StijlVoorbeeld);
    // A field with only whitespace is replaced without asking. After No, an empty line separates
    // old and new text.
    if (heeftTekst(oud) &&
        !vraag(v, "Vervangen?",
               "Er staat al een tekst in het vak. Wil je die vervangen? Kies Nee om de nieuwe "
               "tekst eronder toe te voegen."))
        t = oud + "\r\n\r\n" + t;
    // Counts old and new text together. With 700 old words and 600 new ones this is 1300, so the
    // first 1000 stay: all the old words and 300 new ones. The variable keeps 1300 for the
    // message.
    const std::size_t woorden = tekst::telWoorden(t);
    if (woorden > MAX_WOORDEN) t = tekst::eersteWoorden(t, MAX_WOORDEN);
    toonTabblad(v, pagina::Schrijfstijl, false);
    zetStijlveld(v, Bediening::StijlVoorbeeld, t);
    bewaarStijlpagina(v);
    const std::string_view verder =
        " Kies Schrijfstijl controleren om te zien of alles goed is verwerkt.";
    if (woorden > MAX_WOORDEN)
        toonMelding(v, "Tekst ingekort",
                    "Je tekst had " + std::to_string(woorden) +
                        " woorden. Ik heb de eerste 1000 woorden in het vak gezet." +
                        std::string(verder));
    else
        toonMelding(v, "Tekst toegevoegd",
                    "Je tekst staat in het vak (" + std::to_string(woorden) + " woorden)." +
                        std::string(verder));
    meldAlsNietOpgeslagen(v);
}

}  // namespace venster
