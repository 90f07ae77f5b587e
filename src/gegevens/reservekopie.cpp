/*
 * Writes dated copies of a story, limits how many are kept, and turns their file names back into
 * readable labels. The name is the sole record of stem, time and reason: schrijfReservekopie
 * builds it, reservekopieenVan finds and sorts by it, and reservekopieLabel takes it apart. The
 * separator and the layout of the time stamp must therefore stay the same in all three. Clearing
 * leftover temporary files stands apart and goes by file age.
 */
#include "gegevens/reservekopie.h"

#include <algorithm>

#include "gegevens/jsonbestand.h"
#include "gegevens/tijdstempel.h"
#include "systeem/paden.h"
#include "tekst/utf8.h"

namespace gegevens {

namespace {

constexpr std::string_view SCHEIDING = "__";
constexpr std::string_view EXTENSIE = ".verhaal";

bool isAsciiLetterOfCijfer(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string reservekopieStam(const Verhaal& verhaal) {
    std::string stam = systeem::naamZonderExtensie(tekstVan(verhaal, sleutel::Pad));
    return stam.empty() ? "Verhaal" : stam;
}

std::string redenInNaam(std::string_view reden) {
    std::string schoon;
    for (char c : reden)
        if (isAsciiLetterOfCijfer(c) || c == ' ') schoon += c;
    // Trimming comes after filtering and before the hyphens, otherwise edge spaces would become
    // hyphens: "voor herstel !" loses the "!", then the trailing space, and ends as
    // "voor-herstel".
    std::string uit(tekst::bijgesneden(schoon));
    std::replace(uit.begin(), uit.end(), ' ', '-');
    return uit;
}

std::string reservekopieNaam(std::string_view stam, const systeem::Tijdstip& moment,
                             std::string_view reden) {
    std::string naam(stam);
    naam += SCHEIDING;
    naam += bestandsStempel(moment);
    naam += SCHEIDING;
    naam += redenInNaam(reden);
    naam += EXTENSIE;
    return naam;
}

std::vector<std::string> reservekopieenVan(const std::string& map, std::string_view stam) {
    std::string begin = std::string(stam) + std::string(SCHEIDING);
    std::vector<std::string> uit;
    for (const std::string& naam : systeem::mapInhoud(map))
        if (naam.starts_with(begin) && naam.ends_with(EXTENSIE))
            uit.push_back(systeem::padSamen(map, naam));
    // Het tijdstempel vooraan in de naam maakt de volgorde van de namen de volgorde in de tijd.
    std::sort(uit.rbegin(), uit.rend());
    return uit;
}

Uitkomst<std::string> schrijfReservekopie(const Verhaal& verhaal, std::string_view reden,
                                          const systeem::Tijdstip& moment, const std::string& map) {
    std::string stam = reservekopieStam(verhaal);
    std::string pad = systeem::padSamen(map, reservekopieNaam(stam, moment, reden));
    auto geschreven = schrijfJsonBestand(pad, verhaal);
    if (!geschreven) return std::unexpected(geschreven.error());
    // The old copies are listed only after the new one has been written, so a failed write deletes
    // nothing. The list is newest first, so with 61 copies only index 60, the oldest, goes. A
    // failed delete is ignored and the new path is still returned.
    auto kopieen = reservekopieenVan(map, stam);
    for (std::size_t i = MAX_RESERVEKOPIEEN; i < kopieen.size(); ++i)
        (void)systeem::verwijderBestand(kopieen[i]);
    return pad;
}

std::size_t ruimReservekopieRestenOp(const std::string& map) {
    // 24 hours become 86400 seconds; a file of exactly that age still stays.
    const auto grens = std::chrono::seconds(OUDERDOM_RESTEN).count();
    std::size_t weg = 0;
    for (const std::string& naam : systeem::mapInhoud(map)) {
        if (!naam.ends_with(".tijdelijk")) continue;
        const std::string pad = systeem::padSamen(map, naam);
        // A file whose age cannot be read is left alone, and the count goes up only when the
        // delete succeeded.
        auto ouderdom = systeem::secondenSindsWijziging(pad);
        if (ouderdom && *ouderdom > grens && systeem::verwijderBestand(pad)) ++weg;
    }
    return weg;
}

bool reservekopieNodig(std::optional<std::chrono::steady_clock::time_point> laatste,
                       std::chrono::steady_clock::time_point nu, bool geforceerd) {
    if (geforceerd || !laatste) return true;
    // The first test keeps a negative difference out. With a gap of 600 seconds, 599 gives false
    // and 600 gives true.
    return nu >= *laatste && nu - *laatste >= RESERVEKOPIE_TUSSENTIJD;
}

std::string reservekopieLabel(std::string_view bestandsnaam, std::string_view stam) {
    std::string_view rest = bestandsnaam;
    if (rest.ends_with(EXTENSIE)) rest.remove_suffix(EXTENSIE.size());
    std::string begin = std::string(stam) + std::string(SCHEIDING);
    if (rest.starts_with(begin)) rest.remove_prefix(begin.size());
    // The stem is removed first because it may contain "__" itself. The next separator then ends
    // the time stamp, and redenInNaam lets no underscore into the reason.
    std::size_t tweede = rest.find(SCHEIDING);
    std::string_view stempel = rest.substr(0, tweede);
    std::string label;
    // Thirteen characters are needed to reach the minutes: "20260309-140530" becomes "09-03-2026
    // 14:05". Shorter text is shown as it is.
    if (stempel.size() >= 13) {
        label = std::string(stempel.substr(6, 2)) + "-" + std::string(stempel.substr(4, 2)) + "-" +
                std::string(stempel.substr(0, 4)) + " " + std::string(stempel.substr(9, 2)) + ":" +
                std::string(stempel.substr(11, 2));
    } else {
        label = stempel;
    }
    if (tweede != std::string_view::npos) {
        std::string reden(rest.substr(tweede + SCHEIDING.size()));
        std::replace(reden.begin(), reden.end(), '-', ' ');
        label += " - " + reden;
    }
    return label;
}

}  // namespace gegevens
