/*
 * Builds the question for one step: the system message, the answer limit and a row of blocks that
 * together form the user message. bouwNakijkPrompt picks the first two by step number and then
 * appends blocks, so the order of the calls is the order of the text. Steps other than StapBijbel
 * begin with the writing style, if there is any, and each step ends with its instruction. Prefix
 * and suffix are kept apart from the content of a block, so a heading isn't mixed with the text it
 * introduces.
 */
#include "nakijken/prompt.h"

#include "nakijken/citaat.h"
#include "tekst/utf8.h"
#include "tekst/woorden.h"

namespace nakijken {

namespace {

using schrijver::Blok;
using schrijver::BlokSoort;

std::string nummer(std::size_t n) {
    return std::to_string(n);
}

std::string zonderCr(std::string_view t) {
    std::string uit;
    uit.reserve(t.size());
    // Drops a carriage return only when a line feed follows: a\r\nb\rc becomes a\nb\rc. The i + 1
    // check keeps the look-ahead inside the text.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')) uit += t[i];
    return uit;
}

Blok vast(std::string naam, std::string tekst) {
    return {std::move(naam), BlokSoort::Vast, {}, std::move(tekst)};
}

Blok begrensd(std::string naam, std::string voor, std::string inhoud, std::size_t grens,
              std::string na) {
    return {std::move(naam), BlokSoort::Begrensd, std::move(voor), std::move(inhoud),
            grens,           std::move(na)};
}

// "TEKSTDEEL i VAN n" met het deel tussen de haken en de opdracht erna; het deel krimpt nooit.
Blok deelBlok(const std::vector<std::string>& delen, std::size_t index, std::string_view opdracht) {
    // index counts from 0 and the label from 1, so index 2 of 5 parts reads TEKSTDEEL 3 VAN 5.
    // After loading a story the index can equal the number of parts; that gives empty text instead
    // of a read past the end.
    return {"het tekstdeel",
            BlokSoort::Onaantastbaar,
            schrijver::aanhalingBegin("TEKSTDEEL " + nummer(index + 1) + " VAN " +
                                      nummer(delen.size())),
            index < delen.size() ? delen[index] : std::string(),
            0,
            schrijver::aanhalingEind(opdracht)};
}

void voegStijlToe(NakijkPrompt& p, std::string_view soort, const gegevens::Instellingen& inst) {
    for (Blok& b : stijlBlokken(soort, inst)) p.prompt.blokken.push_back(std::move(b));
}

// Het hele verhaal, of bij een lang verhaal de samenvattingen per deel; waar als het die waren.
bool voegVerhaalToe(NakijkPrompt& p, const NakijkStaat& staat) {
    auto& blokken = p.prompt.blokken;
    // The limit itself still counts as short: 4500 words go along in full, 4501 become summaries.
    if (tekst::telWoorden(staat.tekst) <= HEEL_VERHAAL_WOORDEN) {
        blokken.push_back({"je verhaal", BlokSoort::Onaantastbaar,
                           schrijver::aanhalingBegin("HET VERHAAL"), zonderCr(staat.tekst), 0,
                           schrijver::aanhalingEind()});
        return false;
    }
    // The opening and closing marks are fixed blocks of their own, so they stay when the summaries
    // between them shrink. Without summaries only this frame is left.
    blokken.push_back(vast("de samenvattingen", schrijver::aanhalingBegin(
                                                    "SAMENVATTING PER DEEL (het verhaal is te lang "
                                                    "om in een keer te lezen)")));
    const auto& s = staat.samenvattingen;
    // Each summary is a block with its own word count as limit. The last field runs down to 1: of
    // 3 summaries the oldest gets 3 and the newest 1, which puts the oldest first in line to
    // shrink. The line break follows every summary except the last.
    for (std::size_t i = 0; i < s.size(); ++i)
        blokken.push_back({"de samenvatting van deel " + nummer(i + 1), BlokSoort::Samenvatting,
                           "Deel " + nummer(i + 1) + ": ", s[i], tekst::telWoorden(s[i]),
                           i + 1 < s.size() ? "\r\n" : "",
                           static_cast<std::int64_t>(s.size() - i)});
    blokken.push_back(vast("de samenvattingen", schrijver::aanhalingEind()));
    return true;
}

std::string namenBlok(const gegevens::Verhaal& verhaal) {
    std::string namen;
    // Blank names are skipped before the separator is added, so no stray comma appears. Without a
    // usable name the result is empty, and bouwNakijkPrompt then leaves the block out.
    for (const gegevens::Personage& p : gegevens::leesPersonages(verhaal)) {
        std::string_view naam = tekst::bijgesneden(p.naam());
        if (naam.empty()) continue;
        if (!namen.empty()) namen += ", ";
        namen += naam;
    }
    if (namen.empty()) return {};
    return "Deze personages staan al in het programma. Gebruik dezelfde naam als het om hetzelfde "
           "personage gaat: " +
           namen + "\n\n";
}

}  // namespace

std::string_view nakijkSysteem(int stap, std::string_view soort) {
    // The type names must match NAKIJK_SOORTEN to the letter; a type not listed here gets the
    // story message in StapDelen. A step number outside the first three cases is handled as
    // StapVerder, here and in nakijkNumPredict.
    switch (stap) {
        case StapDelen:
            if (soort == "Column" || soort == "Brief") return NAKIJK_SYSTEEM_COLUMN_BRIEF;
            if (soort == "Gedicht") return NAKIJK_SYSTEEM_GEDICHT;
            if (soort == "Radiotekst") return NAKIJK_SYSTEEM_RADIO;
            return NAKIJK_SYSTEEM_VERHAAL;
        case StapAlgemeen:
            return PLOT_SYSTEEM;
        case StapBijbel:
            return VERHAALGEGEVENS_SYSTEEM;
        default:
            return soort == "Column" ? ANALYSE_COLUMN_SYSTEEM : ANALYSE_SYSTEEM;
    }
}

std::int64_t nakijkNumPredict(int stap) {
    switch (stap) {
        case StapDelen:
            return NUM_PREDICT_DELEN;
        case StapAlgemeen:
            return NUM_PREDICT_ALGEMEEN;
        case StapBijbel:
            return NUM_PREDICT_BIJBEL;
        default:
            return NUM_PREDICT_VERDER;
    }
}

std::vector<Blok> stijlBlokken(std::string_view soort, const gegevens::Instellingen& inst) {
    // The style stays in a local value because the three trimmed texts below are views; they are
    // copied into strings before the function returns.
    const gegevens::StijlTeksten stijl = gegevens::stijlVoorSoort(inst, stijlSoortVan(soort));
    const std::string_view beschrijving = tekst::bijgesneden(stijl.beschrijving),
                           voorbeeld = tekst::bijgesneden(stijl.voorbeeld),
                           vaak = tekst::bijgesneden(stijl.vaak);
    std::string woorden;
    for (const std::string& w :
         splitsLijst(gegevens::tekstVan(inst, gegevens::instelling::Woordenlijst)))
        woorden += (woorden.empty() ? "" : ", ") + w;
    // Checked before the heading is built, so that it never appears with nothing under it. One
    // filled text out of the four is enough.
    if (beschrijving.empty() && voorbeeld.empty() && vaak.empty() && woorden.empty()) return {};
    std::string kop =
        "DIT IS DE SCHRIJFSTIJL VAN DE SCHRIJVER. Die is bewust gekozen. Verander die niet.\n";
    if (!beschrijving.empty())
        kop += "Zo schrijft de schrijver: " + std::string(beschrijving) + "\n";
    if (!vaak.empty())
        kop +=
            "Deze woorden en uitdrukkingen gebruikt de schrijver bewust. Meld ze niet als "
            "fout: " +
            std::string(vaak) + "\n";
    std::vector<Blok> blokken{vast("de schrijfstijl", std::move(kop))};
    // The description and the frequent expressions sit in the fixed heading. The word list and the
    // example get blocks of their own with limits of 300 and 250, so those two can give way.
    if (!woorden.empty())
        blokken.push_back(begrensd("de woordenlijst",
                                   "Deze namen en woorden zijn goed zoals de schrijver ze "
                                   "schrijft. Meld ze niet als fout: ",
                                   std::move(woorden), 300, "\n"));
    if (!voorbeeld.empty())
        blokken.push_back(
            begrensd("het voorbeeld van je schrijfstijl",
                     schrijver::aanhalingBegin("Een stukje tekst van de schrijver als voorbeeld:"),
                     std::string(voorbeeld), 250, schrijver::aanhalingEind()));
    // Without an example the text so far ends in a line break, so this second one makes a blank
    // line before what follows.
    blokken.push_back(vast("de schrijfstijl", "\n"));
    return blokken;
}

NakijkPrompt bouwNakijkPrompt(int stap, std::string_view soort, const NakijkStaat& staat,
                              const gegevens::Verhaal& verhaal,
                              const gegevens::Instellingen& inst) {
    NakijkPrompt p{nakijkSysteem(stap, soort), {}, nakijkNumPredict(stap)};
    // This is the same vector that voegStijlToe and voegVerhaalToe append to, so direct pushes and
    // helper calls end up in one sequence.
    auto& blokken = p.prompt.blokken;
    switch (stap) {
        case StapDelen:
            voegStijlToe(p, soort, inst);
            blokken.push_back(deelBlok(staat.delen, staat.deelIndex,
                                       "Kijk dit tekstdeel na en antwoord alleen met JSON."));
            break;
        case StapAlgemeen:
            voegStijlToe(p, soort, inst);
            voegVerhaalToe(p, staat);
            blokken.push_back(vast("de opdracht",
                                   "Geef feedback op plot en personages en geef tips. Antwoord "
                                   "alleen met JSON."));
            break;
        case StapBijbel:
            // This step leaves out the writing style and walks through its own division,
            // bijbelDelen with bijbelIndex, apart from delen and deelIndex.
            if (std::string namen = namenBlok(verhaal); !namen.empty())
                blokken.push_back(vast("de personages", std::move(namen)));
            blokken.push_back(deelBlok(staat.bijbelDelen, staat.bijbelIndex,
                                       "Vul de verhaalgegevens in voor dit tekstdeel. Gebruik "
                                       "alleen wat er echt in de tekst staat. Antwoord alleen met "
                                       "JSON."));
            break;
        default:
            voegStijlToe(p, soort, inst);
            // Summaries lose the exact wording, so a long story also gets its last 600 words
            // literally. A story sent in full already contains them.
            if (voegVerhaalToe(p, staat))
                blokken.push_back(begrensd(
                    "het laatste stuk van je verhaal",
                    schrijver::aanhalingBegin("HET LAATSTE STUK VAN HET VERHAAL"),
                    tekst::laatsteWoorden(staat.tekst, 600), 600, schrijver::aanhalingEind()));
            blokken.push_back(vast("de opdracht",
                                   "Maak de analyse en geef ideeën om verder te schrijven. "
                                   "Antwoord alleen met JSON."));
    }
    return p;
}

}  // namespace nakijken
